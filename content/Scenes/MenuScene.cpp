#include "content/Scenes/MenuScene.h"

#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Manager/Loader.h"

namespace content {

void buildMenuScene(engine::World& world) {
    auto& camera = world.createObject("Main Camera").addComponent<engine::Camera>();
    camera.setBackgroundColor(ui::palette::night);

    engine::Transform& canvas = ui::canvas(world, "Canvas").transform();
    ui::label(canvas, "Titulo", ui::at({0.5f, 0.62f}, {0, 0}, {1200, 200}), "Boleia", 150.f);
    ui::label(canvas, "Subtitulo", ui::at({0.5f, 0.5f}, {0, 0}, {1200, 80}),
              "Fretes de caminhão pelas cinco regiões", 48.f);
    ui::button(canvas, "Jogar", ui::at({0.5f, 0.3f}, {0, 0}, {420, 130}), "Jogar", ui::palette::green,
               [&world] { game::Loader::Load(world, game::Loader::Scene::Principal); });
}

}  // namespace content
