#pragma once
// A widget's event: listeners called in the order they were added. A listener bound to
// a component stops being called once that component is destroyed, so a widget never
// calls into a dead panel. Listeners added or removed while the event runs take effect
// from its next run.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { listeners_.push_back({std::move(listener), {}, false}); }
    void addListener(const Component& owner, Listener listener) {
        listeners_.push_back({std::move(listener), owner.lifetime().watch(), true});
    }
    void removeAllListeners() { listeners_.clear(); }

    void invoke(Args... args) const {
        const std::vector<Entry> now = listeners_;
        for (const Entry& entry : now)
            if (!entry.owned || !entry.owner.expired()) entry.listener(args...);
    }

private:
    struct Entry {
        Listener listener;
        std::weak_ptr<const void> owner;
        bool owned;
    };
    std::vector<Entry> listeners_;
};

}  // namespace engine
