#include "game/UI/Inputs/Teclado.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/CanvasConfig.h"
#include "game/UI/Inputs/Setas.h"
#include "game/UI/Inputs/SteeringWheel.h"

namespace game {

namespace {

// Finger ids of the taps; the held fingers have theirs in the header. Far above the ids
// the window gives real fingers and the mouse.
constexpr int kTapEngine = 1101, kTapCamera = 1102, kTapPause = 1103, kTapSignal = 1104,
              kTapDoor = 1105, kTapGear = 1106, kTapTrailer = 1107, kTapMap = 1108;
// How far from the screen's middle the view's finger drags before it lands there again,
// of the screen's height.
constexpr float kLookReach = 0.3f;
constexpr float kRadiansPerDegree = 0.01745329f;

// The keys, each looked up by name once rather than in every frame.
struct Keys {
    using Key = engine::Input::Key;
    Key space = engine::Input::key("Space"), leftShift = engine::Input::key("Left Shift"),
        rightShift = engine::Input::key("Right Shift"), e = engine::Input::key("E"), c = engine::Input::key("C"),
        escape = engine::Input::key("Escape"), comma = engine::Input::key(","), x = engine::Input::key("X"),
        period = engine::Input::key("."), t = engine::Input::key("T"), f = engine::Input::key("F"), w = engine::Input::key("W"),
        up = engine::Input::key("Up"), left = engine::Input::key("Left"), a = engine::Input::key("A"),
        right = engine::Input::key("Right"), d = engine::Input::key("D"), s = engine::Input::key("S"),
        down = engine::Input::key("Down");
    Key gears[3] = {engine::Input::key("1"), engine::Input::key("2"), engine::Input::key("3")};
};

const Keys& keys() {
    static const Keys resolved;
    return resolved;
}

bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& component) {
    return component ? &component->gameObject() : nullptr;
}

std::optional<engine::Placement> shownPlacement(const engine::GameObject* object) {
    if (!shown(object)) return std::nullopt;
    return engine::place(*object);
}

std::optional<engine::Vec2> centre(const engine::GameObject* object) {
    const auto placement = shownPlacement(object);
    if (!placement) return std::nullopt;
    return placement->screenCenter();
}

// The screen point `t` of the way along a slider (beyond 1 is past its far end).
std::optional<engine::Vec2> alongSlider(const engine::Slider& slider, float t) {
    if (!shown(&slider.gameObject())) return std::nullopt;
    const auto placement = engine::place(slider.gameObject());
    if (!placement) return std::nullopt;
    const engine::Rect& r = placement->rect;
    engine::Vec2 local = r.center();
    const int axis = slider.direction == engine::Slider::Direction::LeftToRight ? 0 : 1;
    local[axis] = r.min[axis] + t * r.size[axis];
    return placement->screenPoint(local);
}

}  // namespace

engine::Input& Teclado::input() const { return world().module<engine::Input>(); }

bool Teclado::held(std::initializer_list<engine::Input::Key> wanted) const {
    const engine::Input& in = input();
    return std::any_of(wanted.begin(), wanted.end(), [&](engine::Input::Key k) { return in.keyHeld(k); });
}

bool Teclado::pressed(engine::Input::Key key) const { return input().keyPressed(key); }

bool Teclado::padPressed(engine::PadButton button) const {
    return padDriving_ && input().keyPressed(engine::Input::pad(button));
}

bool Teclado::padHeld(engine::PadButton button) const {
    return padDriving_ && input().keyHeld(engine::Input::pad(button));
}

float Teclado::padAxis(engine::PadAxis axis) const {
    const float v = padDriving_ ? input().padAxis(axis) : 0.f;
    if (std::abs(v) <= zonaMorta) return 0.f;
    return std::copysign((std::abs(v) - zonaMorta) / (1.f - zonaMorta), v);
}

SteeringWheel* Teclado::wheel() {
    engine::GameObject* volante = canvasConfig->Volante.get();
    if (volante != wheelOf_.get()) {
        wheelOf_ = volante;
        wheel_ = volante ? volante->getComponentInChildren<SteeringWheel>(true) : nullptr;  // shown or not
    }
    return wheel_.get();
}

void Teclado::hold(Dedo& finger, bool wanted, engine::Vec2 at) {
    if (wanted && !finger.down) {
        input().press(finger.id, at);
        finger.down = true;
    } else if (wanted && at != finger.at) {
        input().move(finger.id, at);
    } else if (!wanted && finger.down) {
        input().lift(finger.id, finger.at);
        finger.down = false;
        return;
    }
    if (wanted) finger.at = at;
}

void Teclado::tapAt(int id, engine::Vec2 at) {
    input().press(id, at);
    input().lift(id, at);
}

void Teclado::tap(int id, engine::GameObject* widget) {
    if (const auto at = centre(widget)) tapAt(id, *at);
}

