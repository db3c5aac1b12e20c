/*
 * Turns the stored game into the menu's scene and the player's choices back into stored keys.
 * awake loads gameData, which the settings, money and driver methods share, so it has to run
 * first; start then sets the controls from it. The setting handlers only change keys in gameData,
 * while ChangeMoney and TrocarMotorista also call Save, which writes the whole record, earlier
 * setting changes included.
 */
#include "game/Menu/Menu.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/Manager/Loader.h"
#include "game/Player/Shopping/LoadAccessories.h"
#include "game/Save/GameDatabase.h"
#include "game/Services/FirstAd.h"

namespace game {

void Menu::awake() {
    gameData = GameDatabase::LoadGame();
    const int current = gameData.GetKey("CurrentTruck");
    for (std::size_t i = 0; i < trucks.size(); ++i) {
        // Matched by ID, since the catalogue is in display order: a save with ID 7 may find its
        // truck at index 2.
        if (!trucks[i] || trucks[i]->ID != current) continue;
        currentLocalId = static_cast<int>(i);
        currentTruckDatabase = trucks[i];
        if (trucks[i]->truckGarage)
            currentTruck = &world().instantiate(*trucks[i]->truckGarage,
                                                instantiateTruck ? &instantiateTruck->transform() : nullptr);
        break;
    }
    // currentLocalId is still 0 here, so only the null currentTruckDatabase tells that no truck
    // was found.
    if (!currentTruckDatabase)
        engine::Log::error("CurrentTruck " + std::to_string(current) + " não é um caminhão do catálogo: nenhum mostrado");

    showPlayer(gameData.GetKey("CurrentPlayer"));
    if (money) money->text = std::to_string(GetMoney());
}

// The old model goes before the index is checked, so an unknown index leaves the stand empty and
// the name blank. A known index with a null entry also shows no model but still shows its name.
void Menu::showPlayer(int index) {
    if (currentplayer) world().destroy(*currentplayer);
    currentplayer = nullptr;
    currentPlayerDatabase = nullptr;
    const bool known = index >= 0 && static_cast<std::size_t>(index) < players.size();
    if (known && players[static_cast<std::size_t>(index)])
        currentplayer = &world().instantiate(*players[static_cast<std::size_t>(index)],
                                             instantiatePlayer ? &instantiatePlayer->transform() : nullptr);
    else if (!players.empty())
        engine::Log::error("CurrentPlayer " + std::to_string(index) + " não é um motorista: nenhum mostrado");
    if (currentplayer) currentPlayerDatabase = currentplayer->getComponentInChildren<LoadAccessories>(true);
    if (nomeMotorista)
        nomeMotorista->text = known && static_cast<std::size_t>(index) < nomesMotoristas.size()
                                  ? nomesMotoristas[static_cast<std::size_t>(index)]
                                  : std::string();
}

void Menu::start() { LoadConfig(); }

// A key the store lacks shows its default: traffic on, mirrors and newAccel off, distance 5,
// sensibility 10, control 1.
void Menu::LoadConfig() {
    if (AI) AI->setIsOnWithoutNotify(gameData.GetKey("AI", 1) == 1);
    if (showMirror) showMirror->setIsOnWithoutNotify(gameData.GetKey("showMirror", 0) == 1);
    if (newAccel) newAccel->setIsOnWithoutNotify(gameData.GetKey("newAccel", 0) == 1);
    if (distanciaCam) distanciaCam->setValueWithoutNotify(static_cast<float>(gameData.GetKey("camDistance", 5)));
    if (sliderSensibility)
        sliderSensibility->setValueWithoutNotify(static_cast<float>(gameData.GetKey("sensibility", 10)));
    tintControllers(gameData.GetKey("control", 1));
}

int Menu::GetMoney() const { return gameData.GetKey("Money"); }

void Menu::ChangeMoney(int add) {
    gameData.SetKey("Money", GetMoney() + add);
    if (money) money->text = std::to_string(GetMoney());
    Save();
}

// After a failed write gameData keeps the change, so a later Save tries it again.
void Menu::Save() {
    if (!GameDatabase::SaveGame(gameData)) engine::Log::error("o jogo não pôde ser salvo");
}

void Menu::TrafficOn() {
    if (AI) gameData.SetKey("AI", AI->isOn() ? 1 : 0);
}

void Menu::ShowMirrorsOn() {
    if (showMirror) gameData.SetKey("showMirror", showMirror->isOn() ? 1 : 0);
}

void Menu::NewAccelOn() {
    if (newAccel) gameData.SetKey("newAccel", newAccel->isOn() ? 1 : 0);
}

void Menu::SetCamFar() {
    // Stored whole, cut towards zero: 7.9 becomes 7.
    if (distanciaCam) gameData.SetKey("camDistance", static_cast<int>(std::trunc(distanciaCam->value())));
}

void Menu::ChangeSensibility() {
    if (sliderSensibility)
        gameData.SetKey("sensibility", static_cast<int>(std::trunc(sliderSensibility->value())));
}

void Menu::SelectControl(int id) {
    tintControllers(id);
    gameData.SetKey("control", id);
}

void Menu::TrocarMotorista(int passo) {
    if (players.empty()) return;
    const int count = static_cast<int>(players.size());
    int from = gameData.GetKey("CurrentPlayer");
    if (from < 0 || from >= count) from = passo > 0 ? -1 : count;  // an unknown driver: > the first, < the last
    // % keeps the sign of its left side, so count is added back: with 3 drivers, a step of -1 from
    // 0 gives -1, then 2. An unknown driver stepping forward by 1 starts at -1 and reaches 0.
    const int chosen = ((from + passo) % count + count) % count;
    gameData.SetKey("CurrentPlayer", chosen);
    showPlayer(chosen);
    Save();
}

// An index with no picture leaves them all in kOutro.
void Menu::tintControllers(int chosen) {
    for (std::size_t i = 0; i < controllers.size(); ++i)
        if (controllers[i]) controllers[i]->color = static_cast<int>(i) == chosen ? kEscolhido : kOutro;
}

void Menu::Play() { Loader::Load(world(), Loader::Scene::Principal); }

void Menu::FecharJogo() { world().quit(); }

void Menu::AbrirLink(std::string_view url) {
    if (url.empty()) return;
    engine::Platform::openLink(url);  // http and https only; it refuses and logs the rest
}

// Either the ad service or its banner may be absent.
void Menu::HideBanner() {
    if (FirstAd* ads = FirstAd::instance.get())
        if (ads->bannerView) ads->bannerView->hide();
}

}  // namespace game
