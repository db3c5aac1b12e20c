#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class CanvasConfig;
}

namespace content {

// The driving scene's interface: the driving panel with the three steering schemes and
// the pedal, the pause and out-of-fuel panels, the on-foot controls and the money
// display. Widget objects are named after the fields that hold them. `player` is the
// driver on foot.
game::CanvasConfig& buildDrivingHud(engine::World& world, engine::GameObject& player);

// The driver on foot, character `currentPlayer`, inactive until the player leaves the cab.
engine::GameObject& buildDriverOnFoot(engine::World& world, int currentPlayer);

}  // namespace content
