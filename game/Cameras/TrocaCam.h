#pragma once
// On the truck: switches between the exterior view (`Camera1`, the orbit rig) and the
// cab view (`Camera2`), and with them the engine sound heard and the mirrors, which
// show only from the cab.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CaminhaoMove;

class TrocaCam : public engine::Component {
public:
    engine::Ref<engine::GameObject> Camera1;  // exterior view
    engine::Ref<engine::GameObject> Camera2;  // cab view
    bool interior = false;                    // the cab view is on
    engine::Ref<CaminhaoMove> engine;         // the truck on this object, taken at start

    void Trocar();
    // The driver is back in the cab: exterior view.
    void Iniciar();
    // The driver left the cab: no truck view.
    void DesativarTodas();

    void start() override;
};

}  // namespace game
