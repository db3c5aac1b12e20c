/*
 * Gathers what the menu scene shows and what its store holds into one JSON object, built anew each
 * time a script asks. Shown and stored values are read from separate places, so a script can
 * notice when the model on the stand is not the truck saved as current.
 */
#include "app/boleia/MenuState.h"

#include "engine/core/World.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/Garage/Garage.h"
#include "game/Menu/Menu.h"
#include "game/Player/Shopping/LoadAccessories.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"

namespace app {
namespace {

// A widget that is not set gives null, which keeps it apart from one that is switched off; the
// slider reader does likewise.
nlohmann::json toggle(const engine::Ref<engine::Toggle>& t) { return t ? nlohmann::json(t->isOn()) : nlohmann::json(nullptr); }
nlohmann::json slider(const engine::Ref<engine::Slider>& s) { return s ? nlohmann::json(s->value()) : nlohmann::json(nullptr); }

nlohmann::json shop(const game::Garage& garage) {
    // Until a truck has been picked in the shop there is nothing to describe.
    if (!garage.currentDatabase) return nullptr;
    return {{"shown", garage.currentDatabase->ID},
            {"owned", garage.currentBuyed},
            {"price", garage.currentBuyed ? nlohmann::json(nullptr) : nlohmann::json(garage.currentDatabase->Price)},
            {"caption", garage.actionText ? nlohmann::json(garage.actionText->text) : nlohmann::json(nullptr)},
            {"enabled", garage.actionShop && garage.actionShop->interactable()}};
}

nlohmann::json menu(engine::World& world) {
    const game::Menu* menu = world.findObjectOfType<game::Menu>(true);
    if (!menu) return nullptr;
    // The choice is read back from the pictures' tint, which must equal kEscolhido exactly. If
    // several matched, the last would win.
    int control = -1;
    for (std::size_t i = 0; i < menu->controllers.size(); ++i)
        if (menu->controllers[i] && menu->controllers[i]->color == game::Menu::kEscolhido) control = static_cast<int>(i);
    // A model due for destruction can still hang under the stand beside its replacement, so marked
    // children are passed over; otherwise the old truck's ID could be reported.
    nlohmann::json stand = nullptr;
    if (menu->instantiateTruck)
        for (engine::Transform* child : menu->instantiateTruck->transform().children())
            if (const auto* model = child->gameObject().getComponent<game::LoadPartes>();
                model && model->database && !child->gameObject().markedForDestruction())
                stand = model->database->ID;
    // The same rule holds for the driver, but here the loader may sit deeper than the child
    // itself, so the search includes its descendants.
    nlohmann::json driver = nullptr;
    if (menu->instantiatePlayer)
        for (engine::Transform* child : menu->instantiatePlayer->transform().children())
            if (const auto* loader = child->gameObject().getComponentInChildren<game::LoadAccessories>(true);
                loader && !child->gameObject().markedForDestruction())
                driver = loader->ID;
    const game::Garage* garage = world.findObjectOfType<game::Garage>(true);
    return {{"money", menu->GetMoney()},
            {"currentTruck", menu->gameData.GetKey("CurrentTruck")},
            {"stand", stand},
            {"currentPlayer", menu->gameData.GetKey("CurrentPlayer")},
            {"driver", driver},
            {"driverName", menu->nomeMotorista ? nlohmann::json(menu->nomeMotorista->text) : nlohmann::json(nullptr)},
            {"AI", toggle(menu->AI)},
            {"showMirror", toggle(menu->showMirror)},
            {"newAccel", toggle(menu->newAccel)},
            {"camDistance", slider(menu->distanciaCam)},
            {"sensibility", slider(menu->sliderSensibility)},
            {"control", control},
            {"shop", garage ? shop(*garage) : nlohmann::json(nullptr)}};
}

}  // namespace

void addMenuState(engine::ScriptRunner& runner) {
    engine::World& world = runner.world();
    runner.addState("menu", [&world] { return menu(world); });
}

}  // namespace app
