/*
 * Checks the money read-out and the sliding panel by stepping small worlds one sixtieth of a
 * second at a time. Money puts 1000 in the store, builds a ShowInfo on it and runs one frame; its
 * tests then call UpdatePrice or ShowMoney and let run() carry the notice's routine to its end.
 * What was saved is read back from the store, apart from the display's own copy. Panel wires an
 * Animator's end-of-state callbacks to an AuxAnim, so a press, the slide and the resulting flag
 * can be followed in turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/Save/GameDatabase.h"
#include "game/UI/AuxAnim.h"
#include "game/UI/ShowInfo.h"
#include "tests/support/TempDataFolder.h"

namespace {

constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr float kFrame = 1.f / 60.f;

std::shared_ptr<const engine::AudioClip> clip(const char* name) {
    return engine::AudioClip::fromFloat(name, 1, 8000, std::vector<float>(4000));
}

// The money read-out on a store that starts with 1000.
struct Money {
    // Declared first, so it exists before the constructor saves and is destroyed after the world,
    // members being destroyed in reverse order.
    boleia::testing::TempDataFolder folder;
    engine::World world;
    game::ShowInfo* info = nullptr;
    engine::Label* label = nullptr;

    Money() {
        world.module<engine::Audio>();
        game::GameData store = game::GameDatabase::LoadGame();
        store.SetKey("Money", 1000);
        game::GameDatabase::SaveGame(store);
        world.construct([&] {
            auto& object = world.createObject("Dinheiro");
            info = &object.addComponent<game::ShowInfo>();
            label = &object.addComponent<engine::Label>();
            info->Dinheiro = label;
            info->audioPlay = &object.addComponent<engine::AudioSource>();
            info->addSound = clip("Money");
            info->removeSound = clip("Pay");
        });
        world.frame(kFrame);
    }

    void run(float seconds) {
        // Unscaled time lets the loop end even while the time scale is 0. Taking off half a frame
        // puts the target between two frames, so rounding cannot add or drop one: 0.2 s aims at
        // 11.5 frames and stops after the 12th.
        const double until = world.time().unscaledTime() + seconds - kFrame / 2;
        while (world.time().unscaledTime() < until) world.frame(kFrame);
    }
    int saved() const { return game::GameDatabase::LoadGame().GetKey("Money"); }
};

TEST(ShowInfoTest, ItShowsTheStoredMoneyInWhiteFromTheStart) {
    Money m;
    EXPECT_EQ(game::ShowInfo::instance.get(), m.info);
    EXPECT_EQ(m.label->text, "1000");
    EXPECT_EQ(m.label->color, engine::Color::white());
}

TEST(ShowInfoTest, EachChangeShowsItsNoticeInItsColourWithASoundAndIsSavedAtOnce) {
    struct Case {
        int quant;
        const char* info;
        engine::Color color;
        int money;
    };
    for (const Case& c : std::vector<Case>{{4500, "Carga entregue", kGreen, 5500},
                                          {0, "Combustivel Baixo!", kRed, 1000},
                                          {-3000, "Reboque acionado", kRed, -2000}}) {
        // A fresh fixture each round, so every case starts from 1000: 4500 gives 5500, -3000 gives
        // -2000.
        Money m;
        m.info->UpdatePrice(c.quant, c.info);
        EXPECT_EQ(m.label->text, c.info);
        EXPECT_EQ(m.label->color, c.color) << c.info;
        EXPECT_TRUE(m.info->audioPlay->isPlaying()) << c.info;
        EXPECT_EQ(m.saved(), c.money) << "saved at once, below zero too";
        m.run(5.1f);
        EXPECT_EQ(m.label->text, std::to_string(c.money));
        EXPECT_EQ(m.label->color, engine::Color::white());
    }
}

TEST(ShowInfoTest, AWarningStillSavesTheWholeStore) {
    Money m;
    m.info->gameData.SetKey("control", 2);  // changed in the display's copy, not yet saved
    m.info->UpdatePrice(0, "Combustivel Baixo!");
    EXPECT_EQ(game::GameDatabase::LoadGame().GetKey("control"), 2);
}

TEST(ShowInfoTest, OverlappingNoticesEachBringTheMoneyBackFiveSecondsAfterTheirOwnStart) {
    // The notices start at 0 s and 3 s, so they end at 5 s and 8 s. The checks fall at 4.9, 5.1,
    // 7.8 and 8.1 s, close on either side of each end; the money is 1000 - 2000 + 500 = -500.
    Money m;
    m.info->UpdatePrice(-2000, "Reboque acionado");
    m.run(3.f);
    m.info->UpdatePrice(500, "Carga entregue");
    m.run(1.9f);
    EXPECT_EQ(m.label->text, "Carga entregue");
    m.run(0.2f);
    EXPECT_EQ(m.label->text, "-500") << "the first notice's end cuts the second short";
    m.info->gameData.SetKey("Money", 777);  // not shown until a routine shows the money
    m.run(2.7f);
    EXPECT_EQ(m.label->text, "-500");
    m.run(0.3f);
    EXPECT_EQ(m.label->text, "777") << "the second notice's own end";
}

TEST(ShowInfoTest, ShowMoneyRightAfterANoticeReplacesItAtOnce) {
    Money m;
    m.info->UpdatePrice(-120, "Abasteceu!");
    m.info->ShowMoney();
    EXPECT_EQ(m.label->text, "880");
    // A new amount, set after the notice has gone, tells a routine that reads the money at its end
    // from one that kept 880.
    m.info->gameData.SetKey("Money", 50);
    m.run(5.1f);
    EXPECT_EQ(m.label->text, "50") << "the notice's routine still shows the money at its end";
}

TEST(ShowInfoTest, ANoticeDuringThePauseWaitsForFiveSecondsOfRunningTime) {
    Money m;
    // At scale 0 the 20 s below pass in unscaled time only, so the notice's five seconds begin to
    // count when the scale returns to 1.
    m.world.time().setTimeScale(0.f);
    m.info->UpdatePrice(-2000, "Reboque acionado");
    EXPECT_EQ(m.label->text, "Reboque acionado");
    m.run(20.f);
    EXPECT_EQ(m.label->text, "Reboque acionado");
    m.world.time().setTimeScale(1.f);
    m.run(4.9f);
    EXPECT_EQ(m.label->text, "Reboque acionado");
    m.run(0.2f);
    EXPECT_EQ(m.label->text, "-1000");
}

// A panel that slides open in 0.5 s and closed in 0.5 s, telling its AuxAnim at each end.
struct Panel {
    engine::World world;
    game::AuxAnim* aux = nullptr;
    engine::Animator* animator = nullptr;

    Panel() {
        world.construct([&] {
            auto& object = world.createObject("PainelCargas");
            animator = &object.addComponent<engine::Animator>();
            aux = &object.addComponent<game::AuxAnim>();
            animator->addState("Fechado");
            // The callbacks capture this, so a Panel must stay where it was built.
            animator->addState("Abrindo", 0.5f).onEnd([this] { aux->Abriu(); });
            animator->addState("Aberto");
            animator->addState("Fechando", 0.5f).onEnd([this] { aux->Fechou(); });
            // A parameter and a state share this name: getBool reads the parameter, which changes
            // at the press, while currentState names the state, reached when the slide ends.
            animator->addBool("Aberto");
            animator->addTransition("Fechado", "Abrindo").whenBool("Aberto", true);
            animator->addTransition("Abrindo", "Aberto").atEnd();
            animator->addTransition("Aberto", "Fechando").whenBool("Aberto", false);
            animator->addTransition("Fechando", "Fechado").atEnd();
        });
        world.frame(kFrame);
    }
    void run(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame) world.frame(kFrame);
    }
};

TEST(AuxAnimTest, APanelCountsAsOpenOnlyOnceItsOpeningEnds) {
    Panel p;
    p.aux->Funcao();
    p.run(0.2f);
    EXPECT_EQ(p.animator->currentState(), "Abrindo");
    p.aux->Funcao();  // pressed again while it slides open: still asks to open
    EXPECT_TRUE(p.animator->getBool("Aberto"));
    p.run(0.5f);
    EXPECT_TRUE(p.aux->aberto);
    EXPECT_EQ(p.animator->currentState(), "Aberto");

    p.aux->Funcao();
    EXPECT_FALSE(p.animator->getBool("Aberto"));
    p.run(0.7f);
    EXPECT_FALSE(p.aux->aberto);
    EXPECT_EQ(p.animator->currentState(), "Fechado");
}

}  // namespace
