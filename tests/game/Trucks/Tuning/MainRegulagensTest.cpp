// The tuning panel: the slider's range and starting value, the preview as it moves, the
// bumper bar's counter-scale, undo and back, and the price charged once on applying.
#include <gtest/gtest.h>

#include "game/Save/GameDatabase.h"
#include "tests/game/Trucks/Tuning/Bancada.h"

namespace game::testing {
namespace {

class Regulagens : public ::testing::Test {
protected:
    // The bench is built but not opened, so a test can still change the truck or the money before
    // calling abrir.
    explicit Regulagens(int dinheiro = 5000) : b(dinheiro) {}
    void abrir() {
        b.abrir();
        b.painel("Regulagens").setActive(true);
    }
    bool mostrado(const char* name) { return b.painel(name).activeSelf(); }
    engine::Vec3 escala(const char* name) { return b.ponto(name).transform().localScale(); }
    MainRegulagens& loja() { return *b.regulagens; }

    Bancada b;
};

TEST_F(Regulagens, ATruckWithoutAdjustmentsShowsNoEdit) {
    // Both flags are cleared before the workshop opens, so the panel never sees them set.
    b.caminhao.db.regulagens.lameiro = false;
    b.caminhao.db.regulagens.parachoque = false;
    abrir();
    EXPECT_FALSE(mostrado("EditarLameiros"));
    EXPECT_FALSE(mostrado("EditarParachoque"));
}

TEST_F(Regulagens, EachEditOpensOnThePartsScaleInItsRangeAtItsPrice) {
    abrir();
    struct Case {
        int tipo;
        float min, max;
        const char* preco;
    };
    for (const Case& c : {Case{MainRegulagens::kParachoque, 0.8f, 1.6f, "800"}, Case{MainRegulagens::kLameiro, 0.6f, 1.6f, "100"}}) {
        loja().Enter(c.tipo);
        EXPECT_FLOAT_EQ(loja().slider->minValue(), c.min);
        EXPECT_FLOAT_EQ(loja().slider->maxValue(), c.max);
        // 1.2 happens to be the middle of the bumper's range, 0.8 to 1.6, but the middle of the
        // mud flaps' range is 1.1. The second row therefore shows that the slider starts from the
        // part's scale and not from a midpoint.
        EXPECT_FLOAT_EQ(loja().slider->value(), 1.2f);
        EXPECT_EQ(loja().priceTxt->text, c.preco);
        // Giving the slider its range and starting value must not count as a move by the player,
        // or buy and undo would show as soon as the edit opens.
        EXPECT_FALSE(mostrado("CompraRegulagem"));
        EXPECT_FALSE(mostrado("DesfazerRegulagem"));
        EXPECT_TRUE(mostrado("EditorRegulagem"));
        loja().Back();
    }
    EXPECT_EQ(escala("Parachoque"), engine::Vec3(1.f, 1.f, kParachoqueAutorado)) << "opening changed nothing";
}

TEST_F(Regulagens, TheBumperPreviewsAsTheSliderMovesWithItsBarCounterScaled) {
    abrir();
    loja().Enter(MainRegulagens::kParachoque);
    loja().slider->setValue(1.5f);
    EXPECT_FLOAT_EQ(escala("Parachoque").z, 1.5f);
    // The bar's scale is 100 divided by the bumper's, so their product stays 100 and the bar is
    // not stretched along with the bumper: at 1.5 the bar stands at about 66.7.
    EXPECT_FLOAT_EQ(escala("Barra").z, 100.f / 1.5f);
    EXPECT_TRUE(mostrado("CompraRegulagem"));
    EXPECT_TRUE(mostrado("DesfazerRegulagem"));
    loja().Reset();
    EXPECT_FLOAT_EQ(escala("Parachoque").z, kParachoqueAutorado);
    EXPECT_FALSE(mostrado("CompraRegulagem"));
    EXPECT_TRUE(mostrado("EditorRegulagem")) << "undo keeps the edit open";
    // The second move is left through Back without an undo first, so Back has to restore both the
    // bumper and its bar by itself.
    loja().slider->setValue(0.9f);
    loja().Back();
    EXPECT_FLOAT_EQ(escala("Parachoque").z, kParachoqueAutorado);
    EXPECT_FLOAT_EQ(escala("Barra").z, 100.f / kParachoqueAutorado);
    EXPECT_TRUE(mostrado("EscolhaRegulagem"));
    loja().slider->setValue(1.4f);  // closed: the slider no longer reaches the model
    EXPECT_FLOAT_EQ(escala("Parachoque").z, kParachoqueAutorado);
    // A stored size of 0 means that no size was bought and the model keeps its own scale. It is
    // not a scale to apply.
    EXPECT_EQ(b.salvo().sizeParachoque, 0.f);
    EXPECT_EQ(b.dinheiro(), 5000);
}

// Starts with 99, one less than the mud flaps' price of 100, to reach the refused side of the
// limit.
class RegulagensPobre : public Regulagens {
protected:
    RegulagensPobre() : Regulagens(99) {}
};

TEST_F(RegulagensPobre, TheMudFlapsCostTheirPriceOnceAndTheNextModelWearsThem) {
    abrir();
    loja().Enter(MainRegulagens::kLameiro);
    EXPECT_FALSE(loja().ApplyButton->interactable());
    loja().Back();
    // The balance is raised to exactly the price while the edit is closed, and entering again must
    // enable the button. Paying then leaves 0, which is allowed.
    b.menu->gameData.SetKey("Money", 100);
    loja().Enter(MainRegulagens::kLameiro);
    EXPECT_TRUE(loja().ApplyButton->interactable());
    loja().slider->setValue(1.55f);
    EXPECT_FLOAT_EQ(escala("Lameiros").y, 1.55f);
    loja().Buy();
    EXPECT_EQ(b.dinheiro(), 0);
    EXPECT_EQ(GameDatabase::LoadGame().GetKey("Money"), 0);
    EXPECT_FLOAT_EQ(b.salvo().sizeLameiro, 1.55f);
    EXPECT_EQ(b.salvo().sizeParachoque, 0.f) << "the bumper keeps the model's own";
    EXPECT_TRUE(mostrado("EscolhaRegulagem"));
    // Buying closes the edit as Back does, but the previewed scale has to stay on the model.
    EXPECT_FLOAT_EQ(escala("Lameiros").y, 1.55f);
    // The rebuilt model must take the mud flaps' size from what was bought, while the bumper,
    // whose stored size is 0, returns at its authored scale.
    b.remontar();
    EXPECT_FLOAT_EQ(escala("Lameiros").y, 1.55f);
    EXPECT_FLOAT_EQ(escala("Parachoque").z, kParachoqueAutorado);
}

}  // namespace
}  // namespace game::testing
