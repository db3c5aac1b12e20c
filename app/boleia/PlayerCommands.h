#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// State keys of the driver character: `driver` (on foot or not, `pos`, `grounded`, the
// animation `state`, `speed`, `footsteps` and `landings` heard, the hands' `reach` of
// the door, and `model` and `seated`: the character on foot and the one in the cab, each
// with its `character` number and the names of the accessories it is `wearing`) and
// `accessories` (per slot of the shown or walking character: `worn`,
// `variant`, `owned`, and the shop's shown item and price).
void addPlayerCommands(engine::ScriptRunner& runner);

}  // namespace app
