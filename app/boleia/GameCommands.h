#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// The script commands and state keys that need the game: `scene NAME`; `money`, `truck`
// (pos, yaw, speed, gear, fuel, engine and the job fields), `label` (the HUD's speed
// label), `timeScale`, `panels` (the HUD panels shown) and `route` (the GPS guidance);
// `route ID` starts guidance to depot ID two seconds later, as the example scene does.
void addGameCommands(engine::ScriptRunner& runner);

}  // namespace app
