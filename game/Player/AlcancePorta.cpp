#include "game/Player/AlcancePorta.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "game/Manager/GameManager.h"
#include "game/Player/AnimCallback.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/CanvasConfig.h"

namespace game {
namespace {

using engine::Vec3;

// The object of that name below `root` nearest to `point`.
engine::GameObject* nearest(engine::Transform& root, const char* name, const Vec3& point) {
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    std::vector<engine::Transform*> open{&root};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        for (engine::Transform* child : t->children()) open.push_back(child);
        if (t->gameObject().name() != name) continue;
        const float d = glm::length(t->position() - point);
        if (d < bestDistance) {
            bestDistance = d;
            best = &t->gameObject();
        }
    }
    return best;
}

Vec3 flat(const Vec3& v) { return {v.x, 0.f, v.z}; }

float smooth(float t) {
    t = engine::clamp01(t);
    return t * t * (3.f - 2.f * t);
}

constexpr float kHandlesFarther = 3.f;  // m from where he steps out: not the door he left by
constexpr float kBarEnds = 0.08f;       // m of the grab handle's ends a hand keeps off
constexpr float kStraightArm = 0.98f;   // of the arm's length, reaching without locking it

}  // namespace

struct AlcancePorta::Handles {
    Vec3 door{0.f};     // the door handle's middle
    Vec3 bar{0.f};      // the grab handle's middle
    float barHalf = 0.f;
    Vec3 outward{0.f};  // away from the cab's side, level
    bool hasBar = false;
    Vec3 doorGrip(float gripOut) const { return door + outward * gripOut; }
    // The grab handle's grip at the height of `shoulder`, its ends kept clear.
    Vec3 barGrip(const Vec3& shoulder, float gripOut) const {
        Vec3 at = bar;
        const float reach = std::max(barHalf - kBarEnds, 0.f);
        at.y = engine::clamp(shoulder.y, bar.y - reach, bar.y + reach);
        return at + outward * gripOut;
    }
    // The grip of a hand: the door handle's, or the grab handle's at the height of `level`.
    Vec3 grip(bool onDoor, const Vec3& level, float gripOut) const {
        return onDoor || !hasBar ? doorGrip(gripOut) : barGrip(level, gripOut);
    }
};

CaminhaoMove* AlcancePorta::truckAt() const {
    if (CaminhaoMove* set = truck.get()) return set;
    return GameManager::instance ? GameManager::instance->currentCaminhaoMove.get() : nullptr;
}

void AlcancePorta::onEnable() {
    sinceShown_ = 0.f;
    stepStart_ = -1.f;
    stepping_ = true;
    planned_ = false;
    weights_[0] = weights_[1] = 0.f;
    raised_ = -1;
    lastDistance_ = -1.f;
    closing_ = 0.f;
    truck_ = nullptr;
}

bool AlcancePorta::findHandles(Handles& out) const {
    CaminhaoMove* at = truckAt();
    if (!at || !doorHandle_) return false;
    out.door = doorHandle_->transform().position();
    if (grabHandle_) {
        out.hasBar = true;
        out.bar = grabHandle_->transform().position();
        out.barHalf = grabHandle_->transform().lossyScale().y * 0.5f;
    }
    const Vec3 right = at->transform().right();
    const Vec3 side = glm::dot(out.door - at->transform().position(), right) >= 0.f ? right : -right;
    const Vec3 level = flat(side);
    out.outward = glm::dot(level, level) > 1e-6f ? glm::normalize(level) : engine::axis::right;
    return true;
}

float AlcancePorta::armLength(int hand) const {
    const engine::GameObject* shoulder = hand == 0 ? leftShoulder.get() : rightShoulder.get();
    const engine::GameObject* wrist = hand == 0 ? leftWrist.get() : rightWrist.get();
    const engine::Transform* elbow = wrist ? wrist->transform().parent() : nullptr;
    if (!shoulder || !elbow) return 0.f;
    const float upper = glm::length(elbow->position() - shoulder->transform().position());
    const float fore = glm::length(wrist->transform().position() - elbow->position());
    return kStraightArm * (upper + fore) + palmLength * transform().lossyScale().y;
}

