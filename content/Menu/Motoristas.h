#pragma once
// The drivers the menu shows, by "CurrentPlayer": the characters standing on the stand,
// dressed from their accessory records.
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace content {

const std::vector<const engine::ObjectTemplate*>& motoristas();
// Their names, in the same order.
std::vector<std::string> nomesMotoristas();

}  // namespace content
