#include "content/Scenes/MenuScene.h"

#include "content/Ads/AdScreens.h"
#include "content/Scenes/LoadingArt.h"
#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/Manager/Loader.h"

namespace content {

void buildMenuScene(engine::World& world) {
    buildServices(world);
    auto& camera = world.createObject("Main Camera").addComponent<engine::Camera>();
    camera.setBackgroundColor(ui::palette::night);

    engine::Transform& canvas = ui::canvas(world, "Canvas").transform();
    engine::UiImage& picture = ui::image(canvas, "Fundo", ui::fill(), {0.75f, 0.75f, 0.8f, 1.f});
    picture.sprite = loadingPicture();
    picture.keepAspect = true;
    picture.raycastTarget = false;
    engine::UiImage& plate = ui::image(canvas, "Placa", ui::at({0.5f, 0.57f}, {0, 0}, {1300, 380}), ui::palette::panel);
    ui::roundFace(plate, 60.f);
    plate.raycastTarget = false;
    ui::label(canvas, "Titulo", ui::at({0.5f, 0.62f}, {0, 0}, {1200, 200}), "Boleia", 150.f);
    ui::label(canvas, "Subtitulo", ui::at({0.5f, 0.5f}, {0, 0}, {1200, 80}),
              "Fretes de caminhão pelas cinco regiões", 48.f);
    ui::button(canvas, "Jogar", ui::at({0.5f, 0.3f}, {0, 0}, {420, 130}), "Jogar", ui::palette::green,
               [&world] { game::Loader::Load(world, game::Loader::Scene::Principal); });
}

}  // namespace content
