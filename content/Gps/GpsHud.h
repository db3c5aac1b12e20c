#pragma once
// The GPS of the driving scene: the route finder on the whole map's road network (the
// `GPS` object, at the origin, so the map frame is the world frame), the map's drawing,
// the minimap in the top-left corner of the driving panel and the full map on its own
// canvas.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class GPS;
}

namespace content {

struct GpsObjects {
    game::GPS* gps = nullptr;
    // The route destinations: depot id k's map icon at k - 1, for GPS::LigarGPS.
    std::vector<engine::GameObject*> iconesTransportadoras;
    engine::GameObject* minimapa = nullptr;    // a tap opens the full map
    engine::GameObject* fecharMapa = nullptr;  // the full map's close button
};

// The minimap goes on `drivingPanel`, the HUD's panel shown while driving.
GpsObjects buildGps(engine::World& world, engine::GameObject& drivingPanel);

}  // namespace content
