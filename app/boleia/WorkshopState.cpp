/*
 * Describes the truck workshop to scripts as one JSON object and adds a command that waits for a
 * skin. The workshop callback combines three sources: the hub's working record, the truck model
 * actually in the scene, and the shop panels with their buy buttons. Keeping record and model
 * apart lets a script compare what was chosen with what was built. Everything is looked up again
 * on each request, and skinwait repeats its own lookup until the skin has settled or the time is
 * up.
 */
#include "app/boleia/WorkshopState.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/script/ScriptRunner.h"
#include "game/Save/ColorUtil.h"
#include "game/Trucks/Tuning/Cor/Cor.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/MainPartes.h"
#include "game/Trucks/Tuning/Partes/ParesAux.h"
#include "game/Trucks/Tuning/Regulagens/MainRegulagens.h"
#include "game/Trucks/Tuning/Rodas/ComandosDeAltura.h"
#include "game/Trucks/Tuning/Rodas/MainRodas.h"

namespace app {
namespace {

bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// The shop whose panel is shown, innermost first.
nlohmann::json open(engine::World& world, const game::MainOficina& hub) {
    // The hub can be found while it is switched off, and that counts as closed. After that the
    // order decides: with ComandosDeAltura and MainRodas both found, the answer is "Suspensao".
    if (!hub.gameObject().activeInHierarchy()) return nullptr;
    if (world.findObjectOfType<game::ComandosDeAltura>()) return "Suspensao";
    if (world.findObjectOfType<game::MainRodas>()) return "Rodas";
    if (world.findObjectOfType<game::Cor>()) return "Pintura";
    if (world.findObjectOfType<game::MainPartes>()) return "Pecas";
    if (world.findObjectOfType<game::MainRegulagens>()) return "Regulagens";
    return "Oficina";
}

// Adds nothing when the panel or button is hidden, so a script can tell a button that is not there
// from one that is there but disabled.
void buy(nlohmann::json& out, const char* name, const engine::Ref<engine::GameObject>& panel,
         const engine::Button* button, int price) {
    if (shown(panel) && button && button->gameObject().activeInHierarchy())
        out[name] = {{"price", price}, {"enabled", button->interactable()}};
}

nlohmann::json buttons(engine::World& world) {
    nlohmann::json out = nlohmann::json::object();
    if (const auto* cor = world.findObjectOfType<game::Cor>())
        buy(out, "AplicarCor", cor->PanelCompra, cor->AplicarCor.get(), game::Cor::kPreco);
    // The price belongs to the selected part, so without a selection there is no entry.
    if (const auto* partes = world.findObjectOfType<game::MainPartes>(); partes && partes->parteAtual)
        buy(out, "ComprarPecaBtn", partes->ComprarPanel, partes->ComprarBtn.get(), partes->parteAtual->preco);
    if (const auto* rodas = world.findObjectOfType<game::MainRodas>())
        buy(out, "ComprarRodaBtn", rodas->ComprarPanel, rodas->ComprarBtn.get(), rodas->preco);
    if (const auto* altura = world.findObjectOfType<game::ComandosDeAltura>())
        buy(out, "AplicarAltura", altura->PanelCompra, altura->AplicarAltura.get(), game::ComandosDeAltura::kPreco);
    if (const auto* ajustes = world.findObjectOfType<game::MainRegulagens>())
        buy(out, "AplicarRegulagem", ajustes->BuyPanel, ajustes->ApplyButton.get(), ajustes->preco());
    return out;
}

// Turns flags into the list of positions that are set, stopping at the shorter of `count` and the
// array. Flags 1, 0, 1, 1 with a count of 3 give [0, 2]; the last flag has no item to stand for.
template <class Array>
nlohmann::json indexes(const Array& flags, std::size_t count) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < count && i < flags.size(); ++i)
        if (flags[i]) out.push_back(i);
    return out;
}

// Reads currentDatabase without a test, so the caller must have checked it, as workshop does.
nlohmann::json record(const game::MainOficina& hub) {
    const game::PartsData& r = hub.partesDb;
    const game::TruckDatabase& db = *hub.currentDatabase;
    nlohmann::json parts = nlohmann::json::array();
    for (std::size_t i = 0; i < db.slots.size() && i < r.parteOn.size(); ++i) parts.push_back(r.parteOn[i]);
    // Without a wheel database both counts are 0: the owned lists come out empty, but the fitted
    // wheel numbers are still reported.
    const std::size_t front = db.rodasDatabase ? db.rodasDatabase->RodasFrente.size() : 0;
    const std::size_t rear = db.rodasDatabase ? db.rodasDatabase->RodasTras.size() : 0;
    return {{"colors", {{"body", r.BodyColor}, {"interior", r.InteriorColor}, {"wheels", r.WheelsColor}, {"extra", r.ExtraColor}}},
            {"parts", parts},
            {"extras", indexes(r.extraOn, db.extras.size())},
            {"wheels", {{"front", r.RodaFOn}, {"rear", r.RodaTOn}, {"ownedFront", indexes(r.RodasF, front)},
                        {"ownedRear", indexes(r.RodasT, rear)}}},
            {"sizes", {{"lameiro", r.sizeLameiro}, {"parachoque", r.sizeParachoque}}}};
}

