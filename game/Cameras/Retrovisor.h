#pragma once
// The right-hand mirror: a small camera at the truck's right mirror looks back along its
// side and draws into a texture that the HUD shows, mirrored as a mirror shows it, while
// the mirror is on the screen. A phone's budget: a small texture, a near far clip, only
// the world's layers, and one drawing every `intervalo` frames (the texture keeps the
// last picture in between). Sits on the HUD's mirror object; its camera stands at the
// scene root, as the orbit rig does, and is placed after the truck each frame.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

namespace game {

class Retrovisor : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;     // authored disabled: it draws only while the mirror shows
    engine::Ref<engine::RawImage> imagem;   // the HUD's picture of the view
    engine::Vec3 posicao{1.5f, 2.55f, 2.0f};  // m, the mirror in the truck's frame
    float abertura = 12.f;    // degrees the view turns outward from straight back
    float inclinacao = 6.f;   // degrees the view looks down
    float campoDeVisao = 25.f;  // degrees, vertical
    float alcance = 120.f;    // m, far clip
    std::uint32_t camadas = 0xffffffffu;  // layers drawn
    int largura = 256, altura = 88;  // texture pixels
    int intervalo = 2;        // frames per drawing

    void awake() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    int frame_ = 0;
};

}  // namespace game
