#pragma once
// The driver's model with what animates it on foot: the animator's IK targets for hands
// and feet, the feet kept on the ground, the hands put on the cab door.
#include "content/Player/DriverModel.h"

namespace content {

// The characters, by the "CurrentPlayer" index.
const std::vector<DriverLook>& driverLooks();
// The look of character `index`; the first for an index out of range.
const DriverLook& driverLook(int index);

// The model of `look` under `body`, the object with the character controller.
engine::GameObject& buildWalkingDriver(engine::World& world, engine::Transform& body, const DriverLook& look);

}  // namespace content
