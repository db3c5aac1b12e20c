#include "game/GPS/Minimapa.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "game/GPS/BillBoardIcones.h"

namespace game {

bool Minimapa::mapaAberto() const { return mapaCompleto && mapaCompleto->activeSelf(); }

void Minimapa::AbrirMapa() {
    if (!mapaCompleto) return;
    mapaCompleto->setActive(true);
    if (icones) icones->cameraMinimapa = cameraMapa;
}

void Minimapa::FecharMapa() {
    if (!mapaCompleto) return;
    mapaCompleto->setActive(false);
    if (icones) icones->cameraMinimapa = cameraMinimapa;
}

void Minimapa::update() {
    if (!world().module<engine::Input>().keyPressed("M")) return;
    if (mapaAberto()) FecharMapa();
    else AbrirMapa();
}

void Minimapa::lateUpdate() {
    if (!playerIcone || !cameraMinimapa) return;
    const engine::Transform& icone = playerIcone->transform();
    engine::Vec3 heading = icone.forward();
    heading.y = 0.f;
    if (glm::length(heading) < 1e-4f) heading = engine::axis::forward;
    cameraMinimapa->transform().setPositionAndRotation(icone.position() + engine::Vec3(0.f, kAltura, 0.f),
                                                       engine::lookRotation(-engine::axis::up, heading));
}

}  // namespace game
