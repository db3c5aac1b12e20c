#pragma once
// A record as text, one member a line in the order of its table, in the same form the
// .NET peer prints what it reads (floats as their bits), so a value lost either way
// shows up as a changed line.
#include <string>

#include "tests/peer/Scenarios.h"

namespace boleia::testing {

std::string describe(const SaveRecord& record);

}  // namespace boleia::testing
