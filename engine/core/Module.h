#pragma once

namespace engine {

class World;

// Where an engine service's work falls in a frame. World::frame() calls each stage by
// name, in the frame's order; a module type says its stage in `static constexpr
// FrameStage kStage`, and each stage holds one module at most. A module that names no
// stage is a service the world keeps (a seeded random source), outside the frame.
enum class FrameStage { Input, Interface, Downloads, Adverts, Physics, Audio, Rendering, Count };

// An engine service that takes part in the frame: physics, rendering, input, audio.
class Module {
public:
    explicit Module(World& world) : world_(world) {}
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    virtual void beginFrame() {}             // read input
    virtual void fixedStep(float /*dt*/) {}  // after the fixed updates of one step
    virtual void endFrame() {}               // draw, play

protected:
    World& world_;
};

}  // namespace engine
