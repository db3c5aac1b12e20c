/*
 * Puts together the driving scene's GPS and wires its parts to each other. The map drawing comes
 * first, since the route finder and both maps need the player's icon from it. Two orthographic
 * cameras then render the map layers into textures of their own, shown by a RawImage on the
 * driving panel and another on the full map's canvas. One Minimapa component passes through both
 * map builders, which fill in its cameras and the full map's root; its AbrirMapa and FecharMapa
 * answer the tap and the close button.
 */
#include "content/Gps/GpsHud.h"

#include <memory>

#include "content/Data/Layers.h"
#include "content/Gps/MapaArte.h"
#include "content/Map/RoadNetwork.h"
#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"
#include "game/GPS/BillBoardIcones.h"
#include "game/GPS/DistanciaRota.h"
#include "game/GPS/GPS.h"
#include "game/GPS/GPSBig.h"
#include "game/GPS/Minimapa.h"
#include "game/GPS/RouteDrawer.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using ui::at;

// The route line's layer is set in the game code and again in the content's layer table; the build
// stops here if the two differ.
static_assert(game::RouteDrawer::kLayer == layer::kRota);

constexpr Color kLand{0.42f, 0.60f, 0.36f, 1.f};
constexpr Color kLine{0.93f, 0.16f, 0.60f, 1.f};
constexpr float kLineWidth = 9.f;          // m: a few pixels on both maps
constexpr float kMinimapSize = 170.f;      // m, half the height the minimap shows
// The view covers 340 m, so a pixel is 0.85 m and the 9 m route line comes out between 10 and 11
// pixels wide.
constexpr int kMinimapPixels = 400;
constexpr float kMinimapSide = 330.f;      // reference pixels on the HUD
constexpr int kMinZoom = 80, kMaxZoom = 3200, kZoomPadrao = 650;  // m, half the full map's height

// Sets what both maps share and leaves the orthographic size to the caller: the minimap fixes it,
// the full map hands its zoom limits to GPSBig. Whatever lies outside 1 to 1000 m from the camera
// is cut off, so the camera has to hang above the highest icon.
engine::Camera& mapCamera(GameObject& object, std::shared_ptr<engine::RenderTexture> target) {
    auto& camera = object.addComponent<engine::Camera>();
    camera.setOrthographic(true);
    camera.setNearClipPlane(1.f);
    camera.setFarClipPlane(1000.f);
    camera.setCullingMask(layer::kMapas);
    camera.setClearMode(engine::ClearMode::Color);
    // No ground is drawn for the map: wherever roads and icons leave a gap, this clear colour is
    // the land.
    camera.setBackgroundColor(kLand);
    camera.setTargetTexture(std::move(target));
    return camera;
}

game::GPS& buildFinder(engine::World& world, const RoadNetwork& network, const MapaArte& art) {
    GameObject& object = world.createObject("GPS");
    auto& drawer = object.addComponent<game::RouteDrawer>();
    drawer.materialLinha = std::make_shared<engine::Material>("rota", kLine);
    drawer.materialLinha->setEmission(true);
    drawer.larguraLinha = kLineWidth;
    auto& gps = object.addComponent<game::GPS>();
    gps.points = network.roadPoints();
    gps.playerIcone = art.iconeJogador;
    return gps;
}

GameObject& buildMinimap(engine::Transform& panel, game::Minimapa& mapas, game::GPS& gps) {
    engine::World& world = panel.gameObject().world();
    auto texture = std::make_shared<engine::RenderTexture>(kMinimapPixels, kMinimapPixels, "minimapa");
    GameObject& eye = world.createObject("CameraMinimapa");
    mapCamera(eye, texture).setOrthographicSize(kMinimapSize);
    mapas.cameraMinimapa = &eye;

    // Top left, under the fuel gauge and clear of both thumbs.
    engine::UiImage& frame = ui::image(panel, "Minimapa", at({0.f, 1.f}, {430.f, -345.f}, {kMinimapSide, kMinimapSide}),
                                       {0.05f, 0.06f, 0.07f, 0.92f});
    auto& view = ui::element(frame.transform(), "Vista", ui::fill(6.f)).addComponent<engine::RawImage>();
    view.texture = texture;
    // The picture lets touches through to the frame, which holds the PointerEvents; the notice and
    // its text do so too.
    view.raycastTarget = false;
    auto& tap = frame.gameObject().addComponent<engine::PointerEvents>();
    tap.onClick.addListener(mapas, [&mapas](const engine::PointerEvent&) { mapas.AbrirMapa(); });

    engine::UiImage& notice = ui::image(frame.transform(), "SemRota", at({0.5f, 0.f}, {0.f, 40.f}, {kMinimapSide - 12.f, 70.f}),
                                        {0.62f, 0.10f, 0.10f, 0.9f});
    notice.raycastTarget = false;
    ui::label(notice.transform(), "Texto", ui::fill(), "Sem rota até o destino", 30.f).raycastTarget = false;
    notice.gameObject().setActive(false);
    gps.avisoSemRota = &notice.gameObject();

    engine::UiImage& pill = ui::image(frame.transform(), "Distancia", at({0.5f, 0.f}, {0.f, -36.f}, {210.f, 58.f}),
                                      {0.05f, 0.06f, 0.07f, 0.85f});
    pill.raycastTarget = false;
    // Sits on the maps object and not on the pill, which starts switched off.
    auto& readout = mapas.gameObject().addComponent<game::DistanciaRota>();
    readout.gps = &gps;
    readout.painel = &pill.gameObject();
    readout.texto = &ui::label(pill.transform(), "Texto", ui::fill(), "", 36.f);
    readout.texto->raycastTarget = false;
    pill.gameObject().setActive(false);
    return frame.gameObject();
}

