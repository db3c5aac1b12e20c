/*
 * Checks the current truck's height at each physics step and, below `alturaMinima`, moves it to
 * the closest entry of `pontos`. `rumos` runs parallel to `pontos`, so both must keep the same
 * order.
 */
#include "game/Fretes/ForaDoMapa.h"

#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

namespace {
constexpr float kLift = 1.f;  // m above the road point, so the wheels settle onto it
}

void ForaDoMapa::fixedUpdate() {
    GameManager* manager = GameManager::instance.get();
    CaminhaoMove* truck = manager ? manager->currentCaminhaoMove.get() : nullptr;
    if (!truck || !truck->gameObject().activeInHierarchy() || pontos.empty()) return;
    auto* rb = truck->gameObject().getComponentInParent<engine::Rigidbody>(true);
    // The rigidbody may sit on a parent, so its transform is the one to test and move.
    engine::Transform& body = rb ? rb->transform() : truck->transform();
    const engine::Vec3 at = body.position();
    if (at.y >= alturaMinima) return;
    std::size_t best = 0;
    float bestD = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < pontos.size(); ++i) {
        const engine::Vec3 d = pontos[i] - at;
        // Height is left out, because the depth of the fall says nothing about which road point is
        // near; squared distances are enough for comparing.
        const float d2 = d.x * d.x + d.z * d.z;
        if (d2 < bestD) bestD = d2, best = i;
    }
    const engine::Vec3 back = pontos[best] + engine::Vec3(0.f, kLift, 0.f);
    char text[160];
    std::snprintf(text, sizeof text, "truck fell below the world at (%.1f, %.1f, %.1f); put back on the road at (%.1f, %.1f, %.1f)",
                  at.x, at.y, at.z, back.x, back.y, back.z);
    engine::Log::info(text);
    body.setPosition(back);
    // A point without a matching heading faces 0 degrees.
    body.setRotation(engine::euler(0.f, best < rumos.size() ? rumos[best] : 0.f, 0.f));
    if (rb) {
        // Otherwise the truck would keep its falling speed and spin after the move.
        rb->setVelocity(engine::Vec3(0.f));
        rb->setAngularVelocity(engine::Vec3(0.f));
    }
}

}  // namespace game
