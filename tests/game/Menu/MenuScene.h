/*
 * Gives each menu test its own world and store. A test may first put a store on disk with
 * writeStore, then calls open(), which builds and wires the objects and runs one frame, and
 * afterwards reads the result from the menu's widgets, from onDisk() or from the names standing at
 * the two places. The store must be written before open(), because the menu shows what it finds
 * while opening. The menu holds plain pointers into the catalogue and the driver list, so both are
 * members of the scene and outlive the world.
 */
#pragma once
// A menu scene built in code: a catalogue of three trucks whose showroom models are
// plain named objects, three drivers ("Motorista<i>", each with the accessory loader of
// character i), the stands, and the settings' widgets, on an empty data folder.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/Menu/Menu.h"
#include "game/Player/Shopping/LoadAccessories.h"
#include "game/Save/GameDatabase.h"
#include "tests/support/TempDataFolder.h"

namespace boleia::testing {

// The three vectors point into one another: records at garages, and list at records. A copy would
// still point into the original's vectors, so build it in place.
struct MenuCatalogue {
    std::vector<game::TruckDatabase> records;
    std::vector<engine::ObjectTemplate> garages;
    std::vector<const game::TruckDatabase*> list;

    // Truck i costs prices[i] and carries capacities[i]; its showroom model is "Garagem<ID>".
    MenuCatalogue(std::vector<int> prices, std::vector<int> capacities) {
        // Sized once and never grown afterwards, so the addresses put in list stay good.
        // capacities is indexed by the same i without a check and must be at least as long as
        // prices.
        records.resize(prices.size());
        // Addresses of elements are taken while the loop is still adding; without the reserve a
        // growing vector would move them and leave earlier truckGarage pointers dangling.
        garages.reserve(prices.size());
        for (std::size_t i = 0; i < prices.size(); ++i) {
            const std::string name = "Garagem" + std::to_string(i);
            garages.push_back({name, [name](engine::World& w) -> engine::GameObject& { return w.createObject(name); }});
            // The ID equals the position in the list, so a stored CurrentTruck of 2 means list[2].
            records[i].ID = static_cast<int>(i);
            records[i].Price = prices[i];
            records[i].Capacidade = capacities[i];
            records[i].truckGarage = &garages[i];
        }
        for (const auto& record : records) list.push_back(&record);
    }
};

struct MenuScene {
    // Declared first, so the folder is there before any other member is built and goes after the
    // world has been destroyed.
    TempDataFolder data;
    // Against the 25000 of startingStore the prices give one free truck, one within reach and one,
    // at 30000, beyond it.
    MenuCatalogue catalogue{{0, 400, 30000}, {1, 3, 6}};
    // Declared before the world, since menu->players keeps the addresses of these templates.
    std::vector<engine::ObjectTemplate> drivers = makeDrivers();
    engine::World world;
    engine::GameObject* truckStand = nullptr;
    engine::GameObject* driverPlace = nullptr;
    game::Menu* menu = nullptr;

    static std::vector<engine::ObjectTemplate> makeDrivers() {
        std::vector<engine::ObjectTemplate> list;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Motorista" + std::to_string(i);
            list.push_back({name, [name, i](engine::World& w) -> engine::GameObject& {
                                engine::GameObject& root = w.createObject(name);
                                // The loader sits on a child, not on the driver's root, so whoever
                                // looks for it has to search below the root.
                                w.createObject("Modelo", &root.transform()).addComponent<game::LoadAccessories>().ID = i;
                                return root;
                            }});
        }
        return list;
    }

    // The store on disk before the menu opens; none for a fresh installation.
    void writeStore(const game::GameData& store) { game::GameDatabase::SaveGame(store); }
    // Holds the money and the first truck but no setting and no CurrentPlayer; a test adds the
    // keys it is about.
    static game::GameData startingStore() {
        game::GameData store;
        store.SetKey("Money", 25000);
        store.SetKey("Truck0", 1);
        store.SetKey("CurrentTruck", 0);
        return store;
    }

    // Call it once for a scene: a second call would add a second menu and stands to the same
    // world. The reference returned lasts as long as the scene.
    game::Menu& open() {
        world.construct([this] {
            truckStand = &world.createObject("PalcoCaminhao");
            auto& object = world.createObject("Menu");
            menu = &object.addComponent<game::Menu>();
            menu->trucks = catalogue.list;
            menu->instantiateTruck = truckStand;
            driverPlace = &world.createObject("LugarMotorista");
            menu->instantiatePlayer = driverPlace;
            for (const auto& driver : drivers) menu->players.push_back(&driver);
            menu->nomesMotoristas = {"Zé", "Tião", "Rita"};
            menu->nomeMotorista = &world.createObject("NomeMotorista").addComponent<engine::Label>();
            menu->money = &world.createObject("Dinheiro").addComponent<engine::Label>();
            menu->AI = &world.createObject("AI").addComponent<engine::Toggle>();
            menu->showMirror = &world.createObject("showMirror").addComponent<engine::Toggle>();
            menu->newAccel = &world.createObject("newAccel").addComponent<engine::Toggle>();
            menu->distanciaCam = &world.createObject("distanciaCam").addComponent<engine::Slider>();
            // The ranges are set before the listeners go on below, so any change of value they
            // cause cannot reach the menu and be stored as a player's choice.
            menu->distanciaCam->setRange(1.f, 10.f);
            menu->sliderSensibility = &world.createObject("sliderSensibility").addComponent<engine::Slider>();
            menu->sliderSensibility->setRange(1.f, 20.f);
            for (int i = 0; i < 3; ++i)
                menu->controllers.emplace_back(&world.createObject("Controle" + std::to_string(i)).addComponent<engine::UiImage>());
            // The listeners drop the value they are given, because the menu's methods take none;
            // those methods have to look at the widget themselves. Removing a listener here would
            // leave its setting unstored.
            game::Menu* m = menu;
            menu->AI->onValueChanged.addListener(*menu, [m](bool) { m->TrafficOn(); });
            menu->showMirror->onValueChanged.addListener(*menu, [m](bool) { m->ShowMirrorsOn(); });
            menu->newAccel->onValueChanged.addListener(*menu, [m](bool) { m->NewAccelOn(); });
            menu->distanciaCam->onValueChanged.addListener(*menu, [m](float) { m->SetCamFar(); });
            menu->sliderSensibility->onValueChanged.addListener(*menu, [m](float) { m->ChangeSensibility(); });
        });
        // One frame runs before the menu is handed over, so tests see it already started and
        // filled in.
        world.frame(1.f / 60.f);
        return *menu;
    }

    // The store as the file holds it now.
    static game::GameData onDisk() { return game::GameDatabase::LoadGame(); }

    // The showroom models standing on the stand now (destroyed ones gone).
    std::vector<std::string> onStand() const { return standing(*truckStand); }
    // The drivers standing at the driver's place now.
    std::vector<std::string> driversShown() const { return standing(*driverPlace); }
    // An object marked for destruction can still be among the children, so it is skipped; the list
    // is then right straight after a swap, without waiting for another frame.
    static std::vector<std::string> standing(const engine::GameObject& place) {
        std::vector<std::string> names;
        for (engine::Transform* child : place.transform().children())
            if (!child->gameObject().markedForDestruction()) names.push_back(child->gameObject().name());
        return names;
    }
};

}  // namespace boleia::testing
