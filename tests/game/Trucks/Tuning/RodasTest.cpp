// The wheels shop and the suspension panel: wheel previews on both wheels of every axle
// of their kind, buying and fitting, and axle heights charged once on applying.
#include <gtest/gtest.h>

#include "game/Save/GameDatabase.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"
#include "tests/game/Trucks/Tuning/Bancada.h"

namespace game::testing {
namespace {

std::string legenda(const engine::Button& botao) {
    return botao.gameObject().getComponentInChildren<engine::Label>(true)->text;
}

// Opens the workshop and its wheels panel before each test body. The starting money is a
// constructor argument so that derived fixtures can begin with another sum.
class Rodas : public ::testing::Test {
protected:
    explicit Rodas(int dinheiro = 5000) : b(dinheiro) {
        b.abrir();
        b.painel("Rodas").setActive(true);
    }
    bool mostrado(const char* name) { return b.painel(name).activeSelf(); }
    // Takes the wheel expected on axle 0, then the one on axle 1. Both wheels of an axle are
    // checked, so a change that reaches only one side fails.
    void rodas(const char* dianteira, const char* traseira) {
        EXPECT_EQ(b.rodaEm("RodaE0"), dianteira);
        EXPECT_EQ(b.rodaEm("RodaD0"), dianteira);
        EXPECT_EQ(b.rodaEm("RodaE1"), traseira);
        EXPECT_EQ(b.rodaEm("RodaD1"), traseira);
    }

