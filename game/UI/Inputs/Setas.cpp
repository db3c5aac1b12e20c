/*
 * Steers the current truck from a stored demand. ComandosX passes the demand straight on when
 * neither the ramp nor the keys apply; otherwise update moves the truck's input toward it each
 * frame, at a rate that falls with speed.
 */
#include "game/UI/Inputs/Setas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "game/Manager/GameManager.h"
#include "game/Save/GameDatabase.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

namespace {
// Full lock from the centre takes 0.25 s up to 10 km/h and 1 s from 80 up.
constexpr float kCrawlRate = 4.f, kHighwayRate = 1.f;
constexpr float kCrawl = 10.f, kHighway = 80.f;
constexpr float kCentring = 2.f;
}  // namespace

float Setas::Rampa(float kmh, bool toCentre) {
    // At 45 km/h t is 0.5, so the rate is 2.5 per second, or 5 toward the centre.
    const float t = engine::clamp01((kmh - kCrawl) / (kHighway - kCrawl));
    const float rate = kCrawlRate + (kHighwayRate - kCrawlRate) * t;
    return toCentre ? rate * kCentring : rate;
}

void Setas::start() {
    if (GameManager* manager = GameManager::instance.get()) Caminhao = manager->currentCaminhaoMove;
    rampa = GameDatabase::LoadGame().GetKey("rampaSetas", 0) == 1;
}

void Setas::ComandosX(float X) {
    alvo_ = X;
    if (Caminhao && !rampa && !teclas_) Caminhao->ComandosMoveX = X;
}

void Setas::update() {
    // Taken and cleared here, so PorTeclas must be called again for each frame a key is held.
    const bool keys = teclasAgora_;
    teclasAgora_ = false;
    if (!Caminhao || (!rampa && !teclas_)) return;
    float& x = Caminhao->ComandosMoveX;
    // Going from 0.8 to a demand of -1 counts as centring until x reaches zero, then the slower
    // rate applies.
    const bool toCentre = std::abs(alvo_) < std::abs(x) || alvo_ * x < 0.f;
    x = engine::moveTowards(x, alvo_, Rampa(Caminhao->Velocity, toCentre) * world().time().deltaTime());
    if (!keys && x == 0.f && alvo_ == 0.f) teclas_ = false;  // the keys let go and it is straight again
}

}  // namespace game
