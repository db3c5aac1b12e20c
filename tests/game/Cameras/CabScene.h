#pragma once
// The camera scene with the cab camera on the truck. The drive model does not run: a
// test writes what it and the HUD would (speed, gear, throttle, brake, steering).
#include "CameraScene.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "game/Cameras/CamInterna.h"
#include "game/Trucks/CaminhaoMove.h"

namespace boleia::testing {

struct CabScene : CameraScene {
    game::CaminhaoMove& caminhao = makeDriveModel();
    engine::GameObject& cabObject = makeCab();
    engine::Camera& camera = *cabObject.getComponent<engine::Camera>();
    game::CamInterna& cab = *cabObject.getComponent<game::CamInterna>();

    game::CaminhaoMove& makeDriveModel() {
        auto& model = truck.addComponent<game::CaminhaoMove>();
        model.setEnabled(false);
        return model;
    }
    engine::GameObject& makeCab() {
        auto& object = world.createObject("CamInterna", &truck.transform());
        object.transform().setLocalPosition({-0.6f, 1.8f, 1.5f});
        object.transform().setLocalEulerAngles({8.f, 0.f, 0.f});  // looking a little down
        object.addComponent<engine::Camera>();
        object.addComponent<game::CamInterna>();
        return object;
    }
    // The cab camera's local yaw, in (-180, 180].
    float yaw() const { return engine::deltaAngle(0.f, cabObject.transform().localEulerAngles().y); }
    void dragEachFrame(float dx, int frames, int finger = 0) {
        press(kOpenScreen, finger);
        engine::Vec2 at = kOpenScreen;
        for (int i = 0; i < frames; ++i) move(at += engine::Vec2(dx, 0.f), finger);
    }
};

}  // namespace boleia::testing
