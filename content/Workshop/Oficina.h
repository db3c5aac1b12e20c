#pragma once
// The workshop: its root panel with the hub's column (paint, parts, wheels and tuning,
// the cab view and the way back to the menu) and the four shops' columns.
#include "content/Menu/Lojas.h"

namespace content {

engine::GameObject& buildOficina(const Loja::Contexto& contexto);

}  // namespace content
