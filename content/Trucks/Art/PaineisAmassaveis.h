#pragma once
// The panels of a truck or trailer that a knock can bend: the cab shell, the bumper,
// the body behind the cab, a trailer's box, container or tank. Each gets a mesh of its
// own size in metres, split into cells of about 0.2 m so a dent has vertices to move,
// and the root's MeshesDeformation lists them.
// No panel takes a mesh collider: the body's boxes are what it collides and tips with (a
// bumper hull in the body's compound made the trucks stiffer to roll).
namespace engine {
class GameObject;
}

namespace game {
class MeshesDeformation;
}

namespace content {

game::MeshesDeformation& amassavel(engine::GameObject& root);

}  // namespace content
