#pragma once
// The minimap on the driving interface: its camera hangs over the player icon, looking
// down with the truck's heading up the picture. A tap on it (or the key M) opens the
// full map; the close button (or M again) shuts it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BillBoardIcones;

class Minimapa : public engine::Component {
public:
    static constexpr float kAltura = 300.f;  // m, camera height over the icon

    engine::Ref<engine::GameObject> playerIcone;
    engine::Ref<engine::GameObject> cameraMinimapa;
    engine::Ref<engine::GameObject> mapaCompleto;  // the full map's panel and camera
    engine::Ref<engine::GameObject> cameraMapa;    // the full map's camera
    engine::Ref<BillBoardIcones> icones;

    void AbrirMapa();
    void FecharMapa();
    bool mapaAberto() const;

    void update() override;
    void lateUpdate() override;
};

}  // namespace game
