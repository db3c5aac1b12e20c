/*
 * Runs the accessory shop: picks a slot, previews its accessories on the model and edits the
 * character's record in memory. onEnable binds the loader and its record, SelectSlot finds what is
 * on, SelectAccessory swaps the preview in, and CheckPrice chooses between the buy, use and using
 * panels. Buy ends in Use, which marks the preview as worn; Back undoes a preview that was not
 * worn, then saves. lastOn is the accessory on the model for this slot, while sameIdGlobalOn is
 * one from another slot of the group, remembered until Use drops it or Back restores it.
 */
#include "game/Player/Shopping/MainAccessories.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Menu/Menu.h"
#include "game/Player/Shopping/AccessoryAux.h"
#include "game/Player/Shopping/LoadAccessories.h"
#include "game/Save/AccessoriesDatabase.h"

namespace game {
namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

void label(engine::GameObject* button, const std::string& text) {
    if (!button) return;
    if (auto* caption = button->getComponentInChildren<engine::Label>(true)) caption->text = text;
}

bool inRecord(int s, int index, int variant) {
    return s >= 0 && s < 8 && index >= 0 && index < 16 && variant >= 0 && variant < 16;
}

}  // namespace

// Null without a loader or with currentSlot out of range. The pointer goes into the loader's own
// vector, so it holds only while that vector is unchanged.
const AccessorySlot* MainAccessories::slot() const {
    const LoadAccessories* loader = loadAccessories.get();
    if (!loader || currentSlot < 0 || static_cast<std::size_t>(currentSlot) >= loader->slots.size()) return nullptr;
    return &loader->slots[static_cast<std::size_t>(currentSlot)];
}

bool& MainAccessories::owned(int s, int index, int variant) {
    static bool outside = false;  // a position the record has no room for reads as not owned
    // Reset at each call, because a caller may have written true through the returned reference;
    // such a write must not make a later lookup read as owned.
    outside = false;
    if (!accessoriesDb || !inRecord(s, index, variant)) return outside;
    return accessoriesDb->accessories[static_cast<std::size_t>(s)][static_cast<std::size_t>(index)]
                                     [static_cast<std::size_t>(variant)];
}

void MainAccessories::start() {
    for (const auto& button : AdButtons)
        if (button) button->setInteractable(false);
}

void MainAccessories::onEnable() {
    if (const Menu* m = menu.get()) loadAccessories = m->currentPlayerDatabase;
    // Rebuilt at each opening: the list holds what is shown now, not what was once.
    accessoriesOn.clear();
    for (AccessoryAux* aux : world().findObjectsOfType<AccessoryAux>()) accessoriesOn.emplace_back(aux);
    LoadAccessories* loader = loadAccessories.get();
    // Points at the loader's own record, so edits made in the shop are seen there without copying.
    accessoriesDb = loader ? &loader->accessoriesData : nullptr;
    for (const auto& button : botoesSlots) show(button, false);
    if (!loader) return;
    for (std::size_t i = 0; i < loader->slots.size() && i < botoesSlots.size(); ++i) {
        if (loader->slots[i].accessories.empty()) continue;
        show(botoesSlots[i], true);
        label(botoesSlots[i].get(), loader->slots[i].nome);
    }
}

void MainAccessories::SelectSlot(int index) {
    currentSlot = index;
    const AccessorySlot* s = slot();
    if (!s) return;
    currentSlotSave = s->idSave;
    for (const auto& button : botoesAccessories) show(button, false);
    currentAccessories = &s->accessories;
    // The first name decides for the whole slot: if it is empty, a slot named Hat labels its
    // buttons Hat 1, Hat 2 and so on.
    const bool numbered = !s->accessories.empty() && s->accessories.front().nome.empty();
    for (std::size_t i = 0; i < s->accessories.size() && i < botoesAccessories.size(); ++i) {
        show(botoesAccessories[i], true);
        label(botoesAccessories[i].get(), numbered ? s->nome + " " + std::to_string(i + 1) : s->accessories[i].nome);
    }
    for (const auto* panel : {&BuyPanel, &UsePanel, &UsingPanel, &VarPanel, &CanvasSlots}) show(*panel, false);
    show(CanvasAccessories, true);
    lastOn = nullptr;
    sameIdGlobalOn = nullptr;
    // Matches by the slot position stamped when the accessory was shown; activeSelf passes over
    // listed ones that are hidden.
    for (const auto& on : accessoriesOn)
        if (on && on->id == currentSlot && on->gameObject().activeSelf()) {
            lastOn = on;
            break;
        }
    // Sought only when this slot has nothing on. Group -1 is left out, or slots without a group
    // would match one another.
    if (!lastOn && s->IdGlobal >= 0)
        for (const auto& on : accessoriesOn)
            if (on && on->idGlobal == s->IdGlobal && on->gameObject().activeSelf()) {
                sameIdGlobalOn = on;
                break;
            }
}

