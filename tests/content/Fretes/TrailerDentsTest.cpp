// Every trailer body dents its own panels, apart from every other trailer of its template.
#include <gtest/gtest.h>

#include "content/Fretes/TrailerTemplates.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Trucks/Tuning/MeshesDeformation.h"

namespace content {
namespace {

class TrailerDents : public ::testing::TestWithParam<TrailerBody> {};

// Puts two trailers of one template in a world, knocks the first and looks for moved vertices in
// both. If the two shared a mesh, the second would show the dent as well.
TEST_P(TrailerDents, TheBodyDentsOnlyItsOwnTrailer) {
    const ArtMaterials m = ArtMaterials::make();
    const engine::ObjectTemplate templ = trailerTemplate({"Carreta", GetParam(), 8000.f, {0.8f, 0.2f, 0.2f, 1.f}}, 0, m);
    engine::World world;
    engine::GameObject& a = world.instantiate(templ);
    engine::GameObject& b = world.instantiate(templ);
    world.frame(1.f / 60.f);
    auto* dentA = a.getComponent<game::MeshesDeformation>();
    auto* dentB = b.getComponent<game::MeshesDeformation>();
    ASSERT_NE(dentA, nullptr);
    // The test takes front() of this list below, which needs at least one panel.
    ASSERT_FALSE(dentA->meshFilters.empty()) << "the body's panels are listed";
    // A knock at the middle of the first panel, straight in from above.
    const engine::MeshRenderer& panel = *dentA->meshFilters.front();
    // The contact lies on the top face of the panel's bounds, centre plus half the height, with
    // its normal up and the motion 20 m/s down.
    engine::Collision knock;
    knock.relativeVelocity = {0.f, -20.f, 0.f};
    knock.contacts.push_back({panel.worldBounds().center + engine::Vec3(0.f, panel.worldBounds().extents.y, 0.f),
                              {0.f, 1.f, 0.f}, 0.f});
    dentA->onCollisionEnter(knock);
    // Compares the first panel with that component's own record of its undented vertices. The
    // match is exact, so the slightest shift counts as a dent.
    auto moved = [](const game::MeshesDeformation& d) {
        const auto& now = d.meshFilters.front()->mesh()->vertices();
        for (std::size_t j = 0; j < now.size(); ++j)
            if (now[j] != d.originalVertices.front()[j]) return true;
        return false;
    };
    EXPECT_TRUE(moved(*dentA));
    EXPECT_FALSE(moved(*dentB));
}

INSTANTIATE_TEST_SUITE_P(EveryBody, TrailerDents,
                         ::testing::Values(TrailerBody::Bau, TrailerBody::Tanque, TrailerBody::Conteiner));

}  // namespace
}  // namespace content
