#include "engine/math/Rotation.h"
#include "tests/engine/render/WindowFixture.h"

namespace {

using namespace testing_render;
using engine::Color;
using engine::Mesh;
using engine::Vec3;

constexpr int kHidden = 5;  // a layer the camera leaves out: what is there only casts

// The mesh with one small triangle more, inside it: no longer closed, the same picture.
Mesh opened(Mesh mesh) {
    std::vector<Vec3> v = mesh.vertices(), n = mesh.normals();
    std::vector<engine::Vec2> uv = mesh.uv();
    std::vector<std::uint32_t> t = mesh.triangles();
    const auto first = static_cast<std::uint32_t>(v.size());
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(0, 0.01f, 0), Vec3(0.01f, 0, 0)}) {
        v.push_back(p);
        n.push_back(engine::axis::up);
        uv.emplace_back(0.f);
    }
    t.insert(t.end(), {first, first + 1, first + 2});
    mesh.setVertices(std::move(v));
    mesh.setNormals(std::move(n));
    mesh.setUv(std::move(uv));
    mesh.setTriangles(std::move(t));
    return mesh;
}

class ShadowCasters : public RenderWindow {
protected:
    void SetUp() override {
        RenderWindow::SetUp();
        auto& ground = world.createObject("chao");
        ground.addComponent<engine::MeshRenderer>(std::make_shared<Mesh>(engine::makePlane(30, 30, 1)), white);
        ground.transform().setPosition({0, 0, 5});
        camera->transform().setPositionAndRotation({0, 10, 5}, engine::euler(90, 0, 0));  // looking down
        light->transform().setRotation(engine::euler(60, 0, 0));  // down, and towards +Z
        light->setShadows(engine::LightShadows::Hard);
        renderer().quality().setShadows(engine::ShadowQuality::All);
    }

    engine::MeshRenderer& cast(std::shared_ptr<Mesh> mesh, const Vec3& at, int layer = 0) {
        auto& object = world.createObject("sombra");
        object.transform().setPosition(at);
        object.setLayer(layer);
        return object.addComponent<engine::MeshRenderer>(std::move(mesh), white);
    }

    // How much darker the ground at `point` is than open ground.
    int shade(const engine::Image& image, const Vec3& point) {
        const glm::ivec2 p = pixelOf(point), open = pixelOf({-4.f, 0.f, 1.f});
        return at(image, open.x, open.y).r - at(image, p.x, p.y).r;
    }

    std::shared_ptr<engine::Material> white = paint(Color::white());
};

// A closed mesh is drawn into the shadow map from its sun-facing side alone; the map,
// and so every pixel, is what drawing both sides gives.
TEST_F(ShadowCasters, AClosedCastersShadowIsTheSameWithItsFarSideLeftOut) {
    const std::vector<std::pair<Mesh, Vec3>> shapes = {
        {engine::makeBox({1.f, 2.f, 1.f}), {-1.5f, 1.5f, 4.f}},
        {engine::makeSphere(0.6f), {1.5f, 1.2f, 3.5f}},
        {engine::makeCylinder(0.4f, 1.f), {0.f, 0.8f, 6.5f}},
    };
    // Half sunk into the ground and not drawn: only its top towards the sun is above the
    // ground, and only that shades it.
    const Vec3 sunk{2.f, 0.f, 7.f}, shaded{2.f, 0.f, 7.3f};
    std::vector<engine::MeshRenderer*> casters;
    for (const auto& [mesh, at] : shapes) {
        ASSERT_TRUE(mesh.closed());
        casters.push_back(&cast(std::make_shared<Mesh>(mesh), at));
    }
    ASSERT_TRUE(boxMesh->closed());
    auto& hidden = cast(boxMesh, sunk, kHidden);
    hidden.transform().setLocalScale({1.5f, 3.f, 1.5f});
    camera->setCullingMask(1u);
    const engine::Image culled = frame();
    EXPECT_GT(shade(culled, shaded), 60);

    for (std::size_t i = 0; i < shapes.size(); ++i)
        casters[i]->setMesh(std::make_shared<Mesh>(opened(shapes[i].first)));
    hidden.setMesh(std::make_shared<Mesh>(opened(*boxMesh)));
    ASSERT_FALSE(hidden.sharedMesh()->closed());
    const engine::Image bothSides = frame();
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (culled.pixel(x, y) != bothSides.pixel(x, y)) ++differ;
    EXPECT_EQ(differ, 0);
}

TEST_F(ShadowCasters, AnOpenMeshCastsFromEitherSide) {
    Mesh topless = engine::makeBox();
    std::vector<std::uint32_t> t = topless.triangles();
    t.erase(t.begin() + 24, t.begin() + 30);  // the face towards the sun
    topless.setTriangles(std::move(t));
    struct Case {
        const char* name;
        Mesh mesh;
        Vec3 euler;
    };
    const Case cases[] = {
        {"plane facing the sun", engine::makePlane(1.f, 1.f, 1), {0, 0, 0}},
        {"plane facing the ground", engine::makePlane(1.f, 1.f, 1), {180, 0, 0}},
        {"box without its top", topless, {0, 0, 0}},
    };
    const Vec3 under{0.f, 0.f, 5.6f};  // where the sun's rays through the caster land
    for (const Case& c : cases) {
        ASSERT_FALSE(c.mesh.closed()) << c.name;
        auto& caster = cast(std::make_shared<Mesh>(c.mesh), {0, 1.f, 5}, kHidden);
        caster.transform().setRotation(engine::euler(c.euler.x, c.euler.y, c.euler.z));
        camera->setCullingMask(1u);
        EXPECT_GT(shade(frame(), under), 60) << c.name;
        world.destroy(caster.gameObject());
        EXPECT_LT(shade(frame(), under), 5) << c.name;
    }
}

}  // namespace
