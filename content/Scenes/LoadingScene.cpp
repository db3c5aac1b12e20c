/*
 * Builds the loading scene from a camera, a LoaderCallback object and a canvas carrying the
 * loading look. The look is a function of its own, which the driving scene also calls to fill its
 * loading overlay. Its parts are nested: the text and the track hang on the bottom band, and the
 * amber fill on the track, so moving the band moves them all.
 */
#include "content/Scenes/LoadingScene.h"

#include "content/Scenes/LoadingArt.h"
#include "game/Manager/LoadingBar.h"
#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/Manager/LoaderCallback.h"

namespace content {

void buildLoadingScene(engine::World& world) {
    auto& camera = world.createObject("Main Camera").addComponent<engine::Camera>();
    camera.setBackgroundColor(ui::palette::night);
    world.createObject("LoaderCallback").addComponent<game::LoaderCallback>();

    buildLoadingLook(ui::canvas(world, "Canvas").transform());
}

void buildLoadingLook(engine::Transform& canvas) {
    engine::UiImage& picture = ui::image(canvas, "Imagem", ui::fill(), engine::Color::white());
    picture.sprite = loadingPicture();
    picture.keepAspect = true;  // cropped, never stretched, on any screen shape
    // Anchored across the bottom edge, so it follows the canvas's width and stays 190 high.
    engine::Transform& band =
        ui::image(canvas, "Faixa", {{0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 190.f}, {0.5f, 0.f}},
                  ui::palette::panel)
            .transform();
    ui::label(band, "Carregando", ui::at({0.5f, 0.65f}, {0, 0}, {900, 80}), "Carregando...", 56.f);
    // The load reports no progress, so the bar shows activity, not a fraction.
    engine::Transform& track =
        ui::image(band, "Barra", ui::at({0.5f, 0.28f}, {0, 0}, {900, 22}), ui::palette::road).transform();
    auto& sweep = ui::image(track, "Progresso", ui::fill(), ui::palette::amber);
    sweep.fillMethod = engine::FillMethod::Horizontal;
    sweep.gameObject().addComponent<game::LoadingBar>();
}

}  // namespace content
