/*
 * Builds the driving scene's interface in code, wires each widget to the game components and plays
 * it with simulated fingers and keys. The constructor writes the save data first and then runs
 * build, which makes the truck template, the manager, the walking driver, the HUD canvases, the
 * keyboard component and the money display. Objects are tied together by name: the keyboard
 * component and the tests look widgets up that way, so renaming one here breaks both. After
 * construction, press, lift and key change the input state and advance the world by whole frames,
 * and the tests read the result from the HUD, the truck or the money display.
 */
#include "tests/game/UI/HudScene.h"

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PadControls.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/Cameras/TrocaCam.h"
#include "game/Manager/LastPos.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "game/UI/Inputs/Acelerometro.h"
#include "game/UI/Inputs/CharacterInputs.h"
#include "game/UI/Inputs/Setas.h"
#include "game/UI/Inputs/SteeringWheel.h"
#include "game/UI/Inputs/Teclado.h"
#include "tests/support/GameStatics.h"

namespace boleia::testing {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Makes a clip of zero samples with a real length: 1.5 seconds at 8000 samples a second is 12000
// samples. The parentheses around the count matter, since braces would make a vector holding that
// number as its one sample.
std::shared_ptr<const engine::AudioClip> silence(const std::string& name, float seconds) {
    constexpr int kRate = 8000;
    return engine::AudioClip::fromFloat(name, 1, kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
}

// A pinned element at `center` of its parent's rectangle (reference pixels from the
// bottom-left), optionally with an image so fingers find it.
GameObject& element(engine::World& world, GameObject& parent, const std::string& name, Vec2 center, Vec2 size,
                    bool image = true) {
    GameObject& object = world.createObject(name, &parent.transform());
    object.addComponent<engine::RectTransform>().pin(Vec2(0.f), center, size);
    if (image) object.addComponent<engine::UiImage>();
    return object;
}

// The panel stretches over its parent, so the centres given to its children are still measured
// from the canvas's bottom-left corner, however deep the panels nest.
GameObject& panel(engine::World& world, GameObject& parent, const std::string& name, bool active = true) {
    GameObject& object = world.createObject(name, &parent.transform());
    object.addComponent<engine::RectTransform>().stretch();
    object.setActive(active);
    return object;
}

// Returns the button so the caller can store it, or a component beside it, in a HUD field. The
// element keeps its default image, without which no finger would find the button.
engine::Button& button(engine::World& world, GameObject& parent, const std::string& name, Vec2 center,
                       std::function<void()> onClick, Vec2 size = {150.f, 100.f}) {
    auto& b = element(world, parent, name, center, size).addComponent<engine::Button>();
    b.onClick.addListener(std::move(onClick));
    return b;
}

// Made without an image, so the wide text box does not catch fingers meant for widgets near it.
engine::Label& label(engine::World& world, GameObject& parent, const std::string& name, Vec2 center) {
    return element(world, parent, name, center, {900.f, 80.f}, false).addComponent<engine::Label>();
}

// A pedal slider, bottom to top, whose value and press and lift go to the HUD.
void pedal(engine::World& world, GameObject& group, game::CanvasConfig& hud) {
    // Each of the three steering panels gets a pedal with this name at this place, so looking up
    // "Acelerador" by name cannot tell them apart. Build never assigns hud.Acelerador itself.
    GameObject& object = element(world, group, "Acelerador", {1750.f, 300.f}, {150.f, 400.f});
    auto& slider = object.addComponent<engine::Slider>();
    slider.direction = engine::Slider::Direction::BottomToTop;
    // The new value is dropped because Acelerar takes no argument. Press and lift are reported
    // separately below, so the HUD can tell a held pedal from one that only changed its value.
    slider.onValueChanged.addListener(hud, [&hud](float) { hud.Acelerar(); });
    auto& events = object.addComponent<engine::PointerEvents>();
    events.onDown.addListener(hud, [&hud](const engine::PointerEvent&) { hud.Acelerando(true); });
    events.onUp.addListener(hud, [&hud](const engine::PointerEvent&) { hud.Acelerando(false); });
}

// Held while the finger is down: press calls `down`, lift calls `up`.
void holdWidget(engine::World& world, GameObject& parent, const std::string& name, Vec2 center, Vec2 size,
                std::function<void()> down, std::function<void()> up) {
    // Uses raw pointer events and not a Button, because a click comes once while these widgets
    // need both the press and the lift. The callbacks are copied into the listeners, so they
    // outlive this call.
    auto& events = element(world, parent, name, center, size).addComponent<engine::PointerEvents>();
    events.onDown.addListener([down](const engine::PointerEvent&) { down(); });
    events.onUp.addListener([up](const engine::PointerEvent&) { up(); });
}

}  // namespace

// The header declares folder before world, so the temporary data folder is in place before the
// world is made and before anything is saved here. The input and ui references point into the
// world's modules and are valid only as long as it is.
HudScene::HudScene(const HudOptions& options)
    : world(options.seed), input(world.module<engine::Input>()), ui(world.module<engine::UiSystem>()) {
    world.module<engine::Audio>();
    // The screen is as large as the canvas reference size, so the widget positions in build can be
    // read as screen pixels without scaling.
    input.setScreenSize(engine::Canvas::kReferenceSize);
    resetGameStatics();  // a test may build a second scene after leaving the cab in the first

    // The options are laid over whatever LoadGame returns and saved before build runs, so the
    // components find them at start-up. A key the test does not list keeps its loaded value.
    game::GameData store = game::GameDatabase::LoadGame();
    for (const auto& [k, v] : options.store) store.SetKey(k, v);
    game::GameDatabase::SaveGame(store);
    // The record from which the manager brings the truck back. Its lastSceneMap names the same map
    // that is registered below, so the two must change together.
    game::PartsData record;
    record.fuel = options.fuel;
    record.lastSceneMap = static_cast<int>(game::ScenesMap::Verde_4);
    game::PartesDatabase::SaveParts(record, 0);

    // The builder is empty, so loading this map adds no objects of its own.
    world.scenes().registerScene("Verde_4", static_cast<int>(game::ScenesMap::Verde_4), [](engine::World&) {});
    // These three are public members and build hands the same pointers to the HUD, so a test can
    // compare the clip being played with them.
    startClip = silence("Start", 1.5f);
    stopClip = silence("Stop", 0.5f);
    startBadClip = silence("StartBad", 0.8f);
    // The lambda captures options by reference, so it has to run before this constructor returns.
    world.construct([&] { build(options); });
}

// The options have already gone into the saved data, so the parameter is unnamed. The order
// matters in one place above all: the keyboard component is filled in after the widgets it looks
// up.
void HudScene::build(const HudOptions&) {
    truckTemplate_.name = "Caminhao";
    // Captures nothing and uses only the world passed in, so it can run long after build has
    // returned. Each run makes a complete truck with its own children and clips.
    truckTemplate_.build = [](engine::World& w) -> GameObject& {
        GameObject& root = w.createObject("Caminhao");
        root.setTag("Player");
        auto& truck = root.addComponent<game::CaminhaoMove>();
        auto& views = root.addComponent<game::TrocaCam>();
        views.Camera1 = &w.createObject("CameraExterna", &root.transform());
        views.Camera2 = &w.createObject("CameraInterna", &root.transform());
        truck.Motorista = &w.createObject("Motorista", &root.transform());
        truck.retrovisores = &w.createObject("Retrovisores", &root.transform());
        GameObject& exit = w.createObject("LocalSair", &root.transform());
        // The way out of the cab, relative to the truck because it is a child of it. For an
        // unrotated truck at the start place (10, 0, 20) it lies at (7.5, 0, 21), turned a quarter
        // about the vertical axis.
        exit.transform().setLocalPosition({-2.5f, 0.f, 1.f});
        exit.transform().setLocalEulerAngles({0.f, 90.f, 0.f});
        truck.localSair = &exit;
        truck.setasL = &w.createObject("SetaL", &root.transform());
        truck.setasR = &w.createObject("SetaR", &root.transform());
        auto& engineSound = w.createObject("SomDoMotor", &root.transform()).addComponent<engine::AudioSource>();
        // A looping source does not stop at the end of a clip, so clips of one second are enough
        // for the engine.
        engineSound.setLoop(true);
        truck.SomDoMotor = &engineSound;
        truck.SomExterno = silence("SomExterno", 1.f);
        truck.SomInterno = silence("SomInterno", 1.f);
        truck.SomDaSeta = &w.createObject("SomDaSeta", &root.transform()).addComponent<engine::AudioSource>();
        return root;
    };
    // The manager receives only a raw pointer to the database, which in turn points at
    // truckTemplate_. Both therefore have to be members and not locals of build.
    truckDb_ = std::make_shared<game::TruckDatabase>();
    truckDb_->truckComplete = &truckTemplate_;

    GameObject& start = world.createObject("LastPos0");
    start.transform().setPosition({10.f, 0.f, 20.f});
    start.addComponent<game::LastPos>();
    GameObject& mapOffset = world.createObject("MapOffset");
    mapOffset.setTag("MapOffset");
    auto& manager = world.createObject("GameManager").addComponent<game::GameManager>();
    // One truck and one start place, so 0 is the only valid index into either list.
    manager.Caminhoes = {truckDb_.get()};
    manager.lastPos = {&start};
    manager.mapOffset = &mapOffset;
    manager.nomesCidades = {"Campinas", "Santos", "Curitiba"};

    GameObject& player = world.createObject("Jogador");
    // The walking driver is tagged "Jogador" while the truck carries "Player"; swapping them would
    // send a lookup by tag to the wrong object.
    player.setTag("Jogador");
    auto& inputs = world.createObject("Controle", &player.transform()).addComponent<game::CharacterInputs>();
    inputs.camSensibility = 10.f;
    world.createObject("Modelo", &player.transform()).transform().setLocalPosition({0.f, 1.f, 0.f});
    // The scene opens in the cab, so the driver on foot starts hidden.
    player.setActive(false);

    GameObject& root = world.createObject("HUD");
    // This is a reference to the component, so the [&hud] lambdas below bind the component itself
    // and not a local of build. They stay valid for as long as the HUD object lives.
    auto& hud = root.addComponent<game::CanvasConfig>();
    hud_ = &hud;
    hud.sounds.audioSource = &root.addComponent<engine::AudioSource>();
    hud.sounds.Start = startClip;
    hud.sounds.Stop = stopClip;
    hud.sounds.StartBad = startBadClip;
    hud.sounds.BrakeSound = silence("BrakeSound", 0.3f);
    hud.sounds.CrashSound = silence("CrashSound", 0.5f);
    hud.player = &player;

    GameObject& canvasMain = world.createObject("CanvasMain", &root.transform());
    canvasMain.addComponent<engine::Canvas>();
    hud.canvasMain = &canvasMain;
    GameObject& main = panel(world, canvasMain, "Main");
    // Placed on Main and not on the canvas, so it does not cover the pause and fuel panels, which
    // are Main's siblings. PadTest expects the pad to move a focus while the pause panel is up and
    // to stop doing so back in driving.
    main.addComponent<engine::PadControls>();
    hud.Main = &main;
    hud.Velocidade = &label(world, main, "Velocidade", {960.f, 1000.f});
    auto* gauge = element(world, main, "TanqueCombustivel", {150.f, 950.f}, {200.f, 40.f}).getComponent<engine::UiImage>();
    gauge->fillMethod = engine::FillMethod::Horizontal;
    hud.TanqueCombustivel = gauge;
    auto& engineButton = button(world, main, "BotaoEngine", {1700.f, 900.f}, [&hud] { hud.EngineStart(); }, {150.f, 150.f});
    // The HUD keeps the button's image here, not the button. It is there because button() makes
    // its element with an image.
    hud.BotaoEngine = engineButton.getComponent<engine::UiImage>();
    button(world, main, "TrocarCam", {1700.f, 700.f}, [&hud] { hud.TrocarCam(); });
    button(world, main, "Pausar", {1850.f, 1030.f}, [&hud] { hud.Pausar(true); }, {100.f, 80.f});
    // The three signal buttons send -1 for left, 0 for off and 1 for right. The HUD keeps the
    // buttons themselves, and the tests recognise the chosen one by its no longer being
    // interactable.
    hud.SetaE = &button(world, main, "SetaE", {800.f, 880.f}, [&hud] { hud.LuzSetas(-1); }, {100.f, 80.f});
    hud.SetaOff = &button(world, main, "SetaOff", {960.f, 880.f}, [&hud] { hud.LuzSetas(0); }, {100.f, 80.f});
    hud.SetaD = &button(world, main, "SetaD", {1120.f, 880.f}, [&hud] { hud.LuzSetas(1); }, {100.f, 80.f});
    auto& gears = element(world, main, "Marchas", {1500.f, 350.f}, {80.f, 300.f}).addComponent<engine::Slider>();
    gears.direction = engine::Slider::Direction::BottomToTop;
    // Three whole stops: 0, 1 and 2. The slider starts at 1, the middle, from which one step
    // either way reaches forward or reverse.
    gears.setRange(0.f, 2.f);
    gears.setWholeNumbers(true);
    // Set without notifying and before the listener is added, so placing the slider does not call
    // TrocarMarcha while the scene is still being built.
    gears.setValueWithoutNotify(1.f);
    gears.onValueChanged.addListener(hud, [&hud](float) { hud.TrocarMarcha(); });
    hud.Marchas = &gears;
    holdWidget(world, main, "Freio", {1300.f, 200.f}, {200.f, 200.f}, [&hud] { hud.Freio(true); },
               [&hud] { hud.Freio(false); });
    button(world, main, "SairVeiculo", {1850.f, 600.f}, [&hud] { hud.SairVeiculo(); });
    // The manager and its current truck are looked up when the button is clicked, not while
    // building. These lambdas therefore capture nothing and act on whichever truck is current at
    // that moment.
    button(world, main, "Resetar", {1850.f, 450.f}, [] { game::GameManager::instance->Resetar(); });
    button(world, main, "ChamarReboque", {1850.f, 300.f}, [] { game::GameManager::instance->ChamarReboque(); });
    auto& detach = button(world, main, "DetachTrailer", {130.f, 500.f},
                          [] { game::GameManager::instance->currentCaminhaoMove->DetachTrailer(); });
    detach.gameObject().setActive(false);  // shown while a trailer is coupled
    hud.RetrovisorD = &element(world, main, "RetrovisorD", {960.f, 650.f}, {400.f, 150.f});
    hud.RetrovisorD->setActive(false);
    GameObject& antigos = panel(world, main, "AcelAntigos", false);
    GameObject& novos = panel(world, main, "AcelNovos", false);
    hud.AcelAntigos = {&antigos};
    hud.AcelNovos = {&novos};

    // The wheel, arrow and tilt panels all start hidden, and the "control" key in the store
    // decides which one is used; KeysTest gets the wheel with 0. Their pedals lie on top of one
    // another, so two panels shown together would compete for the same finger.
    GameObject& volante = panel(world, main, "Volante", false);
    element(world, volante, "SteeringWheel", {350.f, 300.f}, {400.f, 400.f}).addComponent<game::SteeringWheel>();
    pedal(world, volante, hud);
    hud.Volante = &volante;
    GameObject& setas = panel(world, main, "Setas", false);
    // The component sits on the panel and both arrows report to it. Pressing sends a full -1 or 1
    // and lifting sends 0, so there is no part-way steering from these buttons.
    auto& arrows = setas.addComponent<game::Setas>();
    holdWidget(world, setas, "Esquerda", {150.f, 250.f}, {200.f, 200.f}, [&arrows] { arrows.ComandosX(-1.f); },
               [&arrows] { arrows.ComandosX(0.f); });
    holdWidget(world, setas, "Direita", {450.f, 250.f}, {200.f, 200.f}, [&arrows] { arrows.ComandosX(1.f); },
               [&arrows] { arrows.ComandosX(0.f); });
    pedal(world, setas, hud);
    hud.Setas = &setas;
    GameObject& tilt = panel(world, main, "Acelerometro", false);
    // This scheme has no steering widget to touch, only the component and the pedal.
    tilt.addComponent<game::Acelerometro>();
    pedal(world, tilt, hud);
    hud.Acelerometro = &tilt;

    // Beside Main and not inside it, so either can be shown while the other is hidden.
    GameObject& pause = panel(world, canvasMain, "Pause", false);
    hud.Pause = &pause;
    hud.ShowLastPos = &label(world, pause, "ShowLastPos", {960.f, 700.f});
    hud.ShowPrice = &label(world, pause, "ShowPrice", {960.f, 600.f});
    hud.ShowDestiny = &label(world, pause, "ShowDestiny", {960.f, 500.f});
    button(world, pause, "Continuar", {960.f, 300.f}, [&hud] { hud.Pausar(false); });
    button(world, pause, "MenuInicial", {960.f, 150.f}, [&hud] { hud.MenuInicial(); });
    GameObject& empty = panel(world, canvasMain, "AvisoCombustivel", false);
    hud.AvisoCombustivel = &empty;
    button(world, empty, "ChamarReboqueCombustivel", {960.f, 400.f},
           [] { game::GameManager::instance->ChamarReboqueCombustivel(true); });

    // The controls for walking have a canvas of their own, so leaving or entering the cab can swap
    // whole canvases. It is hidden at the end, once its children are in place.
    GameObject& canvasJogador = world.createObject("CanvasJogador", &root.transform());
    canvasJogador.addComponent<engine::Canvas>();
    canvasJogador.addComponent<engine::PadControls>();
    hud.canvasJogador = &canvasJogador;
    hud.joyMove = &element(world, canvasJogador, "joyMove", {300.f, 300.f}, {300.f, 300.f}).addComponent<engine::Joystick>();
    holdWidget(world, canvasJogador, "Pular", {1700.f, 300.f}, {150.f, 150.f}, [&hud] { hud.VirtualJumpInput(true); },
               [&hud] { hud.VirtualJumpInput(false); });
    holdWidget(world, canvasJogador, "Correr", {1500.f, 300.f}, {150.f, 150.f}, [&hud] { hud.VirtualSprintInput(true); },
               [&hud] { hud.VirtualSprintInput(false); });
    // Covers x from 800 to 1800 and y from 500 to 1000. The pad's view finger lands in the middle
    // of the screen, so this area has to include that point or the right stick would not turn the
    // camera on foot.
    auto& drag = element(world, canvasJogador, "CamDrag", {1300.f, 750.f}, {1000.f, 500.f}).addComponent<engine::PointerEvents>();
    drag.onDragged.addListener(hud, [&hud](const engine::PointerEvent& e) { hud.OnDrag(e); });
    // The enter button lies inside the drag area and is created after it. It starts hidden;
    // KeysTest expects the enter key to do nothing until it is shown.
    auto& enter = button(world, canvasJogador, "EntrarVeiculo", {1700.f, 600.f}, [&hud] { hud.EntrarVeiculo(); });
    hud.botaoEntrar = &enter.gameObject();
    enter.gameObject().setActive(false);
    canvasJogador.setActive(false);

    auto& keys = root.addComponent<game::Teclado>();
    keys.canvasConfig = &hud;
    // The second argument lets the search find hidden objects. It is needed because the arrows,
    // Continuar and the walking widgets all sit under inactive parents by now. These lookups must
    // stay after the widgets are created.
    keys.Freio = world.find("Freio", true);
    keys.TrocarCam = world.find("TrocarCam", true);
    keys.Pausar = world.find("Pausar", true);
    keys.Continuar = world.find("Continuar", true);
    keys.SairVeiculo = world.find("SairVeiculo", true);
    keys.Esquerda = world.find("Esquerda", true);
    keys.Direita = world.find("Direita", true);
    keys.Pular = world.find("Pular", true);
    keys.Correr = world.find("Correr", true);
    keys.DetachTrailer = &detach.gameObject();

    // Not a child of the HUD, so hiding either HUD canvas leaves the money on screen.
    GameObject& moneyCanvas = world.createObject("CanvasDinheiro");
    moneyCanvas.addComponent<engine::Canvas>().sortOrder = 1;
    GameObject& moneyLabel = element(world, moneyCanvas, "Dinheiro", {960.f, 60.f}, {600.f, 80.f}, false);
    auto& info = moneyLabel.addComponent<game::ShowInfo>();
    info.Dinheiro = &moneyLabel.addComponent<engine::Label>();
    info.audioPlay = &moneyLabel.addComponent<engine::AudioSource>();
    info.addSound = silence("Money", 0.5f);
    info.removeSound = silence("Pay", 0.5f);
}

// Finds hidden objects as well. A missing name throws with that name in the message, so a misspelt
// widget fails the test clearly and is not dereferenced as null.
engine::GameObject& HudScene::object(const std::string& name) const {
    engine::GameObject* found = world.find(name, true);
    if (!found) throw std::runtime_error("no object named " + name);
    return *found;
}

void HudScene::run(float seconds, float dt) {
    // Half a frame is taken off so that rounding in the summed time cannot add an extra frame: 0.2
    // s at 1/60 stops at about 0.1917, which takes 12 frames. Unscaled time is used because the
    // game may be paused, and dt must be above zero or the loop would not end.
    const double until = world.time().unscaledTime() + seconds - dt / 2;
    while (world.time().unscaledTime() < until) frame(dt);
}

// Worked out anew on each call, so it follows a widget that has moved. The object must have a
// placed rectangle.
Vec2 HudScene::centre(const std::string& name) const { return engine::place(object(name))->screenCenter(); }

// The finger stays down after this returns, until lift is called with the same finger number.
void HudScene::press(const std::string& name, int finger) {
    input.press(finger, centre(name));
    frame();
}

void HudScene::lift(const std::string& name, int finger) {
    input.lift(finger, centre(name));
    frame();
}

// Press and lift each run a frame, so the interface sees the finger down in one frame and up in a
// later one.
void HudScene::tap(const std::string& name, int finger) {
    press(name, finger);
    lift(name, finger);
}

void HudScene::key(const std::string& name) {
    input.setKey(name, true);
    frame();
    input.setKey(name, false);
    frame();
}

}  // namespace boleia::testing
