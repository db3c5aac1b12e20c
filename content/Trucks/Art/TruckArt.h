#pragma once
// The generated look of a truck, one per body type, built under the truck's root in
// the truck's frame: y up from the ground, z forward from the back wall of the cab,
// x to the right. Returns the objects the truck's components are wired to.
#include <vector>

#include "content/Trucks/Art/ArtKit.h"
#include "content/Trucks/TruckSetup.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace content {

// m above the road where a tractor unit's fifth wheel holds a trailer's kingpin: a
// little above the plate, clear of the body's collider, so a trailer slides over it.
inline constexpr float kAlturaEngate = 1.45f;

struct TruckArt {
    std::vector<engine::GameObject*> pivots;  // by Slot::indexPivot
    engine::GameObject* lameiros = nullptr;
    engine::GameObject* parachoque = nullptr;
    engine::GameObject* barraParachoque = nullptr;
    engine::GameObject* cargaLona = nullptr;  // bodies that show their load
    engine::GameObject* quintaRoda = nullptr; // a tractor unit's fifth wheel
    engine::GameObject* volante = nullptr;
    engine::GameObject* motorista = nullptr;
    engine::GameObject* retrovisores = nullptr;
    engine::GameObject* luzesFreio = nullptr;
    engine::GameObject* setasL = nullptr;
    engine::GameObject* setasR = nullptr;
    engine::GameObject* ponteiroKMH = nullptr;
    engine::GameObject* ponteiroRPM = nullptr;
    engine::GameObject* ponteiroCombustivel = nullptr;
    engine::GameObject* kmhDigital = nullptr;
    engine::GameObject* localSair = nullptr;
    float comprimento = 0.f;  // m from the rear end to the bumper's back
    float traseira = 0.f;     // z of the rear end
};

// The ride height the art is drawn for: wheel centres at the wheel radius.
TruckArt buildTruckArt(engine::World& world, engine::Transform& root, const game::TruckDatabase& db,
                       const TruckSetup& setup, const ArtMaterials& m);

}  // namespace content
