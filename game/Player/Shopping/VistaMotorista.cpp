#include "game/Player/Shopping/VistaMotorista.h"

namespace game {

void VistaMotorista::onEnable() {
    if (camera) camera->setActive(true);
}

void VistaMotorista::onDisable() {
    if (camera) camera->setActive(false);
}

}  // namespace game
