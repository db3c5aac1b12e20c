/*
 * Assembles the driver from primitives and hands the figure to the animator. Joints form a chain
 * of parents and children, and the meshes are scaled leaves hung on them, so stretching a mesh
 * never distorts the next joint. buildDriverModel makes the materials, works outward from the hips
 * to spine, neck and head, adds both arms and legs, and sets up the animation last. Each build has
 * its own materials, while all capsule parts share one mesh.
 */
#include "content/Player/DriverModel.h"

#include <memory>

#include "content/Art/Shapes.h"
#include "content/Player/DriverAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Material;
using engine::Transform;
using engine::Vec3;
using MaterialPtr = std::shared_ptr<Material>;

// Body proportions, metres, for a driver of altura 1.
constexpr float kHipHeight = 0.98f;
// These lengths serve both as joint offsets and as the basis of the limb meshes, so a change moves
// the joint and resizes its limb together.
constexpr float kThigh = 0.43f;
constexpr float kShin = 0.42f;
constexpr float kUpperArm = 0.29f;
constexpr float kForearm = 0.26f;
constexpr float kShoulderHalfWidth = 0.2f;
constexpr float kHipHalfWidth = 0.095f;
constexpr float kSpineToShoulder = 0.47f;

// Built on first use and kept for the life of the program. Each part gets its proportions from its
// object's scale, so altering this mesh alters every capsule part of every driver.
const std::shared_ptr<engine::Mesh>& unitCapsule() {
    static const auto mesh = [] {  // limbs thinner than 12 pixels on screen draw with fewer facets
        auto fine = std::make_shared<engine::Mesh>(engine::makeCapsule(0.5f, 1.f, 14, 5));
        fine->setCoarser(std::make_shared<engine::Mesh>(engine::makeCapsule(0.5f, 1.f, 8, 3)), 12.f);
        return fine;
    }();
    return mesh;
}

// A capsule `length` long along Y, `width` across, centred at `centre` of `parent`.
GameObject& capsula(engine::World& w, Transform& parent, std::string name, const Vec3& centre, float width,
                    float length, float depth, MaterialPtr mat) {
    GameObject& go = w.createObject(std::move(name), &parent);
    go.transform().setLocalPosition(centre);
    go.transform().setLocalScale({width, length, depth});
    go.addComponent<engine::MeshRenderer>(unitCapsule(), std::move(mat));
    return go;
}

// A pivot placed `at` in the parent's frame: turning it swings everything hung below. Joints are
// also looked up by name path when the walking driver is built, so both the name and the parent
// matter.
GameObject& junta(engine::World& w, Transform& parent, const char* name, const Vec3& at) {
    return grupo(w, parent, name, at);
}

MaterialPtr material(const std::string& name, const engine::Color& color) {
    return std::make_shared<Material>(name, color);
}

// Filled by position in buildDriverModel. All the fields have the same type, so reordering them
// without reordering that list would still compile and silently swap colours.
struct Materials {
    MaterialPtr pele, cabelo, camisa, calca, sapato, olho, boca, cinto;
};

