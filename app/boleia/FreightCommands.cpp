/*
 * Gives scripts a JSON view of the freight loop and a command that runs the test driver. The state
 * readers look up the manager, truck, board and trailer afresh on each call, so they hold no
 * pointer across a scene change. The autodrive command and the state of the same name share one
 * JSON value: it is nulled when a drive starts and filled in when that drive ends.
 */
#include "app/boleia/FreightCommands.h"

#include <iostream>
#include <memory>

#include "app/boleia/Autopilot.h"
#include "engine/core/World.h"
#include "engine/script/ScriptRunner.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Fretes/Transportadora.h"
#include "game/Fretes/Utils/FreteButton.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TruckTrailer.h"

namespace app {
namespace {

using Outcome = engine::ScriptRunner::Outcome;

// Null while there is no GameManager or it has no board, so callers must test the result.
game::CentralCargas* board() {
    game::GameManager* manager = game::GameManager::instance.get();
    return manager ? manager->centralCargas.get() : nullptr;
}

nlohmann::json job() {
    game::GameManager* manager = game::GameManager::instance.get();
    const game::CaminhaoMove* truck = manager ? manager->currentCaminhaoMove.get() : nullptr;
    const game::CentralCargas* central = board();
    if (!truck || !central) return nullptr;
    const bool open = central->CanvasMissoes && central->CanvasMissoes->activeInHierarchy();
    nlohmann::json rows = nlohmann::json::array();
    const game::Transportadora* depot = central->LugarAtual.get();
    // Button i shows mission i, so both lists are walked together and the shorter one sets the
    // end: 5 missions and 3 buttons give at most 3 rows. A closed board or no current depot leaves
    // an empty array, not null.
    if (open && depot)
        for (std::size_t i = 0; i < depot->Missoes.size() && i < central->freteButtons.size(); ++i) {
            // A missing button leaves no gap, so later rows move up and their place in the array
            // no longer equals the button's index.
            const game::FreteButton* row = central->freteButtons[i].get();
            if (!row) continue;
            // Cargo, city and label are the texts on the button, while pay and destino come from
            // the mission's own data.
            rows.push_back({{"cargo", row->nomeCarga ? row->nomeCarga->text : ""},
                            {"city", row->nomeDestino ? row->nomeDestino->text : ""},
                            {"pay", depot->Missoes[i].lucroReal},
                            {"label", row->lucro ? row->lucro->text : ""},
                            {"destino", depot->Missoes[i].idDestino}});
        }
    return {{"Destino", truck->Destino},
            {"Lucro", truck->Lucro},
            {"varCarreta", truck->varCarreta},
            {"board", open},
            {"depot", open && depot ? nlohmann::json(depot->id) : nlohmann::json(nullptr)},
            {"rows", rows},
            {"trailerWaiting", central->carretaNaCena},
            {"notice", central->AvisoCarreta && central->AvisoCarreta->activeInHierarchy()}};
}

nlohmann::json trailer(engine::World& world) {
    const auto trailers = world.findObjectsOfType<game::TruckTrailer>();
    // Without a trailer only these two keys exist; the others are absent rather than null.
    if (trailers.empty()) return {{"count", 0}, {"coupled", false}};
    // The details describe the first trailer found; a count above 1 tells that there are more.
    const game::TruckTrailer& t = *trailers.front();
    const engine::Vec3 p = t.transform().position();
    return {{"coupled", t.attached},
            {"pos", {p.x, p.y, p.z}},
            {"Destino", t.Destino},
            {"Lucro", t.Lucro},
            {"idCarga", t.idCarga},
            {"legs", t.legs && t.legs->activeSelf()},
            {"count", trailers.size()}};
}

}  // namespace

void addFreightCommands(engine::ScriptRunner& runner) {
    engine::World& world = runner.world();
    runner.addState("job", job);
    runner.addState("trailer", [&world] { return trailer(world); });
    // How the last autodrive ended, for expects: "arrived", "coupled", "time up" or "failed".
    auto ended = std::make_shared<nlohmann::json>(nullptr);
    runner.addState("autodrive", [ended] { return *ended; });
    runner.addCommand("autodrive", [&world, ended](const engine::ScriptRunner::Args& args) {
        double seconds = 0;
        try {
            std::size_t used = 0;
            seconds = args.size() == 1 ? std::stod(args[0], &used) : -1;
            if (used != args[0].size()) seconds = -1;
        } catch (const std::exception&) {
            seconds = -1;
        }
        // Written as a negated range so that nan, which fails every comparison, is refused too. 0
        // is refused and 3600 is accepted.
        if (!(seconds > 0 && seconds <= 3600)) return Outcome::fail("autodrive takes the seconds it may drive, up to 3600");
        auto pilot = std::make_shared<Autopilot>(world, seconds);
        const double start = world.time().time();
        // It ends the wait however it ends, and says how: the script's expects judge it.
        *ended = nullptr;
        // Each poll makes one driving step. The lambda shares ownership of the pilot and the
        // result, because both are needed after this command has returned.
        return Outcome::wait([pilot, start, &world, ended] {
            const Autopilot::Result result = pilot->step();
            if (result == Autopilot::Result::Driving) return false;
            // The keys are let go before the script moves on, or they would stay pressed during
            // its next steps.
            pilot->release();
            // Indexed by the value of Autopilot::Result, so the order must match that enum: TimeUp
            // is 3 and gives "time up".
            static constexpr const char* kHow[] = {"driving", "arrived", "coupled", "time up", "failed"};
            *ended = kHow[static_cast<int>(result)];
            // The time is measured on the world's clock and cut to whole seconds, so 12.9 prints
            // as 12.
            std::cout << "autodrive: " << kHow[static_cast<int>(result)] << " after "
                      << static_cast<int>(world.time().time() - start) << " s";
            if (!pilot->why().empty()) std::cout << " (" << pilot->why() << ")";
            std::cout << "\n";
            return true;
        });
    });
}

}  // namespace app
