/*
 * Builds the driver's on-screen controls and the walking driver as trees of objects, and wires
 * them to the game components that do the work. One CanvasConfig on the HUD root is shared by all
 * the panels: the builders store pointers to their widgets in its fields, and the widgets'
 * listeners capture it by reference, so it has to live as long as they do. A touch goes from a
 * widget's listener to CanvasConfig, to the Setas component or to the current GameManager. Order
 * matters in buildDrivingHud, because the banner and keyboard steps look widgets up by name and
 * need their panels built first. Alternative panels are built together and start hidden.
 */
#include "content/Scenes/DrivingHud.h"

#include "content/Art/Daylight.h"
#include "content/Art/Shapes.h"
#include "content/Data/Layers.h"
#include "content/Sounds/SoundBank.h"
#include "content/Ui/Sprites.h"
#include "content/Ui/Widgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PadControls.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/Cameras/Retrovisor.h"
#include "game/Manager/GameManager.h"
#include "content/Player/DriverOnFoot.h"
#include "game/Player/CamDrag.h"
#include "game/Player/PlayerController.h"
#include "game/Services/CanPreviewAd.h"
#include "game/Services/EspacoBanner.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/BotaoDesengatar.h"
#include "game/Trucks/Tuning/MeshesDeformation.h"
#include "game/UI/CanvasConfig.h"
#include "game/UI/Inputs/Acelerometro.h"
#include "game/UI/Inputs/CharacterInputs.h"
#include "game/UI/Inputs/Setas.h"
#include "game/UI/Inputs/SteeringWheel.h"
#include "game/UI/Inputs/Teclado.h"
#include "game/UI/ShowInfo.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::at;
namespace palette = ui::palette;

constexpr Color kButton{0.10f, 0.13f, 0.18f, 0.74f};
constexpr Color kRed{0.80f, 0.18f, 0.16f, 0.92f};
constexpr Color kBacking{0.04f, 0.06f, 0.09f, 0.6f};  // behind texts over the world
constexpr Color kPedal{0.30f, 0.32f, 0.36f, 0.9f};
constexpr int kMoneyOrder = 30;  // the freight board draws at 20, the full map at 40

// Fetches a sound from the shared bank by name; the shared pointer lets several components hold
// the same clip.
std::shared_ptr<const engine::AudioClip> clip(std::string_view name) { return sounds().get(name); }

// The panel stretches over its parent, so the anchors of its children work as if they were placed
// on the canvas itself. Whether it starts active is set here, before any child is added.
GameObject& panel(engine::Transform& parent, const std::string& name, bool shown) {
    GameObject& object = ui::element(parent, name, ui::fill());
    object.setActive(shown);
    return object;
}

// A widget that calls `down` while a finger holds it and `up` when it lifts.
GameObject& holdButton(engine::Transform& parent, const std::string& name, const ui::Place& place,
                       const std::string& caption, Color color, std::function<void()> down, std::function<void()> up) {
    engine::UiImage& face = ui::image(parent, name, place, color);
    // The corner radius follows the shorter side, so long and square buttons look alike: the 220
    // by 240 brake gets 220 * 0.2 = 44.
    ui::roundFace(face, std::min(place.size.x, place.size.y) * 0.2f);
    // PointerEvents is used instead of a Button because the press and the release each need their
    // own call, where a click gives only one.
    auto& events = face.gameObject().addComponent<engine::PointerEvents>();
    // The callbacks are copied into the listeners, but whatever they captured by reference, such
    // as the HUD or the Setas component, must outlive this widget.
    events.onDown.addListener([down](const engine::PointerEvent&) { down(); });
    events.onUp.addListener([up](const engine::PointerEvent&) { up(); });
    ui::label(face.transform(), "Texto", ui::fill(), caption, place.size.y * 0.3f);
    return face.gameObject();
}

// A symbol on a widget over its caption; a caption that is itself a symbol ("<", "II")
// gives way to the drawn one and stays, unshown, as the widget's text.
void withIcon(GameObject& widget, ui::Icon symbol, bool alone = false) {
    // The widget must carry a UiImage, since the result is dereferenced without a test; the
    // widgets passed in here come from ui::button or holdButton.
    auto& face = *widget.getComponent<engine::UiImage>();
    ui::icon(face, ui::iconSprite(symbol), alone);
    if (!alone) return;
    // Only direct children are searched, which is where holdButton puts its label. The Label
    // component is disabled and its object left active, so the text can still be read from it.
    for (engine::Transform* child : widget.transform().children())
        if (auto* caption = child->gameObject().getComponent<engine::Label>()) caption->setEnabled(false);
}

