#pragma once
// The driver's model with what animates it on foot: the animator's IK targets for hands
// and feet, the feet kept on the ground, the hands put on the cab door.
#include "content/Player/DriverModel.h"

namespace content {

// The characters, by the "CurrentPlayer" index.
const std::vector<DriverLook>& driverLooks();
// The look of character `index`; the first for an index out of range.
const DriverLook& driverLook(int index);

// The "CurrentPlayer" of the saved game store, read without writing or logging: 0 when
// there is no store yet.
int savedCharacter();

// Character `id` seated at the wheel under `seat`, dressed: the driver in the cab.
engine::GameObject& buildSeatedDriver(engine::World& world, engine::Transform& seat, int id);

// Character `id`'s model under `body`, the object with the character controller,
// dressed from its accessory record.
engine::GameObject& buildWalkingDriver(engine::World& world, engine::Transform& body, int id);

}  // namespace content
