#pragma once
// The graphics panel of the menu scene: six rows of buttons worked by `game::Quality`,
// and the quality presets it offers.
#include <vector>

#include "engine/render/QualitySettings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Lowest first; the third is what a fresh installation gets.
std::vector<engine::QualityLevel> qualityLevels();

// Builds the panel "Graficos" under `canvas`, hidden (its "Voltar" hides it again), and
// beside it the object holding `game::Quality`, which applies the stored settings as
// soon as the scene is built, whether the panel is ever opened or not. Gives the
// renderer the presets if it has none yet. Returns the panel.
engine::GameObject& buildQualityPanel(engine::Transform& canvas);

}  // namespace content