// A rounded, see-through backing for text over the world.
void backing(engine::Transform& parent, const std::string& name, const ui::Place& place) {
    engine::UiImage& face = ui::image(parent, name, place, kBacking);
    ui::roundFace(face, std::min(place.size.x, place.size.y) * 0.3f);
    // Touches pass through the backing, which is there only to be seen.
    face.raycastTarget = false;
}

// The older pedal layout, one in each steering scheme: a slider pressed and held, that
// springs back on release. Hidden until the HUD picks this layout.
GameObject& pedal(engine::Transform& group, game::CanvasConfig& hud) {
    // The three pedals share this name, one under each steering group, so a search by name would
    // find only the first. That is why the callers keep the returned reference in AcelAntigos.
    engine::UiImage& track = ui::image(group, "Acelerador", at({1.f, 0.f}, {-140, 300}, {150, 420}), kPedal);
    ui::roundFace(track, 30.f);
    auto& slider = track.gameObject().addComponent<engine::Slider>();
    slider.direction = engine::Slider::Direction::BottomToTop;
    engine::UiImage& fill = ui::image(track.transform(), "Preenchimento", ui::fill(8.f), palette::green);
    fill.raycastTarget = false;
    // The slider sizes this child to show its value, and the child ignores touches so that they
    // land on the track, which carries the slider and the press events.
    slider.setFill(fill.getComponent<engine::RectTransform>());
    ui::label(track.transform(), "Texto", at({0.5f, 1.f}, {0, 30}, {220, 50}), "Acelerador", 30.f);
    // The value itself is dropped: Acelerar is called without an argument here, while the newer
    // pedal passes 1 or 0. Acelerando separately reports whether a finger is on the track.
    slider.onValueChanged.addListener(hud, [&hud](float) { hud.Acelerar(); });
    auto& events = track.gameObject().addComponent<engine::PointerEvents>();
    events.onDown.addListener(hud, [&hud](const engine::PointerEvent&) { hud.Acelerando(true); });
    events.onUp.addListener(hud, [&hud](const engine::PointerEvent&) { hud.Acelerando(false); });
    track.gameObject().setActive(false);
    return track.gameObject();
}

// The newer pedal layout: a pedal under the right thumb, full throttle while held and
// none once it lifts; it lights up while pressed.
GameObject& pedalButtons(engine::Transform& main, game::CanvasConfig& hud) {
    // The pedal and its caption share one hidden parent, so switching that single object shows or
    // hides both.
    GameObject& layout = panel(main, "AcelNovos", false);
    engine::UiImage& plate = ui::image(layout.transform(), "PedalAcelerador", at({1.f, 0.f}, {-150, 250}, {220, 330}),
                                       kPedal);
    plate.sprite = ui::pedalSprite();
    // The listeners keep a Ref and test it before recolouring, so the throttle call does not
    // depend on the plate still being there.
    engine::Ref<engine::UiImage> lit(&plate);
    auto& events = plate.gameObject().addComponent<engine::PointerEvents>();
    events.onDown.addListener(hud, [&hud, lit](const engine::PointerEvent&) {
        hud.Acelerar(1);
        if (lit) lit->color = palette::green;
    });
    // Lifting must send 0 explicitly, as nothing else in this widget takes the throttle back from
    // 1.
    events.onUp.addListener(hud, [&hud, lit](const engine::PointerEvent&) {
        hud.Acelerar(0);
        if (lit) lit->color = kPedal;
    });
    ui::label(layout.transform(), "Texto", at({1.f, 0.f}, {-150, 445}, {240, 50}), "Acelerador", 30.f);
    return layout;
}

// The first object of that name below `t`, depth first, shown or not.
GameObject* descendant(const engine::Transform& t, std::string_view name) {
    // A child is tested before its own subtree, and that subtree before the next sibling, so with
    // duplicate names the earliest branch wins. The starting object is not tested, and null comes
    // back when nothing matches.
    for (engine::Transform* child : t.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* found = descendant(*child, name)) return found;
    }
    return nullptr;
}

