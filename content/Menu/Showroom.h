#pragma once
// The menu scene's world: a carrier's yard in late-morning sun, with a warehouse behind
// the stand, a fence, trees and open country round it; the truck stand and the driver's
// place beside the cab; the orbit camera looking at the truck, the camera that drifts
// along a path round the yard behind the settings, and the workshop's cab camera.
#include <memory>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Material;
class World;
}  // namespace engine

namespace game {
class CameraAlt;
class MenuMoviment;
}  // namespace game

namespace content {

struct Showroom {
    engine::GameObject* stand = nullptr;       // the truck stands here, facing +z
    engine::GameObject* motorista = nullptr;   // the driver's place
    game::CameraAlt* camExt = nullptr;         // the orbit camera, on from the start
    game::MenuMoviment* passeio = nullptr;     // the drifting camera, on its own object, off
    engine::GameObject* camInterna = nullptr;  // the cab camera with CamInternaOficina, off
    std::vector<std::shared_ptr<engine::Material>> materiais;  // the yard's, in plain colours at first

    // Puts the surface pictures on the yard as soon as they are painted, checking every
    // 0.05 s through `dono`'s delayed calls: the menu never waits for them.
    void vestirQuandoPronto(engine::Component& dono) const;
};

Showroom buildShowroom(engine::World& world);

}  // namespace content
