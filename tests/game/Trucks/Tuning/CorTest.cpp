// The paint shop: a zone's colour previewed free and paid once, the buy button's money
// gate, the zones a truck has, and the body skin from a typed address.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/Save/GameDatabase.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/game/Trucks/Tuning/Bancada.h"

namespace game::testing {
namespace {

using boleia::testing::LoopbackHttpServer;
using engine::Color;
using namespace std::chrono_literals;

// Drives the paint shop on the test workshop and checks where each action leaves its mark: the
// truck's shared materials, the saved record, the money and the settings store. Picking a colour
// or loading a skin changes only what is shown; paying or applying is what stores it. Tests open
// the workshop and activate the paint panel before they use the shop. The Skin fixture does this
// in its constructor and downloads images from a local server by stepping frames. The settings key
// carries the workshop truck's id, 7.
const std::string kSkinKey = "Truck7SkinBody";

// Zones are numbered 0 body, 1 interior, 2 wheels and 3 extra. `campo` uses the same order, so one
// number picks both the material and its record field.
std::shared_ptr<engine::Material> zona(const Bancada& b, int type) {
    const TruckDatabase& db = b.caminhao.db;
    return type == 0 ? db.CorPrincipal : type == 1 ? db.CorInterior : type == 2 ? db.CorRodas : db.CorExtra;
}

std::string campo(const PartsData& r, int type) {
    return type == 0 ? r.BodyColor : type == 1 ? r.InteriorColor : type == 2 ? r.WheelsColor : r.ExtraColor;
}

TEST(Cor, APickedColourIsAPreviewUntilPaidAndEachZoneIsPaidOnceInItsOwnField) {
    for (int type = 0; type < 4; ++type) {
        // A new workshop for each zone, so every pass starts from 2000 and an unpainted record.
        Bancada b(2000);
        b.abrir();
        b.painel("Pintura").setActive(true);
        // Read before the editor opens, because leaving it must bring back exactly this colour.
        const Color antes = zona(b, type)->color();
        b.cor->Iniciar(type);
        EXPECT_TRUE(b.cor->MainCor->activeSelf());
        EXPECT_FALSE(b.cor->PanelCompra->activeSelf()) << "nothing picked yet";
        b.cor->colorPicker->pick({0.f, 0.f, 1.f, 1.f});
        EXPECT_TRUE(b.cor->PanelCompra->activeSelf());
        EXPECT_EQ(zona(b, type)->color(), (Color{0, 0, 1, 1}));
        b.cor->Voltar();  // the preview goes, nothing is charged or stored
        EXPECT_EQ(zona(b, type)->color(), antes);
        EXPECT_EQ(b.dinheiro(), 2000);
        EXPECT_EQ(campo(b.salvo(), type), "255,255,255");

        b.cor->Iniciar(type);
        b.cor->colorPicker->pick({1.f, 0.f, 0.f, 1.f});
        b.cor->Cobrar();
        EXPECT_EQ(b.dinheiro(), 2000 - Cor::kPreco) << "zone " << type;
        // The saved game must agree with the menu's amount, so the charge has to be written out
        // and not only kept in memory.
        EXPECT_EQ(GameDatabase::LoadGame().GetKey("Money"), 2000 - Cor::kPreco);
        EXPECT_EQ(campo(b.salvo(), type), "255,0,0") << "zone " << type;
        // Paying for one zone must leave the other three fields at their white default.
        for (int other = 0; other < 4; ++other)
            if (other != type) EXPECT_EQ(campo(b.salvo(), other), "255,255,255");
        EXPECT_TRUE(b.cor->Main->activeSelf());
        EXPECT_FALSE(b.cor->MainCor->activeSelf());
    }
}

TEST(Cor, TheBuyButtonTakesOnlyMoneyThatCoversThePrice) {
    struct Case {
        int dinheiro;
        bool aoAbrir;
        bool depoisDePagar;
    };
    // The cases sit on both sides of the price: 799 cannot pay and 800 can. After paying, 1599
    // leaves 799 and the button goes off, while 1600 leaves 800 and it stays on.
    for (const Case& c : {Case{799, false, false}, Case{800, true, false}, Case{1599, true, false}, Case{1600, true, true}}) {
        Bancada b(c.dinheiro);
        b.abrir();
        b.painel("Pintura").setActive(true);
        b.cor->Iniciar(2);
        EXPECT_EQ(b.cor->AplicarCor->interactable(), c.aoAbrir) << c.dinheiro;
        b.cor->UpdateManual({0.5f, 0.5f, 0.5f, 1.f});  // a swatch still previews
        EXPECT_EQ(b.caminhao.db.CorRodas->color(), (Color{0.5f, 0.5f, 0.5f, 1.f}));
        // The test calls Cobrar directly and not through the button, so the case that cannot pay
        // stops here.
        if (!c.aoAbrir) continue;
        b.cor->Cobrar();
        EXPECT_EQ(b.cor->AplicarCor->interactable(), c.depoisDePagar) << c.dinheiro;
    }
}

TEST(Cor, ATruckShowsOnlyTheZonesItHas) {
    Bancada b(2000);
    // Removed before the workshop opens, so the shop finds the zone missing when it sets up its
    // buttons. The extra zone stays as the control.
    b.caminhao.db.CorInterior = nullptr;
    b.abrir();
    b.painel("Pintura").setActive(true);
    EXPECT_FALSE(b.cor->buttonInterior->activeSelf());
    EXPECT_TRUE(b.cor->buttonExtra->activeSelf());
}

// A plain image of one colour; the tests recognise it by its width.
std::string png(int width, int height) {
    std::string error;
    return *engine::encodePng(engine::Image(width, height, 0x3366ccff), error);
}

class Skin : public ::testing::Test {
protected:
    Skin() {
        b.abrir();
        b.painel("Pintura").setActive(true);
        b.cor->IniciarSkin();
    }
    // Finishing a download takes both frames, for the shop to pick up the result, and real time,
    // hence the short sleep. Running out of the ten seconds does not fail here; the caller's check
    // of the notice does that.
    void carregar(const std::string& url) {
        b.cor->inputUrl->setText(url);
        b.cor->LoadSkin();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (b.cor->baixando() && std::chrono::steady_clock::now() < deadline) {
            b.frame();
            std::this_thread::sleep_for(2ms);
        }
    }
    const std::string& aviso() const { return b.cor->avisoSkin->text; }
    std::shared_ptr<engine::Texture> corpo() const { return b.caminhao.db.CorPrincipal->mainTexture(); }

