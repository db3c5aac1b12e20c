#include "game/AI/Vista.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace game {

bool emVista(engine::World& world, const engine::Vec3& point) {
    // A car is a few metres long: a margin keeps one whose middle is just off screen hidden too.
    constexpr float kMargem = 1.3f;
    for (const engine::Camera* camera : world.findObjectsOfType<engine::Camera>()) {
        if (!camera->isActiveAndEnabled() || camera->orthographic() || camera->targetTexture()) continue;
        const engine::Vec4 clip = camera->worldToClipMatrix() * engine::Vec4(point, 1.f);
        if (clip.w > 0.f && clip.w < camera->farClipPlane() && std::abs(clip.x) < clip.w * kMargem &&
            std::abs(clip.y) < clip.w * kMargem)
            return true;
    }
    return false;
}

bool ehJogador(const engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) return true;
    const engine::Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject().compareTag("Player");
}

}  // namespace game