void MainAccessories::hide(AccessoryAux* aux) {
    if (!aux) return;
    // Dropped from the list as it is hidden, so that ActiveAccessory can add it again later
    // without a duplicate.
    accessoriesOn.erase(std::remove_if(accessoriesOn.begin(), accessoriesOn.end(),
                                       [aux](const engine::Ref<AccessoryAux>& r) { return r.get() == aux; }),
                        accessoriesOn.end());
    aux->gameObject().setActive(false);
}

// Takes the slot and variant from currentSlot and currentVar, so both must be set before the call.
void MainAccessories::ActiveAccessory(AccessoryAux& aux) {
    const AccessorySlot* s = slot();
    aux.gameObject().setActive(true);
    aux.id = currentSlot;
    aux.idGlobal = s ? s->IdGlobal : -1;
    aux.NextVar(currentVar);
    accessoriesOn.emplace_back(&aux);
    lastOn = &aux;
}

void MainAccessories::SelectAccessory(int index) {
    if (!currentAccessories || index < 0 || static_cast<std::size_t>(index) >= currentAccessories->size()) return;
    if (lastOn) {
        hide(lastOn.get());
        lastOn = nullptr;
    } else if (sameIdGlobalOn) {
        // Hidden but still remembered: Use needs it to clear its slot's record, and Back to show
        // it again.
        hide(sameIdGlobalOn.get());
    }
    currentAccessory = &(*currentAccessories)[static_cast<std::size_t>(index)];
    currentIndex = index;
    // Set before ActiveAccessory, which shows the variant held here.
    currentVar = 0;
    if (AccessoryAux* aux = currentAccessory->accessory.get()) ActiveAccessory(*aux);
    // A free item gives variant 0 at once; its other variants still go through the buy panel, at
    // price 0.
    if (currentAccessory->preco == 0) owned(currentSlotSave, currentIndex, currentVar) = true;
    CheckPrice();
}

void MainAccessories::SelectVar() {
    AccessoryAux* aux = currentAccessory ? currentAccessory->accessory.get() : nullptr;
    if (!aux) return;
    // -1 asks for the next variant. The returned index is already wrapped, and keeping it makes
    // CheckPrice judge the variant on view.
    currentVar = aux->NextVar(-1);
    if (varTxt) varTxt->text = std::to_string(currentVar + 1);
    CheckPrice();
}

// Ownership and wear are judged per variant: with item 2 worn at variant 0, choosing its variant 1
// brings up the use panel if that variant is owned and the buy panel if not.
void MainAccessories::CheckPrice() {
    if (!accessoriesDb || !currentAccessory || currentSlotSave < 0 || currentSlotSave >= 8) return;
    const AccessorySlot* s = slot();
    const std::size_t save = static_cast<std::size_t>(currentSlotSave);
    const bool has = owned(currentSlotSave, currentIndex, currentVar);
    const bool worn = accessoriesDb->accessoryOn[save] == currentIndex;
    if (has && worn && accessoriesDb->accessoryVarOn[save] == currentVar) {
        show(BuyPanel, false);
        show(UsePanel, false);
        show(UsingPanel, true);
        show(RemoveBtn, !(s && s->alwaysOne));
    } else if (has) {
        show(BuyPanel, false);
        show(UsePanel, true);
        show(UsingPanel, false);
    } else {
        show(BuyPanel, true);
        show(UsePanel, false);
        show(UsingPanel, false);
        show(BuyAdBtn, currentAccessory->formaLiberar == FormaLiberar::Anuncio);
        if (priceTxt) priceTxt->text = std::to_string(currentAccessory->preco);
        if (BuyBtn) BuyBtn->setInteractable(menu && menu->GetMoney() >= currentAccessory->preco);
    }
    const AccessoryAux* aux = currentAccessory->accessory.get();
    show(VarPanel, aux && aux->Var);
    if (varTxt) varTxt->text = std::to_string(currentVar + 1);
}

void MainAccessories::Pay() {
    if (!currentAccessory || !menu) return;
    // The button is enabled only while the money covers it; a stale press buys nothing.
    if (menu->GetMoney() < currentAccessory->preco) return;
    // Charged here and not in Buy, because Premiar calls Buy for the advert, which costs no money.
    menu->ChangeMoney(-currentAccessory->preco);
    Buy();
}

