#pragma once
// The tuning panel: the mud flaps' height (100) and the bumper's depth (800), each on a
// slider that scales the showroom model's part as it moves. Applying stores the scale in
// the working copy and saves; going back puts the part back and stores nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Services/PainelPremiado.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace game {

class LoadPartes;
class MainOficina;

class MainRegulagens : public engine::Component, public PainelPremiado {
public:
    static constexpr int kLameiro = 0;
    static constexpr int kParachoque = 1;

    const TruckDatabase* truckDb = nullptr;
    engine::Ref<LoadPartes> loadPartes;
    engine::Ref<MainOficina> mainOficina;
    engine::Ref<engine::Button> ApplyButton;
    engine::Ref<engine::Label> priceTxt;
    engine::Ref<engine::GameObject> BuyPanel;
    engine::Ref<engine::GameObject> ResetButton;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::GameObject> mainRegulagem;
    engine::Ref<engine::GameObject> buttonLameiro;
    int precoLameiro = 100;
    engine::Ref<engine::GameObject> buttonsParachoque;
    int precoParachoque = 800;
    float lastValue = 0.f;
    bool CanChange = false;
    int currentType = kLameiro;

    void onEnable() override;

    void Enter(int type);
    void ChangeValue();
    void Reset();
    void Back();
    void Buy();
    void Apply();

    // The price of the open edit.
    int preco() const { return currentType == kParachoque ? precoParachoque : precoLameiro; }

    RewardType premio() const override { return RewardType::adjustment; }
    void Premiar() override { Apply(); }

private:
    void fechar();
};

}  // namespace game
