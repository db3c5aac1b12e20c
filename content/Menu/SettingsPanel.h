#pragma once
// The settings panel of the menu: traffic, mirrors and pedal layout switches, the view
// distance and camera sensitivity sliders, and the three steering schemes with their
// pictures. Its widgets are the menu's (`AI`, `showMirror`, ...), bound to its setting
// operations; "Gráficos" shows the graphics panel `graficos`; "Voltar" saves the store
// and calls `fechar`.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class Menu;
}

namespace content {

// Hidden; shown by the menu's settings button.
engine::GameObject& buildSettingsPanel(engine::Transform& canvas, game::Menu& menu, engine::GameObject& graficos,
                                       std::function<void()> fechar);

}  // namespace content
