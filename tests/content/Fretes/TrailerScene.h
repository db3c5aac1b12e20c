#pragma once
// The catalogue's tractor unit on a flat road of tiles, heading +z, and one of the
// freight catalogue's trailers standing free on its legs behind it, its kingpin
// `gap` metres behind the tractor's hitch.
#include <memory>

#include "content/Fretes/FreightCatalogue.h"
#include "content/Trucks/TruckCatalogue.h"
#include "engine/core/World.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TruckTrailer.h"
#include "tests/support/TempDataFolder.h"

namespace content {

class TrailerScene {
public:
    static constexpr float kFrame = 1.f / 50.f;
    static constexpr int kTractor = 4;

    explicit TrailerScene(int idCarga = 0, float gap = 1.5f);

    void run(float seconds);
    // Runs until `done` holds or `limit` seconds pass; the seconds it took.
    float runUntil(const std::function<bool()>& done, float limit);
    // Reverses at `throttle` until the trailer couples, at most 15 s; false if it did not.
    bool reverseOnto(float throttle = 0.3f);
    engine::Vec3 hitch() const;
    engine::Vec3 kingpin() const;

    boleia::testing::TempDataFolder folder;
    std::unique_ptr<TruckCatalogue> trucks;
    std::unique_ptr<FreightCatalogue> fretes;
    engine::World world;
    game::CaminhaoMove* truck = nullptr;
    engine::Rigidbody* truckBody = nullptr;
    game::TruckTrailer* trailer = nullptr;
    engine::Rigidbody* trailerBody = nullptr;
};

}  // namespace content
