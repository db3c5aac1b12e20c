#pragma once
// The accessory shop's panel for the menu's row of shops.
#include "content/Menu/Lojas.h"

namespace content {

engine::GameObject& buildAccessoryPanel(const Loja::Contexto& loja);

}  // namespace content
