#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// The script commands and state keys that need the game: `scene NAME`.
void addGameCommands(engine::ScriptRunner& runner);

}  // namespace app
