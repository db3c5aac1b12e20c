/*
 * Pans and zooms the full map's camera from touches and the wheel. Input changes only newPos,
 * which holds the centre and the orthographic size together; place then applies it to the camera,
 * so the limits are kept in newPos.
 */
#include "game/GPS/GPSBig.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"

namespace game {

void GPSBig::onEnable() {
    cam = getComponent<engine::Camera>();
    const engine::Vec3 centre = playerPivot ? playerPivot->transform().position() : transform().position();
    transform().setPosition({centre.x, kAltura, centre.z});
    newPos = {centre.x, static_cast<float>(ZoomPadrao), centre.z};
    place();
}

void GPSBig::update() {
    const engine::Input& input = world().module<engine::Input>();
    const auto& touches = input.touches();
    if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Moved) {
        const engine::Vec2 d = touches[0].deltaPosition;
        // The map follows the finger: a drag of 10 pixels to the right takes the camera 20 towards
        // lower x.
        newPos.x = engine::clamp(newPos.x - 2.f * d.x, min.x, max.x);
        newPos.z = engine::clamp(newPos.z - 2.f * d.y, min.y, max.y);
    }
    if (touches.size() == 2) {
        const engine::Touch& a = touches[0];
        const engine::Touch& b = touches[1];
        // Taking off each finger's last movement gives the spread before it, to set against the
        // present one.
        Zoom(glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition)),
             glm::length(a.position - b.position));
    }
    // A wheel notch away from the player zooms in, as fingers spreading apart.
    if (const float notches = input.wheel(); notches != 0.f && touches.size() < 2)
        Zoom(0.f, notches * kPixelsPorEntalhe);
    place();
}

// Spreading the fingers lowers the orthographic size (zooms in); pinching raises it.
void GPSBig::Zoom(float aberturaAnterior, float abertura) {
    // At size 400, a spread growing from 200 to 260 pixels gives 340; a wheel notch is a spread
    // from 0 to 40 and gives 360.
    newPos.y = engine::clamp(aberturaAnterior - abertura + newPos.y, static_cast<float>(minZoom),
                             static_cast<float>(maxZoom));
}

void GPSBig::place() {
    transform().setPosition({newPos.x, kAltura, newPos.z});
    // An orthographic picture scales with this size and not with the camera's height, which can
    // stay fixed.
    if (cam) cam->setOrthographicSize(newPos.y);
}

}  // namespace game
