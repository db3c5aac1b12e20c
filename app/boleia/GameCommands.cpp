#include "app/boleia/GameCommands.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/script/ScriptRunner.h"
#include "game/Manager/Loader.h"

namespace app {
namespace {

using Outcome = engine::ScriptRunner::Outcome;

// How long a scene may take to arrive through the loading scene.
constexpr double kSceneArrivalSeconds = 30.0;

}  // namespace

void addGameCommands(engine::ScriptRunner& runner) {
    engine::World& world = runner.world();
    runner.addCommand("scene", [&world](const engine::ScriptRunner::Args& args) {
        if (args.size() != 1) return Outcome::fail("scene takes the name of a main scene");
        const std::string name = args[0];
        if (name != "Menu" && name != "Principal")
            return Outcome::fail("scene takes Menu or Principal, not " + name);
        game::Loader::Load(world, name);
        // The target counts as arrived only after the loading scene has been shown.
        auto sawLoading = std::make_shared<bool>(false);
        return Outcome::waitAtMost(kSceneArrivalSeconds, "scene " + name + " did not arrive",
                                   [&world, name, sawLoading] {
                                       const auto loaded = world.scenes().loadedScenes();
                                       if (loaded.empty()) return false;
                                       if (loaded.front()->name() == "Loading") *sawLoading = true;
                                       return *sawLoading && loaded.front()->name() == name;
                                   });
    });
}

}  // namespace app
