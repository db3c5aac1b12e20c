// The workshop as the menu scene builds it from the game's content: every shop reached by
// a finger through the hub and left back to it, thumb-sized buttons, what each truck of
// the catalogue offers, the showroom camera turning to the rear for a rear slot, and a
// buy button a finger cannot press while the money is short.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Menu/Menu.h"
#include "game/Save/GameDatabase.h"
#include "game/Services/CanPreviewAd.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "tests/content/Scenes/LoadContent.h"
#include "tests/support/TempDataFolder.h"

namespace {

// Plays the workshop through the real menu scene, with presses and lifts at screen positions
// instead of calls to the buttons' handlers. The content is loaded on first use and shared by the
// tests, while a Menu object brings its own data folder, saved game, world and input. Its
// constructor writes money and truck to the save and then opens the scene. From there a test taps
// its way from panel to panel by object name, and a tap works on what is open at that moment, so
// the order of taps is the route through the menus.
const content::GameContent& gameContent() {
    static const std::unique_ptr<content::GameContent> loaded = boleia::testing::loadContent();
    return *loaded;
}

// A running menu scene with one truck owned and selected. It is a separate class from game::Menu,
// the scene's own component, which money() asks for the balance.
class Menu {
public:
    Menu(int truck, int money) : world(1), input(world.module<engine::Input>()) {
        // At the canvas's reference size, measured widgets can be compared directly with the touch
        // target.
        input.setScreenSize(engine::Canvas::kReferenceSize);
        game::GameData store = game::GameDatabase::LoadGame();
        store.SetKey("Money", money);
        store.SetKey("Truck" + std::to_string(truck), 1);
        store.SetKey("CurrentTruck", truck);
        // Saved before the scene is loaded, so that the menu starts with this money and truck.
        game::GameDatabase::SaveGame(store);
        content::registerScenes(world, gameContent());
        world.scenes().loadScene("Menu");
        frames(3);
    }

