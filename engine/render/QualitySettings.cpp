/*
 * Copies a preset's values into the live settings, which can then be changed one by one without
 * altering the preset or the level index.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/platform/Image.h"

namespace engine {

void QualitySettings::setQualityLevel(int index) {
    // With no presets only the index is kept; setLevels does not apply it, so this must be called
    // again afterwards.
    if (levels_.empty()) {
        level_ = std::max(index, 0);
        return;
    }
    level_ = std::clamp(index, 0, static_cast<int>(levels_.size()) - 1);
    const QualityLevel& q = levels_[static_cast<std::size_t>(level_)];
    shadows_ = q.shadows;
    setAntiAliasing(q.antiAliasing);
    anisotropic_ = q.anisotropicFiltering;
}

void QualitySettings::setAntiAliasing(int samples) {
    antiAliasing_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

void QualitySettings::setResolution(int width, int height) {
    resolution_ = glm::ivec2(std::clamp(width, 1, Image::kMaxDimension),
                             std::clamp(height, 1, Image::kMaxDimension));
}

}  // namespace engine
