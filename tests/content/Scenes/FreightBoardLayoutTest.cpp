// The freight board as a thumb meets it: six jobs and the way back, each a thumb tall and
// wide, all on the screen at once, none over another, each row's cargo, city and pay
// apart inside it, on phones, the reference screen's half and a tablet.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "tests/content/Scenes/DrivingGame.h"
#include "tests/content/Scenes/ScreenBoxes.h"

namespace {

using boleia::testing::DrivingGame;
using engine::GameObject;
using engine::Vec2;

// 9 mm on a 6.5-inch phone held sideways, in pixels of a 1080-high reference screen.
constexpr float kThumb = 135.f;

using Box = boleia::testing::ScreenBox;
using boleia::testing::boxOf;
using boleia::testing::draws;

class FreightBoardLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(game.openFirstDepotsBoard());
    }

    // The board's parts that draw, but for its backdrop: title, pictures, headers, rows, "Voltar".
    std::vector<GameObject*> parts() {
        std::vector<GameObject*> found;
        for (engine::Transform* child : game.object("CanvasMissoes").transform().children())
            if (child->gameObject().name() != "Fundo" && draws(child->gameObject())) found.push_back(&child->gameObject());
        return found;
    }

    DrivingGame game;
};

const Vec2 kScreens[] = {{2400, 1080}, {1920, 1080}, {1280, 720}, {2048, 1536}};

TEST_F(FreightBoardLayout, EveryButtonIsAThumbTallAndWideAndAllAreOnTheScreenApart) {
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        game.input.setScreenSize(screen);
        game.frame();
        const float thumb = kThumb * engine::Canvas::scaleFor(screen);
        const Box whole{{0, 0}, screen};
        std::vector<GameObject*> buttons;
        for (GameObject* part : parts())
            if (part->getComponent<engine::Button>()) buttons.push_back(part);
        ASSERT_EQ(buttons.size(), 7u) << "six jobs and \"Voltar\"";
        for (GameObject* button : buttons) {
            const Box at = boxOf(game, *button);
            EXPECT_GE(at.hi.y - at.lo.y, thumb - 0.5f) << button->name();
            EXPECT_GE(at.hi.x - at.lo.x, thumb - 0.5f) << button->name();
            EXPECT_TRUE(at.within(whole)) << button->name();
        }
        const std::vector<GameObject*> all = parts();
        for (std::size_t a = 0; a < all.size(); ++a) {
            EXPECT_TRUE(boxOf(game, *all[a]).within(whole)) << all[a]->name();
            for (std::size_t b = a + 1; b < all.size(); ++b)
                EXPECT_FALSE(boxOf(game, *all[a]).overlaps(boxOf(game, *all[b])))
                    << all[a]->name() << " over " << all[b]->name();
        }
    }
}

// Each job shows its cargo, city and green pay side by side, inside its own row, in the
// order of the depot's list: down the left column, then down the right.
TEST_F(FreightBoardLayout, EachRowShowsItsCargoCityAndPayApartInsideIt) {
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        game.input.setScreenSize(screen);
        game.frame();
        std::vector<Box> rows;
        for (int i = 0; i < 6; ++i) {
            GameObject& row = game.object("Frete" + std::to_string(i));
            const Box at = boxOf(game, row);
            std::vector<Box> texts;
            for (const char* name : {"NomeCarga", "NomeDestino", "Lucro"}) {
                GameObject& text = game.object("CanvasMissoes/Frete" + std::to_string(i) + "/" + name);
                ASSERT_TRUE(draws(text)) << i << " " << name;
                texts.push_back(boxOf(game, text));
                EXPECT_TRUE(texts.back().within(at)) << i << " " << name;
            }
            EXPECT_LT(texts[0].hi.x, texts[1].lo.x + 0.5f) << "cargo left of city, " << i;
            EXPECT_LT(texts[1].hi.x, texts[2].lo.x + 0.5f) << "city left of pay, " << i;
            rows.push_back(at);
        }
        for (int i = 0; i < 6; ++i) {
            const bool left = i < 3;
            EXPECT_EQ(rows[i].hi.x < screen.x / 2.f, left) << i;
            if (i % 3) EXPECT_LT(rows[i].lo.y + rows[i].hi.y, rows[i - 1].lo.y + rows[i - 1].hi.y) << "below, " << i;
        }
    }
}

}  // namespace
