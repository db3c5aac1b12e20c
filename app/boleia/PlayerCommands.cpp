/*
 * Gives the script runner two JSON views of the scene: the driver character, and the accessories
 * with their shop. addPlayerCommands registers one callback per key, and each callback searches
 * the world again when asked, so no pointer is kept from one scene to the next. The driver view
 * lists the accessories whose objects are switched on in a model, while the accessories view reads
 * what the character's data records as worn and owned. Either view is null when its main object is
 * not found.
 */
#include "app/boleia/PlayerCommands.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "game/Menu/Menu.h"
#include "game/Player/AlcancePorta.h"
#include "game/Player/PlayerController.h"
#include "game/Player/Shopping/AccessoryAux.h"
#include "game/Player/Shopping/LoadAccessories.h"
#include "game/Player/Shopping/MainAccessories.h"
#include "game/UI/CanvasConfig.h"

namespace app {
namespace {

// A driver model's character and the names of the accessories shown on it.
nlohmann::json dressed(const game::LoadAccessories* model) {
    // A missing model becomes JSON null, so driver can pass on either pointer untested.
    if (!model) return nullptr;
    nlohmann::json names = nlohmann::json::array();
    for (const game::AccessorySlot& slot : model->slots)
        for (const game::Accessory& item : slot.accessories)
            if (item.accessory && item.accessory->gameObject().activeSelf()) names.push_back(item.nome);
    return {{"character", model->ID}, {"wearing", names}};
}

nlohmann::json driver(engine::World& world) {
    const game::PlayerController* walker = world.findObjectOfType<game::PlayerController>(true);
    if (!walker) return nullptr;
    const game::LoadAccessories* walking = walker->gameObject().getComponentInChildren<game::LoadAccessories>(true);
    const game::LoadAccessories* seated = nullptr;
    // Whatever model is not the walker's own child counts as the seated one. With several the last
    // found wins: for A, B and C with A walking, `seated` ends as C.
    for (const game::LoadAccessories* model : world.findObjectsOfType<game::LoadAccessories>(true))
        if (model != walking) seated = model;
    const engine::Vec3 p = walker->transform().position();
    const engine::Animator* animator = walker->animator();
    const game::AlcancePorta* door = walker->gameObject().getComponentInChildren<game::AlcancePorta>(true);
    // Without an animator `state` is empty, and without a door component `reach` is 0, so the keys
    // are the same in both cases.
    return {{"onFoot", game::CanvasConfig::ForaCaminhao},
            {"pos", {p.x, p.y, p.z}},
            {"grounded", walker->grounded()},
            {"state", animator ? animator->currentState() : std::string()},
            {"speed", walker->speed()},
            {"footsteps", walker->footsteps()},
            {"landings", walker->landings()},
            {"reach", door ? door->weight() : 0.f},
            {"model", dressed(walking)},
            {"seated", dressed(seated)}};
}

bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

nlohmann::json accessories(engine::World& world) {
    // The menu's current character comes first; a scene without a menu, or a menu without a
    // character, falls back to a model found in the world.
    const game::Menu* menu = world.findObjectOfType<game::Menu>();
    const game::LoadAccessories* loader = menu ? menu->currentPlayerDatabase.get() : nullptr;
    if (!loader) loader = world.findObjectOfType<game::LoadAccessories>(true);
    if (!loader) return nullptr;
    const game::AccessoriesData& data = loader->accessoriesData;
    nlohmann::json slots = nlohmann::json::array();
    for (const game::AccessorySlot& slot : loader->slots) {
        // idSave, not the position in `slots`, indexes the data. A slot outside 0 to 7 is left
        // out, so idSaves 0, 9, 2 give two entries.
        const int s = slot.idSave;
        if (s < 0 || s >= 8) continue;
        nlohmann::json owned = nlohmann::json::array();
        for (std::size_t i = 0; i < slot.accessories.size() && i < 16; ++i)
            for (int v = 0; v < 16; ++v)
                if (data.accessories[static_cast<std::size_t>(s)][i][static_cast<std::size_t>(v)])
                    owned.push_back({{"item", i}, {"variant", v}});
        const int on = data.accessoryOn[static_cast<std::size_t>(s)];
        // The sign is tested before the cast, since a negative number would turn into a huge
        // index. With 4 accessories, 4 is still reported as `worn` but has an empty `wornName`.
        const bool valid = on >= 0 && static_cast<std::size_t>(on) < slot.accessories.size();
        slots.push_back({{"slot", slot.nome},
                         {"worn", on},
                         {"wornName", valid ? slot.accessories[static_cast<std::size_t>(on)].nome : ""},
                         {"variant", data.accessoryVarOn[static_cast<std::size_t>(s)]},
                         {"owned", owned}});
    }
    nlohmann::json shop = nullptr;
    if (const game::MainAccessories* m = world.findObjectOfType<game::MainAccessories>(); m && m->isActiveAndEnabled()) {
        // A negative index means no item is selected, and then `item` and `price` are both null.
        const game::Accessory* item = m->currentIndex >= 0 ? m->currentAccessory : nullptr;
        shop = {{"slot", m->currentSlot},
                {"item", item ? nlohmann::json(item->nome) : nlohmann::json(nullptr)},
                {"variant", m->currentVar},
                {"price", item ? nlohmann::json(item->preco) : nlohmann::json(nullptr)},
                {"buyEnabled", m->BuyBtn && shown(m->BuyPanel) && m->BuyBtn->interactable()},
                {"panel", shown(m->BuyPanel) ? "comprar" : shown(m->UsePanel) ? "usar" : shown(m->UsingPanel) ? "usando" : ""}};
    }
    return {{"character", loader->ID}, {"slots", slots}, {"shop", shop}};
}

}  // namespace

// The callbacks hold a reference to the world itself, so it must outlive their use by the runner.
void addPlayerCommands(engine::ScriptRunner& runner) {
    engine::World& world = runner.world();
    runner.addState("driver", [&world] { return driver(world); });
    runner.addState("accessories", [&world] { return accessories(world); });
}

}  // namespace app
