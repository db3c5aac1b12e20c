#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
// Enable uses each texture's own anisoLevel; ForceEnable uses the most for all.
enum class AnisotropicFiltering { Disable = 0, Enable = 1, ForceEnable = 2 };

struct QualityLevel {
    std::string name;
    ShadowQuality shadows = ShadowQuality::All;
    int antiAliasing = 0;  // samples: 0, 2, 4 or 8
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
};

// How well the renderer draws; each change shows from the next frame.
class QualitySettings {
public:
    // The presets, in order (authored by the game).
    const std::vector<QualityLevel>& levels() const { return levels_; }
    void setLevels(std::vector<QualityLevel> levels) { levels_ = std::move(levels); }
    int qualityLevel() const { return level_; }
    // Takes on the shadows, anti-aliasing and anisotropic filtering of preset `index`,
    // brought into the list's range.
    void setQualityLevel(int index);

    ShadowQuality shadows() const { return shadows_; }
    void setShadows(ShadowQuality shadows) { shadows_ = shadows; }
    int antiAliasing() const { return antiAliasing_; }
    // 0, 2, 4 or 8; anything else goes down to the nearest of those.
    void setAntiAliasing(int samples);
    AnisotropicFiltering anisotropicFiltering() const { return anisotropic_; }
    void setAnisotropicFiltering(AnisotropicFiltering mode) { anisotropic_ = mode; }

    // The size the scene is drawn at before it is scaled to the window; none: the
    // window's own size. The interface is always drawn at the window's size.
    const std::optional<glm::ivec2>& resolution() const { return resolution_; }
    void setResolution(int width, int height);
    void useWindowResolution() { resolution_.reset(); }

private:
    std::vector<QualityLevel> levels_;
    int level_ = 0;
    ShadowQuality shadows_ = ShadowQuality::All;
    int antiAliasing_ = 0;
    AnisotropicFiltering anisotropic_ = AnisotropicFiltering::Enable;
    std::optional<glm::ivec2> resolution_;
};

}  // namespace engine
