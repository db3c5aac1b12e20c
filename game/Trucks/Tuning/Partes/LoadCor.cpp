/*
 * Colours a truck's materials from float settings, one key per channel. NomeCaminhao must be set
 * before stored is called, since every key begins with it. A saved skin takes the place of the
 * body colour.
 */
#include "game/Trucks/Tuning/Partes/LoadCor.h"

#include "engine/platform/Settings.h"
#include "game/Trucks/Tuning/Partes/CarregarSkin.h"

namespace game {

engine::Color LoadCor::stored(const std::string& name, const engine::Color& defaults) const {
    const std::string key = NomeCaminhao + name;
    // For truck 3 the red of the wheels is read from "Truck3CorRodasR"; alpha is not stored and
    // stays 1.
    return {engine::Settings::getFloat(key + "R", defaults.r),
            engine::Settings::getFloat(key + "G", defaults.g),
            engine::Settings::getFloat(key + "B", defaults.b), 1.f};
}

void LoadCor::start() {
    const TruckDatabase& database = *partes->database;
    NomeCaminhao = "Truck" + std::to_string(database.ID);
    if (MatInterior) MatInterior->setColor(stored("CorInterior", engine::Color::white()));
    if (MatRodas) MatRodas->setColor(stored("CorRodas", engine::Color::white()));
    // Falls back to the material's own colour, not to white.
    if (MatExtra) MatExtra->setColor(stored("CorExtra", MatExtra->color()));
    if (!MatLataria) return;
    const std::string key = LoadPartes::SkinKey(database.ID);
    if (engine::Settings::hasKey(key)) {
        startRoutine(CarregarSkin(world(), MatLataria, engine::Settings::getString(key)));
        return;
    }
    MatLataria->setMainTexture(database.skinDefaut);
    MatLataria->setColor(stored("CorPrincipal", engine::Color::white()));
}

}  // namespace game
