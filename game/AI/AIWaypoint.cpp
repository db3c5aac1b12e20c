/*
 * Steers traffic from waypoint to waypoint by rewriting a car's `LookAt` as it enters the trigger,
 * or takes the car out of the world where the road ends.
 */
#include "game/AI/AIWaypoint.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/AI/AIVehicle.h"
#include "game/AI/SorteTrafego.h"

namespace game {

void AIWaypoint::onTriggerEnter(engine::Collider& col) {
    engine::Rigidbody* body = col.attachedRigidbody();
    // The collider may sit on a child, so the tag and `AIVehicle` are looked up on the body's
    // object.
    engine::GameObject& car = body ? body->gameObject() : col.gameObject();
    if (!car.compareTag("AI")) return;
    if (destroyVehicles) {
        world().destroy(car);
        return;
    }
    AIVehicle* vehicle = car.getComponent<AIVehicle>();
    // A car only crossing this volume on its way elsewhere keeps its target, and an empty
    // successor list never reaches the draw below.
    if (!vehicle || vehicle->LookAt.get() != &gameObject() || nextWaypoint.empty()) return;
    vehicle->LookAt = nextWaypoint[static_cast<std::size_t>(sorteTrafego(world()).range(0, static_cast<int>(nextWaypoint.size())))];
}

}  // namespace game