void Teclado::update() {
    CanvasConfig* hud = canvasConfig.get();
    if (!hud) return;
    using engine::PadButton;
    const bool menuHasPad = world().module<engine::UiSystem>().padNavigating();
    padDriving_ = input().padConnected() && !menuHasPad;

    auto holdOn = [&](Dedo& finger, bool wanted, engine::GameObject* widget) {
        const auto at = centre(widget);
        hold(finger, wanted && at.has_value(), at.value_or(finger.at));
    };
    const Keys& k = keys();
    holdOn(freio_, held({k.space}) || padAxis(engine::PadAxis::LeftTrigger) > 0.f, Freio.get());
    holdOn(pular_, held({k.space}) || padHeld(PadButton::A), Pular.get());
    holdOn(correr_, held({k.leftShift, k.rightShift}) || padHeld(PadButton::X), Correr.get());

    if (pressed(k.e) || padPressed(PadButton::A)) tap(kTapEngine, objectOf(hud->BotaoEngine));
    if (pressed(k.c) || padPressed(PadButton::X)) tap(kTapCamera, TrocarCam.get());
    const bool start = input().padConnected() && pressed(engine::Input::pad(PadButton::Start));  // even in a menu
    if (pressed(k.escape) || start) tap(kTapPause, shown(Pausar.get()) ? Pausar.get() : Continuar.get());
    // Back opens the full map, as M does, and closes it again (the open map has the pad).
    if (input().padConnected() && pressed(engine::Input::pad(PadButton::Back))) {
        if (shown(FecharMapa.get())) tap(kTapMap, FecharMapa.get());
        else if (padDriving_) tap(kTapMap, AbrirMapa.get());
    }
    // The signals on the keys that carry < and >, as their buttons do; T is the trailer's.
    if (pressed(k.comma)) tap(kTapSignal, objectOf(hud->SetaE));
    if (pressed(k.x) || padPressed(PadButton::DpadDown)) tap(kTapSignal, objectOf(hud->SetaOff));
    if (pressed(k.period)) tap(kTapSignal, objectOf(hud->SetaD));
    if (padPressed(PadButton::DpadLeft)) signal(-1);
    if (padPressed(PadButton::DpadRight)) signal(1);
    if (pressed(k.t) || padPressed(PadButton::Y)) tap(kTapTrailer, DetachTrailer.get());
    if (pressed(k.f) || padPressed(PadButton::B))
        tap(kTapDoor, shown(SairVeiculo.get()) ? SairVeiculo.get() : hud->botaoEntrar.get());

    pedal();
    steering();
    gears();
    walking();
    look();
}

void Teclado::pedal() {
    engine::Slider* slider = canvasConfig->Acelerador.get();
    const bool key = held({keys().w, keys().up});
    const float trigger = padAxis(engine::PadAxis::RightTrigger);
    if (!slider) {  // the newer layout: a button held, not a slider
        const auto at = centre(PedalAcelerador.get());
        return hold(pedal_, (key || trigger > 0.f) && at.has_value(), at.value_or(pedal_.at));
    }
    if (!key && trigger <= 0.f) return hold(pedal_, false, pedal_.at);
    // The finger lands just inside the far end, then slides past it so the value is the
    // slider's top exactly; a trigger holds it as far along as the trigger is pulled.
    const bool top = key || trigger >= 1.f;
    const float along = top ? (pedal_.down ? 1.5f : 0.98f) : std::min(trigger, 0.98f);
    const auto at = alongSlider(*slider, along);
    hold(pedal_, at.has_value(), at.value_or(pedal_.at));
}

