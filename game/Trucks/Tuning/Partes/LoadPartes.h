#pragma once
// Dresses a truck model from its saved record when the model is created: creates the
// record for a truck that has none, fits the part of every slot and the fitted extras,
// sizes the mud flaps and the bumper, and puts the saved colours and the skin on the
// truck's shared materials.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/Save/PartsData.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace game {

class LoadPartes : public engine::Component {
public:
    const TruckDatabase* database = nullptr;  // lives as long as the catalogue
    PartsData partesDb;  // this model's own copy of the record
    std::vector<engine::Ref<engine::GameObject>> pivot;  // attachment points, by Slot::indexPivot
    engine::Ref<engine::GameObject> lameiro;             // mud flaps, scaled in height
    engine::Ref<engine::GameObject> parachoque;          // bumper, scaled in depth
    engine::Ref<engine::GameObject> parachoqueBarra;     // bumper bar, counter-scaled in depth
    std::shared_ptr<engine::Material> MatBody;
    std::shared_ptr<engine::Material> MatInterior;
    std::shared_ptr<engine::Material> MatWheels;
    std::shared_ptr<engine::Material> MatExtra;

    void awake() override;

    void CarregarPartes();
    void LoadColors();
    engine::Routine LoadTexture(std::string url);
    void ChangeSizeLameiro(float SizeY);
    void ChangeSizeParachoque(float SizeZ);

    // Creates part `index` of slot `slot` under the slot's attachment point, marked with
    // the slot; none (logged) when the slot has no such part.
    engine::GameObject* InstanciarParte(int slot, int index);
    // Creates extra `extra` under the model's root.
    engine::GameObject* InstanciarExtra(int extra);

    // The settings-store key of truck `id`'s skin address.
    static std::string SkinKey(int id);
};

}  // namespace game
