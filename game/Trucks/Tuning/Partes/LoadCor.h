#pragma once
// A second colour loader that reads float colour keys of the settings store under the
// truck's name. Nothing in the game writes those keys, so it shows its defaults.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"

namespace game {

class LoadCor : public engine::Component {
public:
    engine::Ref<LoadPartes> partes;
    std::string NomeCaminhao;  // "Truck" + ID, set when it starts
    std::shared_ptr<engine::Material> MatLataria;  // body
    std::shared_ptr<engine::Material> MatInterior;
    std::shared_ptr<engine::Material> MatRodas;
    std::shared_ptr<engine::Material> MatExtra;

    void start() override;

private:
    engine::Color stored(const std::string& name, const engine::Color& defaults) const;
};

}  // namespace game