    // Finds hidden objects too, which the checks on closed panels need. A wrong name throws, and
    // the test ends with that name in its message.
    engine::GameObject& object(const std::string& name) const {
        engine::GameObject* found = world.find(name, true);
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    // False also when the object itself is on but a parent is switched off.
    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
    // The fraction runs from (0, 0) at the rectangle's minimum corner to (1, 1) at its maximum:
    // for a minimum of (100, 40) and a size of (200, 80), a half each way is (200, 80) before the
    // change to screen points.
    engine::Vec2 pointOf(const engine::GameObject& widget, engine::Vec2 fraction) const {
        const auto placement = engine::place(widget);
        return placement->screenPoint(placement->rect.min + placement->rect.size * fraction);
    }
    engine::Vec2 size(const std::string& name) const {
        const engine::GameObject& widget = object(name);
        return pointOf(widget, {1.f, 1.f}) - pointOf(widget, {0.f, 0.f});
    }
    // A finger pressed and lifted on the widget's centre.
    void tap(const std::string& name) {
        // Worked out once, so the finger lifts where it pressed even if the widget moves or hides
        // in between.
        const engine::Vec2 at = pointOf(object(name), {0.5f, 0.5f});
        input.press(0, at);
        // A frame passes between press and lift, so the interface sees a finger down before it
        // sees it go.
        frame();
        input.lift(0, at);
        frames(2);
    }
    void frame() { world.frame(1.f / 60.f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    int money() const { return world.findObjectOfType<game::Menu>()->GetMoney(); }

    // The order matters: the folder must exist before the constructor saves, and input refers to a
    // module inside the world, which therefore has to be built first.
    boleia::testing::TempDataFolder folder;
    engine::World world;
    engine::Input& input;
};

TEST(OficinaNoMenu, EveryShopOpensUnderAFingerAndLeadsBackToTheHub) {
    Menu m(0, 25000);
    m.tap("LojaOficina");
    ASSERT_TRUE(m.shown("OficinaPrincipal"));
    struct Loja {
        const char* botao;
        const char* painel;
        const char* voltar;
    };
    // A round starts and ends at the hub, so a shop that failed to lead back would upset the ones
    // after it.
    for (const Loja& l : {Loja{"AbrirPintura", "Zonas", "VoltarPintura"}, Loja{"AbrirPecas", "Slots", "VoltarPecas"},
                          Loja{"AbrirRodas", "TipoRodas", "VoltarRodas"},
                          Loja{"AbrirRegulagens", "EscolhaRegulagem", "VoltarRegulagens"}}) {
        EXPECT_GE(m.size(l.botao).y, content::ui::kTouchTarget - 0.5f) << l.botao;
        m.tap(l.botao);
        EXPECT_TRUE(m.shown(l.painel)) << l.botao;
        EXPECT_FALSE(m.shown("OficinaPrincipal")) << l.botao;
        m.tap(l.voltar);
        EXPECT_TRUE(m.shown("OficinaPrincipal")) << l.voltar;
    }
    m.tap("SairOficina");
    EXPECT_FALSE(m.shown("Oficina"));
    EXPECT_TRUE(m.shown("LojaOficina"));
}

TEST(OficinaNoMenu, EachTruckOffersWhatItsCatalogueHas) {
    struct Case {
        int truck;
        bool rodas;
        bool parachoque;
        int eixos;
    };
    // The tanker has no wheel catalogue and no adjustable bumper; the open body has four axles.
    for (const Case& c : {Case{0, true, true, 2}, Case{2, false, false, 3}, Case{3, true, true, 4}}) {
        // A new menu for each case, so neither the save nor the open panels carry over from the
        // truck before.
        Menu m(c.truck, 25000);
        m.tap("LojaOficina");
        const auto& rodas = *m.object("AbrirRodas").getComponent<engine::Button>();
        EXPECT_EQ(rodas.interactable(), c.rodas) << c.truck;
        // Tapped even where the button is disabled, to show that a finger gets nowhere with it.
        m.tap("AbrirRodas");
        EXPECT_EQ(m.shown("TipoRodas"), c.rodas) << "a finger opens no wheel shop " << c.truck;
        if (c.rodas) {
            m.tap("AbrirSuspensao");
            // The four rows must exist for all three trucks, since a missing one would throw;
            // those beyond the truck's axles are hidden. With two axles, rows 0 and 1 show and 2
            // and 3 do not.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(m.shown("AlturaEixo" + std::to_string(i)), i < c.eixos) << c.truck << " axle " << i;
            // Two steps back, from the heights to the wheel types and on to the hub, where the
            // next button is.
            m.tap("VoltarAltura");
            m.tap("VoltarRodas");
        }
        m.tap("AbrirRegulagens");
        EXPECT_TRUE(m.shown("EditarLameiros"));
        EXPECT_EQ(m.shown("EditarParachoque"), c.parachoque) << c.truck;
    }
}

TEST(OficinaNoMenu, ARearSlotTurnsTheShowroomCameraToTheRearAndBack) {
    Menu m(0, 25000);
    m.tap("LojaOficina");
    m.tap("AbrirPecas");
    auto& camera = *m.world.findObjectOfType<game::CameraAlt>();
    // The camera's target is relative to the truck, so the truck's own heading is added to both
    // expected angles.
    const float yaw = camera.car->transform().eulerAngles().y;
    m.tap("BotaoSlot2");  // the exhaust, seen from behind
    EXPECT_TRUE(m.shown("ListaPecas"));
    EXPECT_EQ(m.object("ListaPecas").transform().find("Titulo")->gameObject().getComponent<engine::Label>()->text,
              "Escapamento");
    EXPECT_NEAR(camera.rotationVector.y, game::CameraAlt::kYawTraseira + yaw, 0.01f);
    m.tap("VoltarLista");
    m.tap("BotaoSlot0");  // the grille, from the front
    EXPECT_NEAR(camera.rotationVector.y, game::CameraAlt::kYawFrente + yaw, 0.01f);
}

TEST(OficinaNoMenu, AFingerOnABuyButtonTheMoneyDoesNotCoverChargesNothing) {
    Menu m(0, 1000);
    m.tap("LojaOficina");
    m.tap("AbrirPecas");
    m.tap("BotaoSlot0");
    m.tap("BotaoPeca1");  // 1200
    ASSERT_TRUE(m.shown("ComprarPecaBtn"));
    m.tap("ComprarPecaBtn");
    // The price is 1200 against 1000, so the balance stays and the list remains open.
    EXPECT_EQ(m.money(), 1000);
    EXPECT_TRUE(m.shown("ListaPecas"));
    m.tap("VoltarLista");
    m.tap("VoltarPecas");
    m.tap("AbrirPintura");
    m.tap("CorRodas");
    m.tap("Amostra3");
    m.tap("AplicarCor");  // 800: covered
    // 1000 - 800 = 200, first in the running menu and then in the save, since a purchase must
    // reach both.
    EXPECT_EQ(m.money(), 200);
    EXPECT_EQ(game::GameDatabase::LoadGame().GetKey("Money"), 200);
}

TEST(OficinaNoMenu, EachShopsAdvertButtonGrantsItsRewardAndWaitsForAnAdvert) {
    Menu m(0, 25000);
    m.tap("LojaOficina");
    struct Anuncio {
        const char* botao;
        game::RewardType tipo;
    };
    for (const Anuncio& a : {Anuncio{"AnuncioCor", game::RewardType::color}, Anuncio{"AnuncioPeca", game::RewardType::part},
                             Anuncio{"AnuncioAltura", game::RewardType::suspension},
                             Anuncio{"AnuncioRegulagem", game::RewardType::adjustment}}) {
        // Found by name without opening the four shops; what is compared is the kind of reward
        // each button is set up with.
        const auto* anuncio = m.object(a.botao).getComponent<game::CanPreviewAd>();
        ASSERT_NE(anuncio, nullptr) << a.botao;
        EXPECT_EQ(anuncio->tipo, a.tipo) << a.botao;
        EXPECT_FALSE(anuncio->button->interactable()) << a.botao << ": no advert is ever ready here";
    }
}

}  // namespace