// The label is centred on the screen and starts empty; y is its distance above the middle. The
// pause panel uses 180, 100 and 20, which leaves 80 between rows for boxes 70 high.
engine::Label& infoLabel(engine::Transform& parent, const std::string& name, float y) {
    return ui::label(parent, name, at({0.5f, 0.5f}, {0, y}, {1200, 70}), "", 44.f);
}

// The right-hand mirror: a framed picture of what a camera at the truck's right mirror
// sees behind, flipped left to right as a mirror shows it.
GameObject& rightMirror(engine::Transform& main) {
    engine::UiImage& frame = ui::image(main, "RetrovisorD", at({1.f, 1.f}, {-560, -260}, {360, 130}),
                                       {0.05f, 0.05f, 0.06f, 0.95f});
    frame.raycastTarget = false;
    // The picture is inset in the frame so that a dark edge stays visible round it.
    auto& view = ui::element(frame.transform(), "Vista", ui::fill(6.f)).addComponent<engine::RawImage>();
    view.raycastTarget = false;
    // Only x is negated: what the camera sees on its left is drawn on the right, and up stays up.
    view.transform().setLocalScale({-1.f, 1.f, 1.f});
    // The camera is created at the top of the world, not under the HUD, because it films the road
    // and must not take its place from the canvas.
    GameObject& eye = main.gameObject().world().createObject("CameraRetrovisor");
    auto& camera = eye.addComponent<engine::Camera>();
    art::showSky(camera);
    // The camera starts disabled so that it does not draw as a view of its own; the Retrovisor
    // component below is given both the camera and the image to work with.
    camera.setEnabled(false);
    auto& mirror = frame.gameObject().addComponent<game::Retrovisor>();
    mirror.camera = &camera;
    mirror.imagem = &view;
    // The world as seen from outside: ground, roads and traffic, walls, trucks and cabs.
    mirror.camadas = engine::layerBit(0) | engine::layerBit(layer::kWalls) | engine::layerBit(layer::kTruck) |
                     engine::layerBit(layer::kCabShell);
    frame.gameObject().setActive(false);
    return frame.gameObject();
}

