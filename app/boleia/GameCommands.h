#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// The script commands and state keys that need the game: `scene NAME`; `money`, `truck`
// (pos, yaw, speed, gear, fuel, engine and the job fields), `label` (the HUD's speed
// label), `timeScale` and `panels` (the HUD panels shown).
void addGameCommands(engine::ScriptRunner& runner);

}  // namespace app
