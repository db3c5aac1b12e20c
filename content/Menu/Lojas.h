#pragma once
// The shops of the menu scene. Each is one entry of the table in Lojas.cpp: the name and
// caption of its button in the menu's row of shops, and the builder of its panel, in the
// shop's own file. The hub builds every panel inactive under the menu's canvas; the
// button hides the menu's own panel and shows the shop's; the shop's way out calls
// `voltar`. To add a shop: write its builder (a function taking `const Loja::Contexto&`
// and returning its panel), add one line to the table and link its library to
// boleia_content_menu.
#include <functional>
#include <span>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {
class CameraAlt;
class Menu;
}  // namespace game

namespace content {

class TruckCatalogue;

struct Loja {
    // What a shop's builder is given: everything it may hang from.
    struct Contexto {
        engine::World& world;
        game::Menu& menu;                   // money, spending and saving; the catalogue, the current truck
        const TruckCatalogue& catalogue;
        engine::Transform& canvas;          // the menu's canvas: the panel goes under it
        engine::GameObject& stand;          // the showroom truck's stand (menu.instantiateTruck)
        game::CameraAlt& camExt;            // the showroom's orbit camera: Foco(true) front, Foco(false) rear
        engine::GameObject& camInterna;     // the cab view, with CamInternaOficina; inactive
        std::function<void()> voltar;       // closes the shop: its panel hides, the menu's panel shows
    };
    using Builder = engine::GameObject& (*)(const Contexto&);

    const char* nome;     // the button's object name: "Loja" + nome
    const char* legenda;  // its caption
    Builder build;
};

// In the order of their buttons.
std::span<const Loja> lojas();

}  // namespace content
