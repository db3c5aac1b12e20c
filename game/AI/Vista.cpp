#include "game/AI/Vista.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace game {

bool emVista(engine::World& world, const engine::Vec3& point) {
    // A car is a few metres long: a margin keeps one whose middle is just off screen hidden too.
    constexpr float kMargem = 0.15f;
    for (const engine::Camera* camera : world.findObjectsOfType<engine::Camera>()) {
        if (!camera->isActiveAndEnabled() || camera->orthographic() || camera->targetTexture()) continue;
        const engine::Vec3 s = camera->worldToScreenPoint(point);
        const engine::PixelRect r = camera->pixelRect();
        const float mx = r.width * kMargem, my = r.height * kMargem;
        if (s.z > 0.f && s.z < camera->farClipPlane() && s.x > r.x - mx && s.x < r.x + r.width + mx &&
            s.y > r.y - my && s.y < r.y + r.height + my)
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
