/*
 * Checks how preset levels, direct setters and the resolution override combine, on the settings
 * object alone, with no window or renderer.
 */
#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"

namespace {

using engine::AnisotropicFiltering;
using engine::QualitySettings;
using engine::ShadowQuality;

TEST(QualitySettings, APresetBringsItsShadowsSamplesAndFiltering) {
    QualitySettings q;
    q.setLevels({{"Baixa", ShadowQuality::Disable, 0, AnisotropicFiltering::Disable},
                 {"Media", ShadowQuality::HardOnly, 2, AnisotropicFiltering::Enable},
                 {"Alta", ShadowQuality::All, 8, AnisotropicFiltering::ForceEnable}});
    q.setQualityLevel(1);
    EXPECT_EQ(q.qualityLevel(), 1);
    EXPECT_EQ(q.shadows(), ShadowQuality::HardOnly);
    EXPECT_EQ(q.antiAliasing(), 2);
    EXPECT_EQ(q.anisotropicFiltering(), AnisotropicFiltering::Enable);
    // A choice made afterwards stands until the next preset.
    q.setShadows(ShadowQuality::Disable);
    EXPECT_EQ(q.shadows(), ShadowQuality::Disable);
    // Levels outside the list are clamped to it: 9 becomes 2, the last of three presets, and -3
    // below becomes 0. Applying the preset also replaces the shadows set by hand above.
    q.setQualityLevel(9);
    EXPECT_EQ(q.qualityLevel(), 2);
    EXPECT_EQ(q.shadows(), ShadowQuality::All);
    EXPECT_EQ(q.antiAliasing(), 8);
    q.setQualityLevel(-3);
    EXPECT_EQ(q.qualityLevel(), 0);
    EXPECT_EQ(q.antiAliasing(), 0);
}

TEST(QualitySettings, WithoutPresetsALevelChangesNothingElse) {
    QualitySettings q;
    q.setAntiAliasing(4);
    // With no presets there is no last entry to clamp to, so the level stays 2 and the 4 samples
    // set before it survive.
    q.setQualityLevel(2);
    EXPECT_EQ(q.qualityLevel(), 2);
    EXPECT_EQ(q.antiAliasing(), 4);
}

TEST(QualitySettings, SampleCountsFallToTheNearestSupportedBelow) {
    // Pairs of asked and expected counts: 3 falls to 2 and 7 to 4, 16 is held at 8, and 1 or a
    // negative count gives 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {16, 8}, {-2, 0}};
    for (auto [asked, got] : cases) {
        QualitySettings q;
        q.setAntiAliasing(asked);
        EXPECT_EQ(q.antiAliasing(), got) << asked;
    }
}

TEST(QualitySettings, ResolutionIsAtLeastOnePixelAndCanReturnToTheWindows) {
    QualitySettings q;
    EXPECT_FALSE(q.resolution());
    q.setResolution(1600, 720);
    EXPECT_EQ(*q.resolution(), glm::ivec2(1600, 720));
    // Zero and negative sizes are raised to 1, and the override still counts as set until
    // useWindowResolution empties it.
    q.setResolution(0, -5);
    EXPECT_EQ(*q.resolution(), glm::ivec2(1, 1));
    q.useWindowResolution();
    EXPECT_FALSE(q.resolution());
}

}  // namespace
