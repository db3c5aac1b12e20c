/*
 * Turns the stored view distance into a far clip at start; with no camera or no GameManager it
 * logs an error and leaves the clip alone.
 */
#include "game/Cameras/CameraFar.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/Manager/GameManager.h"

namespace game {

namespace {
constexpr float kMetresPerStep = 400.f;  // far clip at "camDistance" 10, modifier 1
}  // namespace

void CameraFar::start() {
    engine::Camera* camera = getComponent<engine::Camera>();
    if (!camera || !GameManager::instance) {
        engine::Log::error("far camera " + gameObject().path() + " needs a camera and the driving scene manager");
        return;
    }
    const int setting = GameManager::instance->GetGameData().GetKey("camDistance", 5);
    // Setting 5 with modifier 1 gives 0.5 * 400 = 200 metres; the cast prevents integer division.
    camera->setFarClipPlane(static_cast<float>(setting) / 10.f * (modifier * kMetresPerStep));
}

}  // namespace game
