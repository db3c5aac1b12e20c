/*
 * Moves the camera through the waypoints, carrying `velocity` from frame to frame so the smoothing
 * stays continuous across targets. start must record the rotation and field of view first, since
 * update eases back toward them.
 */
#include "game/Cameras/MenuMoviment.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"

namespace game {

void MenuMoviment::start() {
    defaultRot = transform().rotation();
    cam = getComponent<engine::Camera>();
    if (cam) defaultFov = cam->fieldOfView();
}

void MenuMoviment::update() {
    const float dt = world().time().deltaTime();
    if (moving) {
        if (currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < waypoints.size()) {
            const engine::Vec3 target = waypoints[static_cast<std::size_t>(currentIndex)];
            transform().setPosition(engine::smoothDamp(transform().position(), target, velocity, smoothTime, dt));
            if (glm::length(transform().position() - target) < kArrival) {
                ++currentIndex;
                // Without `loop` the index stays one past the end, and the next update then clears
                // `moving`.
                if (static_cast<std::size_t>(currentIndex) >= waypoints.size() && loop) currentIndex = 0;
            }
            transform().setRotation(engine::nlerp(transform().rotation(), defaultRot, engine::clamp01(dt * kTurnBack)));
        } else if (!loop) {
            moving = false;
        }
    }
    // Outside the `moving` test, so the field of view keeps easing after the path ends.
    if (cam) cam->setFieldOfView(cam->fieldOfView() + (defaultFov - cam->fieldOfView()) * engine::clamp01(dt));
}

}  // namespace game
