#pragma once
// The driver's-eye view from the cab: one finger away from the interface turns it left
// and right; left alone for `TempoVolta` seconds in a moving truck it eases toward
// looking into the curve; its field of view widens with speed and throttle and narrows
// under braking, around 60 degrees.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"

namespace game {

class CaminhaoMove;

class CamInterna : public engine::Component {
public:
    float InputY = 0.f;       // speed-and-throttle term, -1 to 1
    float InputX = 0.f;       // last horizontal drag, pixels per frame
    float ExtraX = 0.f;       // look-into-the-curve yaw, degrees
    float Fov = 0.f;          // smoothed field-of-view offset from 60, degrees
    float NovaYRot = 0.f;     // the camera's local yaw, degrees
    float TempoVolta = 5.f;   // idle seconds before turning back; from the settings at start
    float TempoAtual = 0.f;   // idle seconds so far
    engine::Ref<CaminhaoMove> Caminhao;  // the truck tagged "Player", taken at start
    engine::Ref<engine::Camera> cam;     // its own camera, taken at start
    bool RotPermitida = false;  // a finger is turning the view
    bool Voltar = false;        // turning back by itself
    int DedoAtual = 0;          // finger turning the view
    engine::Touch TouchAtual;   // that finger this frame

    void start() override;
    void update() override;

private:
    void fieldOfView(float dt);
    void touches();
    void turnBack(float dt);
};

}  // namespace game
