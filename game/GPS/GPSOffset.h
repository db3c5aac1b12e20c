#pragma once
#include "engine/core/Component.h"

namespace game {

// One per map region: when the region loads it moves the shared map root to the
// region's place, switches the region's traffic by the "AI" setting, resumes the engine
// sound and has the truck record saved.
class GPSOffset : public engine::Component {
public:
    engine::Ref<engine::GameObject> AISystem;  // the region's traffic root, optional

    void awake() override;
};

}  // namespace game
