// One frame of the driver walking in circles over a floor with a kerb: the character
// controller's move, the animation blend of his clips, the feet's ground rays and the
// IK of both legs and arms. Target: under 0.2 ms a frame, headless.
#include <benchmark/benchmark.h>

#include "content/Player/DriverOnFoot.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/Player/AlcancePorta.h"
#include "game/Player/AnimCallback.h"
#include "game/Player/PlayerController.h"
#include "game/UI/Inputs/CharacterInputs.h"

namespace {

void DriverOnFootFrame(benchmark::State& state) {
    engine::World world;
    for (const auto& [centre, size] : {std::pair{engine::Vec3(0.f, -0.5f, 0.f), engine::Vec3(200.f, 1.f, 200.f)},
                                       {engine::Vec3(5.f, 0.075f, 0.f), engine::Vec3(4.f, 0.15f, 200.f)}}) {
        engine::GameObject& floor = world.createObject("Chao");
        floor.transform().setPosition(centre);
        floor.addComponent<engine::BoxCollider>().setSize(size);
    }
    engine::GameObject& body = world.createObject("Controle");
    auto& capsule = body.addComponent<engine::CharacterController>();
    capsule.setRadius(0.35f);
    capsule.setHeight(1.8f);
    capsule.setCenter({0.f, 0.9f, 0.f});
    auto& inputs = body.addComponent<game::CharacterInputs>();
    body.addComponent<game::PlayerController>();
    engine::GameObject& model = content::buildWalkingDriver(world, body.transform(), 0);
    model.getComponent<game::AlcancePorta>()->setEnabled(false);  // no door here: the bench drives the hands
    auto* pins = model.getComponent<game::AnimCallback>();
    inputs.move = {0.6f, 0.8f};
    int frame = 0;
    for (auto _ : state) {
        // Turning all the while, so he crosses the kerb and back; the hands held out half the time.
        inputs.move = {std::sin(frame * 0.01f), std::cos(frame * 0.01f)};
        pins->leftHandWeight = pins->rightHandWeight = (frame / 120) % 2 ? 1.f : 0.f;
        world.frame(1.f / 60.f);
        ++frame;
    }
}
BENCHMARK(DriverOnFootFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
