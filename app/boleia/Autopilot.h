#pragma once
// The scripts' driver: a test tool, not a game feature. Before each frame it looks at the
// truck and presses the keys a player would (W, Space, the arrows, the gear and engine
// keys), so every rule of the HUD and the truck still applies. It plans the job's route
// once over the GPS's road points with the GPS's own route finder (the GPS plans again
// whenever a junction puts another lane nearest, which would pull the truck across),
// keeps to it at a cruising speed, slows for bends and stops in the destination's yard;
// with no job it drives to the depot nearest by road the same way; with a tractor's
// trailer waiting it turns round to stand ahead of the trailer and reverses onto it.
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
    // The line to drive, in the world, to the job's depot and into its yard; with no job,
    // to the depot nearest by road. Empty: nowhere to go.
    std::vector<engine::Vec3> line();
    void plan();

    engine::World& world_;
    engine::Input& input_;
    double until_;
    std::string why_;
    Stage stage_ = Stage::Route;
    int startDestino_ = -1;
    std::vector<engine::Vec3> lineUp_;  // the way round to stand ahead of the trailer
    std::vector<engine::Vec3> line_;  // what is left of the planned line
    int plannedFor_ = -1;             // the truck's Destino when it was planned
    int yardOf_ = 0;                  // the depot it ends at
    bool yardAdded_ = false;          // the depot's yard is on the line
    double engineTriedAt_ = -10.0;
    double stuckSince_ = -1.0;   // when the truck stopped with the throttle held
    double backUntil_ = -1.0;    // backing away from what stopped it, until then
    Key throttle_{"W"}, brake_{"Space"}, left_{"Left"}, right_{"Right"}, forward_{"1"}, reverse_{"3"}, engine_{"E"};
};

}  // namespace app
