// The menu scene as the game builds it from its content, headless, worked by fingers on
// the screen through its authored widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/Menu/Lojas.h"
#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiImage.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Menu/Menu.h"
#include "game/Player/Shopping/LoadAccessories.h"
#include "game/Player/Shopping/MainAccessories.h"
#include "game/Save/GameDatabase.h"
#include "game/Services/FirstAd.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "tests/content/Scenes/MenuWorld.h"

namespace {

// Adds to the menu world two ways of reading the result of a tap: where a widget lies on the
// screen, and which truck model is on the stand. The base is constructed before the menu member,
// so the lookup runs on whatever the base has already set up; a failed lookup leaves null, which
// the first test checks.
struct MenuGame : boleia::testing::MenuWorld {
    game::Menu* menu = world.findObjectOfType<game::Menu>();

    // The rectangle `name` covers on the screen, in pixels.
    engine::Rect onScreen(const std::string& name) const {
        const auto placement = engine::place(object(name));
        if (!placement) throw std::runtime_error(name + " is under no canvas");
        // Mapping to the screen may turn an axis over, so the low corner is taken per axis.
        // Corners (10, 50) and (40, 20) give a rectangle from (10, 20) with size (30, 30).
        const engine::Vec2 a = placement->screenPoint(placement->rect.min);
        const engine::Vec2 b = placement->screenPoint(placement->rect.max());
        const engine::Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low, engine::Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - low};
    }
    // The catalogue ID of the model on the stand, -1 for none.
    int onStand() const {
        // A model that has just been replaced can still be a child while it waits to be destroyed,
        // so marked ones are passed over; otherwise the old truck's ID could be returned.
        for (engine::Transform* child : object("PalcoCaminhao").transform().children())
            if (auto* model = child->gameObject().getComponent<game::LoadPartes>();
                model && !child->gameObject().markedForDestruction())
                return model->database->ID;
        return -1;
    }
};

TEST(MenuScene, ShowsTheCurrentTrucksShowroomModelAndTheDriverOnTheirStands) {
    MenuGame game;
    ASSERT_NE(game.menu, nullptr);
    EXPECT_EQ(game.onStand(), 0);
    EXPECT_EQ(game.menu->currentTruck->transform().parent(), &game.object("PalcoCaminhao").transform());
    ASSERT_TRUE(game.menu->currentplayer);
    EXPECT_EQ(game.menu->currentplayer->transform().parent(), &game.object("LugarMotorista").transform());
    EXPECT_EQ(game.menu->money->text, "25000");
    // The showroom camera looks at the truck from its front.
    auto* camera = game.object("CameraShowroom").getComponent<game::CameraAlt>();
    EXPECT_NEAR(camera->rotationVector.y, 210.f, 1e-3f);
    // The model's record was made as it was created.
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "PDB0.max"));
}

TEST(MenuScene, TheDriverArrowsPutTheNextDriverOnTheStandAndTheShopDressesHer) {
    MenuGame game;
    EXPECT_EQ(game.menu->nomeMotorista->text, "Zé");
    // The arrows must undo each other: one step back from Zé gives Rita, one step forward gives Zé
    // again, and the next gives Tião.
    game.tap("MotoristaAnterior");
    EXPECT_EQ(game.menu->nomeMotorista->text, "Rita");
    ASSERT_TRUE(game.menu->currentplayer);
    EXPECT_EQ(game.menu->currentplayer->transform().parent(), &game.object("LugarMotorista").transform());
    EXPECT_EQ(game.menu->currentPlayerDatabase->ID, 2);
    // Read back from the store, not from the menu's memory: choosing a driver is saved at once,
    // with no panel to close. The default of -1 tells a missing key from a real ID.
    EXPECT_EQ(game::GameDatabase::LoadGame().GetKey("CurrentPlayer", -1), 2);
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "ADB2.max"));  // her own record
    game.tap("MotoristaProximo");
    EXPECT_EQ(game.menu->nomeMotorista->text, "Zé");
    game.tap("MotoristaProximo");
    EXPECT_EQ(game.menu->nomeMotorista->text, "Tião");
    game.tap("LojaAcessorios");
    EXPECT_FALSE(game.shown("EscolhaMotorista"));  // the shop dresses the one on the stand
    EXPECT_EQ(game.world.findObjectOfType<game::MainAccessories>()->loadAccessories.get(),
              game.menu->currentPlayerDatabase.get());
}

