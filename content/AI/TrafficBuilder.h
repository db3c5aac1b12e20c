#pragma once
// A region's traffic from the road network: the controller with the car templates on
// the region's traffic root, a waypoint chain per lane linked at the nodes, the spawn
// points, zone volumes over squares of the region, and the junctions' lights with their
// barriers and fine volumes (under the region itself: lights work with traffic off too).
namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

class RoadNetwork;

void buildTraffic(engine::World& world, engine::Transform& region, engine::GameObject& traffic, const RoadNetwork& map,
                  int regionIndex);

}  // namespace content
