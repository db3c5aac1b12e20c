#include "content/Trucks/Art/MirrorModels.h"

#include "content/Art/RoundedBox.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using MaterialPtr = std::shared_ptr<engine::Material>;

// A housing `size` across, high and deep: the back, where the glass sits, nearly flat
// with a narrow rim; the front domed against the wind.
std::shared_ptr<engine::Mesh> housingMesh(const Vec3& size) {
    const RoundedBox shape{Vec3(0.f), size, {0.035f, 0.04f, 0.012f}, {0.035f, 0.04f, size.z * 0.6f}, 3};
    return std::make_shared<engine::Mesh>(roundedBoxMesh(shape, "CarcacaRetrovisor"));
}

const std::shared_ptr<engine::Mesh>& mainHousing() {
    static const auto mesh = housingMesh({0.24f, 0.42f, 0.1f});
    return mesh;
}

const std::shared_ptr<engine::Mesh>& wideHousing() {
    static const auto mesh = housingMesh({0.2f, 0.2f, 0.09f});
    return mesh;
}

// One head at `at`, its glass facing back and turned `yaw` degrees towards the cab.
void head(engine::World& w, Transform& parent, const Vec3& at, float yaw, const std::shared_ptr<engine::Mesh>& mesh,
          const MaterialPtr& housing, const ArtMaterials& m) {
    GameObject& h = w.createObject("Carcaca", &parent);
    h.transform().setLocalPosition(at);
    h.transform().setLocalRotation(engine::euler(0.f, yaw, 0.f));
    h.addComponent<engine::MeshRenderer>(mesh, housing);
    const Vec3 size = mesh->bounds().size();
    // The glass inside the rim, standing just proud of the back.
    caixa(w, h.transform(), "Espelho", {0.f, 0.f, -size.z * 0.5f - 0.003f}, {size.x - 0.08f, size.y - 0.09f, 0.006f},
          m.espelho);
}

}  // namespace

GameObject& buildMirrors(engine::World& w, Transform& cab, const MaterialPtr& housing, const ArtMaterials& m) {
    GameObject& group = grupo(w, cab, "Retrovisores");
    Transform& g = group.transform();
    constexpr float kArmRadius = 0.018f, kZ = 2.1f;
    for (const float side : {-1.f, 1.f}) {
        // Arms from the pillar out to an upright that carries both heads.
        cilindro(w, g, "Haste", {side * 1.36f, 3.0f, kZ}, kArmRadius, 0.32f, Eixo::X, m.preto);
        cilindro(w, g, "Haste", {side * 1.36f, 2.28f, kZ}, kArmRadius, 0.32f, Eixo::X, m.preto);
        cilindro(w, g, "Haste", {side * 1.52f, 2.64f, kZ}, kArmRadius, 0.76f, Eixo::Y, m.preto);
        // The driver sits on the left: the far mirror turns further to face him.
        const float yaw = side < 0.f ? -18.f : 28.f;
        head(w, g, {side * 1.65f, 2.78f, kZ}, yaw, mainHousing(), housing, m);
        head(w, g, {side * 1.64f, 2.42f, kZ}, yaw, wideHousing(), housing, m);
    }
    return group;
}

}  // namespace content