// Fills the panel used at the wheel and hands the HUD the widgets it has to change later. The
// pieces that depend on the steering scheme, the throttle layout or the mirror are built hidden,
// and nothing in here picks among them.
void buildDrivingPanel(game::CanvasConfig& hud, engine::Transform& canvasMain) {
    GameObject& main = panel(canvasMain, "Main", true);
    main.addComponent<engine::PadControls>();  // the controller's buttons work these widgets
    engine::Transform& m = main.transform();
    hud.Main = &main;
    backing(m, "FundoVelocidade", at({0.5f, 1.f}, {0, -68}, {640, 96}));
    hud.Velocidade = &ui::label(m, "Velocidade", at({0.5f, 1.f}, {0, -70}, {1000, 90}), "", 60.f);

    backing(m, "FundoCombustivel", at({0.f, 1.f}, {190, -74}, {360, 110}));
    ui::label(m, "Combustivel", at({0.f, 1.f}, {190, -50}, {320, 44}), "Combustível", 30.f);
    engine::UiImage& tankFace = ui::image(m, "Tanque", at({0.f, 1.f}, {190, -95}, {320, 34}), kPedal);
    ui::roundFace(tankFace, 12.f);
    engine::Transform& tank = tankFace.transform();
    engine::UiImage& gauge = ui::image(tank, "TanqueCombustivel", ui::fill(4.f), palette::amber);
    // Horizontal filling lets the bar shorten along its width while its rectangle stays the same
    // size inside the track.
    gauge.fillMethod = engine::FillMethod::Horizontal;
    gauge.raycastTarget = false;
    hud.TanqueCombustivel = &gauge;

    engine::Button& engineButton = ui::button(m, "BotaoEngine", at({1.f, 1.f}, {-140, -250}, {180, 180}), "Motor",
                                              kRed, [&hud] { hud.EngineStart(); });
    // The HUD gets the button's face image, not the button, so what it can reach directly is the
    // look, such as the colour.
    hud.BotaoEngine = engineButton.getComponent<engine::UiImage>();
    hud.BotaoEngine->sprite = ui::discSprite();
    hud.BotaoEngine->sliceBorder = 0.f;  // a disc, not a rounded box
    // This relies on ui::button giving its button a child named Contorno with a UiImage, as
    // neither lookup is tested. The outline becomes a ring to match the disc; left as it was, it
    // would frame a round face with a box.
    engineButton.transform().find("Contorno")->gameObject().getComponent<engine::UiImage>()->sprite = ui::ringSprite();
    engineButton.transform().find("Contorno")->gameObject().getComponent<engine::UiImage>()->sliceBorder = 0.f;
    withIcon(engineButton.gameObject(), ui::Icon::Engine);
    withIcon(ui::button(m, "TrocarCam", at({1.f, 1.f}, {-140, -420}, {200, 135}), "Câmera", kButton,
                        [&hud] { hud.TrocarCam(); }).gameObject(), ui::Icon::Camera);
    withIcon(ui::button(m, "Pausar", at({1.f, 1.f}, {-90, -80}, {135, 135}), "II", kButton,
                        [&hud] { hud.Pausar(true); }).gameObject(), ui::Icon::Pause, true);
    withIcon(ui::button(m, "SairVeiculo", at({1.f, 1.f}, {-290, -80}, {200, 135}), "Sair", kButton,
                        [&hud] { hud.SairVeiculo(); }).gameObject(), ui::Icon::Leave);
    // The manager is looked up at each press and not captured, so the button follows whichever one
    // is current and does nothing when there is none. The tow button below works the same way.
    withIcon(ui::button(m, "Resetar", at({0.f, 1.f}, {130, -270}, {220, 135}), "Desvirar", kButton,
                        [] { if (auto* gm = game::GameManager::instance.get()) gm->Resetar(); }).gameObject(),
             ui::Icon::Unstick);
    withIcon(ui::button(m, "ChamarReboque", at({0.f, 1.f}, {130, -420}, {220, 135}), "Reboque", kButton,
                        [] { if (auto* gm = game::GameManager::instance.get()) gm->ChamarReboque(); }).gameObject(),
             ui::Icon::Tow);

    // The truck is also read at the moment of the press, so after a change of truck the button
    // acts on the new one without being rewired.
    engine::Button& detach = ui::button(m, "DetachTrailer", at({0.f, 1.f}, {130, -570}, {220, 135}), "Desengatar",
                                        kButton, [] {
                                            if (auto* gm = game::GameManager::instance.get())
                                                if (auto* truck = gm->currentCaminhaoMove.get()) truck->DetachTrailer();
                                        });
    detach.gameObject().setActive(false);
    // The component sits on the panel and not on the button it controls, so hiding the button does
    // not switch off the component as well.
    main.addComponent<game::BotaoDesengatar>().botao = &detach.gameObject();

    // The three buttons pass the side as a sign: -1 for left, 0 for off and 1 for right. Their
    // captions are symbols, so the icons below replace them.
    hud.SetaE = &ui::button(m, "SetaE", at({0.5f, 1.f}, {-180, -190}, {150, 135}), "<", kButton, [&hud] { hud.LuzSetas(-1); });
    hud.SetaOff = &ui::button(m, "SetaOff", at({0.5f, 1.f}, {0, -190}, {150, 135}), "o", kButton, [&hud] { hud.LuzSetas(0); });
    hud.SetaD = &ui::button(m, "SetaD", at({0.5f, 1.f}, {180, -190}, {150, 135}), ">", kButton, [&hud] { hud.LuzSetas(1); });
    withIcon(hud.SetaE->gameObject(), ui::Icon::Left, true);
    withIcon(hud.SetaOff->gameObject(), ui::Icon::SignalsOff, true);
    withIcon(hud.SetaD->gameObject(), ui::Icon::Right, true);

    engine::UiImage& lever = ui::image(m, "Marchas", at({1.f, 0.f}, {-565, 260}, {135, 330}), kPedal);
    ui::roundFace(lever, 40.f);
    auto& gears = lever.gameObject().addComponent<engine::Slider>();
    gears.direction = engine::Slider::Direction::BottomToTop;
    // Whole steps from 0 to 2 give three positions. With the slider running bottom to top, 0 is F
    // at the bottom, 1 is N in the middle and 2 is R at the top, which the letters beside the
    // track must match.
    gears.setRange(0.f, 2.f);
    gears.setWholeNumbers(true);
    // The lever starts in neutral, set without notifying so that building the panel does not count
    // as a gear change.
    gears.setValueWithoutNotify(1.f);
    // The knob travels inside the track: its centre stops half a knob short of each end.
    constexpr float kKnob = 90.f;
    // The travel area is 330 - 90 - 12 = 228 high, so the knob's centre moves from -114 to 114. At
    // the top its edge reaches 114 + 45 = 159, which is 6 short of the track's end at 165.
    GameObject& travel = ui::element(lever.transform(), "Curso",
                                     {{0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, -kKnob - 12.f}, {0.5f, 0.5f}});
    engine::UiImage& knob = ui::image(travel.transform(), "Alavanca", at({0.5f, 0.5f}, {0, 0}, {115, kKnob}), palette::amber);
    ui::roundFace(knob, 30.f);
    knob.raycastTarget = false;
    gears.setHandle(knob.getComponent<engine::RectTransform>());
    for (auto [text, y] : {std::pair{"F", -130.f}, {"N", 0.f}, {"R", 130.f}})
        ui::label(lever.transform(), std::string("Marcha") + text, at({0.f, 0.5f}, {-30, y}, {50, 60}), text, 40.f);
    // The listener ignores the value and calls TrocarMarcha without it; the HUD can read the
    // position from the slider stored in Marchas.
    gears.onValueChanged.addListener(hud, [&hud](float) { hud.TrocarMarcha(); });
    hud.Marchas = &gears;

    withIcon(holdButton(m, "Freio", at({1.f, 0.f}, {-380, 200}, {220, 240}), "Freio", kRed, [&hud] { hud.Freio(true); },
                        [&hud] { hud.Freio(false); }),
             ui::Icon::Brake);

    hud.RetrovisorD = &rightMirror(m);
    // The newer layout is a single pedal placed directly on the main panel and shared by the
    // steering schemes. AcelAntigos instead collects one pedal per scheme, because each older
    // pedal lies inside its scheme's group and is hidden along with it.
    hud.AcelNovos = {&pedalButtons(m, hud)};

    GameObject& wheelGroup = panel(m, "Volante", false);
    engine::UiImage& wheel = ui::image(wheelGroup.transform(), "SteeringWheel", at({0.f, 0.f}, {300, 300}, {440, 440}),
                                       {0.12f, 0.12f, 0.14f, 0.9f});
    wheel.sprite = ui::wheelSprite();
    wheel.gameObject().addComponent<game::SteeringWheel>();
    // The mark is a child of the wheel, near its rim, so it turns with the wheel and shows how far
    // the wheel is from straight.
    engine::UiImage& mark = ui::image(wheel.transform(), "Marca", at({0.5f, 1.f}, {0, -20}, {40, 40}), palette::amber);
    mark.sprite = ui::discSprite();
    mark.raycastTarget = false;
    hud.AcelAntigos.emplace_back(&pedal(wheelGroup.transform(), hud));
    hud.Volante = &wheelGroup;

    GameObject& arrowGroup = panel(m, "Setas", false);
    // The component goes on the group, and both buttons capture it by reference. A press sends -1
    // or 1, and lifting the finger sends 0 to end the steering command.
    auto& arrows = arrowGroup.addComponent<game::Setas>();
    withIcon(holdButton(arrowGroup.transform(), "Esquerda", at({0.f, 0.f}, {170, 210}, {230, 230}), "<", kButton,
                        [&arrows] { arrows.ComandosX(-1.f); }, [&arrows] { arrows.ComandosX(0.f); }),
             ui::Icon::Left, true);
    withIcon(holdButton(arrowGroup.transform(), "Direita", at({0.f, 0.f}, {440, 210}, {230, 230}), ">", kButton,
                        [&arrows] { arrows.ComandosX(1.f); }, [&arrows] { arrows.ComandosX(0.f); }),
             ui::Icon::Right, true);
    hud.AcelAntigos.emplace_back(&pedal(arrowGroup.transform(), hud));
    hud.Setas = &arrowGroup;

    // Tilting needs no steering widget, so this group holds just the component, a hint and its
    // pedal.
    GameObject& tiltGroup = panel(m, "Acelerometro", false);
    tiltGroup.addComponent<game::Acelerometro>();
    ui::label(tiltGroup.transform(), "Texto", at({0.f, 0.f}, {300, 120}, {500, 60}), "Incline para virar", 36.f);
    hud.AcelAntigos.emplace_back(&pedal(tiltGroup.transform(), hud));
    hud.Acelerometro = &tiltGroup;
}

