#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// The script state of the freight loop and its test driver: `job` (the truck's job, the
// board open or not and the rows it shows), `trailer` (the trailer in the scene),
// and `autodrive SECONDS` (see Autopilot.h), which ends at
// arrival, on coupling a waiting trailer, or after SECONDS.
void addFreightCommands(engine::ScriptRunner& runner);

}  // namespace app
