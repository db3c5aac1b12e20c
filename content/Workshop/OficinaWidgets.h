#pragma once
// The workshop's look: every shop is a column at the left of the screen, leaving the
// showroom truck in view, with thumb-sized buttons stacked in it; lists are grids of
// numbered buttons; a buy area sits at the foot of the column.
#include <functional>
#include <string>
#include <vector>

#include "content/Ui/Widgets.h"
#include "engine/core/Ref.h"
#include "game/Services/RewardType.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace content::oficina {

inline constexpr float kLarguraColuna = 640.f;  // reference pixels
inline constexpr float kAlturaBotao = ui::kTouchTarget;
inline constexpr float kPasso = 145.f;
inline constexpr float kPrimeira = 170.f;  // the first row's centre, below the column's top  // from one button to the next, gap included

// A column panel with `titulo` at its top, inactive when `ativo` is false.
engine::GameObject& coluna(engine::Transform& parent, const std::string& name, const std::string& titulo,
                           bool ativo = false);
// The place of button `linha` (0 at the top, under the title) of a column.
ui::Place linha(int linha);
// Cell `i` of a two-wide grid of list buttons under the title.
ui::Place celula(int i);
// A list button whose caption the shop writes.
engine::Button& botaoLista(engine::Transform& coluna, const std::string& name, int i, std::function<void()> onClick);
// Shows `panel` and hides `from` when pressed.
void trocar(engine::GameObject& from, engine::GameObject& panel);
inline constexpr float kAlturaCompra = 205.f;  // a buy area: its price over its buttons
// A buy area centred `y` below the column's top, inactive: a price label, returned
// through `preco` when asked for, over a row for one or two buttons (`metade`).
engine::GameObject& areaCompra(engine::Transform& coluna, const std::string& name, float y, engine::Label** preco);
// The left (0) or right (1) half of a buy area's row of buttons, or all of it (-1).
ui::Place metade(int lado);
// A place `y` below the top of a column, as wide as its buttons.
ui::Place faixa(float y, float altura);
// A button that grants `tipo` for a rewarded advert, interactable while one is ready.
engine::Button& botaoAnuncio(engine::Transform& parent, const std::string& name, const ui::Place& place,
                             const std::string& caption, game::RewardType tipo);
// A slider with a thumb-sized handle under its caption.
engine::Slider& barra(engine::Transform& parent, const std::string& name, const ui::Place& place,
                      const std::string& caption, float min, float max);

}  // namespace content::oficina
