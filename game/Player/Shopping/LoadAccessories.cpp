/*
 * Brings a character's accessory record up to date and dresses the model from it. awake reads the
 * record or builds one from the slots' defaults, then Load grants missing defaults, saves if that
 * changed the record, and shows the worn items. Two indices run side by side: a slot's position in
 * slots, and its idSave, which indexes the record.
 */
#include "game/Player/Shopping/LoadAccessories.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Player/Shopping/AccessoryAux.h"
#include "game/Save/AccessoriesDatabase.h"

namespace game {
namespace {

bool validSave(int s) { return s >= 0 && s < 8; }

// Gives and wears `index` in save slot `s`; true when that changed anything.
bool giveAndWear(AccessoriesData& data, int s, int index) {
    // Refuses -1, the mark of a slot without a default, so defaultIndex can be passed unchecked; s
    // is not checked here and must have passed validSave.
    if (index < 0 || index >= 16) return false;
    auto& owned = data.accessories[static_cast<std::size_t>(s)][static_cast<std::size_t>(index)][0];
    // Compared before the writes below, which would otherwise make it read as unchanged.
    const bool changed = !owned || data.accessoryOn[static_cast<std::size_t>(s)] != index ||
                         data.accessoryVarOn[static_cast<std::size_t>(s)] != 0;
    owned = true;
    data.accessoryOn[static_cast<std::size_t>(s)] = index;
    data.accessoryVarOn[static_cast<std::size_t>(s)] = 0;
    return changed;
}

}  // namespace

void LoadAccessories::awake() {
    if (auto loaded = AccessoriesDatabase::LoadAccessories(ID)) {
        accessoriesData = *loaded;
    } else {
        accessoriesData = AccessoriesData();
        for (const AccessorySlot& slot : slots)
            if (slot.defaultIndex >= 0 && validSave(slot.idSave)) giveAndWear(accessoriesData, slot.idSave, slot.defaultIndex);
        AccessoriesDatabase::SaveAccessories(accessoriesData, ID);
    }
    Load();
}

AccessoryAux* LoadAccessories::accessoryAt(int slot, int index) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return nullptr;
    const auto& list = slots[static_cast<std::size_t>(slot)].accessories;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].accessory.get();
}

// slot must be a valid position, as it indexes slots unchecked. MainAccessories later finds the
// worn accessory of a slot or group by the id and idGlobal set here.
void LoadAccessories::show(AccessoryAux& aux, int slot, int variant) const {
    aux.id = slot;
    aux.idGlobal = slots[static_cast<std::size_t>(slot)].IdGlobal;
    aux.gameObject().setActive(true);
    aux.NextVar(variant);
}

void LoadAccessories::Load() {
    bool changed = false;
    for (const AccessorySlot& slot : slots) {
        const int s = slot.idSave;
        if (!validSave(s)) {
            engine::Log::error("acessórios do personagem " + std::to_string(ID) + ": o slot \"" + slot.nome +
                               "\" tem idSave " + std::to_string(s) + ", fora de 0 a 7; ignorado");
            continue;
        }
        const auto& owned = accessoriesData.accessories[static_cast<std::size_t>(s)];
        // A default not yet owned is also put on, replacing what the slot wore: with item 3 worn
        // and a new default 5, the record ends with 5 at variant 0. The call stands left of || so
        // that an earlier change cannot skip it.
        if (slot.defaultIndex >= 0 && slot.defaultIndex < 16 && !owned[static_cast<std::size_t>(slot.defaultIndex)][0])
            changed = giveAndWear(accessoriesData, s, slot.defaultIndex) || changed;
        // An owned default that is no longer worn is put back here when the slot must not be
        // empty.
        if (slot.alwaysOne && accessoriesData.accessoryOn[static_cast<std::size_t>(s)] == -1)
            changed = giveAndWear(accessoriesData, s, slot.defaultIndex) || changed;
    }
    if (changed) AccessoriesDatabase::SaveAccessories(accessoriesData, ID);
    // A second pass, so that the model is dressed from the finished record.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int s = slots[i].idSave;
        if (!validSave(s)) continue;
        const int on = accessoriesData.accessoryOn[static_cast<std::size_t>(s)];
        if (on < 0) continue;
        AccessoryAux* aux = accessoryAt(static_cast<int>(i), on);
        if (!aux) {
            engine::Log::error("acessórios do personagem " + std::to_string(ID) + ": o save veste o item " +
                               std::to_string(on) + " do slot \"" + slots[i].nome + "\", que ele não tem; ignorado");
            continue;
        }
        show(*aux, static_cast<int>(i), accessoriesData.accessoryVarOn[static_cast<std::size_t>(s)]);
    }
}

}  // namespace game
