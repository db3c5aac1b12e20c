/*
 * Lets scripts observe the running game and act on it. Each state key is bound to a function that
 * builds fresh JSON from the live objects, and where its main object is absent it mostly answers
 * null instead of failing. The two commands come with argument checkers that return an error text,
 * or an empty one when the argument will do. The route command sets guidance up and finishes at
 * once, while the scene command keeps the script waiting until the new scene is in place.
 */
#include "app/boleia/GameCommands.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/DemoAdService.h"
#include "engine/platform/Files.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Label.h"
#include "game/AI/AIVehicle.h"
#include "game/AI/TrafficLights.h"
#include "game/GPS/ExemploGPS.h"
#include "game/GPS/GPS.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/Loader.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/RecordFile.h"
#include "game/Services/FirstAd.h"
#include "game/Services/GameRewarded.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/CanvasConfig.h"
#include "game/UI/ShowInfo.h"

namespace app {
namespace {

using Outcome = engine::ScriptRunner::Outcome;

// How long a scene may take to arrive through the loading scene.
constexpr double kSceneArrivalSeconds = 30.0;

// The money as the driving scene's display holds it, else as the store on disk says.
nlohmann::json money() {
    // The display's copy comes first; if there is no display, or its data has no Money entry, the
    // search goes on to the file.
    if (const game::ShowInfo* info = game::ShowInfo::instance.get())
        if (const std::int32_t* value = info->gameData.data.find("Money")) return *value;
    // Read quietly: the store logs every load, and looking must not change the game.
    const auto bytes = engine::readFile(game::GameDatabase::filePath());
    // A missing file, one that cannot be read as a store and one without Money all end in null, so
    // a script can tell "unknown" from a balance of 0.
    const auto store = bytes ? game::GameDataFile::read(*bytes) : std::nullopt;
    const std::int32_t* value = store ? store->data.find("Money") : nullptr;
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json truck() {
    const game::GameManager* manager = game::GameManager::instance.get();
    const game::CaminhaoMove* move = manager ? manager->currentCaminhaoMove.get() : nullptr;
    // The whole state is null while no truck is set, so scripts should expect that before they
    // read a field.
    if (!move) return nullptr;
    const engine::Vec3 p = move->transform().position();
    return {{"id", manager->currentId},
            {"pos", {p.x, p.y, p.z}},
            {"yaw", move->transform().eulerAngles().y},
            {"speed", move->Velocity},
            {"up", move->transform().up().y},
            {"gear", move->MarchasAtual},
            {"fuel", move->Combustivel},
            {"engine", move->EngineOn},
            {"Destino", move->Destino},
            {"Lucro", move->Lucro},
            {"varCarreta", move->varCarreta},
            {"UltimoLugar", move->UltimoLugar}};
}

// Null in a scene without a CanvasConfig; both the panels and label states rely on testing for
// that.
const game::CanvasConfig* hud(engine::World& world) { return world.findObjectOfType<game::CanvasConfig>(true); }

nlohmann::json panels(engine::World& world) {
    const game::CanvasConfig* config = hud(world);
    if (!config) return nullptr;
    nlohmann::json shown = nlohmann::json::array();
    // Pairs the name a script sees with the address of the config's own reference, so nothing is
    // copied. A new panel needs just a row here. An unset reference is skipped in the loop, which
    // makes it look the same as a hidden panel.
    const std::pair<const char*, const engine::Ref<engine::GameObject>*> named[] = {
        {"Main", &config->Main},       {"Pause", &config->Pause},   {"AvisoCombustivel", &config->AvisoCombustivel},
        {"Volante", &config->Volante}, {"Setas", &config->Setas},   {"Acelerometro", &config->Acelerometro},
        {"CanvasJogador", &config->canvasJogador}};
    for (const auto& [name, panel] : named)
        if (*panel && (*panel)->activeInHierarchy()) shown.push_back(name);
    // This notice belongs to the manager and the full map is found by its object name, so neither
    // fits the table above.
    if (const game::GameManager* manager = game::GameManager::instance.get())
        if (manager->avisoSalvar && manager->avisoSalvar->activeInHierarchy()) shown.push_back("AvisoSalvar");
    if (const engine::GameObject* map = world.find("MapaCompleto", true); map && map->activeInHierarchy())
        shown.push_back("MapaCompleto");
    return shown;
}

// The GPS guidance: on or off, the route points left, the metres left along the line,
// the point driven to, and whether the last destination asked for had no route.
nlohmann::json route(engine::World& world) {
    const game::GPS* gps = world.findObjectOfType<game::GPS>();
    if (!gps) return nullptr;
    // With guidance off, points reads 0 and first reads -1, whatever the route list still holds.
    const bool on = gps->gpsAtivado;
    return {{"active", on},
            {"points", on ? gps->rota.size() : 0},
            {"distance", gps->distanciaRestante()},
            {"first", on && !gps->rota.empty() ? gps->rota.front() : -1},
            {"noRoute", gps->avisoSemRota && gps->avisoSemRota->activeSelf()}};
}

// The traffic cars: how many, how many knocked out, and each one's place, speed in km/h and knock-out.
nlohmann::json traffic(engine::World& world) {
    nlohmann::json cars = nlohmann::json::array();
    int failed = 0;
    for (const game::AIVehicle* car : world.findObjectsOfType<game::AIVehicle>()) {
        const engine::Vec3 p = car->transform().position();
        cars.push_back({{"pos", {p.x, p.y, p.z}}, {"velocity", car->velocity}, {"failed", car->failed}});
        // The flag adds 1 when set, so three cars with one knocked out give a count of 3 and a
        // failed of 1.
        failed += car->failed;
    }
    return {{"count", cars.size()}, {"failed", failed}, {"cars", cars}};
}

// Each junction by name: the light that is green and whether the fine window is open.
nlohmann::json lights(engine::World& world) {
    // Starts as an object so that a world without junctions gives {} and not null.
    nlohmann::json out = nlohmann::json::object();
    // Entries are keyed by object name, so the junctions need distinct names: a second one with
    // the same name would replace the first.
    for (const game::TrafficLights* group : world.findObjectsOfType<game::TrafficLights>())
        out[group->gameObject().name()] = {{"green", group->currentTrafficGreen}, {"canPay", group->canPay}};
    return out;
}

// The adverts: the banner on the screen, which are ready, the failed rewarded loads, and
// the full-screen advert shown now with its countdown.
nlohmann::json ads(engine::World& world) {
    const game::FirstAd* first = game::FirstAd::instance.get();
    const game::GameRewarded* rewarded = game::GameRewarded::Current.get();
    const auto showing = world.module<engine::DemoAdService>().showing();
    // Stays null while no full-screen advert is up, so a script can wait for one to appear or to
    // go by this key alone.
    nlohmann::json shown = nullptr;
    if (showing) shown = {{"rewarded", showing->rewarded}, {"remaining", showing->remaining}};
    return {{"banner", first && first->BannerVisivel()},
            {"interstitialReady", first && first->interstitial && first->interstitial->canShow()},
            {"rewardedReady", game::GameRewarded::CanShowAd()},
            {"loadsFailed", rewarded ? rewarded->falhas : 0},
            {"showing", shown}};
}

std::string depotArgument(const engine::ScriptRunner::Args& args) {
    if (args.size() != 1) return "route takes a depot id";
    const std::string& id = args[0];
    // Accepts one or two digits except a lone 0: "7" and "12" pass, "0", "100" and "-1" do not.
    // The text is later joined to the icon's name as typed, so "07" passes here but looks for
    // another object than "7" does.
    if (id.empty() || id.size() > 2 || id.find_first_not_of("0123456789") != std::string::npos || id == "0")
        return "route takes a depot id from 1, not " + id;
    return {};
}

std::string sceneArgument(const engine::ScriptRunner::Args& args) {
    if (args.size() != 1) return "scene takes the name of a main scene";
    // The match is exact, including capitals. The loading scene is no valid target, which the
    // arrival test of the scene command depends on.
    if (args[0] != "Menu" && args[0] != "Principal") return "scene takes Menu or Principal, not " + args[0];
    return {};
}

}  // namespace

void addGameCommands(engine::ScriptRunner& runner) {
    engine::World& world = runner.world();
    runner.addState("money", money);
    runner.addState("truck", truck);
    runner.addState("label", [&world]() -> nlohmann::json {
        const game::CanvasConfig* config = hud(world);
        return config && config->Velocidade ? nlohmann::json(config->Velocidade->text) : nlohmann::json(nullptr);
    });
    runner.addState("timeScale", [&world] { return world.time().timeScale(); });
    runner.addState("panels", [&world] { return panels(world); });
    runner.addState("route", [&world] { return route(world); });
    runner.addState("traffic", [&world] { return traffic(world); });
    runner.addState("lights", [&world] { return lights(world); });
    runner.addState("ads", [&world] { return ads(world); });
    // As the example scene does it: guidance from the truck to depot ID's map icon, 2 s on.
    runner.addCommand(
        "route",
        [&world](const engine::ScriptRunner::Args& args) {
            // The handlers of both commands read args[0] without a test of their own, relying on
            // the checker passed along with them having accepted the arguments.
            game::GPS* gps = world.findObjectOfType<game::GPS>();
            const game::GameManager* manager = game::GameManager::instance.get();
            if (!gps || !manager || !manager->currentCaminhaoMove) return Outcome::fail("route needs the driving scene");
            engine::GameObject* icon = world.find("IconeTransportadora" + args[0], true);
            // Tested before the helper object is created, so a refused command leaves nothing
            // behind in the scene.
            if (!icon) return Outcome::fail("there is no depot " + args[0]);
            auto& example = world.createObject("ExemploGPS").addComponent<game::ExemploGPS>();
            example.origem = &manager->currentCaminhaoMove->gameObject();
            example.destino = icon;
            example.gps = gps;
            // Done means only that the request is placed. Guidance starts about two seconds later,
            // so a script must wait before it expects route to be active.
            return Outcome::done();
        },
        depotArgument);
    runner.addCommand(
        "scene",
        [&world](const engine::ScriptRunner::Args& args) {
            // Copied because the wait below still needs the name after this call has returned.
            const std::string name = args[0];
            game::Loader::Load(world, name);
            // The target counts as arrived only after the loading scene has been shown.
            auto sawLoading = std::make_shared<bool>(false);
            // Asking for the scene already shown is the case that needs this: with Menu loaded,
            // "scene Menu" would otherwise succeed on the first poll, before the change began. The
            // flag is shared so that it keeps its value from poll to poll.
            return Outcome::waitAtMost(kSceneArrivalSeconds, "scene " + name + " did not arrive",
                                       [&world, name, sawLoading] {
                                           const auto loaded = world.scenes().loadedScenes();
                                           // There may be no loaded scene at some moment of the
                                           // change, and front() on an empty list is undefined.
                                           if (loaded.empty()) return false;
                                           if (loaded.front()->name() == "Loading") *sawLoading = true;
                                           return *sawLoading && loaded.front()->name() == name;
                                       });
        },
        sceneArgument);
}

}  // namespace app
