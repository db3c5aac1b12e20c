// An advert's reward in the workshop: each shop's reward records what is on offer as a
// purchase would, and charges nothing.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Services/CanPreviewAd.h"
#include "tests/game/Trucks/Tuning/Bancada.h"

namespace game::testing {
namespace {

// The reward is called directly on a fresh component that is told only its type, so what gets
// granted depends on the offer the caller has already made in the open shop.
void premiar(Bancada& b, RewardType tipo) {
    auto& botao = b.world.createObject("Anuncio").addComponent<CanPreviewAd>();
    botao.tipo = tipo;
    botao.RewardPlayer();
}

TEST(Premios, EachWorkshopRewardGrantsItsPurchaseFree) {
    struct Case {
        RewardType tipo;
        const char* painel;
        // Leaves something unpaid on offer in the open panel; gravado then looks for it in the
        // saved record.
        std::function<void(Bancada&)> oferta;
        std::function<bool(const PartsData&)> gravado;
    };
    // The saved suspension travel is the slider's value plus 0.5, so 0.2 is stored as 0.7, while
    // the size in the last case is stored just as set.
    const Case cases[] = {
        {RewardType::color, "Pintura",
         [](Bancada& b) {
             b.cor->Iniciar(0);
             b.cor->UpdateManual({1.f, 0.f, 0.f, 1.f});
         },
         [](const PartsData& r) { return r.BodyColor == "255,0,0"; }},
        {RewardType::part, "Pecas",
         [](Bancada& b) {
             b.lojaPartes->SelecionarSlotExt();
             b.lojaPartes->SelecionarParte(0);
             b.lojaPartes->Premiar();  // an extra is written on leaving the list
             b.lojaPartes->Voltar();
         },
         [](const PartsData& r) { return r.extra[0] && r.extraOn[0]; }},
        {RewardType::suspension, "Suspensao",
         [](Bancada& b) { b.altura->sliders[1]->setValue(0.2f); },
         [](const PartsData& r) { return r.Suspensao[1] > 0.69f && r.Suspensao[1] < 0.71f; }},
        {RewardType::adjustment, "Regulagens",
         [](Bancada& b) {
             b.regulagens->Enter(MainRegulagens::kParachoque);
             b.regulagens->slider->setValue(1.5f);
         },
         [](const PartsData& r) { return r.sizeParachoque == 1.5f; }},
    };
    for (const Case& c : cases) {
        Bancada b(0);
        b.abrir();
        // The suspension panel is opened with the wheels panel already active, as in the wheels
        // tests.
        if (std::string(c.painel) == "Suspensao") b.painel("Rodas").setActive(true);
        b.painel(c.painel).setActive(true);
        c.oferta(b);
        // The part case has already taken its reward inside oferta, because it had to come before
        // Voltar.
        if (c.tipo != RewardType::part) premiar(b, c.tipo);
        EXPECT_TRUE(c.gravado(b.salvo())) << static_cast<int>(c.tipo);
        EXPECT_EQ(b.dinheiro(), 0) << static_cast<int>(c.tipo);
    }
}

// Unlike the extra above, a slot part is in the save right after the reward, with no Voltar in
// between. It must be both owned and the fitted index of its slot.
TEST(Premios, ASlotPartForAnAdvertIsOwnedFittedAndSaved) {
    Bancada b(0);
    b.abrir();
    b.painel("Pecas").setActive(true);
    b.lojaPartes->SelecionarSlot(1);
    b.lojaPartes->SelecionarParte(1);
    premiar(b, RewardType::part);
    EXPECT_TRUE(b.salvo().partes[1][1]);
    EXPECT_EQ(b.salvo().parteOn[1], 1);
    EXPECT_EQ(b.dinheiro(), 0);
}

TEST(Premios, WithTheShopClosedTheRewardGrantsNothing) {
    Bancada b(0);
    b.abrir();
    const PartsData antes = b.salvo();
    // The capture has to exist before the reward is called, or the message would go unrecorded.
    engine::LogCapture log;
    premiar(b, RewardType::color);
    EXPECT_EQ(b.salvo(), antes);
    EXPECT_TRUE(log.contains("nothing here to grant it"));
}

}  // namespace
}  // namespace game::testing
