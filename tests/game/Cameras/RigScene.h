#pragma once
// The camera scene with the exterior orbit rig following its truck.
#include "CameraScene.h"
#include "engine/render/Camera.h"
#include "game/Cameras/CamConfig.h"

namespace boleia::testing {

struct RigScene : CameraScene {
    game::CamConfig& rig = makeRig();
    engine::Transform& camera = rig.transform().child(0);

    game::CamConfig& makeRig() {
        auto& pivot = world.createObject("CamRig");
        auto& cam = world.createObject("Camera", &pivot.transform());
        cam.addComponent<engine::Camera>();
        auto& config = pivot.addComponent<game::CamConfig>();
        config.car = &truck;
        config.corpoRigido = &body;
        config.minDistance = 3.f;
        config.camPositionOffset = {0.f, 2.f, 0.f};
        config.wallLayers = engine::layerBit(kWallLayer);
        return config;
    }

    float pivotYaw() const { return rig.transform().eulerAngles().y; }
    // One orbit drag of `by` pixels in one frame, away from the interface, then lifted.
    void orbit(engine::Vec2 by, int finger = 0) {
        press(kOpenScreen, finger);
        move(kOpenScreen + by, finger);
        lift(kOpenScreen + by, finger);
    }
};

}  // namespace boleia::testing
