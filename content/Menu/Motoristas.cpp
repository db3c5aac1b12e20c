/*
 * Provides one object template per driver, each building its character through `motorista<I>`, and
 * the list of their names. A driver's position in the list is also its id for `driverLook`, so the
 * two must agree when one is added.
 */
#include "content/Menu/Motoristas.h"

#include <string>

#include "content/Player/DriverAccessories.h"
#include "content/Player/DriverOnFoot.h"
#include "engine/core/World.h"

namespace content {
namespace {

// Character I standing on the stand, dressed from its record.
template <int I>
engine::GameObject& motorista(engine::World& world) {
    engine::GameObject& root = world.createObject("Motorista" + std::to_string(I));
    const DriverLook& look = driverLook(I);
    dressDriver(world, buildDriverModel(world, root.transform(), look), look, I);
    return root;
}

}  // namespace

const std::vector<const engine::ObjectTemplate*>& motoristas() {
    // Static because `list` holds pointers to these templates and callers keep using it after the
    // return.
    static const engine::ObjectTemplate ze{"Motorista0", motorista<0>};
    static const engine::ObjectTemplate tiao{"Motorista1", motorista<1>};
    static const engine::ObjectTemplate rita{"Motorista2", motorista<2>};
    static const std::vector<const engine::ObjectTemplate*> list{&ze, &tiao, &rita};
    return list;
}

std::vector<std::string> nomesMotoristas() {
    std::vector<std::string> names;
    // Takes its length from `motoristas()`, so the names cannot fall out of step with the
    // templates.
    for (std::size_t i = 0; i < motoristas().size(); ++i) names.push_back(driverLook(static_cast<int>(i)).nome);
    return names;
}

}  // namespace content