    Bancada b;
};

// Wheel indices start at 0 and captions at 1, so index 2 reads RODA 3. Selecting only previews:
// the money stays at 5000, and Voltar restores the fitted wheels and returns to the choice of
// kind.
TEST_F(Rodas, TheListNumbersItsWheelsAndAPreviewGoesBackOnLeaving) {
    rodas("Dianteira 0", "Traseira 0");
    b.lojaRodas->SelecionarTipo(0);
    EXPECT_EQ(legenda(b.botao("Roda0")), "RODA 1");
    EXPECT_EQ(legenda(b.botao("Roda2")), "RODA 3");
    EXPECT_FALSE(mostrado("Roda3"));
    b.lojaRodas->SelecionarRoda(2);
    rodas("Dianteira 2", "Traseira 0");
    EXPECT_TRUE(mostrado("ComprarRoda"));
    EXPECT_EQ(b.lojaRodas->precoTxt->text, "3000");
    b.lojaRodas->Voltar();
    rodas("Dianteira 0", "Traseira 0");
    EXPECT_EQ(b.dinheiro(), 5000);
    EXPECT_TRUE(mostrado("TipoRodas"));
}

// Type 1 is the rear. Wheel 1 costs 2000, so 5000 becomes 3000 both in the menu and in the stored
// game. Ownership and the fitted index are kept per kind, hence the checks that RodasF and RodaFOn
// did not move.
TEST_F(Rodas, BuyingRearWheelsChargesOnceFitsThemAndLeavesTheFrontAlone) {
    b.lojaRodas->SelecionarTipo(1);
    b.lojaRodas->SelecionarRoda(1);
    b.lojaRodas->Comprar();
    EXPECT_EQ(b.dinheiro(), 3000);
    EXPECT_EQ(GameDatabase::LoadGame().GetKey("Money"), 3000);
    const PartsData salvo = b.salvo();
    EXPECT_TRUE(salvo.RodasT[1]);
    EXPECT_EQ(salvo.RodaTOn, 1);
    EXPECT_EQ(salvo.RodaFOn, 0);
    EXPECT_FALSE(salvo.RodasF[1]);
    EXPECT_TRUE(mostrado("TipoRodas"));
    rodas("Dianteira 0", "Traseira 1");
    // The rear wheels must still be there after remontar, so the purchase cannot rest on the
    // preview alone.
    b.remontar();
    rodas("Dianteira 0", "Traseira 1");
    // Owned: back to the first is a fit, not a buy.
    b.lojaRodas->SelecionarTipo(1);
    b.lojaRodas->SelecionarRoda(0);
    EXPECT_TRUE(mostrado("ColocarRoda"));
    b.lojaRodas->Selecionar();
    EXPECT_TRUE(mostrado("RodaColocada"));
    b.lojaRodas->Voltar();
    EXPECT_EQ(b.salvo().RodaTOn, 0);
    EXPECT_EQ(b.dinheiro(), 3000);
}

// The price is 2000 and the limit includes it: 1999 leaves the button off, 2000 turns it on. The
// money is set before the wheel is selected, so each pass decides the button from the new sum.
TEST_F(Rodas, TheBuyButtonTakesOnlyMoneyThatCoversThePrice) {
    for (int dinheiro : {1999, 2000}) {
        b.menu->gameData.SetKey("Money", dinheiro);
        b.lojaRodas->SelecionarTipo(0);
        b.lojaRodas->SelecionarRoda(1);
        EXPECT_EQ(b.lojaRodas->ComprarBtn->interactable(), dinheiro >= 2000);
        b.lojaRodas->Voltar();
    }
}

// Builds on the wheels fixture because the base constructor must have opened the wheels panel
// before this one opens the suspension panel. Sliders are indexed by axle.
class Suspensao : public Rodas {
protected:
    explicit Suspensao(int dinheiro = 5000) : Rodas(dinheiro) { b.painel("Suspensao").setActive(true); }
    engine::Slider& slider(int i) { return *b.altura->sliders[static_cast<std::size_t>(i)]; }
};

// A slider sits 0.5 below the travel it stands for, so the saved 1.0 shows as 0.5. Nothing has
// been moved yet, so there is nothing to buy and CompraAltura stays hidden.
TEST_F(Suspensao, OneSliderPerAxleShowsTheSavedTravel) {
    EXPECT_TRUE(slider(0).gameObject().activeSelf());
    EXPECT_TRUE(slider(1).gameObject().activeSelf());
    EXPECT_FALSE(slider(2).gameObject().activeSelf()) << "the model has two axles";
    EXPECT_FLOAT_EQ(slider(0).value(), 0.5f);
    EXPECT_FALSE(mostrado("CompraAltura"));
}

// A slider at 0.8 means a travel of 1.3, written to both colliders of axle 1 while axle 0 keeps
// 1.0. Until it is applied this is only a preview, so Voltar takes it back without touching the
// money or the save.
TEST_F(Suspensao, ASliderMovesItsAxleAtOnceAndLeavingPutsItBack) {
    slider(1).setValue(0.8f);
    EXPECT_FLOAT_EQ(b.colisor("ColisorE1").suspensionDistance(), 1.3f);
    EXPECT_FLOAT_EQ(b.colisor("ColisorD1").suspensionDistance(), 1.3f);
    EXPECT_FLOAT_EQ(b.colisor("ColisorE0").suspensionDistance(), 1.0f);
    EXPECT_TRUE(mostrado("CompraAltura"));
    b.altura->Voltar();
    EXPECT_FLOAT_EQ(b.colisor("ColisorE1").suspensionDistance(), 1.0f);
    EXPECT_EQ(b.dinheiro(), 5000);
    EXPECT_FLOAT_EQ(b.salvo().Suspensao[1], 1.0f);
}

TEST_F(Suspensao, ApplyingChargesOnceAndStoresTheHeightsInBothCopies) {
    slider(0).setValue(0.3f);
    b.altura->Cobrar();
    EXPECT_EQ(b.dinheiro(), 5000 - ComandosDeAltura::kPreco);
    // Together with the line above, the literal pins the price: 5000 - 1200 = 3800.
    EXPECT_EQ(GameDatabase::LoadGame().GetKey("Money"), 3800);
    EXPECT_FLOAT_EQ(b.salvo().Suspensao[0], 0.8f);
    EXPECT_FLOAT_EQ(b.salvo().Suspensao[1], 1.0f);
    EXPECT_FLOAT_EQ(b.modelo->getComponent<LoadPartes>()->partesDb.Suspensao[0], 0.8f);
    EXPECT_TRUE(mostrado("TipoRodas"));
    // Reopened, the axle keeps the applied height.
    b.painel("Suspensao").setActive(true);
    // Voltar must now go back to the applied 0.8 and not to the 1.0 that the panel first showed.
    b.altura->Voltar();
    EXPECT_FLOAT_EQ(b.colisor("ColisorE0").suspensionDistance(), 0.8f);
    b.remontar();
    EXPECT_FLOAT_EQ(b.colisor("ColisorD0").suspensionDistance(), 0.8f);
}

TEST_F(Suspensao, TheDefaultHeightIsFreeAndNotSavedByItself) {
    slider(0).setValue(0.3f);
    b.altura->Cobrar();
    const PartsData antes = b.salvo();
    b.painel("Suspensao").setActive(true);
    b.altura->Resetar();
    EXPECT_FALSE(mostrado("CompraAltura"));
    b.altura->Voltar();
    EXPECT_FLOAT_EQ(b.colisor("ColisorE0").suspensionDistance(), 1.0f);
    EXPECT_FLOAT_EQ(b.hub->partesDb.Suspensao[0], 1.0f);
    EXPECT_FLOAT_EQ(b.modelo->getComponent<LoadPartes>()->partesDb.Suspensao[0], 1.0f);
    EXPECT_EQ(b.dinheiro(), 3800);
    EXPECT_EQ(b.salvo(), antes);
}

// Starts one unit short of the price of 1200.
class SuspensaoPobre : public Suspensao {
protected:
    SuspensaoPobre() : Suspensao(1199) {}
};

TEST_F(SuspensaoPobre, BelowThePriceTheApplyButtonIsOff) {
    EXPECT_FALSE(b.altura->AplicarAltura->interactable());
    b.menu->gameData.SetKey("Money", 1200);
    // The panel is closed and opened again so that the button is decided from the new sum.
    b.painel("Suspensao").setActive(false);
    b.painel("Suspensao").setActive(true);
    EXPECT_TRUE(b.altura->AplicarAltura->interactable());
}

}  // namespace
}  // namespace game::testing
