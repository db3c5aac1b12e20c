#include "content/Scenes/PrincipalScene.h"

#include "content/Ads/AdScreens.h"
#include "content/Art/Daylight.h"
#include "content/Data/Layers.h"
#include "content/Gps/GpsHud.h"
#include "content/Player/DriverOnFoot.h"
#include "content/Scenes/DrivingHud.h"
#include "content/Scenes/FreightBoard.h"
#include "content/Scenes/GameContent.h"
#include "content/Scenes/LoadingScene.h"
#include "content/Ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiImage.h"
#include "game/Cameras/CamConfig.h"
#include "game/Cameras/CameraFar.h"
#include "game/Fretes/CentralCargas.h"
#include "game/GPS/GPS.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LastPos.h"
#include "game/UI/CanvasConfig.h"
#include "game/UI/Inputs/Teclado.h"

namespace content {
namespace {

constexpr float kFadeSeconds = 1.5f;

engine::GameObject& dropOffPoint(engine::World& world, engine::Transform& parent, const std::string& name,
                                 const DropOffPoint& point) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setPosition(point.posicao);
    object.transform().setRotation(engine::euler(0.f, point.rumo, 0.f));
    object.addComponent<game::LastPos>().currentSceneMap = static_cast<game::ScenesMap>(point.regiao);
    return object;
}

engine::GameObject& loadingScreen(engine::World& world) {
    engine::GameObject& screen = ui::canvas(world, "TelaCarregando", 100);
    buildLoadingLook(screen.transform());
    screen.setActive(false);
    return screen;
}

// Black, fading to clear when its animator gets "FadeOut".
engine::GameObject& fadeScreen(engine::World& world) {
    engine::GameObject& screen = ui::canvas(world, "FadeOut", 90);
    engine::UiImage& black = ui::image(screen.transform(), "Preto", ui::fill(), engine::Color::black());
    black.raycastTarget = false;
    auto& animator = screen.addComponent<engine::Animator>();
    animator.addState("Visivel");
    engine::Ref<engine::UiImage> image(&black);
    animator.addState("Sumindo", kFadeSeconds)
        .tween(engine::Tween::alpha([image](float a) { if (image) image->color.a = a; }, 1.f, 0.f, kFadeSeconds));
    animator.addTrigger("FadeOut");
    animator.addTransition("Visivel", "Sumindo").whenTrigger("FadeOut");
    screen.setActive(false);
    return screen;
}

// Told once as the scene starts when no save can be written; the game plays on.
engine::GameObject& saveNotice(engine::World& world) {
    engine::GameObject& screen = ui::canvas(world, "AvisoSalvar", 80);
    engine::Transform& box = ui::image(screen.transform(), "Fundo", ui::at({0.5f, 0.5f}, {0, 80}, {1300, 330}),
                                       {0.55f, 0.10f, 0.08f, 0.92f}).transform();
    ui::label(box, "Titulo", ui::at({0.5f, 1.f}, {0, -55}, {1240, 70}), "Não foi possível salvar o jogo", 52.f);
    ui::label(box, "Texto", ui::at({0.5f, 0.5f}, {0, 10}, {1240, 110}),
              "A pasta de dados não aceita gravação. Você pode dirigir,\nmas nada desta viagem será salvo.", 36.f);
    engine::Ref<engine::GameObject> notice(&screen);
    ui::button(box, "Entendi", ui::at({0.5f, 0.f}, {0, 65}, {320, 100}), "Entendi", ui::palette::amber,
               [notice] { if (notice) notice->setActive(false); });
    screen.setActive(false);
    return screen;
}

}  // namespace

void buildPrincipalScene(engine::World& world, const GameContent& content) {
    buildServices(world);  // when the run starts here, not in the menu
    // First, so it wakes before everything that reaches the truck through it.
    auto& manager = world.createObject("GameManager").addComponent<game::GameManager>();

    engine::GameObject& sun = world.createObject("Sol");
    sun.transform().setRotation(engine::euler(50.f, -35.f, 0.f));
    art::lightTheDay(world.module<engine::Renderer>(), sun.addComponent<engine::Light>());

    engine::GameObject& mapOffset = world.createObject("MapOffset");
    mapOffset.setTag("MapOffset");

    engine::GameObject& points = world.createObject("LastPos");
    std::vector<engine::Ref<engine::GameObject>> lastPos{&dropOffPoint(world, points.transform(), "Inicio", content.inicio)};
    for (std::size_t k = 0; k < content.depositos.size(); ++k)
        lastPos.emplace_back(&dropOffPoint(world, points.transform(), "Deposito" + std::to_string(k + 1),
                                           content.depositos[k]));

    // The exterior orbit rig: it follows the truck the manager makes.
    engine::GameObject& rig = world.createObject("CamRig");
    auto& orbit = rig.addComponent<game::CamConfig>();
    // The truck's origin is at its cab and the body runs up to 7 m behind it (a trailer
    // more): at 6.4 m the camera would hang over the bed of the longest truck, or in
    // the trailer, and show only the cab. 15 m, zooming 9 to 30, shows them whole.
    orbit.distance = 15.f;
    orbit.minDistance = 9.f;
    orbit.maxDistance = 30.f;
    orbit.taxaZoom = 0.04f;  // a 300-pixel pinch moves the camera 12 m: half the range at once
    orbit.camPositionOffset = {0.f, 3.f, 0.f};
    orbit.wallLayers = engine::layerBit(layer::kWalls);
    engine::GameObject& exterior = world.createObject("CameraExterna", &rig.transform());
    auto& view = exterior.addComponent<engine::Camera>();
    art::showSky(view);
    view.setCullingMask(layer::kMundo);
    exterior.addComponent<game::CameraFar>();
    exterior.addComponent<engine::AudioListener>();

    game::CanvasConfig& hud = buildDrivingHud(world, buildDriverOnFoot(world, savedCharacter()));
    const GpsObjects gps = buildGps(world, *hud.Main);
    if (auto* keys = hud.gameObject().getComponent<game::Teclado>()) {
        keys->AbrirMapa = gps.minimapa;
        keys->FecharMapa = gps.fecharMapa;
    }
    game::CentralCargas& board = buildFreightBoard(world, *content.fretes, *hud.canvasMain);
    board.gameManager = &manager;
    board.gps = gps.gps;
    for (engine::GameObject* icon : gps.iconesTransportadoras) board.iconesTransportadoras.emplace_back(icon);

    manager.Caminhoes = content.trucks->trucks();
    manager.lastPos = std::move(lastPos);
    manager.mapOffset = &mapOffset;
    manager.loadingScreen = &loadingScreen(world);
    manager.fadeOutScreen = &fadeScreen(world);
    manager.avisoSalvar = &saveNotice(world);
    manager.nomesCidades = content.cidades;
    manager.centralCargas = &board;
}

}  // namespace content
