#pragma once
// Puts the driver's hands on the cab door while he is at it: the right on the door
// handle, the left on the grab handle beside the door, as he steps out (for its first
// `releaseSeconds`) and while the enter button is offered, when they are within
// `reachDistance` of his shoulders. The hands blend in and out at `reachRate`. Sits on
// the model beside AnimCallback, whose hand targets it moves.
#include "engine/core/Component.h"

namespace game {

class AnimCallback;

class AlcancePorta : public engine::Component {
public:
    engine::Ref<AnimCallback> callback;               // the model's, authored
    engine::Ref<engine::GameObject> leftHand, rightHand;  // its hand targets
    float reachDistance = 1.7f;   // m from the shoulders
    float reachRate = 3.f;        // hands' weight per second
    float releaseSeconds = 0.8f;  // hands stay on the door this long after stepping out
    float shoulderHeight = 1.45f; // m above the feet

    float weight() const { return weight_; }
    void onEnable() override;
    void update() override;

private:
    engine::Ref<engine::GameObject> truck_;
    engine::Ref<engine::GameObject> doorHandle_, grabHandle_;
    float sinceShown_ = 0.f;
    float weight_ = 0.f;
};

}  // namespace game
