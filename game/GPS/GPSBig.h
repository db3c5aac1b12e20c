#pragma once
// The full-screen map: a top-down orthographic camera the player pans with one finger
// and zooms with two (the mouse wheel zooms the same way on a desktop), within authored
// limits. Every opening centres it on the player at the default zoom.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
}

namespace game {

class GPSBig : public engine::Component {
public:
    static constexpr float kAltura = 300.f;  // m, camera height over the map
    // How far one notch of the wheel opens or closes the fingers, in pixels.
    static constexpr float kPixelsPorEntalhe = 40.f;

    engine::Ref<engine::GameObject> playerPivot;
    engine::Vec3 newPos{0.f};  // x, z: camera on the map; y: orthographic size
    engine::Vec2 min{0.f};     // lower pan limits: x on the map's x, y on its z
    engine::Vec2 max{0.f};
    int minZoom = 50;
    int maxZoom = 2000;
    int ZoomPadrao = 400;
    engine::Ref<engine::Camera> cam;

    void onEnable() override;
    void update() override;

private:
    void Zoom(float aberturaAnterior, float abertura);
    void place();
};

}  // namespace game
