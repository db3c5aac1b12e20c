#pragma once
// The menu scene's controller and its one writer of the game store: the shops read the
// money, spend it and save through it. When created it loads the store, puts the
// current truck's showroom model and the current driver on their stands and shows the
// money; at start it shows the stored settings without writing any of them back. The
// settings change only the store in memory; they reach the file at the next Save.
// TrocarMotorista swaps the driver on the stand for the next or previous one and keeps
// the choice at once, as "CurrentPlayer": the driving scene brings that character.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/Save/GameData.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace engine {
class Label;
class Slider;
class Toggle;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class LoadAccessories;

class Menu : public engine::Component {
public:
    std::vector<const TruckDatabase*> trucks;             // the catalogue, in display order
    const TruckDatabase* currentTruckDatabase = nullptr;  // the current truck; the truck shop changes it
    int currentLocalId = 0;                               // its index in `trucks`
    engine::Ref<engine::GameObject> currentTruck;         // its showroom model
    std::vector<const engine::ObjectTemplate*> players;   // the drivers, by "CurrentPlayer"
    std::vector<std::string> nomesMotoristas;             // their names, in the order of `players`
    engine::Ref<engine::GameObject> currentplayer;        // the driver shown
    engine::Ref<LoadAccessories> currentPlayerDatabase;   // the shown driver's accessory loader
    engine::Ref<engine::GameObject> instantiateTruck;     // the truck's stand
    engine::Ref<engine::GameObject> instantiatePlayer;    // the driver's place
    engine::Ref<engine::Label> money;
    engine::Ref<engine::Label> nomeMotorista;             // the shown driver's name
    GameData gameData;
    engine::Ref<engine::Toggle> AI;
    engine::Ref<engine::Toggle> showMirror;
    engine::Ref<engine::Toggle> newAccel;
    engine::Ref<engine::Slider> distanciaCam;
    engine::Ref<engine::Slider> sliderSensibility;
    std::vector<engine::Ref<engine::UiImage>> controllers;  // 0 wheel, 1 arrow buttons, 2 tilt

    // The tint of the chosen steering scheme's picture, and of the others.
    static constexpr engine::Color kEscolhido{0.f, 1.f, 0.f, 1.f};
    static constexpr engine::Color kOutro{1.f, 1.f, 1.f, 1.f};

    void LoadConfig();
    int GetMoney() const;
    void ChangeMoney(int add);
    void Save();
    void TrafficOn();
    void ShowMirrorsOn();
    void NewAccelOn();
    void SetCamFar();
    void ChangeSensibility();
    void SelectControl(int id);
    void TrocarMotorista(int passo);
    void Play();
    void FecharJogo();
    void AbrirLink(std::string_view url);
    void HideBanner();

    void awake() override;
    void start() override;

private:
    void tintControllers(int chosen);
    void showPlayer(int index);
};

}  // namespace game
