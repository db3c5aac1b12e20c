/*
 * Keeps the two cameras, the engine sound and the mirrors in step with one flag, `interior`. start
 * finds the exterior rig and the truck, and Trocar flips the flag before applying it to the rest.
 */
#include "game/Cameras/TrocaCam.h"

#include "engine/core/World.h"
#include "game/Cameras/CamConfig.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

namespace {
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
}  // namespace

void TrocaCam::start() {
    // The exterior rig lives in the driving scene, not on the truck's template.
    if (!Camera1)
        if (CamConfig* rig = world().findObjectOfType<CamConfig>()) Camera1 = &rig->gameObject();
    show(Camera1, true);
    show(Camera2, false);
    engine = getComponent<CaminhaoMove>();
}

void TrocaCam::Trocar() {
    interior = !interior;
    show(Camera1, !interior);
    show(Camera2, interior);
    // The cameras have already switched here, so a missing truck costs just the sound and mirrors.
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