void buildPausePanel(game::CanvasConfig& hud, engine::Transform& canvasMain) {
    GameObject& pause = panel(canvasMain, "Pause", false);
    // This sheet keeps taking touches, unlike the text backings, so the driving widgets under it
    // cannot be pressed while the game is paused.
    ui::image(pause.transform(), "Fundo", ui::fill(), {0.f, 0.f, 0.f, 0.65f});
    ui::label(pause.transform(), "Titulo", at({0.5f, 0.5f}, {0, 330}, {900, 120}), "Pausado", 96.f);
    hud.ShowLastPos = &infoLabel(pause.transform(), "ShowLastPos", 180);
    hud.ShowPrice = &infoLabel(pause.transform(), "ShowPrice", 100);
    hud.ShowDestiny = &infoLabel(pause.transform(), "ShowDestiny", 20);
    ui::button(pause.transform(), "Continuar", at({0.5f, 0.5f}, {-230, -180}, {400, 135}), "Continuar", palette::green,
               [&hud] { hud.Pausar(false); });
    ui::button(pause.transform(), "MenuInicial", at({0.5f, 0.5f}, {230, -180}, {400, 135}), "Menu inicial", kButton,
               [&hud] { hud.MenuInicial(); });
    // The phone's way to the repair key R.
    ui::button(pause.transform(), "Reparar", at({0.5f, 0.5f}, {0, -340}, {400, 135}), "Reparar", kButton, [] {
        // Any link may be missing: with no manager, no current truck or no MeshesDeformation on
        // it, the press does nothing.
        game::GameManager* gm = game::GameManager::instance.get();
        game::CaminhaoMove* truck = gm ? gm->currentCaminhaoMove.get() : nullptr;
        if (auto* body = truck ? truck->getComponent<game::MeshesDeformation>() : nullptr) body->Reparar();
    });
    hud.Pause = &pause;
}

