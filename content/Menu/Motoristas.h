#pragma once
// The drivers the menu shows, by "CurrentPlayer": for now one, in a simple look built
// from boxes and balls, standing.
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace content {

const std::vector<const engine::ObjectTemplate*>& motoristas();

}  // namespace content
