/*
 * Checks route finding on the real map rather than on a made-up graph. The first test puts the
 * same random questions to RouteFinder and to a reference search and wants identical answers; the
 * second asks for a route between the depots, using the road point nearest to each as its end.
 */
#include <gtest/gtest.h>

#include <random>

#include "content/Map/RoadNetwork.h"
#include "game/GPS/RouteFinder.h"
#include "tests/support/RotaReferencia.h"

namespace {

// The map's own network: the finder against the plain search, and every depot in reach
// of every other, so no job can send the player where the GPS cannot lead.
TEST(MapRoutes, TheFinderGivesThePlainSearchsRoutesOnTheWholeMap) {
    const std::vector<game::Point> points = content::mapRoadPoints();
    ASSERT_GT(points.size(), 500u);
    game::RouteFinder fast(points);
    boleia::testing::RotaReferencia reference(points);
    // A fixed seed, so a failing pair comes up again on the next run.
    std::mt19937 random(17);
    const auto pick = [&random](std::size_t n) { return static_cast<int>(random() % n); };
    std::vector<int> fastRoute, referenceRoute;
    for (int q = 0; q < 1000; ++q) {
        const int from = pick(points.size()), to = pick(points.size());
        const bool found = fast.FindRoute(from, to, fastRoute);
        ASSERT_EQ(found, reference.FindRoute(from, to, referenceRoute)) << from << " -> " << to;
        ASSERT_TRUE(found) << from << " -> " << to << ": the map's roads are all connected";
        // The routes must match point for point, so where two are equally long the finder has to
        // choose as the reference does.
        ASSERT_EQ(fastRoute, referenceRoute) << from << " -> " << to;
        // Whole metres from -3200 to 3199 in x and z, and heights from 0 to 29, so the nearest
        // point is also asked for from places off the roads.
        const engine::Vec3 p(pick(6400) - 3200.f, pick(30) * 1.f, pick(6400) - 3200.f);
        ASSERT_EQ(fast.FindNearestPoint(p), reference.FindNearestPoint(p));
    }
}

TEST(MapRoutes, EveryDepotHasARouteToEveryOther) {
    const content::RoadNetwork& network = content::mapNetwork();
    game::RouteFinder finder(network.roadPoints());
    std::vector<int> rota;
    // Both orders of a pair are tried because the roads are directed: a way from a to b does not
    // prove one back. A depot is also paired with itself.
    for (const content::DepotPlace& a : network.depots())
        for (const content::DepotPlace& b : network.depots()) {
            const int from = finder.FindNearestPoint(content::depotPosition(a.id));
            const int to = finder.FindNearestPoint(content::depotPosition(b.id));
            EXPECT_TRUE(finder.FindRoute(from, to, rota)) << a.id << " -> " << b.id;
            // A route to the nearest point is of little use if that point is far off, so it must
            // be within 60 m of the depot.
            EXPECT_LT(glm::distance(finder.posicao(to), content::depotPosition(b.id)), 60.f) << b.id;
        }
}

}  // namespace
