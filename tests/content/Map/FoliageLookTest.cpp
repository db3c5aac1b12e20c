// Trees and bushes as drawn: their vertex colour over the leaves picture. The land is
// drawn in its region's grass colour; foliage should read as a somewhat darker green
// beside it, never as a black blob on the grass.
#include <gtest/gtest.h>

#include "content/Art/Textures.h"
#include "content/Map/MapMaterials.h"
#include "content/Map/RoadNetwork.h"
#include "content/Map/Scenery.h"
#include "content/Map/Town.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vec3;

// The picture's mean colour, as authored (the shader multiplies before linearising).
Vec3 pictureMean(content::art::Surface surface) {
    const engine::Image& image = content::art::texture(surface)->image();
    Vec3 sum{0.f};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.pixel(x, y);
            sum += Vec3(static_cast<float>(p >> 24), static_cast<float>(p >> 16 & 0xff),
                        static_cast<float>(p >> 8 & 0xff));
        }
    return sum / (255.f * static_cast<float>(image.width * image.height));
}

class FoliageLook : public ::testing::TestWithParam<int> {};

TEST_P(FoliageLook, LeavesAreAShadeDarkerThanTheGrassTheyStandOn) {
    const content::RoadNetwork& map = content::mapNetwork();
    const int region = GetParam();
    const content::RegionData& data = map.regions()[static_cast<std::size_t>(region)];
    content::Scenery scenery;
    content::buildTowns(map, region, scenery);
    content::buildVegetation(map, region, scenery);
    engine::World world;
    engine::GameObject& root = world.createObject("Regiao");
    scenery.finish(world, root.transform(), content::mapMaterials());

    const Vec3 picture = pictureMean(content::art::Surface::Leaves);
    Vec3 sum{0.f};
    int vertices = 0;
    for (const engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Mesh& mesh = *r->mesh();
        const engine::SubMesh leaves = mesh.subMesh(content::kFolhas);
        for (std::uint32_t i = leaves.start; i < leaves.start + leaves.count; ++i) {
            const engine::Color& c = mesh.colors()[mesh.triangles()[i]];
            sum += Vec3(c.r, c.g, c.b) * picture;
            ++vertices;
        }
    }
    ASSERT_GT(vertices, 1000);
    const Vec3 drawn = sum / static_cast<float>(vertices);
    const Vec3 grass{data.estilo.grama.r, data.estilo.grama.g, data.estilo.grama.b};
    for (int channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_GT(drawn[channel], grass[channel] * 0.65f);
        EXPECT_LT(drawn[channel], grass[channel] * 0.85f);
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, FoliageLook, ::testing::Range(0, 5));

}  // namespace
