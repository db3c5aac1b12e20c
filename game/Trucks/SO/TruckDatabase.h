#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/Trucks/SO/Parte.h"
#include "game/Trucks/SO/Regulagens.h"
#include "game/Trucks/SO/RodasDatabase.h"
#include "game/Trucks/SO/Slot.h"
#include "game/Trucks/SO/TruckType.h"

namespace engine {
struct ObjectTemplate;
class Material;
class Texture;
}  // namespace engine

namespace game {

// One truck model on sale. Its ID is its identity everywhere: the ownership key
// "Truck" + ID, the value of "CurrentTruck", the number in its record file PDB<ID>.max
// and its index in the driving scene's truck list.
struct TruckDatabase {
    std::int32_t ID = 0;
    const engine::ObjectTemplate* truckComplete = nullptr;  // the drivable truck
    const engine::ObjectTemplate* truckGarage = nullptr;    // the showroom model
    TruckType truckType = TruckType::Baus;
    const RodasDatabase* rodasDatabase = nullptr;  // wheels on sale; none = no wheel shop
    std::shared_ptr<engine::Texture> skinDefaut;    // body texture when no custom skin is set
    std::shared_ptr<engine::Material> CorPrincipal;  // body material
    std::shared_ptr<engine::Material> CorInterior;   // interior material
    std::shared_ptr<engine::Material> CorRodas;      // wheel material, given to every wheel fitted
    std::shared_ptr<engine::Material> CorExtra;      // material of the extra parts
    std::int32_t Price = 0;                          // price (game money)
    std::int32_t Capacidade = 1;                     // load capacity rating; multiplies every job's pay
    std::vector<Slot> slots;    // part slots, in slot index order (at most 16, of 16 parts each)
    std::vector<Parte> extras;  // optional extra parts, any number fitted at once
    Regulagens regulagens;
};

}  // namespace game
