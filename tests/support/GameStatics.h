#pragma once
// The game's process-wide state, as a fresh game process starts it: no driving scene
// manager, no money display, the driver in the cab. The game tests' main puts it back
// before and after every test, so a test neither sees nor leaves what another set.

namespace boleia::testing {

void resetGameStatics();

}  // namespace boleia::testing
