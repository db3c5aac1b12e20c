/*
 * Mirrors the demo advert service onto the scene by polling it each frame; nothing is kept here
 * between frames.
 */
#include "game/Services/AnuncioDemo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DemoAdService.h"

namespace game {

void AnuncioDemo::Fechar() { world().module<engine::DemoAdService>().close(); }

void AnuncioDemo::update() {
    const engine::DemoAdService& service = world().module<engine::DemoAdService>();
    const auto showing = service.showing();
    // Compared first so that setActive runs only on a change. This precedes the early return
    // below, which would otherwise leave the panel up after the advert ends.
    if (painel && painel->activeSelf() != showing.has_value()) painel->setActive(showing.has_value());
    if (faixa && faixa->activeSelf() != service.bannerVisible()) faixa->setActive(service.bannerVisible());
    if (!showing) return;
    if (titulo) titulo->text = showing->rewarded ? "Assista e ganhe seu prêmio" : "Publicidade";
    if (contagem) {
        // Rounded up, so 4.2 seconds left shows 5 and 0.3 shows 1; the closing text appears only
        // once nothing remains.
        const int left = static_cast<int>(std::ceil(showing->remaining));
        if (left > 0) contagem->text = (showing->rewarded ? "Prêmio em " : "Fechar em ") + std::to_string(left) + " s";
        else contagem->text = showing->rewarded ? "Prêmio garantido!" : "Obrigado!";
    }
}

}  // namespace game
