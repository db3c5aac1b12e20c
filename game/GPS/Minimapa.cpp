/*
 * Switches between the minimap and the full map and saves on minimap pictures. lateUpdate places
 * the camera over the icon every frame, but enables it only on frames where precisaRedesenhar
 * finds the last picture too old or too far off. Opening and closing the full map also hand the
 * icons the camera they must face.
 */
#include "game/GPS/Minimapa.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/GPS/BillBoardIcones.h"

namespace game {

bool Minimapa::mapaAberto() const { return mapaCompleto && mapaCompleto->activeSelf(); }

void Minimapa::AbrirMapa() {
    if (!mapaCompleto) return;
    mapaCompleto->setActive(true);
    if (icones) icones->cameraMinimapa = cameraMapa;
}

void Minimapa::FecharMapa() {
    if (!mapaCompleto) return;
    mapaCompleto->setActive(false);
    desenhado_ = false;  // shown again at once as it is now
    if (icones) icones->cameraMinimapa = cameraMinimapa;
}

void Minimapa::update() {
    if (!world().module<engine::Input>().keyPressed("M")) return;
    if (mapaAberto()) FecharMapa();
    else AbrirMapa();
}

bool Minimapa::precisaRedesenhar(const engine::Vec3& posicao, const engine::Vec3& rumo) const {
    if (!desenhado_ || desdeDesenho_ >= kRefresco) return true;
    // A small tolerance so that two frames of 1/60 s make one redraw interval.
    if (desdeDesenho_ + 1e-3f < 1.f / kPorSegundo) return false;
    const engine::Camera* camera = cameraMinimapa->getComponent<engine::Camera>();
    if (!camera || !camera->orthographic()) return true;
    const float altura = static_cast<float>(camera->pixelRect().height);
    // The orthographic size is half the view's height, so this is half a texel: 100 m over 400
    // pixels gives 0.25 m.
    const float meioTexel = camera->orthographicSize() / altura;  // m
    // The picture's corner is the farthest it turns, half its diagonal from the centre.
    const float canto = camera->orthographicSize() * std::sqrt(1.f + camera->aspect() * camera->aspect());
    // Rounding can take the dot product of two unit vectors just past 1, where acos gives no
    // number and the turn would go unnoticed.
    const float giro = std::acos(glm::clamp(glm::dot(rumo, rumoDesenhado_), -1.f, 1.f));
    // The turn in radians times the distance to the corner is the arc the corner travels: 0.01 at
    // 140 m is 1.4 m.
    return glm::distance(posicao, posicaoDesenhada_) > meioTexel || giro * canto > meioTexel;
}

void Minimapa::lateUpdate() {
    if (!playerIcone || !cameraMinimapa) return;
    const engine::Transform& icone = playerIcone->transform();
    engine::Vec3 heading = icone.forward();
    heading.y = 0.f;
    // An icon pointing straight up or down has no heading on the ground, and normalizing a zero
    // vector would divide by zero.
    heading = glm::length(heading) < 1e-4f ? engine::axis::forward : glm::normalize(heading);
    cameraMinimapa->transform().setPositionAndRotation(icone.position() + engine::Vec3(0.f, kAltura, 0.f),
                                                       engine::lookRotation(-engine::axis::up, heading));

    engine::Camera* camera = cameraMinimapa->getComponent<engine::Camera>();
    if (!camera) return;
    // Unscaled time keeps the periodic refresh going while game time is slowed or stopped.
    desdeDesenho_ += world().time().unscaledDeltaTime();
    const bool desenhar = !mapaAberto() && precisaRedesenhar(icone.position(), heading);
    camera->setEnabled(desenhar);
    if (!desenhar) return;
    desenhado_ = true;
    // Stored only when a picture is drawn, so slow movement adds up against that picture until it
    // passes the threshold.
    posicaoDesenhada_ = icone.position();
    rumoDesenhado_ = heading;
    desdeDesenho_ = 0.f;
}

}  // namespace game