void buildFuelPanel(game::CanvasConfig& hud, engine::Transform& canvasMain) {
    GameObject& empty = panel(canvasMain, "AvisoCombustivel", false);
    ui::image(empty.transform(), "Fundo", ui::fill(), {0.f, 0.f, 0.f, 0.7f});
    ui::label(empty.transform(), "Titulo", at({0.5f, 0.5f}, {0, 200}, {1400, 120}), "Sem combustível!", 90.f);
    ui::label(empty.transform(), "Texto", at({0.5f, 0.5f}, {0, 80}, {1400, 70}),
              "Chame o reboque para voltar ao último depósito", 44.f);
    // The 3000 is only caption text and is not passed to the manager, so a change of price has to
    // be made here as well as where it is charged.
    ui::button(empty.transform(), "ChamarReboqueCombustivel", at({0.5f, 0.5f}, {0, -120}, {800, 135}),
               "Reboque com combustível (3000)", palette::amber,
               [] { if (auto* gm = game::GameManager::instance.get()) gm->ChamarReboqueCombustivel(true); });
    // The click handler is empty on purpose of wiring: the button is handed to CanPreviewAd,
    // together with the kind of reward, and that component deals with the advert.
    auto& free = ui::button(empty.transform(), "ReboqueAnuncio", at({0.5f, 0.5f}, {0, -290}, {800, 135}),
                            "Reboque grátis (ver anúncio)", palette::green, [] {});
    auto& advert = free.gameObject().addComponent<game::CanPreviewAd>();
    advert.button = &free;
    free.setInteractable(false);  // until an advert is ready
    advert.tipo = game::RewardType::towTruck;
    hud.AvisoCombustivel = &empty;
}

