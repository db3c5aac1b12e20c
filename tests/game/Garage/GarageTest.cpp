/*
 * Runs a real Garage component over the menu scene and presses its browse, buy and exit methods
 * the way the shop's buttons would. A test first puts a store on disk if it needs one, then calls
 * openShop, which opens the menu and wires the panel, and from there compares three places that
 * have to agree: the panel's widgets, the menu's money and current truck, and the store read back
 * from disk. The store has to be written before openShop, because the shop starts from what the
 * menu has loaded.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/Garage/Garage.h"
#include "tests/game/Menu/MenuScene.h"

namespace {

using boleia::testing::MenuCatalogue;
using boleia::testing::MenuScene;

// The menu scene with the truck shop's panel, opened once the menu stands.
struct GarageScene : MenuScene {
    // Null until openShop has run. The world's panel object owns the component, so this pointer is
    // good only as long as that object lives.
    game::Garage* garage = nullptr;

    // The menu is opened only if the test has not done so already. The references are wired inside
    // the construct call, and one frame runs before the shop is handed back, so tests see a panel
    // that has been through its first frame.
    game::Garage& openShop() {
        if (!menu) open();
        world.construct([this] {
            auto& panel = world.createObject("Garage");
            garage = &panel.addComponent<game::Garage>();
            garage->menu = menu;
            garage->spawnTruck = truckStand;
            garage->actionShop = &world.createObject("AcaoLoja").addComponent<engine::Button>();
            garage->actionText = &world.createObject("Texto").addComponent<engine::Label>();
            garage->price = &world.createObject("Preco").addComponent<engine::Label>();
            garage->Capacidade = &world.createObject("Capacidade").addComponent<engine::Slider>();
            // The same 0 to 6 span over which CorCapacidade runs from red to green, so the bar's
            // length and its colour agree.
            garage->Capacidade->setRange(0.f, 6.f);
            garage->CapacidadeFill = &world.createObject("Preenchimento").addComponent<engine::UiImage>();
        });
        world.frame(1.f / 60.f);
        return *garage;
    }
    // Builds on the starting store and replaces the file's content. The extra keys are set after
    // the money, so a "Money" among them would win.
    void withMoney(int money, std::initializer_list<std::pair<const char*, int>> keys = {}) {
        game::GameData store = startingStore();
        store.SetKey("Money", money);
        for (auto [key, value] : keys) store.SetKey(key, value);
        writeStore(store);
    }
};

TEST(Garage, NextOnTheLastWrapsToTheFirstAndPreviousOnTheFirstToTheLast) {
    GarageScene scene;
    // With only two trucks a single step past either end already wraps: from 0, -1 gives 1, and +1
    // from there gives 0 again.
    scene.catalogue = MenuCatalogue({0, 500}, {1, 2});
    game::Garage& shop = scene.openShop();
    EXPECT_EQ(shop.selectedTruck, 0);
    shop.TrocarVeiculo(-1);
    EXPECT_EQ(shop.selectedTruck, 1);
    shop.TrocarVeiculo(1);
    EXPECT_EQ(shop.selectedTruck, 0);
    shop.TrocarVeiculo(1);
    shop.TrocarVeiculo(1);
    EXPECT_EQ(shop.selectedTruck, 0);
    // The stand is read after a frame has run; four switches must have left one truck on it, not a
    // pile of them.
    scene.world.frame(1.f / 60.f);
    EXPECT_EQ(scene.onStand(), std::vector<std::string>{"Garagem0"});
}

// The panel for the truck on the stand: for sale, owned, or current.
TEST(Garage, ThePanelShowsPriceOrOwnedAndEnablesBuyingOnlyWhenTheMoneyCovers) {
    struct Case {
        const char* what;
        int money;
        int shown;  // index browsed to
        std::initializer_list<std::pair<const char*, int>> keys;
        const char* caption;
        const char* price;
        bool interactable;
    };
    // Truck 1 costs 400, so 399 and 400 lie on either side of the limit. Truck 0 needs no key: the
    // starting store already owns it and has it in use.
    const Case cases[] = {
        {"for sale, money short by 1", 399, 1, {}, "COMPRAR", "400", false},
        {"for sale, money exactly the price", 400, 1, {}, "COMPRAR", "400", true},
        {"owned, not current", 0, 1, {{"Truck1", 1}}, "SELECIONAR", "COMPRADO!", true},
        {"current", 0, 0, {}, "SELECIONADO", "COMPRADO!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GarageScene scene;
        scene.withMoney(c.money, c.keys);
        game::Garage& shop = scene.openShop();
        // TrocarVeiculo takes a step, not an index. The shop opens on truck 0 here, so the two are
        // the same number, and 0 leaves the panel as it opened.
        if (c.shown) shop.TrocarVeiculo(c.shown);
        EXPECT_EQ(shop.actionText->text, c.caption);
        EXPECT_EQ(shop.price->text, c.price);
        EXPECT_EQ(shop.actionShop->interactable(), c.interactable);
    }
}

TEST(Garage, BuyingWithEnoughMoneyChargesOwnsSelectsAndSaves) {
    GarageScene scene;
    scene.withMoney(500);
    game::Garage& shop = scene.openShop();
    shop.TrocarVeiculo(1);
    shop.AcaoLoja();
    EXPECT_EQ(scene.menu->GetMoney(), 100);
    EXPECT_EQ(scene.menu->money->text, "100");
    EXPECT_EQ(shop.actionText->text, "SELECIONADO");
    EXPECT_FALSE(shop.actionShop->interactable());
    // Read from disk rather than from the menu's memory, so the purchase passes only if AcaoLoja
    // saved it: 500 - 400 = 100.
    const game::GameData disk = MenuScene::onDisk();
    EXPECT_EQ(disk.GetKey("Money"), 100);
    EXPECT_EQ(disk.GetKey("Truck1"), 1);
    EXPECT_EQ(disk.GetKey("CurrentTruck"), 1);
}

TEST(Garage, WithoutEnoughMoneyTheBuyButtonIsNotPressable) {
    GarageScene scene;
    scene.withMoney(20000);
    game::Garage& shop = scene.openShop();
    // One step back from truck 0 wraps to the last of the default catalogue, index 2.
    shop.TrocarVeiculo(-1);  // the 30000 truck
    EXPECT_FALSE(shop.actionShop->interactable());
    EXPECT_EQ(scene.menu->GetMoney(), 20000);
    EXPECT_EQ(MenuScene::onDisk().GetKey("Truck2"), 0);
}

TEST(Garage, ChoosingAnOwnedTruckMakesItCurrentWithoutCharging) {
    GarageScene scene;
    // 1000 could never pay the 30000 this truck costs, so a successful choice shows that owning it
    // skips the price.
    scene.withMoney(1000, {{"Truck2", 1}});
    game::Garage& shop = scene.openShop();
    shop.TrocarVeiculo(-1);
    shop.AcaoLoja();
    EXPECT_EQ(scene.menu->GetMoney(), 1000);
    EXPECT_EQ(MenuScene::onDisk().GetKey("CurrentTruck"), 2);
    EXPECT_EQ(shop.actionText->text, "SELECIONADO");
    shop.AcaoLoja();  // already current: nothing happens
    EXPECT_EQ(scene.menu->GetMoney(), 1000);
}

// The truck on the stand and the current truck differ when Exit is called. The stand, the
// catalogue entry, the local id and the instance must then all go back to truck 1, or the workshop
// would act on a truck that was only looked at.
TEST(Garage, LeavingOnAnotherTruckPutsTheCurrentOneBackForTheWorkshop) {
    GarageScene scene;
    scene.withMoney(1000, {{"Truck1", 1}, {"Truck2", 1}});
    game::Garage& shop = scene.openShop();
    shop.TrocarVeiculo(1);
    shop.AcaoLoja();        // truck 1 is current now
    shop.TrocarVeiculo(1);  // browse to the owned truck 2
    shop.Exit();
    scene.world.frame(1.f / 60.f);
    EXPECT_EQ(scene.onStand(), std::vector<std::string>{"Garagem1"});
    EXPECT_EQ(scene.menu->currentTruckDatabase, scene.catalogue.list[1]);
    EXPECT_EQ(scene.menu->currentLocalId, 1);
    // The same object, not merely the same model: menu and shop have to share the one instance on
    // the stand.
    EXPECT_EQ(scene.menu->currentTruck.get(), shop.currentTruck.get());
    // Reopening shows the truck it was left on.
    EXPECT_EQ(shop.selectedTruck, 1);
}

TEST(Garage, TheCapacityBarGoesFromRedToGreen) {
    struct Case {
        float capacidade;
        engine::Color fill;
    };
    // The share is capacity / 6, with green the share and red the rest: 1.5 gives 0.25, hence red
    // 0.75 and green 0.25.
    for (const Case& c : {Case{3.f, {0.5f, 0.5f, 0.f, 1.f}}, Case{6.f, {0.f, 1.f, 0.f, 1.f}},
                          Case{0.f, {1.f, 0.f, 0.f, 1.f}}, Case{1.5f, {0.75f, 0.25f, 0.f, 1.f}}})
        EXPECT_EQ(game::Garage::CorCapacidade(c.capacidade), c.fill) << c.capacidade;
    GarageScene scene;
    game::Garage& shop = scene.openShop();
    shop.TrocarVeiculo(1);  // capacity 3
    EXPECT_FLOAT_EQ(shop.Capacidade->value(), 3.f);
    EXPECT_EQ(shop.CapacidadeFill->color, engine::Color(0.5f, 0.5f, 0.f, 1.f));
}

TEST(Garage, ACurrentTruckNamingNoTruckLeavesTheStandEmptyAndTheShopStillWorks) {
    GarageScene scene;
    // No truck has index 7, so none counts as current. The shop falls back to showing truck 0,
    // which is owned and therefore offers SELECIONAR, and buying truck 1 for 400 replaces the 7 in
    // the store.
    scene.withMoney(500, {{"CurrentTruck", 7}});
    game::Garage& shop = scene.openShop();
    scene.world.frame(1.f / 60.f);
    EXPECT_EQ(shop.selectedTruck, 0);
    EXPECT_EQ(scene.onStand(), std::vector<std::string>{"Garagem0"});
    EXPECT_EQ(shop.actionText->text, "SELECIONAR");  // owned, not current
    shop.TrocarVeiculo(1);
    shop.AcaoLoja();
    EXPECT_EQ(scene.menu->GetMoney(), 100);
    EXPECT_EQ(MenuScene::onDisk().GetKey("CurrentTruck"), 1);
}

}  // namespace
