/*
 * Restarts the interpolation of the camera's body by switching it off and on across physics steps
 * in a routine.
 */
#include "game/Cameras/HoodCamera.h"

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void HoodCamera::FixShake() { startRoutine(FixShakeDelayed()); }

engine::Routine HoodCamera::FixShakeDelayed() {
    engine::Ref<engine::Rigidbody> body = getComponent<engine::Rigidbody>();
    if (!body) co_return;
    co_await engine::fixedStep();
    // Tested again after each wait, because the body may be gone by then.
    if (!body) co_return;
    body->setInterpolation(engine::Rigidbody::Interpolation::None);
    co_await engine::fixedStep();
    if (!body) co_return;
    body->setInterpolation(engine::Rigidbody::Interpolation::Interpolate);
}

}  // namespace game
