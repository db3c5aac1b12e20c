#include "game/Cameras/TrocaCam.h"

#include "game/Trucks/CaminhaoMove.h"

namespace game {

namespace {
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
}  // namespace

void TrocaCam::start() {
    show(Camera1, true);
    show(Camera2, false);
    engine = getComponent<CaminhaoMove>();
}

void TrocaCam::Trocar() {
    interior = !interior;
    show(Camera1, !interior);
    show(Camera2, interior);
    if (!engine) return;
    engine->TrocarSom(!interior);
    show(engine->retrovisores, interior);
}

void TrocaCam::Iniciar() {
    show(Camera1, true);
    interior = false;
}

void TrocaCam::DesativarTodas() {
    show(Camera1, false);
    show(Camera2, false);
}

}  // namespace game
