/*
 * Plays two loops for a region and sets their volumes each frame from where the player stands.
 * start sets both going silent; update finds the player's place, turns it into a target for each
 * loop, glides campo and cidade towards those targets and writes them out. With no truck the
 * targets stay 0 and both fade out.
 */
#include "game/Manager/SomAmbiente.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/CanvasConfig.h"

namespace game {

namespace {

// Metres from `p` to the nearest point of `a`; 0 inside it.
float distance(const SomAmbiente::Area& a, engine::Vec2 p) {
    // At most one difference per axis is positive; 3 m out in x and 4 m in z give 5.
    const float dx = std::max({a.minimo.x - p.x, 0.f, p.x - a.maximo.x});
    const float dz = std::max({a.minimo.y - p.y, 0.f, p.y - a.maximo.y});
    return std::sqrt(dx * dx + dz * dz);
}

void loop(engine::AudioSource* source) {
    if (!source) return;
    source->setLoop(true);
    source->setVolume(0.f);
    source->play();
}

}  // namespace

void SomAmbiente::start() {
    loop(SomCampo.get());
    loop(SomCidade.get());
}

void SomAmbiente::update() {
    CaminhaoMove* truck = caminhao.get();
    if (!truck && GameManager::instance) truck = GameManager::instance->currentCaminhaoMove.get();
    float campoAlvo = 0.f, cidadeAlvo = 0.f;
    if (truck) {
        const engine::GameObject* onFoot = truck->canvasConfig ? truck->canvasConfig->player.get() : nullptr;
        const bool walking = CanvasConfig::ForaCaminhao && onFoot;
        const engine::Vec3 at = walking ? onFoot->transform().position() : truck->transform().position();
        const engine::Vec2 p{at.x, at.z};
        // 75 m past the edge gives 0.5.
        const float here = 1.f - engine::clamp01(distance(regiao, p) / kBorderFade);
        float town = 0.f;
        for (const Area& quadra : quadras) town = std::max(town, 1.f - engine::clamp01(distance(quadra, p) / kTownReach));
        const float ears = !walking && !truck->somExterno() ? kInCab : 1.f;
        // The two shares add up to here * ears, so the murmur replaces the countryside instead of
        // adding to it.
        campoAlvo = here * (1.f - town) * ears;
        cidadeAlvo = here * town * ears;
    }
    // Clamped so that a long frame lands on the target rather than past it.
    const float follow = engine::clamp01(world().time().deltaTime() * kFollowRate);
    campo += (campoAlvo - campo) * follow;
    cidade += (cidadeAlvo - cidade) * follow;
    if (SomCampo) SomCampo->setVolume(Volume * campo);
    if (SomCidade) SomCidade->setVolume(Volume * cidade);
}

}  // namespace game