    Bancada b{2000};
};

TEST_F(Skin, ALoopbackSkinIsWornWhiteAndItsAddressStoredOnApplying) {
    LoopbackHttpServer server({.body = png(8, 4)});
    engine::LogCapture log;
    carregar(server.address());
    EXPECT_EQ(aviso(), "Skin carregada!");
    EXPECT_TRUE(log.contains("Skin carregada!"));
    ASSERT_NE(corpo(), nullptr);
    EXPECT_EQ(corpo()->width(), 8);
    EXPECT_EQ(b.cor->showSkin->texture, corpo());
    // A white tint leaves the image's own colours unchanged.
    EXPECT_EQ(b.caminhao.db.CorPrincipal->color(), Color::white());
    EXPECT_FALSE(engine::Settings::hasKey(kSkinKey)) << "stored only on applying";

    b.cor->ApplySkin();
    EXPECT_EQ(engine::Settings::getString(kSkinKey), server.address());
    EXPECT_EQ(b.salvo().BodyColor, "255,255,255");
    EXPECT_EQ(b.dinheiro(), 2000) << "a skin is free";
    EXPECT_TRUE(b.cor->Main->activeSelf());

    // The next model downloads it again.
    b.remontar();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The default skin is what shows while the new download runs, so the loop ends as soon as
    // another texture appears.
    while (corpo() == b.caminhao.db.skinDefaut && std::chrono::steady_clock::now() < deadline) {
        b.frame();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(corpo()->width(), 8);
}

TEST_F(Skin, AnAddressThatFailsSaysWhyAndChangesNothing) {
    // Different kinds of failure must end alike: a notice with a reason, the same texture on the
    // body and no pending skin.
    for (const std::string& url : {LoopbackHttpServer::deadAddress(), std::string("file:///etc/passwd"), std::string()}) {
        const auto antes = corpo();
        engine::LogCapture log;
        carregar(url);
        EXPECT_TRUE(aviso().starts_with("Erro ao carregar a textura: ")) << url.substr(0, 40) << ": " << aviso();
        // Longer than the prefix alone, so some reason must follow it.
        EXPECT_GT(aviso().size(), std::string("Erro ao carregar a textura: ").size());
        EXPECT_TRUE(log.contains("Erro ao carregar a textura: "));
        EXPECT_EQ(corpo(), antes);
        EXPECT_EQ(b.cor->tempSkin, nullptr);
    }
    b.cor->ApplySkin();  // with nothing downloaded: no skin
    EXPECT_FALSE(engine::Settings::hasKey(kSkinKey));
}

TEST_F(Skin, AnAddressOfUpTo2048CharactersIsFetchedALongerOneIsRefused) {
    LoopbackHttpServer server({.body = png(4, 4)});
    const std::string base = server.address() + "?";
    // The padding brings the whole address to 2049 characters, one over the limit. No request may
    // reach the server, so the length is checked before connecting.
    carregar(base + std::string(2049 - base.size(), 'a'));
    EXPECT_EQ(aviso(), "Erro ao carregar a textura: endereço longo demais");
    EXPECT_EQ(server.requests(), 0);
    carregar(base + std::string(2048 - base.size(), 'a'));
    EXPECT_EQ(aviso(), "Skin carregada!");
}

TEST_F(Skin, PaintingASkinnedBodyShowsTheDefaultAndPayingDropsTheSkin) {
    LoopbackHttpServer server({.body = png(4, 4)});
    carregar(server.address());
    b.cor->ApplySkin();
    const auto pele = corpo();
    // Closing and reopening shows that the shop picks up the worn skin and its stored address
    // again.
    b.fechar();
    b.abrir();
    b.painel("Pintura").setActive(true);
    ASSERT_EQ(b.cor->tempSkin, pele);
    EXPECT_EQ(b.cor->inputUrl->text(), server.address());

    b.cor->Iniciar(0);
    // The default replaces the skin while the body is being painted, so the colour can be judged
    // without it. Leaving unpaid brings back the same texture and the white tint.
    EXPECT_EQ(corpo(), b.caminhao.db.skinDefaut);
    b.cor->Voltar();
    EXPECT_EQ(corpo(), pele);
    EXPECT_EQ(b.caminhao.db.CorPrincipal->color(), Color::white());

    b.cor->Iniciar(0);
    b.cor->UpdateManual({1.f, 0.f, 0.f, 1.f});
    b.cor->Cobrar();
    EXPECT_FALSE(engine::Settings::hasKey(kSkinKey));
    EXPECT_EQ(b.salvo().BodyColor, "255,0,0");
    // Back in the editor, leaving puts the paint back, not the dropped skin.
    b.cor->Iniciar(0);
    b.cor->Voltar();
    EXPECT_EQ(corpo(), b.caminhao.db.skinDefaut);
    EXPECT_EQ(b.caminhao.db.CorPrincipal->color(), (Color{1, 0, 0, 1}));
}

TEST_F(Skin, ClosingThePanelMidDownloadEndsItAndChangesNothing) {
    // This server never answers, which keeps the download pending until the panel is closed.
    LoopbackHttpServer server({.silent = true});
    const auto antes = corpo();
    b.cor->inputUrl->setText(server.address());
    b.cor->LoadSkin();
    b.frame();
    EXPECT_TRUE(b.cor->baixando());
    b.painel("Pintura").setActive(false);
    // The panel is active again before the check, with no frame between, so the download must have
    // been ended by the closing itself.
    b.painel("Pintura").setActive(true);
    EXPECT_FALSE(b.cor->baixando());
    EXPECT_EQ(corpo(), antes);
}

TEST_F(Skin, DeletingTheSkinBeforeApplyingLeavesThePaint) {
    LoopbackHttpServer server({.body = png(4, 4)});
    carregar(server.address());
    b.cor->DeleteSkin();
    EXPECT_EQ(b.cor->inputUrl->text(), "");
    EXPECT_EQ(corpo(), b.caminhao.db.skinDefaut);
    // Deleting left nothing pending, so applying must not write the key.
    b.cor->ApplySkin();
    EXPECT_FALSE(engine::Settings::hasKey(kSkinKey));
}

}  // namespace
}  // namespace game::testing
