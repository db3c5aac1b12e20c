#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// The script state `quality`: for each row of the graphics panel (`quality`, `resolution`,
// `shadow`, `antialiasing`, `anisotropic`, `frameRate`) the button that wears the chosen
// tint, -1 for none; null where the scene has no graphics panel.
void addQualityState(engine::ScriptRunner& runner);

}  // namespace app
