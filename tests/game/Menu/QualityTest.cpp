/*
 * Runs the real graphics panel on a screen without a display, taps its buttons and checks the
 * renderer, the stored settings and the tints together. start() throws the old world away, reads
 * the settings again from disk and builds a new world, so calling it twice in a test plays a
 * restart. Settings placed with setInt before start() stand for those of an earlier run. The
 * helpers work on the panel of the latest start, and anything fetched from a world before that is
 * no longer valid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Menu/QualityPanel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"
#include "game/Menu/Quality.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::AnisotropicFiltering;
using engine::Settings;
using engine::ShadowQuality;
using Buttons = game::Quality::Buttons;

// The menu's graphics panel on a screen of a given size, started again at will over the
// same data folder, the way the game starts again on the same phone.
class QualityTest : public ::testing::Test {
protected:
    // Declared before the world, so the settings' folder is still there while the last world is
    // being destroyed.
    boleia::testing::TempDataFolder folder;
    std::unique_ptr<engine::World> world;
    game::Quality* quality = nullptr;
    engine::GameObject* panel = nullptr;

    void start(int width, int height) {
        // The old world goes before the settings are read again, so the two runs never overlap.
        // From here until they are set again, quality and panel point at destroyed objects.
        world.reset();
        Settings::reload();  // what is on disk, not what the last run held in memory
        world = std::make_unique<engine::World>();
        // Renderer and input must be given the same size, because tap() sends positions measured
        // on the canvas as touches on the screen.
        world->module<engine::Renderer>().setHeadlessScreenSize(width, height);
        world->module<engine::Input>().setScreenSize({static_cast<float>(width), static_cast<float>(height)});
        world->module<engine::UiSystem>();
        world->construct([&] {
            auto& canvas = world->createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            panel = &content::buildQualityPanel(canvas.transform());
        });
        quality = world->findObjectOfType<game::Quality>();
        // A fatal check returns from start() alone, not from the test that called it, and needs a
        // function returning void.
        ASSERT_NE(quality, nullptr);
        // The panel is shown and given a frame before any tap, so the buttons have been laid out
        // when their centres are read.
        panel->setActive(true);
        world->frame(1.f / 60.f);
    }

    // Refers into the current world, so fetch it again after each start() instead of keeping it.
    engine::QualitySettings& renderer() { return world->module<engine::Renderer>().quality(); }

    // A finger taps the button, as a player would.
    void tap(const engine::Ref<engine::Button>& button) {
        const engine::Vec2 at = engine::place(button->gameObject())->screenCenter();
        engine::Input& input = world->module<engine::Input>();
        // Press and lift fall in separate frames, so the interface sees the finger down and then
        // up; after the second frame the tap's effects can be checked.
        input.press(0, at);
        world->frame(1.f / 60.f);
        input.lift(0, at);
        world->frame(1.f / 60.f);
    }

    // The button of the row that wears the chosen tint; -1 for none, -2 for more than one.
    int chosen(const Buttons& row) const {
        // The first match stores its index, and a second turns it into -2, where it stays. A
        // button without the chosen tint must wear the plain one, and a failure there is reported
        // without ending the search.
        int found = -1;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i]->targetGraphic()->color == quality->activec) found = found == -1 ? static_cast<int>(i) : -2;
            else EXPECT_EQ(row[i]->targetGraphic()->color, quality->unactive);
        return found;
    }

    std::vector<std::string> captions(const Buttons& row) const {
        std::vector<std::string> out;
        for (const auto& b : row) out.push_back(b->gameObject().getComponentInChildren<engine::Label>()->text);
        return out;
    }
};

TEST_F(QualityTest, AFreshInstallationRecordsTheNativeSizeOnceAndDrawsTheWorldAtTwoThirdsOfIt) {
    start(2400, 1080);
    // The four sizes are a quarter, a half, two thirds and the whole of the native size: 2400
    // gives 600, 1200, 1600 and 2400.
    EXPECT_EQ(captions(quality->btns_resolucao),
              (std::vector<std::string>{"600 X 270", "1200 X 540", "1600 X 720", "2400 X 1080"}));
    EXPECT_EQ(renderer().resolution(), glm::ivec2(1600, 720));
    EXPECT_EQ(Settings::getInt("ResDefaultX"), 2400);
    EXPECT_EQ(Settings::getInt("ResDefaultY"), 1080);
    EXPECT_EQ(chosen(quality->btns_resolucao), 2);
    EXPECT_EQ(chosen(quality->btns_quality), 2) << "preset 2 unless chosen";
    EXPECT_EQ(renderer().qualityLevel(), 2);
    EXPECT_FALSE(Settings::hasKey("shadow")) << "nothing but the size and the resolution is written";
    // The row is in the order of the ShadowQuality values, so the enum's number is also the
    // button's index.
    EXPECT_EQ(chosen(quality->btns_shadow), static_cast<int>(renderer().shadows()));
    EXPECT_EQ(chosen(quality->btns_frameRate), 1);
    EXPECT_EQ(game::Quality::frameRateCap(), 60);

    // Picks a choice other than the default, so the restart below shows that it was kept.
    tap(quality->btns_resolucao[0]);
    EXPECT_EQ(renderer().resolution(), glm::ivec2(600, 270));

    // The next start, whatever size the screen reports then, keeps the first size.
    start(1280, 720);
    EXPECT_EQ(Settings::getInt("ResDefaultX"), 2400);
    EXPECT_EQ(Settings::getInt("ResDefaultY"), 1080);
    EXPECT_EQ(captions(quality->btns_resolucao)[3], "2400 X 1080");
    // A quarter of the recorded 2400 X 1080. Taken from the new 1280 X 720 screen it would have
    // been 320 X 180.
    EXPECT_EQ(renderer().resolution(), glm::ivec2(600, 270));
    EXPECT_EQ(chosen(quality->btns_resolucao), 0);
}

// Every row: the tap applies its choice at once, stores it, and the next start applies
// and shows it again.
TEST_F(QualityTest, EachChoiceAppliesAtOnceAndComesBackAtTheNextStart) {
    // One tap: the row and button, the key and number it should store, and a test of what it did
    // to the renderer or the frame rate cap.
    struct Case {
        const char* what;
        // A pointer to the member, not to a row, because each start builds a new Quality and the
        // same case is looked up in both.
        Buttons game::Quality::*row;
        int choice;
        const char* key;
        // Kept apart from choice since the two can differ: the first frame rate button, choice 0,
        // stores 30.
        int stored;
        std::function<bool(const engine::QualitySettings&)> applied;
    };
    // The resolution cases work from a native size of 1920 X 720, set in the loop: half is 960 X
    // 360 and the whole 1920 X 720. The sample counts show the step from choice to value, 1 giving
    // 2 samples and 3 giving 8.
    const std::vector<Case> cases{
        {"resolution", &game::Quality::btns_resolucao, 1, "resolution", 1,
         [](const auto& q) { return q.resolution() == glm::ivec2(960, 360); }},
        {"resolution", &game::Quality::btns_resolucao, 3, "resolution", 3,
         [](const auto& q) { return q.resolution() == glm::ivec2(1920, 720); }},
        {"no shadows", &game::Quality::btns_shadow, 0, "shadow", 0,
         [](const auto& q) { return q.shadows() == ShadowQuality::Disable; }},
        {"hard shadows", &game::Quality::btns_shadow, 1, "shadow", 1,
         [](const auto& q) { return q.shadows() == ShadowQuality::HardOnly; }},
        {"2 samples", &game::Quality::btns_antialiasing, 1, "antialiasing", 1,
         [](const auto& q) { return q.antiAliasing() == 2; }},
        {"8 samples", &game::Quality::btns_antialiasing, 3, "antialiasing", 3,
         [](const auto& q) { return q.antiAliasing() == 8; }},
        {"no anisotropic", &game::Quality::btns_anisotropic, 0, "anisotropic", 0,
         [](const auto& q) { return q.anisotropicFiltering() == AnisotropicFiltering::Disable; }},
        {"forced anisotropic", &game::Quality::btns_anisotropic, 2, "anisotropic", 2,
         [](const auto& q) { return q.anisotropicFiltering() == AnisotropicFiltering::ForceEnable; }},
        {"preset", &game::Quality::btns_quality, 0, "quality", 0,
         [](const auto& q) { return q.qualityLevel() == 0 && q.shadows() == ShadowQuality::Disable; }},
        {"30 frames", &game::Quality::btns_frameRate, 0, "frameRate", 30,
         [](const auto&) { return game::Quality::frameRateCap() == 30; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with no settings file; start() then reloads, which also drops what the
        // case before left in memory.
        std::filesystem::remove(Settings::file());
        start(1920, 1080);
        // The first start has recorded 1080 as the height, and this replaces it for the second
        // start to read. Sizes worked out from the screen instead of the record would then come
        // out wrong, 540 for a half instead of 360.
        Settings::setInt("ResDefaultY", 720);  // a native size unlike the screen's
        start(1920, 1080);
        tap((quality->*c.row)[static_cast<std::size_t>(c.choice)]);
        EXPECT_TRUE(c.applied(renderer()));
        EXPECT_EQ(Settings::getInt(c.key, -1), c.stored);
        EXPECT_EQ(chosen(quality->*c.row), c.choice);

        start(1920, 1080);
        // Nothing was tapped in this run, so the choice can only have come from the stored
        // settings.
        EXPECT_TRUE(c.applied(renderer())) << "after a new start";
        EXPECT_EQ(chosen(quality->*c.row), c.choice) << "after a new start";
    }
}

TEST_F(QualityTest, APresetOverwritesACustomShadowChoiceWithItsOwn) {
    start(1920, 1080);
    // Stores a shadow choice of the player's own first, so there is something for the preset to
    // replace.
    tap(quality->btns_shadow[0]);
    ASSERT_EQ(Settings::getInt("shadow", -1), 0);
    tap(quality->btns_quality[3]);
    const engine::QualityLevel preset = content::qualityLevels()[3];
    EXPECT_EQ(renderer().shadows(), preset.shadows);
    EXPECT_EQ(Settings::getInt("shadow", -1), static_cast<int>(preset.shadows));
    EXPECT_EQ(chosen(quality->btns_shadow), static_cast<int>(preset.shadows));
    EXPECT_EQ(renderer().antiAliasing(), preset.antiAliasing);
    // The expected choice of 1 below holds only while this preset uses 2 samples. If the preset
    // table changes, the test stops here and shows why.
    ASSERT_EQ(preset.antiAliasing, 2);
    EXPECT_EQ(Settings::getInt("antialiasing", -1), 1) << "the choice of 2 samples, not the samples";
    EXPECT_EQ(chosen(quality->btns_antialiasing), Settings::getInt("antialiasing", -1));
    EXPECT_EQ(Settings::getInt("anisotropic", -1), static_cast<int>(preset.anisotropicFiltering));

    start(1920, 1080);
    EXPECT_EQ(renderer().shadows(), preset.shadows);
    EXPECT_EQ(chosen(quality->btns_quality), 3);
}

TEST_F(QualityTest, OnlyAStoredAntiAliasingIsAppliedOverTheDefaultPreset) {
    // Stored before the first start, as if left by an earlier run; start() reads it back from
    // disk.
    Settings::setInt("antialiasing", 3);
    start(1920, 1080);
    const engine::QualityLevel preset = content::qualityLevels()[2];
    // Stored choice 3 means 8 samples and wins over the preset, while the rows without a stored
    // value follow preset 2.
    EXPECT_EQ(renderer().antiAliasing(), 8);
    EXPECT_EQ(chosen(quality->btns_antialiasing), 3);
    EXPECT_EQ(renderer().anisotropicFiltering(), preset.anisotropicFiltering);
    EXPECT_EQ(chosen(quality->btns_anisotropic), static_cast<int>(preset.anisotropicFiltering));
    EXPECT_EQ(renderer().shadows(), preset.shadows);
    // Showing the preset's values must not store them, or they would later count as choices of the
    // player's own.
    EXPECT_FALSE(Settings::hasKey("anisotropic"));
    EXPECT_FALSE(Settings::hasKey("shadow"));
}

TEST_F(QualityTest, AStoredChoiceNoButtonOffersIsLoggedAndTheDefaultUsed) {
    // Values no button stands for: 7 where there are four sizes, -1 below the first choice, 40
    // past the presets, and 45 between the 30 and 60 frame buttons.
    Settings::setInt("resolution", 7);
    Settings::setInt("antialiasing", -1);
    Settings::setInt("quality", 40);
    Settings::setInt("frameRate", 45);
    // Capturing begins before start(), because the settings are read and complained about while
    // the panel starts.
    engine::LogCapture log;
    start(2400, 1080);
    // Each row falls back by itself: two thirds of the screen, preset 2 with its own
    // anti-aliasing, and 60 frames.
    EXPECT_EQ(renderer().resolution(), glm::ivec2(1600, 720));
    EXPECT_EQ(renderer().qualityLevel(), 2);
    EXPECT_EQ(renderer().antiAliasing(), content::qualityLevels()[2].antiAliasing);
    EXPECT_EQ(game::Quality::frameRateCap(), 60);
    EXPECT_TRUE(log.contains("\"resolution\" holds 7"));
    EXPECT_TRUE(log.contains("\"antialiasing\" holds -1"));
}

}  // namespace
