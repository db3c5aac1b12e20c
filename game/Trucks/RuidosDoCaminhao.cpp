/*
 * Each frame turns the truck's pedal, speed and camera side into volumes and pitches for its
 * engine loop and three extra loops. The loops start silent and keep running, so update only has
 * to shape them.
 */
#include "game/Trucks/RuidosDoCaminhao.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

namespace {
void loop(engine::AudioSource* source) {
    if (!source) return;
    source->setLoop(true);
    source->setVolume(0.f);
    source->play();
}
}  // namespace

void RuidosDoCaminhao::start() {
    if (!caminhao) caminhao = getComponent<CaminhaoMove>();
    for (engine::AudioSource* source : {SomCarga.get(), SomRodagem.get(), SomVento.get()}) loop(source);
}

void RuidosDoCaminhao::update() {
    CaminhaoMove* truck = caminhao.get();
    if (!truck) return;
    const float dt = world().time().deltaTime();
    const bool running = truck->EngineOn && truck->Combustivel > 0.f;
    const float pedal = running ? engine::clamp01(std::abs(truck->ComandosMoveY)) : 0.f;
    // Moves a share of the remaining gap each frame: at 60 frames a second about 1/15 of it. The
    // clamp keeps a frame longer than 0.25 s from overshooting the pedal.
    carga += (pedal - carga) * engine::clamp01(dt * kLoadRate);

    const bool outside = truck->somExterno();
    const float base = outside ? truck->VolumeExt : truck->VolumeInt;
    if (engine::AudioSource* motor = truck->SomDoMotor.get()) {
        // Idle gives half of base, half load 0.75 of it. With the engine off the volume is left as
        // it is.
        if (running) motor->setVolume(base * (kIdleLoudness + (1.f - kIdleLoudness) * carga));
        if (SomCarga) {
            SomCarga->setVolume(motor->isPlaying() ? base * carga * (outside ? 0.8f : 0.4f) : 0.f);
            SomCarga->setPitch(motor->pitch());
        }
    }
    const float road = outside ? 1.f : kInCab;
    const float roar = engine::clamp01(truck->Velocity / kFullRoar);
    if (SomRodagem) {
        SomRodagem->setVolume(0.6f * roar * road);
        SomRodagem->setPitch(0.8f + 0.5f * roar);
    }
    const float wind = engine::clamp01((truck->Velocity - kWindFrom) / (kFullWind - kWindFrom));
    if (SomVento) {
        // Squared so the wind comes in late: at 62.5 km/h wind is 0.5, which gives 0.125 outside.
        SomVento->setVolume(0.5f * wind * wind * road);
        SomVento->setPitch(0.9f + 0.3f * wind);
    }
}

}  // namespace game