// On a wide phone, the reference screen and a tablet, the driver switcher lies on the
// screen and clear of every other button of the menu.
TEST(MenuScene, TheDriverSwitcherOverlapsNoOtherMenuButton) {
    MenuGame game;
    // Kept by hand: a new button on the main menu is checked against the switcher only once its
    // name is added here.
    const std::vector<std::string> others = {"CaixaDinheiro", "Jogar", "FecharJogo", "AbrirConfiguracoes",
                                             "Novidades", "LojaCaminhoes", "LojaAcessorios", "LojaOficina"};
    for (const engine::Vec2 screen : {engine::Vec2{2400, 1080}, engine::Vec2{1920, 1080}, engine::Vec2{1280, 720},
                                      engine::Vec2{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        game.input.setScreenSize(screen);
        // A frame has to run after the size changes so that the rectangles read below belong to
        // the new screen.
        game.frames(1);
        const engine::Rect box = game.onScreen("EscolhaMotorista");
        EXPECT_GE(box.min.x, 0.f);
        EXPECT_GE(box.min.y, 0.f);
        EXPECT_LE(box.max().x, screen.x);
        EXPECT_LE(box.max().y, screen.y);
        for (const std::string& other : others) {
            const engine::Rect r = game.onScreen(other);
            // Two rectangles are apart when a gap or a shared edge separates them on at least one
            // axis. A button ending at x = 300 beside a box starting at 300 passes, since touching
            // is not overlapping.
            const bool apart = r.max().x <= box.min.x || box.max().x <= r.min.x || r.max().y <= box.min.y ||
                               box.max().y <= r.min.y;
            EXPECT_TRUE(apart) << other;
        }
    }
}

TEST(MenuScene, TheSettingsWidgetsAreTheMenusAndAFingerOnThemChangesTheStore) {
    MenuGame game;
    game.tap("AbrirConfiguracoes");
    ASSERT_TRUE(game.shown("Configuracoes"));
    EXPECT_FALSE(game.shown("Principal"));
    game.tap("AI");
    // Taps change the menu's gameData in memory first; the store is compared further down.
    EXPECT_EQ(game.menu->gameData.GetKey("AI", -1), 0);
    game.tap("showMirror");
    EXPECT_EQ(game.menu->gameData.GetKey("showMirror", -1), 1);
    game.tap("Controle2");
    EXPECT_EQ(game.menu->gameData.GetKey("control", -1), 2);
    EXPECT_EQ(game.menu->controllers[2]->color, game::Menu::kEscolhido);
    // The choice is not on disk while the panel is open, so the default comes back. Closing the
    // panel is what writes it, and the fresh load below then finds all three values.
    EXPECT_EQ(game::GameDatabase::LoadGame().GetKey("control", -1), -1);
    game.tap("FecharConfiguracoes");
    EXPECT_FALSE(game.shown("Configuracoes"));
    EXPECT_TRUE(game.shown("Principal"));
    const game::GameData disk = game::GameDatabase::LoadGame();
    EXPECT_EQ(disk.GetKey("control", -1), 2);
    EXPECT_EQ(disk.GetKey("AI", -1), 0);
    EXPECT_EQ(disk.GetKey("showMirror", -1), 1);
}

TEST(MenuScene, BehindTheSettingsTheViewDriftsAndOpensOnTheGraphicsPanel) {
    MenuGame game;
    game.tap("AbrirConfiguracoes");
    // Opening the settings swaps the cameras: the showroom one goes off as the other comes on.
    EXPECT_TRUE(game.shown("CameraPasseio"));
    EXPECT_FALSE(game.shown("CameraShowroom"));
    game.tap("AbrirGraficos");
    EXPECT_TRUE(game.shown("Graficos"));
    game.tap("FecharConfiguracoes");  // under the graphics panel: no finger reaches it
    EXPECT_TRUE(game.shown("Configuracoes"));
}

TEST(MenuScene, EveryShopHasItsButtonAndItsPanelAndComesBackToTheMenu) {
    MenuGame game;
    // With no shops the loop below would pass without checking anything.
    ASSERT_FALSE(content::lojas().empty());
    for (const content::Loja& loja : content::lojas()) {
        SCOPED_TRACE(loja.nome);
        // Each shop is opened straight from the one before, with no return to the menu between
        // them; VoltarLoja is tapped once, after the last.
        game.tap(std::string("Loja") + loja.nome);
        EXPECT_FALSE(game.shown("Principal"));
        EXPECT_TRUE(game.shown("CaixaDinheiro"));  // the money stays in sight in every shop
    }
    game.tap("VoltarLoja");
    EXPECT_TRUE(game.shown("Principal"));
    EXPECT_FALSE(game.shown("Garage"));
}

TEST(MenuScene, OpeningAShopOrTheSettingsHidesTheBanner) {
    for (const char* opener : {"LojaCaminhoes", "AbrirConfiguracoes"}) {
        SCOPED_TRACE(opener);
        // A new game for each opener, so the second starts from the main menu and not from the
        // panel the first one opened. The FirstAd instance is fetched again for the same reason.
        MenuGame game;
        game::FirstAd* ads = game::FirstAd::instance.get();
        ASSERT_NE(ads, nullptr);
        ads->ShowBanner();
        game.frames(120);  // the house banner loads
        // The skip leaves the whole test, so the second opener is not tried either.
        if (!ads->BannerVisivel()) GTEST_SKIP() << "no banner loads under this advert mode";
        game.tap(opener);
        EXPECT_FALSE(ads->BannerVisivel());
    }
}

TEST(MenuScene, TheYardTakesItsSurfacePicturesOnceTheyArePainted) {
    MenuGame game;
    auto* yard = game.object("Patio").getComponent<engine::MeshRenderer>();
    ASSERT_NE(yard, nullptr);
    // The picture arrives some frames after the scene, so this waits for it and stops as soon as
    // it is there. The limit of 600 frames turns a picture that never comes into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 600 && !yard->sharedMaterials()[1]->mainTexture(); ++i) game.frames(1);
    EXPECT_NE(yard->sharedMaterials()[1]->mainTexture(), nullptr) << "the concrete";
    EXPECT_EQ(yard->sharedMaterials()[1]->color(), engine::Color::white());
}

TEST(MenuScene, BuyingAndChoosingInTheShopChangesTheStandAndTheStore) {
    MenuGame game;
    // The starting 25000 plus 30000, enough for the truck bought below; its price is read from the
    // menu, so a change of price does not break the sum.
    game.menu->ChangeMoney(30000);  // 55000
    game.tap("LojaCaminhoes");
    EXPECT_FALSE(std::filesystem::exists(game.folder.path() / "PDB1.max"));
    game.tap("Proximo");
    EXPECT_EQ(game.onStand(), 1);
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "PDB1.max"));  // its model made its record
    game.tap("AcaoLoja");
    EXPECT_EQ(game.menu->GetMoney(), 55000 - game.menu->trucks[1]->Price);
    // Truck 2 is only looked at, not bought. Leaving the shop must therefore put truck 1, the one
    // just bought, back on the stand and keep it as the current truck in both the menu and the
    // store.
    game.tap("Proximo");
    EXPECT_EQ(game.onStand(), 2);
    game.tap("VoltarLoja");
    game.frames(1);
    EXPECT_EQ(game.onStand(), 1);
    EXPECT_EQ(game.menu->currentTruckDatabase->ID, 1);
    EXPECT_EQ(game::GameDatabase::LoadGame().GetKey("CurrentTruck"), 1);
}

}  // namespace