void MainAccessories::Buy() {
    if (!currentAccessory || currentIndex < 0) return;
    owned(currentSlotSave, currentIndex, currentVar) = true;
    Use();
}

void MainAccessories::Use() {
    if (!accessoriesDb || currentIndex < 0 || currentSlotSave < 0 || currentSlotSave >= 8) return;
    const std::size_t save = static_cast<std::size_t>(currentSlotSave);
    accessoriesDb->accessoryOn[save] = currentIndex;
    accessoriesDb->accessoryVarOn[save] = currentVar;
    // The group's other accessory was hidden at the preview; its record entry is emptied now, or
    // the next Load would dress both. other->id is a slot position, so its idSave is looked up to
    // reach the record.
    if (AccessoryAux* other = sameIdGlobalOn.get()) {
        const LoadAccessories* loader = loadAccessories.get();
        if (loader && other->id >= 0 && static_cast<std::size_t>(other->id) < loader->slots.size()) {
            const int s = loader->slots[static_cast<std::size_t>(other->id)].idSave;
            if (s >= 0 && s < 8) {
                accessoriesDb->accessoryOn[static_cast<std::size_t>(s)] = -1;
                accessoriesDb->accessoryVarOn[static_cast<std::size_t>(s)] = 0;
            }
        }
        // Forgotten so that Back does not put it on again.
        sameIdGlobalOn = nullptr;
    }
    const AccessorySlot* s = slot();
    show(BuyPanel, false);
    show(UsePanel, false);
    show(UsingPanel, true);
    show(RemoveBtn, !(s && s->alwaysOne));
}

// Takes the accessory off but leaves it owned; only the worn item and variant are cleared in the
// record.
void MainAccessories::Remove() {
    for (const auto* panel : {&BuyPanel, &UsePanel, &UsingPanel, &VarPanel}) show(*panel, false);
    hide(lastOn.get());
    lastOn = nullptr;
    if (accessoriesDb && currentSlotSave >= 0 && currentSlotSave < 8) {
        accessoriesDb->accessoryOn[static_cast<std::size_t>(currentSlotSave)] = -1;
        accessoriesDb->accessoryVarOn[static_cast<std::size_t>(currentSlotSave)] = 0;
    }
    // With no index, Buy and Use return early until another accessory is chosen.
    currentIndex = -1;
}

void MainAccessories::Back() {
    // lastOn is the preview, or what SelectSlot found on when nothing was chosen. The raw pointer
    // keeps it at hand after lastOn is cleared below.
    if (AccessoryAux* previewed = lastOn.get(); previewed && accessoriesDb && currentSlotSave >= 0 && currentSlotSave < 8) {
        const std::size_t save = static_cast<std::size_t>(currentSlotSave);
        const int worn = accessoriesDb->accessoryOn[save];
        // The worn item itself is on view, so at most its variant needs putting back: worn at 0
        // and viewed at 2, it returns to 0.
        if (worn == currentIndex) {
            if (accessoriesDb->accessoryVarOn[save] != currentVar) previewed->NextVar(accessoriesDb->accessoryVarOn[save]);
        } else {
            // Also reached when nothing was chosen: currentIndex is -1, so a worn accessory is
            // hidden and then shown again from the record.
            hide(previewed);
            lastOn = nullptr;
            if (worn >= 0) {
                currentVar = accessoriesDb->accessoryVarOn[save];
                if (LoadAccessories* loader = loadAccessories.get())
                    if (AccessoryAux* aux = loader->accessoryAt(currentSlot, worn)) ActiveAccessory(*aux);
            } else if (AccessoryAux* other = sameIdGlobalOn.get()) {
                // ActiveAccessory stamps the id and group from currentSlot, so this moves to the
                // other accessory's slot first; the variant then comes from that slot's record.
                currentSlot = other->id;
                const AccessorySlot* s = slot();
                const int otherSave = s ? s->idSave : -1;
                currentVar = otherSave >= 0 && otherSave < 8 ? accessoriesDb->accessoryVarOn[static_cast<std::size_t>(otherSave)] : 0;
                ActiveAccessory(*other);
                sameIdGlobalOn = nullptr;
            }
        }
    }
    lastOn = nullptr;
    sameIdGlobalOn = nullptr;
    currentIndex = -1;
    show(CanvasSlots, true);
    show(CanvasAccessories, false);
    Save();
}

void MainAccessories::Save() {
    if (const LoadAccessories* loader = loadAccessories.get(); loader && accessoriesDb)
        AccessoriesDatabase::SaveAccessories(*accessoriesDb, loader->ID);
}

}  // namespace game