// Returns the map's close button.
GameObject& buildFullMap(engine::World& world, const RoadNetwork& network, game::Minimapa& mapas, GameObject& player) {
    // The camera and the canvas both hang under this root, so switching it takes the whole map
    // with it. It is built closed and given to Minimapa as mapaCompleto.
    GameObject& root = world.createObject("MapaCompleto");
    // Read once, here: the texture keeps this size even if the screen changes later.
    const auto screen = world.module<engine::Renderer>().screenSize();
    auto texture = std::make_shared<engine::RenderTexture>(screen.x, screen.y, "mapa");

    GameObject& eye = world.createObject("CameraMapa", &root.transform());
    // The view runs along the vertical axis, which therefore cannot serve as the camera's up as
    // well: the roll would be left open. +z takes its place.
    eye.transform().setRotation(engine::lookRotation(-engine::axis::up, engine::axis::forward));  // north up
    mapCamera(eye, texture);
    auto& big = eye.addComponent<game::GPSBig>();
    big.playerPivot = &player;
    // Starts inside out so that the first point replaces both corners: (-200, 50) and (300, -100)
    // give lo (-200, -100) and hi (300, 50). The second component is the world's z. The network
    // needs at least one road point, or the box stays inside out.
    engine::Vec2 lo{1e9f}, hi{-1e9f};
    for (const game::Point& p : network.roadPoints()) {
        lo = glm::min(lo, engine::Vec2(p.position.x, p.position.z));
        hi = glm::max(hi, engine::Vec2(p.position.x, p.position.z));
    }
    big.min = lo;
    big.max = hi;
    big.minZoom = kMinZoom;
    big.maxZoom = kMaxZoom;
    big.ZoomPadrao = kZoomPadrao;

    GameObject& canvas = ui::canvas(world, "CanvasMapa", 40);
    canvas.transform().setParent(&root.transform());
    engine::Transform& c = canvas.transform();
    // Catches every finger, so nothing underneath is driven while the map is open.
    ui::element(c, "Mapa", ui::fill()).addComponent<engine::RawImage>().texture = texture;
    engine::UiImage& title = ui::image(c, "Titulo", at({0.f, 1.f}, {150.f, -60.f}, {240.f, 100.f}), {0.05f, 0.06f, 0.08f, 0.8f});
    title.raycastTarget = false;
    ui::label(title.transform(), "Texto", ui::fill(), "Mapa", 56.f).raycastTarget = false;
    engine::UiImage& hint = ui::image(c, "Dica", at({0.5f, 0.f}, {0.f, 50.f}, {900.f, 64.f}), {0.05f, 0.06f, 0.08f, 0.7f});
    hint.raycastTarget = false;
    ui::label(hint.transform(), "Texto", ui::fill(), "Arraste para mover, pince para aproximar", 34.f).raycastTarget = false;
    engine::Button& close = ui::button(c, "Fechar", at({1.f, 1.f}, {-160.f, -60.f}, {260.f, 110.f}), "Fechar",
                                       ui::palette::amber, [&mapas] { mapas.FecharMapa(); });
    mapas.mapaCompleto = &root;
    mapas.cameraMapa = &eye;
    root.setActive(false);
    return close.gameObject();
}

}  // namespace

GpsObjects buildGps(engine::World& world, engine::GameObject& drivingPanel) {
    const RoadNetwork& network = mapNetwork();
    const MapaArte art = buildMapaArte(world, network);
    game::GPS& gps = buildFinder(world, network, art);

    GameObject& maps = world.createObject("GPSMapas");
    auto& mapas = maps.addComponent<game::Minimapa>();
    auto& billboards = maps.addComponent<game::BillBoardIcones>();  // after the camera has moved
    mapas.playerIcone = art.iconeJogador;
    mapas.icones = &billboards;
    for (GameObject* picture : art.figuras) billboards.icones.emplace_back(picture);
    // The arrow goes in as its two meshes, not as the icon object, which stands for the player's
    // place on the maps.
    for (engine::Transform* part : art.iconeJogador->transform().children()) billboards.marcadores.emplace_back(&part->gameObject());
    billboards.tamanhoReferencia = kZoomPadrao;  // wider than the full map opens, they keep their size on screen

    GameObject& minimap = buildMinimap(drivingPanel.transform(), mapas, gps);
    // buildMinimap is what sets this camera, so the copy has to come after that call.
    billboards.cameraMinimapa = mapas.cameraMinimapa;
    GameObject& close = buildFullMap(world, network, mapas, *art.iconeJogador);
    // The order follows the fields of GpsObjects. The last two are both GameObject pointers, so
    // swapping them would still compile.
    return {&gps, art.iconesTransportadoras, &minimap, &close};
}

}  // namespace content
