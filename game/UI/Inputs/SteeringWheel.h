#pragma once
// A wheel image turned with one finger. The pointer angle is unsigned (0 at twelve
// o'clock, 180 at six), so it grows with a clockwise motion on the right half and
// shrinks with one on the left half; the sign switch on the finger's side makes every
// clockwise motion add to the wheel, above and below the centre alike, and the wheel
// follows the finger round for more than half a turn.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CaminhaoMove;

class SteeringWheel : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::DragHandler,
                      public engine::PointerUpHandler {
public:
    engine::Ref<engine::Graphic> wheel;         // its own object's graphic, taken when created
    engine::Ref<engine::RectTransform> wheelTR;  // turned to show the wheel's angle
    engine::Vec2 centerPoint{0.f};               // wheel centre on the screen, pixels, taken at each press
    float maximumSteeringAngle = 200.f;          // degrees either way
    float wheelReleasedSpeed = 350.f;            // return to centre, degrees per second
    float valueMultiplier = 1.f;
    float wheelAngle = 0.f;                      // degrees, positive clockwise
    float wheelPrevAngle = 0.f;                  // pointer angle at the last pointer event, degrees
    bool wheelBeingHeld = false;
    float m_value = 0.f;                         // -1..1 with the defaults
    engine::Ref<CaminhaoMove> Caminhao;          // the current truck, taken at start

    float Value() const { return m_value; }
    float Angle() const { return wheelAngle; }

    void awake() override;
    void start() override;
    void update() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    float pointerAngle(engine::Vec2 screen) const;
};

}  // namespace game
