#pragma once
// The accessories every driver model carries, hidden until its record wears them: hats
// and caps (one group: a hat takes a cap off), glasses, shirts in colours, a moustache
// or a beard, a watch and a chain, each slot with its prices; and the loader that shows
// what character `id`'s record wears.
#include "content/Player/DriverModel.h"

namespace content {

void dressDriver(engine::World& world, engine::GameObject& model, const DriverLook& look, int id);

}  // namespace content
