/*
 * Passes the swatch image's colour to UpdateManual, which previews it on the open zone.
 */
#include "game/Trucks/Tuning/Cor/BotaoCor.h"

#include "engine/ui/UiImage.h"
#include "game/Trucks/Tuning/Cor/Cor.h"

namespace game {

void BotaoCor::Clicou() {
    const auto* imagem = getComponent<engine::UiImage>();
    if (cor && imagem) cor->UpdateManual(imagem->color);
}

}  // namespace game
