#pragma once
// The driver's hands on the cab door. Stepping out he first stands on the cab's lowest
// step, facing the door and leaning back a little, each hand on the handle on its side
// (the door handle, the grab handle); after `holdSeconds`, or as soon as he walks, he
// steps down and back to where he stands on the ground, turning the way he faces there,
// letting go over `letGoSeconds`. The handles stand too high to hold from the ground, so
// the model, not the body, makes that step. Back at the door with the way in offered,
// the hand nearer a handle rises to it once the handle is within arm's reach, early by
// what he walks while it rises (`raiseSeconds`), and goes back down when out of reach.
// Sits on the model beside AnimCallback, whose hand targets and weights it sets.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace game {

class AnimCallback;
class CaminhaoMove;

class AlcancePorta : public engine::Component {
public:
    engine::Ref<AnimCallback> callback;                        // the model's, authored
    engine::Ref<engine::GameObject> leftHand, rightHand;       // its hand targets
    engine::Ref<engine::GameObject> leftShoulder, rightShoulder;  // the arms' joints
    engine::Ref<engine::GameObject> leftWrist, rightWrist;        // where the IK puts the hands
    // The truck he is at: the driving scene's current truck unless set.
    engine::Ref<CaminhaoMove> truck;
    float holdSeconds = 0.35f;   // on the step holding on, unless he walks off sooner
    float stepSeconds = 0.6f;    // from the step down to his place on the ground
    float letGoSeconds = 0.3f;   // the hands leave the handles as the step begins
    float raiseSeconds = 0.25f;  // a hand up to a handle, or back down
    float leanDegrees = 5.f;     // back from the door, holding on
    float footOut = 0.07f;       // m: the feet on the step, outward of the handles
    float gripOut = 0.03f;       // m: the palm outward of a handle's middle
    float palmLength = 0.045f;   // m from the wrist to the palm, for a model of scale 1

    // How much each hand holds its handle now, 0..1.
    float weight(bool left) const { return left ? weights_[0] : weights_[1]; }
    float weight() const { return weights_[0] > weights_[1] ? weights_[0] : weights_[1]; }
    // Where the palm of that hand is held: its handle's grip.
    engine::Vec3 grip(bool left) const { return left ? grips_[0] : grips_[1]; }
    // Still on the step or stepping down from it.
    bool steppingOut() const { return stepping_; }

    void onEnable() override;
    void update() override;

private:
    struct Handles;
    CaminhaoMove* truckAt() const;  // `truck`, or the driving scene's current one
    bool findHandles(Handles& out) const;
    void planStep(const Handles& handles);
    void stepOut(const Handles& handles);
    void reach(const Handles& handles, float dt);
    void hold(int hand, const engine::Vec3& palm, const engine::Vec3& from);
    float armLength(int hand) const;

    engine::Ref<engine::GameObject> truck_;
    engine::Ref<engine::GameObject> doorHandle_, grabHandle_, step_;
    float sinceShown_ = 0.f;
    float stepStart_ = -1.f;  // s after stepping out; below 0 while holding on
    bool stepping_ = false;
    bool planned_ = false;
    engine::Vec3 exitSpot_{0.f};
    engine::Vec3 standAt_{0.f};  // the feet on the step
    engine::Quat standTurn_{1.f, 0.f, 0.f, 0.f};
    int doorHand_ = 1;           // which hand has the door handle: 0 left, 1 right
    float weights_[2] = {0.f, 0.f};
    engine::Vec3 grips_[2] = {engine::Vec3(0.f), engine::Vec3(0.f)};
    int raised_ = -1;            // the hand reaching for a handle on the way in
    float lastDistance_ = -1.f;
    float closing_ = 0.f;        // m/s he comes nearer that handle
};

}  // namespace game
