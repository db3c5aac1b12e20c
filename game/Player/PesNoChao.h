#pragma once
// Keeps the driver's feet on the ground he stands on: in the animator's IK pass, before
// AnimCallback pins the feet to their targets, it moves each target to where the
// animation put that foot, raised or lowered by the ground under it and turned to its
// slope, and lowers the hips when one foot stands lower than the capsule (a kerb's edge)
// so that foot can reach. In the air the targets are the animation's own. Added to the
// model before AnimCallback, so its pass runs first.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class CharacterController;
}

namespace game {

class PesNoChao : public engine::Component {
public:
    engine::Ref<engine::GameObject> leftFoot, rightFoot;  // the IK targets of the feet
    engine::Ref<engine::GameObject> hips;                  // the joint lowered for a lower foot
    engine::LayerMask ground = engine::kAllLayers;         // what feet stand on
    float maxStep = 0.4f;      // m: ground further above or below the capsule's is ignored
    float hipsRate = 1.5f;     // m/s the hips move up or down to follow the feet

    // How far the hips are lowered now, metres.
    float hipsDrop() const { return hipsDrop_; }

    void start() override;

private:
    void place();
    // The ground's height under `at` relative to the model's feet, and its normal.
    bool groundUnder(const engine::Vec3& at, float& offset, engine::Vec3& normal) const;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::CharacterController> capsule_;
    engine::Vec3 hipsRest_{0.f};
    float hipsDrop_ = 0.f;
    bool bound_ = false;
};

}  // namespace game
