#pragma once
// The truck shop's panel: the arrows either side of the stand, and below it the price or
// the owned notice, the capacity bar and the buy-or-select button.
#include "content/Menu/Lojas.h"

namespace content {

engine::GameObject& buildGaragePanel(const Loja::Contexto& loja);

}  // namespace content
