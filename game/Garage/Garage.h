#pragma once
// The truck shop, a panel of the menu scene: the catalogue one truck at a time on the
// showroom stand, with its price or the owned notice and its capacity bar; the action
// button buys the truck (enabled only while the money covers the price) or makes an
// owned one the current truck. Its set-up runs on its first start only, so reopening
// shows the truck it was left on; leaving puts the current truck back on the stand.
//
// Authored: menu, spawnTruck (the menu's truck stand), actionShop, actionText, price,
// Capacidade (range 0..6), CapacidadeFill.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace engine {
class Button;
class Label;
class Slider;
class UiImage;
}  // namespace engine

namespace game {

class Menu;

class Garage : public engine::Component {
public:
    static constexpr float kCapacidadeCheia = 6.f;  // the capacity that fills the bar green
    static constexpr const char* kComprar = "COMPRAR";
    static constexpr const char* kComprado = "COMPRADO!";
    static constexpr const char* kSelecionar = "SELECIONAR";
    static constexpr const char* kSelecionado = "SELECIONADO";

    int selectedTruck = 0;
    std::vector<const TruckDatabase*> trucks;
    const TruckDatabase* currentDatabase = nullptr;
    engine::Ref<engine::GameObject> currentTruck;
    engine::Ref<engine::GameObject> spawnTruck;
    engine::Ref<engine::Button> actionShop;
    engine::Ref<engine::Label> actionText;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::Slider> Capacidade;
    engine::Ref<engine::UiImage> CapacidadeFill;
    engine::Ref<Menu> menu;
    bool currentBuyed = false;
    bool currentSelected = false;

    // Red for no capacity through to green for a full bar.
    static engine::Color CorCapacidade(float capacidade);

    void ChangeTruck();
    void TrocarVeiculo(int ProximoComando);
    void AcaoLoja();
    void Exit();

    void start() override;
};

}  // namespace game