void buildOnFootPanel(game::CanvasConfig& hud, engine::GameObject& root) {
    // The walking controls get a canvas of their own beside CanvasMain, so the two sets can be
    // switched as wholes. It is still under the HUD root, where the keyboard lookup can find its
    // buttons.
    GameObject& canvas = root.world().createObject("CanvasJogador", &root.transform());
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::PadControls>();
    engine::Transform& c = canvas.transform();
    // A fully clear image over the whole canvas gives camera drags a surface to land on. It is
    // created first so that the stick and the buttons lie over it and take their own touches.
    ui::image(c, "CamDrag", ui::fill(), Color::clear()).gameObject().addComponent<game::CamDrag>().canvasPlayer = &hud;
    engine::UiImage& stick = ui::image(c, "joyMove", at({0.f, 0.f}, {300, 300}, {360, 360}), {0.9f, 0.9f, 0.9f, 0.7f});
    stick.sprite = ui::ringSprite();
    auto& joystick = stick.gameObject().addComponent<engine::Joystick>();
    engine::UiImage& knob = ui::image(stick.transform(), "Manete", at({0.5f, 0.5f}, {0, 0}, {150, 150}), palette::text);
    knob.sprite = ui::discSprite();
    // The knob ignores touches so that they reach the ring, which carries the Joystick.
    knob.raycastTarget = false;
    joystick.setHandle(knob.getComponent<engine::RectTransform>());
    hud.joyMove = &joystick;
    holdButton(c, "Pular", at({1.f, 0.f}, {-170, 220}, {200, 200}), "Pular", kButton, [&hud] { hud.VirtualJumpInput(true); },
               [&hud] { hud.VirtualJumpInput(false); });
    holdButton(c, "Correr", at({1.f, 0.f}, {-420, 180}, {200, 160}), "Correr", kButton,
               [&hud] { hud.VirtualSprintInput(true); }, [&hud] { hud.VirtualSprintInput(false); });
    engine::Button& enter = ui::button(c, "EntrarVeiculo", at({1.f, 0.f}, {-300, 480}, {320, 135}), "Entrar",
                                       palette::green, [&hud] { hud.EntrarVeiculo(); });
    withIcon(enter.gameObject(), ui::Icon::Enter);
    // The button starts hidden; the HUD holds its object in botaoEntrar to show it when there is a
    // vehicle to enter.
    enter.gameObject().setActive(false);
    hud.botaoEntrar = &enter.gameObject();
    hud.canvasJogador = &canvas;
    canvas.setActive(false);
}

// The money has a canvas outside the HUD root, so it stays visible when the driving or walking
// canvas is hidden. Its order of 30 puts it over the freight board at 20 and under that board's
// fade at 80.
void buildMoneyDisplay(engine::World& world) {
    // Over the freight board, which reopens with the pay of a delivery, and under the
    // full map and the fades.
    engine::Transform& canvas = ui::canvas(world, "CanvasDinheiro", kMoneyOrder).transform();
    engine::Label& money = ui::label(canvas, "Dinheiro", at({0.f, 1.f}, {330, -150}, {600, 60}), "", 40.f,
                                     engine::TextAnchor::MiddleLeft);
    auto& info = money.gameObject().addComponent<game::ShowInfo>();
    info.Dinheiro = &money;
    info.audioPlay = &money.gameObject().addComponent<engine::AudioSource>();
    info.addSound = clip(sound::MoneyIn);
    info.removeSound = clip(sound::MoneyOut);
}

}  // namespace

