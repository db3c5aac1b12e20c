/*
 * Builds the object that carries the advert services and, under it, a canvas with two screens: a
 * strip at the top edge and a full-screen poster. buildServices adds the components, then
 * bannerStrip and fullScreenAdvert make the widgets and store pointers to them in the AnuncioDemo
 * on the canvas. Both screens start inactive while the canvas stays active, so the component can
 * show them through those pointers.
 */
#include "content/Ads/AdScreens.h"

#include "content/Ui/Sprites.h"
#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/platform/AdService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/Services/AnuncioDemo.h"
#include "game/Services/FirstAd.h"
#include "game/Services/GameRewarded.h"
#include "game/Services/Services.h"

namespace content {
namespace {

using engine::Color;
using ui::at;

constexpr int kOverEverything = 300;  // above the HUD, the fades and the loading screen
constexpr Color kBlue{0.10f, 0.32f, 0.62f, 1.f};
constexpr Color kBody{0.92f, 0.92f, 0.88f, 1.f};

// A rounded plate that ignores touches, so a finger on it goes to whatever lies behind.
void piece(engine::Transform& parent, const char* name, const ui::Place& place, Color color, float radius) {
    engine::UiImage& face = ui::image(parent, name, place, color);
    ui::roundFace(face, radius);
    face.raycastTarget = false;
}

// The house advert's truck, side on: cab, box body, windows and wheels.
void truckPicture(engine::Transform& parent) {
    // The pieces are measured in a 900 by 330 box, from its lower left corner or, for the cab, its
    // lower right. Order matters: the window has to come after the cab and the wheels after the
    // chassis to lie on top.
    engine::Transform& truck = ui::element(parent, "Caminhao", at({0.5f, 0.5f}, {0, 30}, {900, 330})).transform();
    piece(truck, "Bau", at({0.f, 0.f}, {300, 190}, {600, 260}), kBody, 14.f);
    ui::label(truck, "Marca", at({0.f, 0.f}, {300, 190}, {560, 90}), "BOLEIA", 80.f);
    piece(truck, "Cabine", at({1.f, 0.f}, {-150, 160}, {260, 200}), ui::palette::amber, 30.f);
    piece(truck, "Janela", at({1.f, 0.f}, {-110, 200}, {130, 80}), {0.55f, 0.75f, 0.9f, 1.f}, 12.f);
    piece(truck, "Chassi", at({0.f, 0.f}, {450, 60}, {880, 30}), ui::palette::road, 6.f);
    // Two axles under the body and one under the cab. A tyre 110 high with its middle at 55 just
    // reaches the bottom of the box.
    for (float x : {140.f, 290.f, 760.f}) {
        engine::UiImage& tyre = ui::image(truck, "Roda", at({0.f, 0.f}, {x, 55}, {110, 110}), {0.08f, 0.08f, 0.08f, 1.f});
        tyre.sprite = ui::discSprite();
        tyre.raycastTarget = false;
        engine::UiImage& hub = ui::image(tyre.transform(), "Cubo", at({0.5f, 0.5f}, {0, 0}, {50, 50}), {0.7f, 0.7f, 0.72f, 1.f});
        hub.sprite = ui::discSprite();
        hub.raycastTarget = false;
    }
}

void fullScreenAdvert(game::AnuncioDemo& screen, engine::Transform& canvas) {
    engine::UiImage& back = ui::image(canvas, "Anuncio", ui::fill(), ui::palette::night);
    engine::Transform& panel = back.transform();  // takes every finger while shown
    piece(panel, "Cartaz", at({0.5f, 0.5f}, {0, 0}, {1500, 860}), kBlue, 50.f);
    // The component keeps a plain pointer to the label, which hangs under the same canvas as the
    // component itself.
    screen.titulo = &ui::label(panel, "Titulo", at({0.5f, 1.f}, {0, -170}, {1400, 100}), "Publicidade", 64.f);
    ui::label(panel, "Chamada", at({0.5f, 1.f}, {0, -270}, {1400, 80}), "Caminhões novos na loja do Boleia!", 56.f);
    truckPicture(panel);
    ui::label(panel, "Texto", at({0.5f, 0.f}, {0, 270}, {1400, 70}),
              "Mais carga, mais lucro: troque de caminhão no menu inicial.", 40.f);
    screen.contagem = &ui::label(panel, "Contagem", at({0.5f, 0.f}, {0, 170}, {800, 80}), "", 52.f);
    // The callback is kept after this function returns, so it holds the component's address by
    // value.
    game::AnuncioDemo* owner = &screen;
    ui::button(panel, "FecharAnuncio", at({1.f, 1.f}, {-140, -100}, {240, 135}), "Fechar", ui::palette::road,
               [owner] { owner->Fechar(); });
    screen.painel = &back.gameObject();
    // Only the panel is switched off. Doing this to the canvas would put the AnuncioDemo on it to
    // sleep as well.
    back.gameObject().setActive(false);
}

void bannerStrip(game::AnuncioDemo& screen, engine::Transform& canvas) {
    const engine::Vec2 size = engine::BannerAd::kSize;
    // The middle of the strip sits half its height below the top edge, which keeps it flush with
    // the screen's top for whatever size kSize gives.
    engine::UiImage& strip = ui::image(canvas, "Banner", at({0.5f, 1.f}, {0, -size.y / 2}, size), kBlue);
    strip.raycastTarget = false;
    piece(strip.transform(), "Selo", at({0.f, 0.5f}, {90, 0}, {140, 80}), ui::palette::amber, 14.f);
    ui::label(strip.transform(), "Anuncio", at({0.f, 0.5f}, {90, 0}, {140, 80}), "Anúncio", 30.f);
    ui::label(strip.transform(), "Texto", at({0.5f, 0.5f}, {80, 0}, {760, 90}), "Boleia: caminhões novos na loja!", 44.f);
    screen.faixa = &strip.gameObject();
    strip.gameObject().setActive(false);
}

}  // namespace

void buildServices(engine::World& world) {
    if (game::Services::instance) return;
    engine::GameObject& services = world.createObject("Services");
    services.addComponent<game::Services>();
    services.addComponent<game::GameRewarded>();
    services.addComponent<game::FirstAd>();
    // A child of the services object, so the screens go wherever that object goes and end with it.
    engine::GameObject& canvas = world.createObject("CanvasAnuncios", &services.transform());
    canvas.addComponent<engine::Canvas>().sortOrder = kOverEverything;
    auto& screen = canvas.addComponent<game::AnuncioDemo>();
    bannerStrip(screen, canvas.transform());
    fullScreenAdvert(screen, canvas.transform());
}

}  // namespace content