void AlcancePorta::hold(int hand, const Vec3& palm, const Vec3& from) {
    engine::GameObject* target = hand == 0 ? leftHand.get() : rightHand.get();
    grips_[hand] = palm;
    if (!target) return;
    // The hand points from the shoulder to the handle; the wrist sits a palm short of it.
    const Vec3 reach = palm - from;
    const Vec3 along = glm::dot(reach, reach) > 1e-6f ? glm::normalize(reach) : -engine::axis::up;
    const engine::Quat aim = engine::fromToRotation(-engine::axis::up, along);
    target->transform().setPositionAndRotation(palm - along * (palmLength * transform().lossyScale().y),
                                               aim * transform().rotation());
}

void AlcancePorta::planStep(const Handles& handles) {
    planned_ = true;
    engine::Transform* body = transform().parent();
    exitSpot_ = body ? body->position() : transform().position();
    if (glm::length(handles.door - exitSpot_) > kHandlesFarther || !leftShoulder || !rightShoulder) {
        stepping_ = false;
        return;
    }
    // Facing the door, leaning back; he stands on the lowest step under it, or where
    // he is when the cab has none.
    const engine::Quat facing = engine::lookRotation(-handles.outward);
    standTurn_ = facing * engine::euler(-leanDegrees, 0.f, 0.f);
    float floor = exitSpot_.y;
    if (step_) floor = step_->transform().position().y + step_->transform().lossyScale().y * 0.5f;
    const float scale = transform().lossyScale().y;
    const Vec3 shoulderAt[2] = {transform().inverseTransformPoint(leftShoulder->transform().position()) * scale,
                                transform().inverseTransformPoint(rightShoulder->transform().position()) * scale};
    const Vec3 modelRight = facing * engine::axis::right;
    doorHand_ = glm::dot(handles.door - handles.bar, modelRight) >= 0.f || !handles.hasBar ? 1 : 0;
    // Along the door, the place where the harder of the two reaches is easiest.
    const float arms[2] = {armLength(0), armLength(1)};
    float best = std::numeric_limits<float>::max();
    const Vec3 from = flat(handles.door), to = handles.hasBar ? flat(handles.bar) : from;
    for (int i = 0; i <= 20; ++i) {
        Vec3 feet = engine::lerp(from, to, static_cast<float>(i) / 20.f) + handles.outward * footOut;
        feet.y = floor;
        float worst = 0.f;
        Vec3 grips[2];
        for (int hand = 0; hand < 2; ++hand) {
            const Vec3 shoulder = feet + standTurn_ * shoulderAt[hand];
            grips[hand] = handles.grip(hand == doorHand_, shoulder, gripOut);
            worst = std::max(worst, glm::length(grips[hand] - shoulder) / std::max(arms[hand], 1e-3f));
        }
        if (worst < best) {
            best = worst;
            standAt_ = feet;
            grips_[0] = grips[0];
            grips_[1] = grips[1];
        }
    }
}

void AlcancePorta::stepOut(const Handles& handles) {
    engine::Transform* body = transform().parent();
    if (!body) {
        stepping_ = false;
        return;
    }
    const Vec3 moved = flat(body->position() - exitSpot_);
    if (stepStart_ < 0.f && (sinceShown_ >= holdSeconds || glm::length(moved) > 0.05f)) stepStart_ = sinceShown_;
    const float since = stepStart_ < 0.f ? 0.f : sinceShown_ - stepStart_;
    const float down = smooth(since / stepSeconds);
    if (down >= 1.f) {
        stepping_ = false;
        transform().setLocalPosition(Vec3(0.f));
        transform().setLocalRotation(engine::kIdentity);
    } else {
        transform().setPositionAndRotation(engine::lerp(standAt_, body->position(), down),
                                           engine::slerp(standTurn_, body->rotation(), down));
    }
    const float holding = 1.f - engine::clamp01(since / letGoSeconds);
    const engine::GameObject* shoulders[2] = {leftShoulder.get(), rightShoulder.get()};
    for (int hand = 0; hand < 2; ++hand) {
        weights_[hand] = holding;
        const Vec3 from = shoulders[hand]->transform().position();
        hold(hand, handles.grip(hand == doorHand_, grips_[hand], gripOut), from);
    }
}

