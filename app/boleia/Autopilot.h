#pragma once
// The scripts' driver: a test tool, not a game feature. Before each frame it looks at the
// truck and presses the keys a player would (W, Space, the arrows, the gear and engine
// keys), so every rule of the HUD and the truck still applies. With a route on the GPS it
// follows the line at a cruising speed, slows for bends and stops at the destination;
// with no job it drives to the nearest depot the same way; with a tractor's trailer
// waiting it lines up ahead of the trailer and reverses onto it.
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace app {

class Autopilot {
public:
    enum class Result { Driving, Arrived, Coupled, TimeUp, Failed };

    Autopilot(engine::World& world, double seconds);
    // One look and one set of keys, before a frame.
    Result step();
    // Lets go of every key it holds.
    void release();
    const std::string& why() const { return why_; }

private:
    enum class Stage { Route, LineUp, Reverse };
    struct Key {
        const char* name;
        bool down = false;
    };

    void set(Key& key, bool down);
    void tap(Key& key);
    void steerTowards(float wanted);
    void holdSpeed(float speed, float kmh);
    Result followRoute();
    Result couple();
    // The line to drive, in the world: the GPS route and the destination depot's yard;
    // with no job, a route of its own to the nearest depot. Empty: nowhere to go.
    std::vector<engine::Vec3> line();

    engine::World& world_;
    engine::Input& input_;
    double until_;
    std::string why_;
    Stage stage_ = Stage::Route;
    int startDestino_ = -1;
    std::vector<engine::Vec3> toNearestDepot_;  // the line to a depot, found once
    float steerDebt_ = 0.f;  // sigma-delta of the wanted steering against the arrow keys
    double engineTriedAt_ = -10.0;
    double stuckSince_ = -1.0;   // when the truck stopped with the throttle held
    double backUntil_ = -1.0;    // backing away from what stopped it, until then
    Key throttle_{"W"}, brake_{"Space"}, left_{"Left"}, right_{"Right"}, forward_{"1"}, reverse_{"3"}, engine_{"E"};
};

}  // namespace app
