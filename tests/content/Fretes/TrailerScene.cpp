/*
 * Builds a small physics world for trailer tests: ground tiles, then the tractor, then a trailer
 * placed from the tractor's hitch, in that order since each step stands on the one before. The
 * constructor ends by letting both settle, so callers get bodies at rest. After that, time passes
 * through run and runUntil, which step the world in fixed frames of kFrame; reverseOnto drives the
 * tractor through runUntil.
 */
#include "tests/content/Fretes/TrailerScene.h"

#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "game/Trucks/Carretas/TrailerAttachPoint.h"

namespace content {

TrailerScene::TrailerScene(int idCarga, float gap) {
    std::string error;
    // Thrown, not asserted: the benchmarks build this scene too, without the test library.
    trucks = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
    if (!trucks) throw std::runtime_error(error);
    fretes = FreightCatalogue::load(FreightCatalogue::defaultFile(), error);
    if (!fretes) throw std::runtime_error(error);
    // Tiles: wheel rays against one box kilometres long miss now and then.
    for (int x = -4; x <= 4; ++x)
        for (int z = -4; z < 40; ++z) {
            engine::GameObject& tile = world.createObject("Chao");
            tile.addComponent<engine::BoxCollider>().setSize({100.f, 1.f, 50.f});
            // The tile is 1 m thick, so a middle at -0.5 puts its top at y = 0. The tiles' middles
            // are as far apart as the tiles are long, so they meet without gaps, from z = -225 to
            // z = 1975.
            tile.transform().setLocalPosition({100.f * static_cast<float>(x), -0.5f, 50.f * static_cast<float>(z)});
        }
    engine::GameObject& tractor = world.instantiate(*trucks->trucks()[kTractor]->truckComplete);
    truck = tractor.getComponent<game::CaminhaoMove>();
    truckBody = tractor.getComponent<engine::Rigidbody>();
    truck->Combustivel = 100.f;
    // The hitch's place is known only once the tractor stands in the world. The tractor heads +z,
    // so taking `gap` off z moves back from it. The trailer's origin is its kingpin, as kingpin()
    // reads it, so this is the pose to give it.
    const engine::Vec3 at = hitch() - engine::Vec3(0.f, 0.f, gap);
    engine::GameObject& carreta =
        world.instantiate(*fretes->carretas()[static_cast<std::size_t>(idCarga)], at, engine::kIdentity);
    trailer = carreta.getComponent<game::TruckTrailer>();
    trailerBody = carreta.getComponent<engine::Rigidbody>();
    run(3.f);  // both settle: the tractor on its springs, the trailer on its legs
}

void TrailerScene::run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame);
}

float TrailerScene::runUntil(const std::function<bool()>& done, float limit) {
    float t = 0.f;
    // The condition is asked before the first frame: if it holds already, nothing moves and the
    // result is 0.
    while (!done() && t < limit) {
        world.frame(kFrame);
        t += kFrame;
    }
    return t;
}

bool TrailerScene::reverseOnto(float throttle) {
    truck->EngineOn = true;
    truck->MarchaAtual = game::Marchas::Tras;
    truck->ComandosMoveY = throttle;
    runUntil([&] { return truck->cargaCarreta.get() != nullptr; }, 15.f);
    // The throttle is let go whether or not it coupled, but the engine stays on and the gear in
    // reverse for whatever the caller does next.
    truck->ComandosMoveY = 0.f;
    // Coupling to some other trailer counts as failure too.
    return truck->cargaCarreta.get() == trailer;
}

engine::Vec3 TrailerScene::hitch() const {
    return truck->gameObject().getComponentInChildren<game::TrailerAttachPoint>()->transform().position();
}

engine::Vec3 TrailerScene::kingpin() const { return trailer->transform().position(); }

}  // namespace content