void AlcancePorta::reach(const Handles& handles, float dt) {
    const CaminhaoMove* at = truckAt();
    const CanvasConfig* hud = at ? at->canvasConfig.get() : nullptr;
    const bool offered = hud && hud->botaoEntrar && hud->botaoEntrar->activeInHierarchy();
    const engine::GameObject* shoulders[2] = {leftShoulder.get(), rightShoulder.get()};
    float distances[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec3 grips[2] = {Vec3(0.f), Vec3(0.f)};
    if (offered && shoulders[0] && shoulders[1]) {
        const Vec3 chest = (shoulders[0]->transform().position() + shoulders[1]->transform().position()) * 0.5f;
        const Vec3 right = transform().right();
        for (int hand = 0; hand < 2; ++hand) {
            const Vec3 shoulder = shoulders[hand]->transform().position();
            const float side = hand == 0 ? -1.f : 1.f;
            Vec3 candidates[2] = {handles.doorGrip(gripOut), handles.barGrip(shoulder, gripOut)};
            for (int c = 0; c < (handles.hasBar ? 2 : 1); ++c) {
                // Not across the body.
                if (glm::dot(candidates[c] - chest, right) * side < -0.05f) continue;
                const float d = glm::length(candidates[c] - shoulder);
                if (d < distances[hand]) {
                    distances[hand] = d;
                    grips[hand] = candidates[c];
                }
            }
        }
    }
    // The nearer hand; a hand already up stays the one while about as near, so the
    // shoulders' swing does not hand the reach from one to the other.
    int nearer = distances[0] <= distances[1] ? 0 : 1;
    if (raised_ >= 0 && distances[raised_] <= distances[1 - raised_] + 0.1f) nearer = raised_;
    if (distances[nearer] == std::numeric_limits<float>::max()) nearer = -1;
    const float distance = nearer >= 0 ? distances[nearer] : 0.f;
    const Vec3 grip = nearer >= 0 ? grips[nearer] : Vec3(0.f);
    if (nearer < 0) {
        raised_ = -1;
        lastDistance_ = -1.f;
        closing_ = 0.f;
    } else {
        // Early by what he walks towards it while the hand rises; the swing of his
        // shoulders in the walk is smoothed out of that, and a raised hand stays up
        // over a few centimetres more.
        const float closing =
            lastDistance_ >= 0.f && dt > 0.f ? engine::clamp((lastDistance_ - distance) / dt, 0.f, 10.f) : 0.f;
        closing_ += (closing - closing_) * engine::clamp01(dt * 8.f);
        const float arm = armLength(nearer);
        const float lead = distance - closing_ * raiseSeconds;
        raised_ = lead <= arm || (raised_ == nearer && lead <= arm + 0.1f) ? nearer : -1;
        lastDistance_ = distance;
        if (raised_ == nearer) hold(nearer, grip, shoulders[nearer]->transform().position());
    }
    for (int hand = 0; hand < 2; ++hand)
        weights_[hand] = engine::moveTowards(weights_[hand], hand == raised_ ? 1.f : 0.f, dt / raiseSeconds);
}

void AlcancePorta::update() {
    const float dt = world().time().deltaTime();
    // Timed from the first frame on foot, so that one shows him holding on however
    // long it took.
    if (planned_) sinceShown_ += dt;
    CaminhaoMove* at = truckAt();
    if (at && truck_.get() != &at->gameObject()) {
        // The handles and the step on the side he stepped out of: the nearest.
        truck_ = &at->gameObject();
        const Vec3 shoulders = transform().position() + engine::axis::up * 1.45f;
        doorHandle_ = nearest(at->transform(), "Macaneta", shoulders);
        grabHandle_ = nearest(at->transform(), "PegaMao", shoulders);
        step_ = nearest(at->transform(), "Degrau", transform().position());
    }
    Handles handles;
    if (!at || !findHandles(handles)) {
        stepping_ = false;
        for (float& w : weights_) w = engine::moveTowards(w, 0.f, dt / raiseSeconds);
    } else {
        if (stepping_ && !planned_) planStep(handles);
        if (stepping_) stepOut(handles);
        else reach(handles, dt);
    }
    if (AnimCallback* pins = callback.get()) {
        pins->leftHandWeight = weights_[0];
        pins->rightHandWeight = weights_[1];
    }
}

}  // namespace game
