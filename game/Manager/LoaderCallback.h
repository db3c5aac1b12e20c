#pragma once
#include "engine/core/Component.h"

namespace game {

// Lives in the loading scene: puts time and sound back to normal and, on its first
// frame, starts the load that Loader left waiting.
class LoaderCallback : public engine::Component {
public:
    bool isFirstUpdate = true;

    void start() override;
    void update() override;
};

}  // namespace game
