#include "app/boleia/PlayerCommands.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/script/ScriptRunner.h"
#include "game/Player/AlcancePorta.h"
#include "game/Player/PlayerController.h"
#include "game/UI/CanvasConfig.h"

namespace app {
namespace {

nlohmann::json driver(engine::World& world) {
    const game::PlayerController* walker = world.findObjectOfType<game::PlayerController>(true);
    if (!walker) return nullptr;
    const engine::Vec3 p = walker->transform().position();
    const engine::Animator* animator = walker->animator();
    const game::AlcancePorta* door = walker->gameObject().getComponentInChildren<game::AlcancePorta>(true);
    return {{"onFoot", game::CanvasConfig::ForaCaminhao},
            {"pos", {p.x, p.y, p.z}},
            {"grounded", walker->grounded()},
            {"state", animator ? animator->currentState() : std::string()},
            {"speed", walker->speed()},
            {"footsteps", walker->footsteps()},
            {"landings", walker->landings()},
            {"reach", door ? door->weight() : 0.f}};
}

}  // namespace

void addPlayerCommands(engine::ScriptRunner& runner) {
    engine::World& world = runner.world();
    runner.addState("driver", [&world] { return driver(world); });
}

}  // namespace app
