/*
 * Runs the truck shop: shows one catalogue truck at a time, sells it, and makes an owned one
 * current. start takes the catalogue and current truck from the menu; ChangeTruck then brings the
 * model and widgets in line with selectedTruck and the saved keys. TrocarVeiculo changes the index
 * and AcaoLoja the keys, and both end in ChangeTruck. Exit hands the current truck and its model
 * back to the menu.
 */
#include "game/Garage/Garage.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/Menu/Menu.h"

namespace game {

namespace {
// Keyed by the truck's ID, not its place in the catalogue: ID 3 gives "Truck3", which holds 1 once
// bought.
std::string ownedKey(const TruckDatabase& truck) { return "Truck" + std::to_string(truck.ID); }
}  // namespace

engine::Color Garage::CorCapacidade(float capacidade) {
    const float t = engine::clamp01(capacidade / kCapacidadeCheia);
    // A capacity of 3 gives t = 0.5, half red and half green; above 6 it stays green.
    return {1.f - t, t, 0.f, 1.f};
}

void Garage::start() {
    if (!menu) {
        engine::Log::error("a loja de caminhões " + gameObject().path() + " não tem menu");
        return;
    }
    trucks = menu->trucks;
    selectedTruck = menu->currentLocalId;
    currentTruck = menu->currentTruck;
    currentDatabase = menu->currentTruckDatabase;
    // A current truck the catalogue does not know: the stand is empty, and the shop opens
    // on the catalogue's first truck.
    if (!currentDatabase) selectedTruck = 0;
    ChangeTruck();
}

void Garage::ChangeTruck() {
    if (!menu || trucks.empty()) return;
    const TruckDatabase* shown = trucks[static_cast<std::size_t>(selectedTruck)];
    // When the truck is already on the stand its model is kept and only the widgets change, as
    // after a purchase.
    if (currentDatabase != shown) {
        if (currentTruck) world().destroy(*currentTruck);
        currentDatabase = shown;
        currentTruck = shown->truckGarage
                           ? &world().instantiate(*shown->truckGarage, spawnTruck ? &spawnTruck->transform() : nullptr)
                           : nullptr;
    }
    GameData& store = menu->gameData;
    currentBuyed = store.GetKey(ownedKey(*currentDatabase), 0) == 1;
    currentSelected = store.GetKey("CurrentTruck") == currentDatabase->ID;
    if (currentBuyed) {
        if (actionText) actionText->text = currentSelected ? kSelecionado : kSelecionar;
        if (actionShop) actionShop->setInteractable(!currentSelected);
        if (price) price->text = kComprado;
    } else {
        if (actionText) actionText->text = kComprar;
        if (price) price->text = std::to_string(currentDatabase->Price);
        if (actionShop) actionShop->setInteractable(menu->GetMoney() >= currentDatabase->Price);
    }
    if (Capacidade) Capacidade->setValueWithoutNotify(static_cast<float>(currentDatabase->Capacidade));
    if (CapacidadeFill)
        CapacidadeFill->color = CorCapacidade(Capacidade ? Capacidade->value() : static_cast<float>(currentDatabase->Capacidade));
    menu->Save();
}

void Garage::TrocarVeiculo(int ProximoComando) {
    if (trucks.empty()) return;
    selectedTruck += ProximoComando;
    const int last = static_cast<int>(trucks.size()) - 1;
    // Going past either end lands on the opposite end: with 5 trucks, 4 + 1 gives 0 and 0 - 1
    // gives 4.
    if (selectedTruck > last) selectedTruck = 0;
    if (selectedTruck < 0) selectedTruck = last;
    ChangeTruck();
}

// Works from the flags ChangeTruck set for the shown truck. A purchase also makes the truck
// current, and the closing ChangeTruck refreshes the flags and saves.
void Garage::AcaoLoja() {
    if (!menu || !currentDatabase) return;
    if (!currentBuyed) {
        menu->ChangeMoney(-currentDatabase->Price);
        menu->gameData.SetKey(ownedKey(*currentDatabase), 1);
    } else if (currentSelected) {
        return;
    }
    menu->gameData.SetKey("CurrentTruck", currentDatabase->ID);
    ChangeTruck();
}

void Garage::Exit() {
    if (!menu || trucks.empty()) return;
    // The shop may be left on a truck that was only looked at, so the current one is found by ID
    // and put back first.
    if (!currentSelected) {
        const int current = menu->gameData.GetKey("CurrentTruck");
        int found = -1;
        for (std::size_t i = 0; i < trucks.size() && found < 0; ++i)
            if (trucks[i]->ID == current) found = static_cast<int>(i);
        if (found < 0) return;  // no truck is current: the workshop has none to open on
        selectedTruck = found;
        ChangeTruck();
    }
    menu->currentTruckDatabase = currentDatabase;
    // The model on the stand is the menu's again, for the workshop to dress.
    menu->currentTruck = currentTruck;
    menu->currentLocalId = selectedTruck;
}

}  // namespace game
