#pragma once
// The object that lives from the first scene to the last: it makes sure the game store
// exists, and carries the advert components with it across scene loads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Services : public engine::Component {
public:
    static engine::Ref<Services> instance;

    void awake() override;
    void onDestroy() override;
};

}  // namespace game