void Teclado::steering() {
    CanvasConfig& hud = *canvasConfig;
    const Keys& k = keys();
    const float stick = padAxis(engine::PadAxis::LeftX);
    const bool left = held({k.left, k.a}) || stick <= -0.5f, right = held({k.right, k.d}) || stick >= 0.5f;
    const bool keyed = held({k.left, k.a, k.right, k.d});
    const float demand = keyed ? static_cast<float>(held({k.right, k.d})) - static_cast<float>(held({k.left, k.a}))
                               : stick;

    // Keys on the arrows ramp the steering in and out, so a tap corrects gently.
    Setas* arrows = Esquerda && Esquerda->transform().parent()
                        ? Esquerda->transform().parent()->gameObject().getComponent<Setas>()
                        : nullptr;
    if (arrows && (left || right)) arrows->PorTeclas();
    const auto esquerda = centre(Esquerda.get());
    hold(esquerda_, left && esquerda.has_value(), esquerda.value_or(esquerda_.at));
    const auto direita = centre(Direita.get());
    hold(direita_, right && direita.has_value(), direita.value_or(direita_.at));

    SteeringWheel* steeringWheel = demand != 0.f ? wheel() : nullptr;
    const auto placement = steeringWheel ? shownPlacement(&steeringWheel->gameObject()) : std::nullopt;
    if (placement) {
        const engine::Vec2 wheelCentre = placement->screenCenter();
        const float radius = 0.35f * std::min(placement->rect.size.x, placement->rect.size.y) * placement->scale();
        const float step = voltaVolante * world().time().unscaledDeltaTime();
        if (!volante_.down) wheelTurn_ = 0.f;
        else if (keyed) wheelTurn_ += demand * step;
        // The stick turns the wheel as far as it is pushed, as fast as a key would.
        else wheelTurn_ += std::clamp(demand * steeringWheel->maximumSteeringAngle - wheelTurn_, -step, step);
        const float a = wheelTurn_ * kRadiansPerDegree;
        hold(volante_, true, wheelCentre + radius * engine::Vec2(std::sin(a), std::cos(a)));
    } else {
        hold(volante_, false, volante_.at);
    }

    const bool tilting = shown(hud.Acelerometro.get());
    const float tilt = tilting ? 0.5f * demand : 0.f;
    if (tilting && tilt != tilt_) {
        engine::Vec3 g = engine::Input::kRestingAcceleration;
        g.x = tilt;
        input().setAcceleration(g);
    }
    tilt_ = tilt;
}

void Teclado::gears() {
    engine::Slider* lever = canvasConfig->Marchas.get();
    if (!lever) return;
    const float range = lever->maxValue() - lever->minValue();
    auto select = [&](float gear) {
        const float t = range == 0.f ? 0.f : (gear - lever->minValue()) / range;
        if (const auto at = alongSlider(*lever, t)) tapAt(kTapGear, *at);
    };
    for (int i = 0; i < 3; ++i)
        if (pressed(keys().gears[i])) select(static_cast<float>(i));
    // The shoulders step the lever: the right one towards forward (0), the left one
    // towards reverse (2).
    const float now = std::round(lever->value());
    if (padPressed(engine::PadButton::RightShoulder)) select(std::max(now - 1.f, lever->minValue()));
    if (padPressed(engine::PadButton::LeftShoulder)) select(std::min(now + 1.f, lever->maxValue()));
}

void Teclado::signal(int side) {
    engine::Button* lamp = (side < 0 ? canvasConfig->SetaE : canvasConfig->SetaD).get();
    // A lamp already on shows as its button switched off.
    const bool on = lamp && !lamp->interactable();
    tap(kTapSignal, objectOf(on ? canvasConfig->SetaOff : side < 0 ? canvasConfig->SetaE : canvasConfig->SetaD));
}

void Teclado::walking() {
    engine::Joystick* stick = canvasConfig->joyMove.get();
    const Keys& k = keys();
    engine::Vec2 direction{static_cast<float>(held({k.d, k.right})) - static_cast<float>(held({k.a, k.left})),
                           static_cast<float>(held({k.w, k.up})) - static_cast<float>(held({k.s, k.down}))};
    if (direction != engine::Vec2(0.f)) direction = glm::normalize(direction);
    else direction = {padAxis(engine::PadAxis::LeftX), padAxis(engine::PadAxis::LeftY)};  // as far as pushed
    if (glm::length(direction) > 1.f) direction = glm::normalize(direction);
    const auto placement =
        stick && direction != engine::Vec2(0.f) ? shownPlacement(&stick->gameObject()) : std::nullopt;
    if (!placement) return hold(joystick_, false, joystick_.at);
    const engine::Vec2 at = placement->screenCenter();
    const engine::Vec2 half = 0.5f * placement->rect.size * placement->scale();
    // The finger lands on the centre first, so the stick reads from where it was pressed.
    hold(joystick_, true, joystick_.down ? at + direction * half : at);
}

void Teclado::look() {
    const engine::Vec2 stick{padAxis(engine::PadAxis::RightX), padAxis(engine::PadAxis::RightY)};
    const engine::Vec2 screen = input().screenSize(), middle = 0.5f * screen;
    if (stick == engine::Vec2(0.f)) return hold(olhar_, false, olhar_.at);
    // Near the screen's edge the finger lifts, and lands in the middle again next frame.
    if (olhar_.down && glm::length(olhar_.at - middle) > kLookReach * screen.y) return hold(olhar_, false, olhar_.at);
    const engine::Vec2 step = stick * olharVelocidade * world().time().unscaledDeltaTime();
    hold(olhar_, true, olhar_.down ? olhar_.at + step : middle);
}

void Teclado::onDisable() {
    for (Dedo* finger : {&pedal_, &freio_, &esquerda_, &direita_, &volante_, &joystick_, &pular_, &correr_, &olhar_})
        hold(*finger, false, finger->at);
}

}  // namespace game