void cabeca(engine::World& w, Transform& head, const DriverLook& look, const Materials& m) {
    // The scale set afterwards replaces the uniform one, turning the ball into an ellipsoid that
    // is deeper than it is wide and taller than both.
    esfera(w, head, "Rosto", {0.f, 0.11f, 0.01f}, 0.115f, m.pele).transform().setLocalScale({0.2f, 0.25f, 0.22f});
    // The hair as a cap over the back and top of the head, down to the neck when long.
    esfera(w, head, "Cabelo", {0.f, 0.155f, -0.012f}, 0.12f, m.cabelo).transform().setLocalScale({0.215f, 0.2f, 0.23f});
    if (look.cabeloComprido)
        caixa(w, head, "CabeloNuca", {0.f, 0.06f, -0.07f}, {0.2f, 0.2f, 0.08f}, m.cabelo);
    // -1 is the left side, with names ending in E, and 1 the right, ending in D; multiplying x by
    // it mirrors each feature.
    for (float side : {-1.f, 1.f}) {
        esfera(w, head, side < 0 ? "OlhoE" : "OlhoD", {side * 0.04f, 0.125f, 0.105f}, 0.016f, m.olho);
        caixa(w, head, side < 0 ? "SobrancelhaE" : "SobrancelhaD", {side * 0.042f, 0.155f, 0.108f},
              {0.04f, 0.009f, 0.01f}, m.cabelo);
        esfera(w, head, side < 0 ? "OrelhaE" : "OrelhaD", {side * 0.102f, 0.11f, 0.f}, 0.03f, m.pele)
            .transform()
            .setLocalScale({0.025f, 0.055f, 0.04f});
    }
    esfera(w, head, "Nariz", {0.f, 0.095f, 0.118f}, 0.02f, m.pele).transform().setLocalScale({0.03f, 0.045f, 0.035f});
    caixa(w, head, "Boca", {0.f, 0.055f, 0.105f}, {0.045f, 0.008f, 0.01f}, m.boca);
}

void tronco(engine::World& w, Transform& spine, const Materials& m) {
    // The chest wider than the waist, the shoulders rounded.
    capsula(w, spine, "Peito", {0.f, 0.3f, 0.f}, 0.38f, 0.42f, 0.22f, m.camisa);
    capsula(w, spine, "Barriga", {0.f, 0.1f, 0.f}, 0.32f, 0.3f, 0.2f, m.camisa);
    caixa(w, spine, "Gola", {0.f, 0.5f, 0.025f}, {0.14f, 0.035f, 0.1f}, m.camisa);
}

// One arm down from its shoulder joint; `side` -1 for the left.
void braco(engine::World& w, Transform& spine, float side, const Materials& m) {
    const bool left = side < 0.f;
    GameObject& shoulder = junta(w, spine, left ? joint::OmbroE : joint::OmbroD,
                                 {side * kShoulderHalfWidth, kSpineToShoulder, 0.f});
    // The mesh is longer than the bone: 0.29 + 0.06 = 0.35 m centred on the bone's middle, so it
    // runs 3 cm past shoulder and elbow. The overlap keeps a bent joint from showing a gap.
    capsula(w, shoulder.transform(), "Braco", {0.f, -kUpperArm / 2.f, 0.f}, 0.095f, kUpperArm + 0.06f, 0.1f, m.camisa);
    GameObject& elbow = junta(w, shoulder.transform(), left ? joint::CotoveloE : joint::CotoveloD, {0.f, -kUpperArm, 0.f});
    capsula(w, elbow.transform(), "Antebraco", {0.f, -kForearm / 2.f, 0.f}, 0.075f, kForearm + 0.05f, 0.08f, m.pele);
    GameObject& hand = junta(w, elbow.transform(), left ? joint::MaoE : joint::MaoD, {0.f, -kForearm, 0.f});
    caixa(w, hand.transform(), "Palma", {0.f, -0.045f, 0.f}, {0.035f, 0.09f, 0.08f}, m.pele);
    capsula(w, hand.transform(), "Dedos", {0.f, -0.1f, 0.005f}, 0.03f, 0.06f, 0.07f, m.pele);
    // The negated side puts the thumb slightly towards the body on either hand, and the positive z
    // puts it in front of the palm.
    capsula(w, hand.transform(), "Polegar", {-side * 0.005f, -0.05f, 0.045f}, 0.025f, 0.06f, 0.025f, m.pele)
        .transform()
        .setLocalEulerAngles({-30.f, 0.f, 0.f});
}

