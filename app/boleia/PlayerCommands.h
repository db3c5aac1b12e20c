#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// State keys of the driver character: `driver` (on foot or not, `pos`, `grounded`, the
// animation `state`, `speed`, `footsteps` and `landings` heard, the hands' `reach` of
// the door) and `accessories` (per slot of the shown or walking character: `worn`,
// `variant`, `owned`, and the shop's shown item and price).
void addPlayerCommands(engine::ScriptRunner& runner);

}  // namespace app
