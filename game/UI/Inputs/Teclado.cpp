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
#include "game/UI/CanvasConfig.h"
#include "game/UI/Inputs/Setas.h"
#include "game/UI/Inputs/SteeringWheel.h"

namespace game {

namespace {

// Finger ids of the taps; the held fingers have theirs in the header. Far above the ids
// the window gives real fingers and the mouse.
constexpr int kTapEngine = 1101, kTapCamera = 1102, kTapPause = 1103, kTapSignal = 1104,
              kTapDoor = 1105, kTapGear = 1106, kTapTrailer = 1107;
constexpr float kRadiansPerDegree = 0.01745329f;

bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& component) {
    return component ? &component->gameObject() : nullptr;
}

std::optional<engine::Vec2> centre(const engine::GameObject* object) {
    if (!shown(object)) return std::nullopt;
    const auto placement = engine::place(*object);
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

bool Teclado::held(std::initializer_list<std::string_view> keys) const {
    return std::any_of(keys.begin(), keys.end(), [&](std::string_view k) { return input().keyHeld(k); });
}

bool Teclado::pressed(std::string_view key) const { return input().keyPressed(key); }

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

    auto holdOn = [&](Dedo& finger, bool wanted, engine::GameObject* widget) {
        const auto at = centre(widget);
        hold(finger, wanted && at.has_value(), at.value_or(finger.at));
    };
    holdOn(freio_, held({"Space"}), Freio.get());
    holdOn(pular_, held({"Space"}), Pular.get());
    holdOn(correr_, held({"Left Shift", "Right Shift"}), Correr.get());

    if (pressed("E")) tap(kTapEngine, objectOf(hud->BotaoEngine));
    if (pressed("C")) tap(kTapCamera, TrocarCam.get());
    if (pressed("Escape")) tap(kTapPause, shown(Pausar.get()) ? Pausar.get() : Continuar.get());
    if (pressed("Q")) tap(kTapSignal, objectOf(hud->SetaE));
    if (pressed("X")) tap(kTapSignal, objectOf(hud->SetaOff));
    if (pressed("T")) tap(kTapSignal, objectOf(hud->SetaD));  // R is the repair
    if (pressed("G")) tap(kTapTrailer, DetachTrailer.get());  // T is the right signal
    if (pressed("F")) tap(kTapDoor, shown(SairVeiculo.get()) ? SairVeiculo.get() : hud->botaoEntrar.get());

    pedal();
    steering();
    gears();
    walking();
}

void Teclado::pedal() {
    engine::Slider* slider = canvasConfig->Acelerador.get();
    if (!slider) {  // the newer layout: a button held, not a slider
        const auto at = centre(PedalAcelerador.get());
        return hold(pedal_, held({"W", "Up"}) && at.has_value(), at.value_or(pedal_.at));
    }
    if (!held({"W", "Up"})) return hold(pedal_, false, pedal_.at);
    // The finger lands just inside the far end, then slides past it so the value is the
    // slider's top exactly.
    const auto at = alongSlider(*slider, pedal_.down ? 1.5f : 0.98f);
    hold(pedal_, at.has_value(), at.value_or(pedal_.at));
}

void Teclado::steering() {
    CanvasConfig& hud = *canvasConfig;
    const bool left = held({"Left", "A"}), right = held({"Right", "D"});
    const float demand = static_cast<float>(right) - static_cast<float>(left);

    // Keys on the arrows ramp the steering in and out, so a tap corrects gently.
    Setas* arrows = Esquerda && Esquerda->transform().parent()
                        ? Esquerda->transform().parent()->gameObject().getComponent<Setas>()
                        : nullptr;
    if (arrows && (left || right)) arrows->PorTeclas();
    const auto esquerda = centre(Esquerda.get());
    hold(esquerda_, left && esquerda.has_value(), esquerda.value_or(esquerda_.at));
    const auto direita = centre(Direita.get());
    hold(direita_, right && direita.has_value(), direita.value_or(direita_.at));

    SteeringWheel* wheel = hud.Volante ? hud.Volante->getComponentInChildren<SteeringWheel>() : nullptr;
    const auto wheelCentre = wheel ? centre(&wheel->gameObject()) : std::nullopt;
    if (wheelCentre && (left || right)) {
        const auto placement = engine::place(wheel->gameObject());
        const float radius = 0.35f * std::min(placement->rect.size.x, placement->rect.size.y) * placement->scale();
        if (!volante_.down) wheelTurn_ = 0.f;
        else wheelTurn_ += demand * voltaVolante * world().time().unscaledDeltaTime();
        const float a = wheelTurn_ * kRadiansPerDegree;
        hold(volante_, true, *wheelCentre + radius * engine::Vec2(std::sin(a), std::cos(a)));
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
    const char* keys[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        if (!pressed(keys[i])) continue;
        const float range = lever->maxValue() - lever->minValue();
        const float t = range == 0.f ? 0.f : (static_cast<float>(i) - lever->minValue()) / range;
        if (const auto at = alongSlider(*lever, t)) tapAt(kTapGear, *at);
    }
}

void Teclado::walking() {
    engine::Joystick* stick = canvasConfig->joyMove.get();
    engine::Vec2 direction{static_cast<float>(held({"D", "Right"})) - static_cast<float>(held({"A", "Left"})),
                           static_cast<float>(held({"W", "Up"})) - static_cast<float>(held({"S", "Down"}))};
    const auto at = stick ? centre(&stick->gameObject()) : std::nullopt;
    if (!at || direction == engine::Vec2(0.f)) return hold(joystick_, false, joystick_.at);
    const auto placement = engine::place(stick->gameObject());
    const engine::Vec2 half = 0.5f * placement->rect.size * placement->scale();
    // The finger lands on the centre first, so the stick reads from where it was pressed.
    hold(joystick_, true, joystick_.down ? *at + glm::normalize(direction) * half : *at);
}

void Teclado::onDisable() {
    for (Dedo* finger : {&pedal_, &freio_, &esquerda_, &direita_, &volante_, &joystick_, &pular_, &correr_})
        hold(*finger, false, finger->at);
}

}  // namespace game