// Hip, knee and ankle pivots in a chain, each placed a bone's length below the one before, with
// the meshes overlapping the joints as on the arms.
void perna(engine::World& w, Transform& hips, float side, const Materials& m) {
    const bool left = side < 0.f;
    // The 4 cm drop is part of the leg's total: 0.98 - 0.04 - 0.43 - 0.42 leaves the ankle at 0.09
    // m, the height the shoe and sole are built for. Changing one of these numbers alone lifts or
    // sinks the feet.
    GameObject& thigh = junta(w, hips, left ? joint::CoxaE : joint::CoxaD, {side * kHipHalfWidth, -0.04f, 0.f});
    capsula(w, thigh.transform(), "Coxa", {0.f, -kThigh / 2.f, 0.f}, 0.15f, kThigh + 0.1f, 0.16f, m.calca);
    GameObject& knee = junta(w, thigh.transform(), left ? joint::JoelhoE : joint::JoelhoD, {0.f, -kThigh, 0.f});
    capsula(w, knee.transform(), "Canela", {0.f, -kShin / 2.f, 0.f}, 0.115f, kShin + 0.06f, 0.12f, m.calca);
    GameObject& foot = junta(w, knee.transform(), left ? joint::PeE : joint::PeD, {0.f, -kShin, 0.f});
    // The ankle sits 9 cm above the sole; the shoe runs forward of it.
    caixa(w, foot.transform(), "Sapato", {0.f, -0.055f, 0.045f}, {0.1f, 0.07f, 0.26f}, m.sapato);
    caixa(w, foot.transform(), "Sola", {0.f, -0.085f, 0.045f}, {0.105f, 0.015f, 0.27f}, m.cinto);
}

}  // namespace

engine::GameObject& buildDriverModel(engine::World& world, engine::Transform& parent, const DriverLook& look,
                                     bool seated) {
    const Materials m{material("pele", look.pele),     material("cabelo", look.cabelo),
                      material("camisa", look.camisa), material("calca", look.calca),
                      material("sapato", look.sapato), material("olho", {0.08f, 0.06f, 0.05f, 1.f}),
                      material("boca", {0.55f, 0.25f, 0.22f, 1.f}), material("cinto", {0.12f, 0.1f, 0.08f, 1.f})};
    GameObject& model = world.createObject("Modelo", &parent);
    // Scaling the root enlarges joint offsets and meshes alike and, being about the origin, keeps
    // the feet on the ground. At altura 1.04 the hips stand at 0.98 * 1.04, about 1.02 m.
    model.transform().setLocalScale(Vec3(look.altura));
    Transform& root = model.transform();

    GameObject& hips = junta(world, root, joint::Quadril, {0.f, kHipHeight, 0.f});
    capsula(world, hips.transform(), "Bacia", {0.f, 0.f, 0.f}, 0.33f, 0.2f, 0.2f, m.calca);
    caixa(world, hips.transform(), "Cinto", {0.f, 0.07f, 0.f}, {0.31f, 0.04f, 0.19f}, m.cinto);
    caixa(world, hips.transform(), "Fivela", {0.f, 0.07f, 0.097f}, {0.05f, 0.035f, 0.01f},
          material("fivela", {0.75f, 0.65f, 0.35f, 1.f}));
    GameObject& spine = junta(world, hips.transform(), joint::Tronco, {0.f, 0.07f, 0.f});
    tronco(world, spine.transform(), m);
    GameObject& neck = junta(world, spine.transform(), joint::Pescoco, {0.f, 0.5f, 0.f});
    capsula(world, neck.transform(), "Pescoco", {0.f, 0.04f, 0.f}, 0.085f, 0.11f, 0.085f, m.pele);
    GameObject& head = junta(world, neck.transform(), joint::Cabeca, {0.f, 0.06f, 0.f});
    cabeca(world, head.transform(), look, m);
    // Arms hang from the spine and legs from the hips, so bending the torso carries the arms along
    // and leaves the legs where they are.
    for (float side : {-1.f, 1.f}) {
        braco(world, spine.transform(), side, m);
        perna(world, hips.transform(), side, m);
    }
    // Comes after the whole joint tree exists, so the animation setup receives a complete figure.
    animateDriver(model.addComponent<engine::Animator>(), seated);
    return model;
}

}  // namespace content
