#include "game/Player/AlcancePorta.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "game/Manager/GameManager.h"
#include "game/Player/AnimCallback.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/CanvasConfig.h"

namespace game {
namespace {

// The object of that name below `root` nearest to `point`.
engine::GameObject* nearest(engine::Transform& root, const char* name, const engine::Vec3& point) {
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

}  // namespace

void AlcancePorta::onEnable() {
    sinceShown_ = 0.f;
    weight_ = 0.f;
    truck_ = nullptr;
}

void AlcancePorta::update() {
    const float dt = world().time().deltaTime();
    sinceShown_ += dt;
    const GameManager* manager = GameManager::instance.get();
    CaminhaoMove* truck = manager ? manager->currentCaminhaoMove.get() : nullptr;
    const engine::Vec3 shoulders = transform().position() + engine::Vec3(0.f, shoulderHeight, 0.f);
    if (truck && truck_.get() != &truck->gameObject()) {
        // The handles on the side he stepped out of: the nearest pair.
        truck_ = &truck->gameObject();
        doorHandle_ = nearest(truck->transform(), "Macaneta", shoulders);
        grabHandle_ = nearest(truck->transform(), "PegaMao", shoulders);
    }
    engine::GameObject* door = truck ? doorHandle_.get() : nullptr;
    engine::GameObject* grab = truck ? grabHandle_.get() : nullptr;
    const CanvasConfig* hud = truck ? truck->canvasConfig.get() : nullptr;
    const bool offered = hud && hud->botaoEntrar && hud->botaoEntrar->activeInHierarchy();
    const bool atDoor = sinceShown_ < releaseSeconds || offered;
    const bool near = door && glm::length(door->transform().position() - shoulders) < reachDistance;
    weight_ = engine::moveTowards(weight_, atDoor && near ? 1.f : 0.f, reachRate * dt);
    // Fingers towards the handle, from the way he faces.
    auto hold = [&](engine::GameObject& hand, const engine::Vec3& at) {
        const engine::Vec3 reach = at - shoulders;
        const engine::Quat aim = glm::dot(reach, reach) > 1e-6f
                                     ? engine::fromToRotation(-engine::axis::up, glm::normalize(reach))
                                     : engine::kIdentity;
        hand.transform().setPositionAndRotation(at, aim * transform().rotation());
    };
    if (door && rightHand) hold(*rightHand, door->transform().position());
    if (grab && leftHand) {
        // The grab handle is a tall bar: the hand takes it at shoulder height if it can.
        engine::Vec3 at = grab->transform().position();
        at.y = engine::clamp(shoulders.y + 0.3f, at.y - 0.3f, at.y + 0.3f);
        hold(*leftHand, at);
    } else if (door && leftHand) {
        hold(*leftHand, door->transform().position());
    }
    if (AnimCallback* pins = callback.get()) pins->handsWeight = weight_;
}

}  // namespace game
