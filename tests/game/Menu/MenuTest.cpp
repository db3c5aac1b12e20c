/*
 * Works the menu through its widgets and methods and compares three things: what is shown, the
 * store in memory (gameData) and the store on disk. Tests that need a store write it before
 * open(), since the menu takes it in while opening. Widget changes and SelectControl stay in
 * memory until Save, whereas ChangeMoney and TrocarMotorista write the store at once and carry
 * earlier unsaved settings with them. Each scene has its own data folder, so nothing passes from
 * one test to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/Menu/MenuScene.h"

namespace {

using boleia::testing::MenuScene;

TEST(Menu, FreshInstallationShowsTheStartingMoneyAndDefaultsAndWritesNoSetting) {
    MenuScene scene;
    game::Menu& menu = scene.open();
    EXPECT_EQ(menu.money->text, "25000");
    EXPECT_TRUE(menu.AI->isOn());
    EXPECT_FALSE(menu.showMirror->isOn());
    EXPECT_FALSE(menu.newAccel->isOn());
    EXPECT_FLOAT_EQ(menu.distanciaCam->value(), 5.f);
    EXPECT_FLOAT_EQ(menu.sliderSensibility->value(), 10.f);
    EXPECT_EQ(menu.controllers[0]->color, game::Menu::kOutro);
    EXPECT_EQ(menu.controllers[1]->color, game::Menu::kEscolhido);
    EXPECT_EQ(menu.controllers[2]->color, game::Menu::kOutro);
    EXPECT_EQ(scene.onStand(), std::vector<std::string>{"Garagem0"});
    EXPECT_EQ(menu.currentTruckDatabase, scene.catalogue.list[0]);
    const game::GameData disk = MenuScene::onDisk();
    for (const char* key : {"AI", "showMirror", "newAccel", "camDistance", "sensibility", "control"}) {
        std::int32_t value = 0;
        // This form of GetKey reports whether the key exists, which a reading with a default could
        // not tell from a stored default. The defaults shown above must come from the menu, not
        // from keys it has added.
        EXPECT_FALSE(menu.gameData.GetKey(key, &value)) << key;
        EXPECT_FALSE(disk.GetKey(key, &value)) << key;
    }
    EXPECT_EQ(disk.GetKey("Money"), 25000);
    EXPECT_EQ(disk.GetKey("Truck0"), 1);
}

TEST(Menu, ShowsTheStoredSettings) {
    MenuScene scene;
    game::GameData store = MenuScene::startingStore();
    // Each value differs from the default of a fresh installation (on, off, off, 5, 10 and scheme
    // 1), so a setting that was not read would show.
    for (auto [key, value] : {std::pair{"AI", 0}, {"showMirror", 1}, {"newAccel", 1}, {"camDistance", 8},
                              {"sensibility", 3}, {"control", 2}})
        store.SetKey(key, value);
    scene.writeStore(store);
    game::Menu& menu = scene.open();
    EXPECT_FALSE(menu.AI->isOn());
    EXPECT_TRUE(menu.showMirror->isOn());
    EXPECT_TRUE(menu.newAccel->isOn());
    EXPECT_FLOAT_EQ(menu.distanciaCam->value(), 8.f);
    EXPECT_FLOAT_EQ(menu.sliderSensibility->value(), 3.f);
    EXPECT_EQ(menu.controllers[2]->color, game::Menu::kEscolhido);
    EXPECT_EQ(menu.controllers[1]->color, game::Menu::kOutro);
    EXPECT_EQ(menu.gameData, store);  // shown, not written back
}

// Each setting reaches the store in memory as its widget changes, and the file only on Save.
TEST(Menu, EachSettingIsWrittenOnChangeAndSavedOnSave) {
    // One setting: its key, the change as a player would make it, and the whole number expected in
    // the store.
    struct Case {
        const char* key;
        std::function<void(game::Menu&)> change;
        int stored;
    };
    // The two slider cases show that fractions are cut off, not rounded: 7.8 is stored as 7 and
    // 15.99 as 15.
    const Case cases[] = {
        {"AI", [](game::Menu& m) { m.AI->setIsOn(false); }, 0},
        {"showMirror", [](game::Menu& m) { m.showMirror->setIsOn(true); }, 1},
        {"newAccel", [](game::Menu& m) { m.newAccel->setIsOn(true); }, 1},
        {"camDistance", [](game::Menu& m) { m.distanciaCam->setValue(7.8f); }, 7},
        {"sensibility", [](game::Menu& m) { m.sliderSensibility->setValue(15.99f); }, 15},
        {"control", [](game::Menu& m) { m.SelectControl(0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new scene for each case starts without any setting on disk, so the check for a missing
        // key below is not upset by the case before.
        MenuScene scene;
        game::Menu& menu = scene.open();
        c.change(menu);
        // -1 stands for a missing key. The default could not be 0, because two of the cases store
        // 0.
        EXPECT_EQ(menu.gameData.GetKey(c.key, -1), c.stored);
        EXPECT_EQ(MenuScene::onDisk().GetKey(c.key, -1), -1);
        menu.Save();
        EXPECT_EQ(MenuScene::onDisk().GetKey(c.key, -1), c.stored);
    }
}

TEST(Menu, SelectControlTintsTheChosenSchemeAloneAndStoresIt) {
    MenuScene scene;
    game::Menu& menu = scene.open();
    // Scheme 1 is the one chosen at the start, so beginning with 2 and ending with 1 makes every
    // step a real change of tint.
    for (int chosen : {2, 0, 1}) {
        menu.SelectControl(chosen);
        EXPECT_EQ(menu.gameData.GetKey("control"), chosen);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(menu.controllers[static_cast<std::size_t>(i)]->color,
                      i == chosen ? engine::Color(0.f, 1.f, 0.f, 1.f) : engine::Color(1.f, 1.f, 1.f, 1.f))
                << "chosen " << chosen << ", picture " << i;
    }
}

TEST(Menu, ChangeMoneyShowsTheNewAmountAndSavesAtOnce) {
    MenuScene scene;
    game::Menu& menu = scene.open();
    menu.SelectControl(2);  // a setting changed before rides along with the purchase
    // 25000 - 800 = 24200. The file is read below with no call to Save in between, so the change
    // itself must have written it.
    menu.ChangeMoney(-800);
    EXPECT_EQ(menu.GetMoney(), 24200);
    EXPECT_EQ(menu.money->text, "24200");
    const game::GameData disk = MenuScene::onDisk();
    EXPECT_EQ(disk.GetKey("Money"), 24200);
    EXPECT_EQ(disk.GetKey("control"), 2);
    menu.ChangeMoney(-30000);  // money may go negative
    EXPECT_EQ(menu.money->text, "-5800");
}

TEST(Menu, ACurrentTruckNamingNoTruckShowsNone) {
    MenuScene scene;
    game::GameData store = MenuScene::startingStore();
    // The catalogue holds IDs 0 to 2, so 9 matches no truck.
    store.SetKey("CurrentTruck", 9);
    scene.writeStore(store);
    game::Menu& menu = scene.open();
    EXPECT_TRUE(scene.onStand().empty());
    EXPECT_EQ(menu.currentTruckDatabase, nullptr);
    EXPECT_FALSE(menu.currentTruck);
    // The index stays 0 even though no truck is shown, so it does not tell whether there is one;
    // currentTruckDatabase does.
    EXPECT_EQ(menu.currentLocalId, 0);
}

TEST(Menu, ShowsTheCurrentTruckByItsId) {
    MenuScene scene;
    game::GameData store = MenuScene::startingStore();
    store.SetKey("CurrentTruck", 2);
    scene.writeStore(store);
    game::Menu& menu = scene.open();
    EXPECT_EQ(scene.onStand(), std::vector<std::string>{"Garagem2"});
    EXPECT_EQ(menu.currentLocalId, 2);
    EXPECT_EQ(menu.currentTruckDatabase, scene.catalogue.list[2]);
}

TEST(Menu, ShowsTheStoredDriverWithItsAccessoryLoader) {
    MenuScene scene;
    game::GameData store = MenuScene::startingStore();
    // Neither the first nor the last driver, so a menu that fell back on either end would be
    // caught.
    store.SetKey("CurrentPlayer", 1);
    scene.writeStore(store);
    game::Menu& menu = scene.open();
    EXPECT_EQ(scene.driversShown(), std::vector<std::string>{"Motorista1"});
    // Stops the test before the next line goes through a reference that is empty.
    ASSERT_TRUE(menu.currentPlayerDatabase);
    EXPECT_EQ(menu.currentPlayerDatabase->ID, 1);
    EXPECT_EQ(menu.nomeMotorista->text, "Tião");
}

// The arrows step through the drivers and round past either end; each step stands the
// chosen one alone at the place, with its own accessory loader, and keeps it in the file.
TEST(Menu, TrocarMotoristaWrapsAtBothEndsAndSavesCurrentPlayerAtOnce) {
    MenuScene scene;
    game::Menu& menu = scene.open();
    menu.SelectControl(2);  // a setting changed before rides along
    // Pairs of step and driver expected, starting from driver 0. Three steps back go 2, 1, 0, the
    // first of them wrapping; three forward go 1, 2, 0, the last of them wrapping.
    const std::pair<int, int> steps[] = {{-1, 2}, {-1, 1}, {-1, 0}, {1, 1}, {1, 2}, {1, 0}};
    const char* names[] = {"Zé", "Tião", "Rita"};
    for (auto [passo, expected] : steps) {
        SCOPED_TRACE(testing::Message() << "step " << passo << " to " << expected);
        menu.TrocarMotorista(passo);
        // Lets a frame pass between steps, so each one starts from a settled scene as it would
        // under a player's finger.
        scene.world.frame(1.f / 60.f);
        EXPECT_EQ(scene.driversShown(), std::vector<std::string>{"Motorista" + std::to_string(expected)});
        ASSERT_TRUE(menu.currentPlayerDatabase);
        EXPECT_EQ(menu.currentPlayerDatabase->ID, expected);
        EXPECT_EQ(menu.nomeMotorista->text, names[expected]);
        EXPECT_EQ(menu.gameData.GetKey("CurrentPlayer"), expected);
        // Read from the file after each step with no Save, so the choice has to be written by the
        // step itself.
        EXPECT_EQ(MenuScene::onDisk().GetKey("CurrentPlayer", -1), expected);
    }
    EXPECT_EQ(MenuScene::onDisk().GetKey("control", -1), 2);
}

TEST(Menu, AnUnknownCurrentPlayerShowsNoDriverAndTheArrowsStartAtEitherEnd) {
    // With no driver current, a step forward lands on the first (0) and a step back on the last
    // (2), instead of counting on from the stored 7.
    for (auto [passo, expected] : {std::pair{1, 0}, {-1, 2}}) {
        SCOPED_TRACE(passo);
        MenuScene scene;
        game::GameData store = MenuScene::startingStore();
        store.SetKey("CurrentPlayer", 7);
        scene.writeStore(store);
        // Set up before open(), because the message about the unknown driver is logged while the
        // menu opens.
        engine::LogCapture log;
        game::Menu& menu = scene.open();
        EXPECT_TRUE(scene.driversShown().empty());
        EXPECT_FALSE(menu.currentPlayerDatabase);
        EXPECT_EQ(menu.nomeMotorista->text, "");
        EXPECT_TRUE(log.contains("CurrentPlayer 7"));
        menu.TrocarMotorista(passo);
        // No frame has run since the step, so the new driver must already be standing there when
        // the call returns.
        EXPECT_EQ(scene.driversShown(), std::vector<std::string>{"Motorista" + std::to_string(expected)});
        EXPECT_EQ(MenuScene::onDisk().GetKey("CurrentPlayer", -1), expected);
    }
}

TEST(Menu, PlayGoesToTheDrivingSceneThroughTheLoadingScene) {
    MenuScene scene;
    std::vector<std::string> loaded;
    // Registered before Play, which needs a scene to go to. The loader notes its own name, so the
    // comparison below also fails if the scene is loaded twice.
    scene.world.scenes().registerScene("Loading", 1, [&loaded](engine::World& w) {
        loaded.push_back("Loading");
        w.createObject("Carregando");
    });
    game::Menu& menu = scene.open();
    // Changes a setting without saving it, so that the last check can tell whether Play wrote the
    // store.
    menu.SelectControl(0);
    menu.Play();
    // The load is checked after a frame has run, not straight after Play.
    scene.world.frame(1.f / 60.f);
    EXPECT_EQ(loaded, std::vector<std::string>{"Loading"});
    EXPECT_EQ(MenuScene::onDisk().GetKey("control", -1), -1);  // play does not save
}

TEST(Menu, AnEmptyLinkDoesNothingAndAnAddressOtherThanTheWebIsRefused) {
    MenuScene scene;
    game::Menu& menu = scene.open();
    // Started after open(), so lines logged while the menu opens do not count in the empty check
    // below.
    engine::LogCapture log;
    menu.AbrirLink("");
    EXPECT_TRUE(log.lines().empty());
    menu.AbrirLink("file:///etc/passwd");
    // This one has a web scheme but also a semicolon and spaces, so the scheme alone does not get
    // an address accepted.
    menu.AbrirLink("https://example.com/a;rm -rf ~");
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    // Must hold before errors[0] is read; two errors mean that each of the two addresses was
    // turned down, and the empty link added none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("refused"), std::string::npos);
}

TEST(Menu, FecharJogoQuits) {
    MenuScene scene;
    game::Menu& menu = scene.open();
    // Checked beforehand, so the request seen below can only come from FecharJogo.
    EXPECT_FALSE(scene.world.quitRequested());
    menu.FecharJogo();
    EXPECT_TRUE(scene.world.quitRequested());
}

}  // namespace
