#pragma once
// A filling station's controller. The truck driving in is held on its brakes and the
// panel opens; while the fill control is held, fuel flows in a fixed amount each frame
// (not each second: at 60 frames a second a full tank from empty takes about 8 s, at 30
// about 17 s, and the price per unit is the same) and the bill grows with it. Releasing
// the control, or driving out while filling, charges the bill, whatever the balance.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CaminhaoMove;

class CentralPostos : public engine::Component {
public:
    static constexpr float kFuelPerFrame = 0.2f;  // fuel units a frame while filling
    static constexpr int kPricePerFrame = 2;      // money a frame while filling: 10 a fuel unit

    engine::Ref<CaminhaoMove> caminhao;            // the current truck, taken at start
    engine::Ref<engine::GameObject> postoCanvas;  // the station's panel
    bool abastecendo = false;  // fuel is flowing
    int tempFuelPrice = 0;     // bill of the fuel taken since the fill control went down

    // The truck drove in: throttle off, brake on, panel shown.
    void Abrir();
    // The truck drove out: anything being taken is charged, brake off, panel hidden.
    void Fechar();
    // The fill control: true while held; its release charges the bill.
    void AbastecerBtn(bool on);
    // A full tank for free (the rewarded advert's prize).
    void Completar();

    void start() override;
    void update() override;
};

}  // namespace game
