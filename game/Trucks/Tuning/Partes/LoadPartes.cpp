/*
 * Turns a truck's saved record into models, sizes and colours on the truck. awake loads the record
 * or builds a starting one, and must fill partesDb before CarregarPartes and LoadColors read it.
 * CarregarPartes first fills mandatory slots that are empty, then creates the models.
 * InstanciarParte and InstanciarExtra also serve the workshop's previews, so neither changes the
 * record.
 */
#include "game/Trucks/Tuning/Partes/LoadPartes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/Save/ColorUtil.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/Tuning/Partes/CarregarSkin.h"
#include "game/Trucks/Tuning/Partes/ParteAux.h"

namespace game {

namespace {

// The record holds 16 slots, 32 extras.
int slotCount(const TruckDatabase& db) {
    // Slots past the limit are ignored: a truck with 20 slots is handled as 16.
    return static_cast<int>(std::min<std::size_t>(db.slots.size(), 16));
}
int extraCount(const TruckDatabase& db) {
    return static_cast<int>(std::min<std::size_t>(db.extras.size(), 32));
}

}  // namespace

// Truck 3 gives "Truck3SkinBody". LoadCor reads the same key, so a change here affects both.
std::string LoadPartes::SkinKey(int id) { return "Truck" + std::to_string(id) + "SkinBody"; }

void LoadPartes::awake() {
    if (std::optional<PartsData> saved = PartesDatabase::LoadParts(database->ID)) {
        partesDb = std::move(*saved);
    } else {
        partesDb = PartsData();
        for (int i = 0; i < slotCount(*database); ++i) {
            const Slot& slot = database->slots[static_cast<std::size_t>(i)];
            // Only slots that must always hold a part get one in a new record.
            if (!slot.sempreUm) continue;
            // Owning and fitting are separate facts in the record, so a starting part needs both
            // marks.
            partesDb.partes[i][slot.inicial] = true;
            partesDb.parteOn[i] = slot.inicial;
        }
        partesDb.RodasF[0] = true;
        partesDb.RodasT[0] = true;
        partesDb.lastSceneMap = 6;
        // Saved at once, before the sizes below are measured; those reach storage only if a later
        // step saves the record.
        PartesDatabase::SaveParts(partesDb, database->ID);
    }
    // A size of 0 means not set yet, and the authored scale stands in. For the bumper this also
    // keeps ChangeSizeParachoque from dividing by zero.
    if (lameiro && partesDb.sizeLameiro == 0)
        partesDb.sizeLameiro = lameiro->transform().localScale().y;
    if (parachoque && partesDb.sizeParachoque == 0)
        partesDb.sizeParachoque = parachoque->transform().localScale().z;
    CarregarPartes();
    LoadColors();
}

void LoadPartes::CarregarPartes() {
    bool repaired = false;
    for (int i = 0; i < slotCount(*database); ++i) {
        const Slot& slot = database->slots[static_cast<std::size_t>(i)];
        // -1 means an empty slot. A loaded record can have one where a part is mandatory, and it
        // then gets the slot's initial part.
        if (!slot.sempreUm || partesDb.parteOn[i] != -1) continue;
        partesDb.partes[i][slot.inicial] = true;
        partesDb.parteOn[i] = slot.inicial;
        repaired = true;
    }
    // One save covers all mended slots, and none happens when nothing changed.
    if (repaired) PartesDatabase::SaveParts(partesDb, database->ID);

    for (int i = 0; i < slotCount(*database); ++i)
        if (partesDb.parteOn[i] >= 0) InstanciarParte(i, partesDb.parteOn[i]);
    for (int i = 0; i < extraCount(*database); ++i)
        if (partesDb.extraOn[i]) InstanciarExtra(i);

    if (lameiro) ChangeSizeLameiro(partesDb.sizeLameiro);
    if (parachoque) ChangeSizeParachoque(partesDb.sizeParachoque);
}

engine::GameObject* LoadPartes::InstanciarParte(int i, int fitted) {
    if (i < 0 || i >= slotCount(*database)) return nullptr;
    const Slot& slot = database->slots[static_cast<std::size_t>(i)];
    // A shared list, when set, replaces the slot's own. MainPartes chooses the same way, and both
    // must agree because the record stores only an index into that list.
    const std::vector<Parte>& list = slot.slotUni ? slot.slotUni->partes : slot.partes;
    // A record from another catalogue may name a part this truck does not sell.
    if (fitted < 0 || static_cast<std::size_t>(fitted) >= list.size() || !list[static_cast<std::size_t>(fitted)].parte) {
        engine::Log::error("Truck " + std::to_string(database->ID) + " slot " +
                           std::to_string(i) + " has no part " + std::to_string(fitted));
        return nullptr;
    }
    engine::Transform* parent = &transform();
    // A negative pivot means the model's root. A pivot that is missing is logged, and the part
    // still appears under the root.
    if (slot.indexPivot >= 0) {
        const auto at = static_cast<std::size_t>(slot.indexPivot);
        if (at < pivot.size() && pivot[at])
            parent = &pivot[at]->transform();
        else
            engine::Log::error("Truck " + std::to_string(database->ID) + " has no attachment point " +
                               std::to_string(slot.indexPivot));
    }
    engine::GameObject& part = world().instantiate(*list[static_cast<std::size_t>(fitted)].parte, parent);
    // MainPartes finds the model fitted in a slot by this index.
    if (auto* aux = part.getComponent<ParteAux>()) aux->index = i;
    return &part;
}

engine::GameObject* LoadPartes::InstanciarExtra(int i) {
    if (i < 0 || i >= extraCount(*database)) return nullptr;
    // An extra without a template yields null, and callers must allow for that.
    if (const engine::ObjectTemplate* part = database->extras[static_cast<std::size_t>(i)].parte)
        return &world().instantiate(*part, &transform());
    return nullptr;
}

void LoadPartes::LoadColors() {
    if (MatInterior) MatInterior->setColor(ColorUtil::StringToColor(partesDb.InteriorColor));
    if (MatWheels) MatWheels->setColor(ColorUtil::StringToColor(partesDb.WheelsColor));
    if (MatExtra) MatExtra->setColor(ColorUtil::StringToColor(partesDb.ExtraColor));
    if (!MatBody) return;
    const std::string key = SkinKey(database->ID);
    if (engine::Settings::hasKey(key)) {
        startRoutine(LoadTexture(engine::Settings::getString(key)));
        // Leaves before the default skin and body colour are applied, so with a saved skin the
        // material keeps its look until the download ends.
        return;
    }
    MatBody->setMainTexture(database->skinDefaut);
    MatBody->setColor(ColorUtil::StringToColor(partesDb.BodyColor));
}

// Not a coroutine itself: it passes on CarregarSkin's routine for the caller to start.
engine::Routine LoadPartes::LoadTexture(std::string url) {
    return CarregarSkin(world(), MatBody, std::move(url));
}

void LoadPartes::ChangeSizeLameiro(float SizeY) {
    if (!lameiro) return;
    engine::Transform& t = lameiro->transform();
    const engine::Vec3 s = t.localScale();
    t.setLocalScale({s.x, SizeY, s.z});
}

void LoadPartes::ChangeSizeParachoque(float SizeZ) {
    if (!parachoque) return;
    engine::Transform& bumper = parachoque->transform();
    const engine::Vec3 s = bumper.localScale();
    bumper.setLocalScale({s.x, s.y, SizeZ});
    if (!parachoqueBarra) return;
    engine::Transform& bar = parachoqueBarra->transform();
    const engine::Vec3 b = bar.localScale();
    // Keeps the product of both depth scales at 100: a bumper of 125 gives a bar of 0.8. SizeZ
    // must not be zero.
    bar.setLocalScale({b.x, b.y, 100.f / SizeZ});
}

}  // namespace game
