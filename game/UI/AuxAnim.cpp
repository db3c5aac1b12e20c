/*
 * Asks the animator for the opposite of aberto; the flag itself follows the animation events.
 */
#include "game/UI/AuxAnim.h"

namespace game {

void AuxAnim::start() { Controlador = getComponent<engine::Animator>(); }

void AuxAnim::Funcao() {
    if (Controlador) Controlador->setBool("Aberto", !aberto);
}

void AuxAnim::Abriu() { aberto = true; }

void AuxAnim::Fechou() { aberto = false; }

}  // namespace game
