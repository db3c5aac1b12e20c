#pragma once

namespace engine {

class World;

// An engine service that takes part in the frame: physics, rendering, input, audio.
// Modules run in ascending `order`, then in the order they were created.
class Module {
public:
    explicit Module(World& world) : world_(world) {}
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    virtual int order() const { return 0; }
    virtual void beginFrame() {}             // read input
    virtual void fixedStep(float /*dt*/) {}  // after the fixed updates of one step
    virtual void endFrame() {}               // draw, play

protected:
    World& world_;
};

}  // namespace engine