// The truck model as its builder dressed it.
nlohmann::json model(engine::World& world) {
    const game::LoadPartes* loader = world.findObjectOfType<game::LoadPartes>();
    if (!loader) return nullptr;
    nlohmann::json parts = nlohmann::json::array();
    // The tag search covers the world, so parts that do not hang under this loader are dropped.
    for (const engine::GameObject* part : world.findGameObjectsWithTag("Partes"))
        if (part->transform().isChildOf(loader->transform())) parts.push_back(part->name());
    nlohmann::json wheels = nlohmann::json::array();
    nlohmann::json heights = nlohmann::json::array();
    if (const auto* pares = loader->getComponent<game::ParesAux>())
        for (const auto& par : pares->pares) {
            if (!par) continue;
            const engine::Transform& holder = par->roda1->transform();
            // The first wheel speaks for its pair. A holder with no child adds null and a missing
            // collider adds 0, which keeps `wheels` and `heights` the same length and in step.
            wheels.push_back(holder.childCount() ? nlohmann::json(holder.child(0).gameObject().name()) : nullptr);
            heights.push_back(par->colider1 ? par->colider1->suspensionDistance() : 0.f);
        }
    const auto& body = loader->MatBody;
    return {{"parts", parts},
            {"wheels", wheels},
            {"heights", heights},
            {"lameiro", loader->lameiro ? loader->lameiro->transform().localScale().y : 0.f},
            {"parachoque", loader->parachoque ? loader->parachoque->transform().localScale().z : 0.f},
            {"body", body ? game::ColorUtil::ColorToString(body->color()) : ""},
            {"skin", body && body->mainTexture() && body->mainTexture() != loader->database->skinDefaut}};
}

nlohmann::json workshop(engine::World& world) {
    // These two keys are set first because a scene without the workshop still has a truck model to
    // report. `open` then stays null and the other keys are absent.
    nlohmann::json out = {{"open", nullptr}, {"model", model(world)}};
    const game::MainOficina* hub = world.findObjectOfType<game::MainOficina>(true);
    if (!hub || !hub->currentDatabase) return out;
    out["open"] = open(world, *hub);
    // Merges the record's keys beside `open` and `model`. The model's own `parts` and `wheels` sit
    // one level deeper, so they are not overwritten.
    out.update(record(*hub));
    nlohmann::json heights = nlohmann::json::array();
    // These heights come from the working record, one per axle pair of the model, unlike those
    // under `model`, which are read from the colliders. With no pairs found the list is empty.
    if (const auto* pares = world.findObjectOfType<game::ParesAux>())
        for (std::size_t i = 0; i < pares->pares.size() && i < hub->partesDb.Suspensao.size(); ++i)
            heights.push_back(hub->partesDb.Suspensao[i]);
    out["heights"] = heights;
    const std::string key = game::LoadPartes::SkinKey(hub->currentDatabase->ID);
    // Null means no skin was ever stored under this truck's key; a stored empty text stays an
    // empty text.
    out["skin"] = engine::Settings::hasKey(key) ? nlohmann::json(engine::Settings::getString(key)) : nullptr;
    const auto* cor = world.findObjectOfType<game::Cor>(true);
    out["skinMessage"] = cor && cor->avisoSkin ? cor->avisoSkin->text : "";
    out["buy"] = buttons(world);
    return out;
}


// In the paint shop: no skin download under way. Elsewhere: the truck model wears a
// downloaded skin.
bool skinSettled(engine::World& world) {
    // Only the end of the download counts here, whether or not it brought a skin. The model's
    // texture is not looked at.
    if (const auto* cor = world.findObjectOfType<game::Cor>()) return !cor->baixando();
    const game::LoadPartes* loader = world.findObjectOfType<game::LoadPartes>();
    return loader && loader->MatBody && loader->MatBody->mainTexture() &&
           loader->MatBody->mainTexture() != loader->database->skinDefaut;
}

// Returns an empty text for a good argument, otherwise the message to show.
std::string secondsArgument(const engine::ScriptRunner::Args& args) {
    if (args.size() != 1) return "skinwait takes the seconds to wait at most";
    char* end = nullptr;
    const double seconds = std::strtod(args[0].c_str(), &end);
    // strtod stops at the first character it cannot use, so "5s" fails because `end` points at the
    // s. An empty argument reads as 0 and fails the test above zero; 60 passes and 60.5 does not.
    return end && *end == '\0' && seconds > 0 && seconds <= 60 ? "" : "skinwait takes 0 to 60 seconds, not " + args[0];
}

}  // namespace

void addWorkshopState(engine::ScriptRunner& runner) {
    engine::World& world = runner.world();
    runner.addState("workshop", [&world] { return workshop(world); });
    runner.addCommand(
        "skinwait",
        [&world](const engine::ScriptRunner::Args& args) {
            // std::stod throws on text that is no number, which secondsArgument turns down with a
            // message. The inner callback captures only the world, not `args`, because it is
            // called again after this one has returned.
            return engine::ScriptRunner::Outcome::waitAtMost(std::stod(args[0]), "the skin did not arrive", [&world] {
                if (skinSettled(world)) return true;
                // A headless frame takes no time: let the download's thread have some.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false;
            });
        },
        secondsArgument);
}

}  // namespace app
