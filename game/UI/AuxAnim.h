#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Opens and closes a sliding panel through its animator's bool "Aberto". The panel
// counts as open only once its opening animation has ended (Abriu), so a second press
// before then asks to open again.
class AuxAnim : public engine::Component {
public:
    engine::Ref<engine::Animator> Controlador;  // its object's animator, taken at start
    bool aberto = false;                         // the panel is open

    void Funcao();
    // Animation events at the end of the opening and of the closing.
    void Abriu();
    void Fechou();

    void start() override;
};

}  // namespace game
