// boleia: the game. Opens a window, or with --headless runs without one at a fixed
// 1/60 s frame; --script plays player actions and is what the end-to-end tests use.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/boleia/FramePacer.h"
#include "app/boleia/FreightCommands.h"
#include "app/boleia/GameCommands.h"
#include "app/boleia/PlayerCommands.h"
#include "app/boleia/Options.h"
#include "app/boleia/MenuState.h"
#include "app/boleia/QualityState.h"
#include "app/boleia/WorkshopState.h"
#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Window.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/ScriptActions.h"
#include "engine/ui/UiSystem.h"
#include "game/Menu/Quality.h"

namespace {

// Also the step of the very first menu frame when there is a window, as no time has been measured
// by then.
constexpr float kHeadlessFrame = 1.f / 60.f;

// Returns the exit code: 0 for a normal end, 1 when the content, the window or the running script
// fails, 2 when the script cannot be loaded. The order of the locals matters, as they are
// destroyed in reverse.
int run(const app::Options& options) {
    // Headless means no sound device either (OpenAL Soft's own switch), unless asked.
    if (options.headless) setenv("ALSOFT_DRIVERS", "none", 0);
    engine::DataFolder::set(options.dataDir ? *options.dataDir : engine::DataFolder::platformDefault());
    std::string contentError;
    const auto gameContent = content::GameContent::load(contentError);
    if (!gameContent) {
        std::cerr << "boleia: " << contentError << "\n";
        return 1;
    }
    engine::World world(options.seed);
    content::registerScenes(world, *gameContent);
    std::unique_ptr<engine::Window> window;  // closes before the world goes
    std::unique_ptr<engine::SdlInput> fingersAndKeys;  // and its input before it
    if (!options.headless) {
        std::string error;
        window = engine::Window::open(world, {options.windowWidth, options.windowHeight, "Boleia"}, &error);
        if (!window) {
            std::cerr << "boleia: cannot open a window: " << error << "\n"
                      << "boleia: --headless runs the game without one\n";
            return 1;
        }
        fingersAndKeys = std::make_unique<engine::SdlInput>(world.module<engine::Input>(),
                                                            engine::Vec2(window->size()));
        window->addEventListener([&](const SDL_Event& event) { fingersAndKeys->handleEvent(event); });
    }
    world.module<engine::UiSystem>();
    world.scenes().loadScene("Menu");
    world.frame(kHeadlessFrame);  // the menu is there before the first command

    // Declared after the world so that it goes first, since its states refer to the world. It
    // stays null without a script.
    std::unique_ptr<engine::ScriptRunner> runner;
    if (options.script) {
        runner = std::make_unique<engine::ScriptRunner>(world, std::cout);
        engine::addWidgetCommands(*runner, world);
        app::addGameCommands(*runner);
        app::addFreightCommands(*runner);
        app::addMenuState(*runner);
        app::addQualityState(*runner);
        app::addWorkshopState(*runner);
        app::addPlayerCommands(*runner);
        std::string error;
        if (!runner->loadFile(*options.script, error)) {
            std::cerr << "boleia: " << error << "\n";
            return 2;
        }
    }

    using Clock = app::FrameClock;
    // Taken just before the loop, so the time spent loading does not land in the first measured
    // frame.
    Clock::time_point last = Clock::now();
    for (;;) {
        if (runner) {
            // Asked before the quit and limit tests, so a script that fails just as the game wants
            // to quit still gives 1 and not 0.
            const auto status = runner->beforeFrame();
            if (status == engine::ScriptRunner::Status::Failed) {
                std::cerr << "boleia: " << runner->failure() << "\n";
                return 1;
            }
            if (status == engine::ScriptRunner::Status::Finished) return 0;
        }
        if (world.quitRequested()) return 0;
        // Tested before a frame is run, so a limit of 0 ends here with only the menu frame done.
        if (options.frames && world.time().frameCount() >= *options.frames) return 0;
        // Adding up many small steps can leave the clock a hair below the limit; without the
        // margin that would cost one extra frame.
        if (options.seconds && world.time().unscaledTime() >= *options.seconds - 1e-9) return 0;
        // Headless frames neither sleep nor read the wall clock: they run as fast as the machine
        // can, each worth the same game time.
        if (!window) {
            world.frame(kHeadlessFrame);
            continue;
        }
        if (!window->pollEvents()) return 0;
        const Clock::time_point now = Clock::now();
        // Measured from the start of one frame to the start of the next, so the sleep below is
        // included. Starts at 84 ms and 100 ms give 0.016 s.
        world.frame(std::chrono::duration<float>(now - last).count());
        last = now;
        // The cap is read again for each frame, so a change of the frame rate setting works
        // without a restart.
        std::this_thread::sleep_until(app::nextFrameStart(now, Clock::now(), game::Quality::frameRateCap()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "boleia: " << error << "\n" << app::kUsage;
        return 2;
    }
    // Handled before run, so asking for help loads no content and opens no window. It goes to
    // standard output with code 0, while a bad argument puts the usage on standard error with code
    // 2.
    if (options->help) {
        std::cout << app::kUsage;
        return 0;
    }
    return run(*options);
}
