// The parts shop: slot and part labels, previews that leave no trace, buying once for its
// price, fitting, removing and re-fitting, the always-one slot and the extras.
#include <gtest/gtest.h>

#include "game/Save/GameDatabase.h"
#include "tests/game/Trucks/Tuning/Bancada.h"

namespace game::testing {
namespace {

// The text comes back as a copy, so it stays valid after the shop relabels its buttons. The label
// is used without a null check, so the button passed in must have one beneath it.
std::string legenda(const engine::Button& botao) {
    return botao.gameObject().getComponentInChildren<engine::Label>(true)->text;
}

// GoogleTest builds a new fixture for each test, so each one gets its own bench with its own money
// and trucks. The workshop is opened before the parts panel is shown, and the tests then drive the
// shop by calling its methods directly.
class Partes : public ::testing::Test {
protected:
    explicit Partes(int dinheiro = 5000) : b(dinheiro) {
        b.abrir();
        b.painel("Pecas").setActive(true);
    }
    MainPartes& loja() { return *b.lojaPartes; }
    bool mostrado(const char* name) { return b.painel(name).activeSelf(); }

    Bancada b;
};

// Buttons count from 0 and made-up labels from 1: the part at index 0 of the unnamed slot reads
// "Farol 1", the slot's name plus index + 1. Voltar comes between the two slots because it returns
// the shop to the slot list and also switches the cab view off again.
TEST_F(Partes, SlotsWithPartsAreListedAndUnnamedPartsAreNumbered) {
    EXPECT_EQ(legenda(b.botao("Slot0")), "Grade");
    EXPECT_TRUE(mostrado("Slot1"));
    EXPECT_FALSE(mostrado("Slot2")) << "a slot with no parts is not offered";
    loja().SelecionarSlot(0);
    EXPECT_EQ(legenda(b.botao("Peca0")), "Grade A");
    EXPECT_EQ(legenda(b.botao("Peca1")), "Grade B");
    EXPECT_FALSE(mostrado("Peca2"));
    loja().Voltar();
    loja().SelecionarSlot(1);
    EXPECT_EQ(legenda(b.botao("Peca0")), "Farol 1");
    EXPECT_EQ(legenda(b.botao("Peca1")), "Farol 2");
    EXPECT_TRUE(b.camInterna->activeSelf()) << "the slot is seen from the cab";
    loja().Voltar();
    EXPECT_FALSE(b.camInterna->activeSelf());
}

// Choosing a part puts it on the model in place of the fitted one, so the mount holds one part at
// any time. Voltar must undo that on the model while money and the saved record stay equal to what
// they were before the slot was opened.
TEST_F(Partes, APreviewedPartGoesBackOnLeavingAndNothingIsCharged) {
    const PartsData antes = b.salvo();
    loja().SelecionarSlot(0);
    loja().SelecionarParte(1);
    EXPECT_EQ(Bancada::partes(b.ponto("PontoFrente")), std::vector<std::string>{"Grade B"});
    EXPECT_TRUE(mostrado("ComprarPeca"));
    EXPECT_EQ(b.lojaPartes->precoTxt->text, "500");
    loja().Voltar();
    EXPECT_EQ(Bancada::partes(b.ponto("PontoFrente")), std::vector<std::string>{"Grade A"});
    EXPECT_EQ(b.dinheiro(), 5000);
    EXPECT_EQ(b.salvo(), antes);
    EXPECT_TRUE(mostrado("Slots"));
}

TEST_F(Partes, TheBuyButtonTakesOnlyMoneyThatCoversThePrice) {
    struct Case {
        int dinheiro;
        bool ativo;
    };
    // The two rows sit on either side of the price of 500: 499 is one short and 500 is exactly
    // enough, so the comparison has to include equality. The money is set before the slot is
    // opened, and Voltar closes it so that the next row starts from the slot list.
    for (const Case& c : {Case{499, false}, Case{500, true}}) {
        b.menu->gameData.SetKey("Money", c.dinheiro);
        loja().SelecionarSlot(0);
        loja().SelecionarParte(1);
        EXPECT_EQ(b.lojaPartes->ComprarBtn->interactable(), c.ativo) << c.dinheiro;
        EXPECT_FALSE(mostrado("AnuncioPeca")) << "sold for money only";
        loja().Voltar();
    }
}

TEST_F(Partes, BuyingASlotPartChargesItOnceFitsItClosesTheListAndSaves) {
    loja().SelecionarSlot(0);
    loja().SelecionarParte(1);
    loja().Cobrar();
    EXPECT_EQ(b.dinheiro(), 4500);
    // The balance is checked twice, on the bench and in the game save read back from storage,
    // because a charge kept in memory alone would be lost on the next load.
    EXPECT_EQ(GameDatabase::LoadGame().GetKey("Money"), 4500);
    const PartsData salvo = b.salvo();
    // Ownership and fitting are stored apart: partes[slot][part] says the part was bought,
    // parteOn[slot] holds the index of the fitted one.
    EXPECT_TRUE(salvo.partes[0][1]);
    EXPECT_EQ(salvo.parteOn[0], 1);
    EXPECT_TRUE(mostrado("Slots"));
    EXPECT_EQ(Bancada::partes(b.ponto("PontoFrente")), std::vector<std::string>{"Grade B"});
    // Owned and fitted now: nothing to pay when it is chosen again.
    loja().SelecionarSlot(0);
    loja().SelecionarParte(1);
    EXPECT_TRUE(mostrado("PecaInstalada"));
    EXPECT_FALSE(mostrado("ComprarPeca"));
    EXPECT_FALSE(mostrado("RemoverPeca")) << "an always-one slot is never emptied";
    // Remover is called although its button is hidden, so the rule has to hold in the method
    // itself: the working copy must still name part 1 as fitted.
    loja().Remover();
    EXPECT_EQ(b.hub->partesDb.parteOn[0], 1);
    // The part owned before is fitted back without paying.
    loja().SelecionarParte(0);
    EXPECT_TRUE(mostrado("InstalarPeca"));
    loja().Instalar();
    loja().Voltar();
    EXPECT_EQ(b.dinheiro(), 4500);
    EXPECT_EQ(b.salvo().parteOn[0], 0);
    EXPECT_EQ(Bancada::partes(b.ponto("PontoFrente")), std::vector<std::string>{"Grade A"});
}

TEST_F(Partes, ARemovedPartLeavesItsSlotEmptyAndCanBeFittedAgain) {
    loja().SelecionarSlot(1);
    loja().SelecionarParte(0);
    loja().Cobrar();
    ASSERT_EQ(Bancada::partes(*b.modelo), std::vector<std::string>{"Farol 1"});
    loja().SelecionarSlot(1);
    loja().SelecionarParte(0);
    EXPECT_TRUE(mostrado("RemoverPeca"));
    loja().Remover();
    EXPECT_TRUE(Bancada::partes(*b.modelo).empty());
    loja().Voltar();
    // -1 marks a slot with nothing fitted. Index 0 could not serve, since it is a real part.
    EXPECT_EQ(b.salvo().parteOn[1], -1);
    EXPECT_TRUE(b.salvo().partes[1][0]) << "still owned";
    // Rebuilding the model shows that the empty slot comes from the stored state and not just from
    // the part having been taken off the old model.
    b.remontar();
    EXPECT_TRUE(Bancada::partes(*b.modelo).empty());

    // Closing and reopening makes the hub read the record again, so the offer to install, in place
    // of a purchase, proves that ownership survived the save.
    b.fechar();
    b.abrir();
    loja().SelecionarSlot(1);
    loja().SelecionarParte(0);
    EXPECT_TRUE(mostrado("InstalarPeca"));
    loja().Instalar();
    loja().Voltar();
    // The part cost 250 when bought; removing it and fitting it again add nothing to that.
    EXPECT_EQ(b.dinheiro(), 5000 - 250);
    EXPECT_EQ(b.salvo().parteOn[1], 0);
    b.remontar();
    EXPECT_EQ(Bancada::partes(*b.modelo), std::vector<std::string>{"Farol 1"});
}

TEST_F(Partes, ABoughtExtraKeepsTheListOpenAndIsSavedOnLeaving) {
    loja().SelecionarSlotExt();
    EXPECT_EQ(legenda(b.botao("Peca0")), "Buzina");
    loja().SelecionarParte(0);
    EXPECT_TRUE(mostrado("AnuncioPeca")) << "the horn may be had for an advert";
    loja().SelecionarParte(1);
    EXPECT_FALSE(mostrado("AnuncioPeca"));
    EXPECT_EQ(Bancada::partes(*b.modelo), std::vector<std::string>{"Defletor"}) << "one preview at a time";
    // The deflector costs 600, which takes 5000 to 4400. Unlike a slot purchase, this leaves the
    // list open and the parts record unwritten until Voltar, so the record read below still shows
    // the extra as not owned.
    loja().Cobrar();
    EXPECT_EQ(b.dinheiro(), 4400);
    EXPECT_TRUE(mostrado("ListaPecas"));
    EXPECT_FALSE(b.salvo().extra[1]) << "not yet written";
    loja().SelecionarParte(0);  // a preview next to the fitted extra
    // Extras do not replace one another once bought: the fitted deflector stays and the horn's
    // preview is added after it. Leaving then takes off the horn alone.
    EXPECT_EQ(Bancada::partes(*b.modelo), (std::vector<std::string>{"Defletor", "Buzina"}));
    loja().Voltar();
    EXPECT_EQ(Bancada::partes(*b.modelo), std::vector<std::string>{"Defletor"});
    EXPECT_TRUE(b.salvo().extra[1]);
    EXPECT_TRUE(b.salvo().extraOn[1]);
    EXPECT_FALSE(b.salvo().extra[0]);
}

}  // namespace
}  // namespace game::testing