// Builds a holder with two children, the body and the camera. As siblings they move independently,
// so a turn of the body does not swing the camera; hiding the holder hides both.
engine::GameObject& buildDriverOnFoot(engine::World& world, int currentPlayer) {
    GameObject& player = world.createObject("Jogador");
    player.setTag("Jogador");
    GameObject& body = world.createObject("Controle", &player.transform());
    body.setTag("Jogador");  // the body the truck's door volume recognises
    auto& capsule = body.addComponent<engine::CharacterController>();
    capsule.setRadius(0.35f);
    capsule.setHeight(1.8f);
    capsule.setStepOffset(0.35f);
    // With a height of 1.8, a centre at 0.9 makes the capsule span 0 to 1.8, so its bottom lies
    // exactly at the origin. A change of height needs a centre of half the new value.
    capsule.setCenter({0.f, 0.9f, 0.f});  // the body's origin at the soles, where the model stands
    body.addComponent<game::CharacterInputs>().camSensibility = 10.f;
    auto& walker = body.addComponent<game::PlayerController>();
    walker.audioSource = &body.addComponent<engine::AudioSource>();
    walker.footstepSounds = {clip(sound::Footstep1), clip(sound::Footstep2), clip(sound::Footstep3)};
    walker.landSound = clip(sound::Land);
    // The character number is used only here, to build the model under the body, so the model
    // follows the controller.
    buildWalkingDriver(world, body.transform(), currentPlayer);
    GameObject& camera = world.createObject("CameraJogador", &player.transform());
    auto& eyes = camera.addComponent<engine::Camera>();
    art::showSky(eyes);
    // kMundo is passed as a ready mask, while the layers below are numbers that layerBit must
    // first turn into bits.
    eyes.setCullingMask(layer::kMundo);
    // The listener shares the camera's object, so it is inactive with the rest of the player and
    // does not compete with another listener while the player drives.
    camera.addComponent<engine::AudioListener>();
    walker.cameraObject = &camera;
    walker.cameraObstacles = engine::layerBit(layer::kWalls) | engine::layerBit(layer::kTruck);
    // Deactivated last, once the parts are wired together, so the player is complete when first
    // switched on.
    player.setActive(false);
    return player;
}

// Creates the HUD root and its CanvasConfig first, since each panel builder needs them, then the
// panels, then the lookups by name. The player must already exist, because its address is stored.
game::CanvasConfig& buildDrivingHud(engine::World& world, engine::GameObject& player) {
    GameObject& root = world.createObject("HUD");
    auto& hud = root.addComponent<game::CanvasConfig>();
    hud.sounds.audioSource = &root.addComponent<engine::AudioSource>();
    hud.sounds.Start = clip(sound::EngineStart);
    hud.sounds.StartBad = clip(sound::EngineStartFailed);
    hud.sounds.Stop = clip(sound::EngineStop);
    hud.sounds.BrakeSound = clip(sound::Brake);
    hud.sounds.CrashSound = clip(sound::Crash);
    hud.player = &player;

    GameObject& canvasMain = world.createObject("CanvasMain", &root.transform());
    canvasMain.addComponent<engine::Canvas>();
    hud.canvasMain = &canvasMain;
    // This has to come before the loop below, which dereferences each lookup without a test:
    // renaming one of those five widgets means changing its name in the list too.
    buildDrivingPanel(hud, canvasMain.transform());
    // The top-centre row sits where the banner goes: it steps down while the banner shows.
    for (const char* name : {"FundoVelocidade", "Velocidade", "SetaE", "SetaOff", "SetaD"})
        descendant(root.transform(), name)->addComponent<game::EspacoBanner>();
    buildPausePanel(hud, canvasMain.transform());
    buildFuelPanel(hud, canvasMain.transform());
    buildOnFootPanel(hud, root);

    // The keyboard component works through the same widgets as the fingers, so it is added only
    // after the panels that hold them, the walking one included.
    auto& keys = root.addComponent<game::Teclado>();
    keys.canvasConfig = &hud;
    // Each field is paired with the name of its widget. Hidden panels are searched too, so
    // Esquerda is found although the arrow group starts inactive. A name with no match leaves its
    // field null without any report, so widget names and this list must change together.
    for (auto [field, name] : {std::pair{&keys.Freio, "Freio"}, {&keys.TrocarCam, "TrocarCam"}, {&keys.Pausar, "Pausar"},
                               {&keys.Continuar, "Continuar"}, {&keys.SairVeiculo, "SairVeiculo"},
                               {&keys.Esquerda, "Esquerda"}, {&keys.Direita, "Direita"}, {&keys.Pular, "Pular"},
                               {&keys.Correr, "Correr"}, {&keys.DetachTrailer, "DetachTrailer"},
                               {&keys.PedalAcelerador, "PedalAcelerador"}})
        *field = descendant(root.transform(), name);
    buildMoneyDisplay(world);
    return hud;
}

}  // namespace content
