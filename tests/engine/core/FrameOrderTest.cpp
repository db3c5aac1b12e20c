/*
 * Checks the order in which one world frame calls its modules and components, and how frame time
 * becomes fixed steps. Recorder modules and a Probe component append to one process-wide journal,
 * which the tests compare with an expected list or count. Because that journal outlives a single
 * test, it has to be cleared just before the frame being measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

namespace {

using engine::FrameStage;
using Journal = std::vector<std::string>;

// A function-local static, so the static note() of any Recorder can reach it without holding a
// reference.
Journal& journal() {
    static Journal lines;
    return lines;
}

// A stand-in for the engine module of one stage, noting each call it gets.
template <FrameStage Stage>
class Recorder : public engine::Module {
public:
    static constexpr FrameStage kStage = Stage;
    explicit Recorder(engine::World& world) : Module(world) {}

    // Notes the call before running the hook, so whatever the hook creates is journaled after this
    // line.
    void beginFrame() override {
        note("begin");
        if (onBegin) onBegin(world_);
    }
    void fixedStep(float) override { note("step"); }
    void endFrame() override { note("end"); }

    std::function<void(engine::World&)> onBegin;

private:
    static void note(const char* what) {
        // Indexed by the numeric value of the stage, so the names must stay in the order of the
        // FrameStage enumerators.
        static const char* names[] = {"Input", "Interface", "Downloads", "Adverts", "Physics", "Audio", "Rendering"};
        journal().push_back(std::string(names[static_cast<int>(Stage)]) + "." + what);
    }
};

using Input = Recorder<FrameStage::Input>;
using Interface = Recorder<FrameStage::Interface>;
using Downloads = Recorder<FrameStage::Downloads>;
using Physics = Recorder<FrameStage::Physics>;
using Audio = Recorder<FrameStage::Audio>;
using Rendering = Recorder<FrameStage::Rendering>;

// Recorder overrides all three callbacks, yet a stage appears here only with the ones the world
// gives it: Physics has a step but no begin, Interface has both begin and end. A call to a further
// callback would add a line and fail the comparison.
const Journal kOneStepFrame = {"Input.begin", "Interface.begin", "Downloads.begin", "p:fixed",
                               "Physics.step", "p:update", "p:late", "Interface.end",
                               "Audio.end", "Rendering.end"};

struct CreationOrder {
    const char* name;
    std::function<void(engine::World&)> create;
    // Lets GoogleTest print the case by name in its messages instead of dumping bytes.
    friend void PrintTo(const CreationOrder& c, std::ostream* out) { *out << c.name; }
};

class Frame : public ::testing::TestWithParam<CreationOrder> {};

TEST_P(Frame, RunsTheStagesInItsOwnOrderWhateverOrderTheModulesCameIn) {
    engine::World world;
    world.createObject("p").addComponent<boleia::testing::Probe>(journal(), "p");
    GetParam().create(world);
    // Without this frame the probe's start line would land in the measured journal. A frame of
    // exactly one fixed step also leaves no remainder to carry over.
    world.frame(engine::Time::kFixedStep);  // wakes and starts the probe
    journal().clear();
    world.frame(engine::Time::kFixedStep);
    EXPECT_EQ(journal(), kOneStepFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, Frame,
    ::testing::Values(
        CreationOrder{"InFrameOrder",
                      [](engine::World& w) {
                          // The comma operator evaluates left to right, so the modules are
                          // requested in the order written.
                          w.module<Input>(), w.module<Interface>(), w.module<Downloads>();
                          w.module<Physics>(), w.module<Audio>(), w.module<Rendering>();
                      }},
        CreationOrder{"Reversed",
                      [](engine::World& w) {
                          w.module<Rendering>(), w.module<Audio>(), w.module<Physics>();
                          w.module<Downloads>(), w.module<Interface>(), w.module<Input>();
                      }},
        CreationOrder{"Shuffled",
                      [](engine::World& w) {
                          w.module<Audio>(), w.module<Input>(), w.module<Rendering>();
                          w.module<Interface>(), w.module<Physics>(), w.module<Downloads>();
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Frame, AModuleMadeDuringTheFrameTakesItsPlaceInThatFrame) {
    engine::World world;
    world.createObject("p").addComponent<boleia::testing::Probe>(journal(), "p");
    world.frame(engine::Time::kFixedStep);
    // Input is the only module when the frame begins. Its hook asks for the other five in mixed
    // order while the frame is running, and the journal must still match that of a world which had
    // them from the start.
    world.module<Input>().onBegin = [](engine::World& w) {
        w.module<Rendering>(), w.module<Physics>(), w.module<Audio>(), w.module<Interface>(),
            w.module<Downloads>();
    };
    journal().clear();
    world.frame(engine::Time::kFixedStep);
    EXPECT_EQ(journal(), kOneStepFrame);
}

struct ClockCase {
    float frameTime;
    int fixedSteps;           // due in this frame
    float fixedStepFraction;  // of a step, past the last one
};

// Time left over carries into the next row: 50 ms gives two steps and 10 ms over (0.5 of a step);
// 10 ms more completes one step with nothing over; 5 ms gives none and 0.25; a zero-length frame
// changes nothing.
TEST(Frame, TheClockHandsEachFrameItsStepsItsTimeAndTheFraction) {
    // 20 ms steps; each row follows the one before it.
    const ClockCase rows[] = {{0.05f, 2, 0.5f}, {0.01f, 1, 0.f}, {0.005f, 0, 0.25f}, {0.f, 0, 0.25f}};
    engine::World world;
    // Asking for the module creates it; without it no "Physics.step" lines would be written.
    Physics& physics = world.module<Physics>();
    (void)physics;
    std::uint64_t steps = 0;
    for (const ClockCase& row : rows) {
        journal().clear();
        world.frame(row.frameTime);
        // The step count is a running total, so the previous row's total is subtracted.
        EXPECT_EQ(world.time().fixedStepCount() - steps, static_cast<std::uint64_t>(row.fixedSteps));
        EXPECT_EQ(std::count(journal().begin(), journal().end(), "Physics.step"), row.fixedSteps);
        // Once the frame is over deltaTime is the frame's own length again, even if fixed steps
        // ran within it.
        EXPECT_FLOAT_EQ(world.time().deltaTime(), row.frameTime);
        EXPECT_NEAR(world.time().fixedStepFraction(), row.fixedStepFraction, 1e-4f);
        steps = world.time().fixedStepCount();
    }
}

}  // namespace
