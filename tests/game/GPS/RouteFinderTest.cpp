#include <gtest/gtest.h>

#include <random>

#include "game/GPS/RouteFinder.h"
#include "tests/support/RedeGerada.h"
#include "tests/support/RotaReferencia.h"

namespace {

using engine::Vec3;
using game::Point;
using game::RouteFinder;

Point at(Vec3 p, std::vector<int> neighbours, int weight = 0) {
    Point point;
    point.position = p;
    point.neighbours = std::move(neighbours);
    point.weight = weight;
    return point;
}

std::vector<int> route(const std::vector<Point>& points, int from, int to) {
    RouteFinder finder(points);
    std::vector<int> rota{-7};  // left alone when there is no route
    finder.FindRoute(from, to, rota);
    return rota;
}

TEST(RouteFinder, NearestPointIsTheClosestWithTheLowerIndexOnATie) {
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        Vec3 query;
        int expected;
    };
    const Case cases[] = {
        {"plain nearest", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {13, 0, 0}, 1},
        {"tie between 1 and 2", {{50, 0, 50}, {-5, 0, 0}, {5, 0, 0}}, {0, 0, 0}, 1},
        {"tie listed the other way", {{5, 0, 0}, {50, 0, 50}, {-5, 0, 0}}, {0, 0, 0}, 0},
        {"height counts", {{0, 9, 0}, {0, 0, 10}}, {0, 0, 0}, 0},
        {"duplicate points: the first", {{3, 0, 3}, {8, 0, 8}, {3, 0, 3}}, {3, 0, 3}, 0},
        {"far outside the network", {{0, 0, 0}, {100, 0, 100}, {200, 0, 0}}, {5000, 0, -4000}, 2},
        {"empty network", {}, {1, 2, 3}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Point> points;
        for (const Vec3& p : c.points) points.push_back(at(p, {}));
        EXPECT_EQ(RouteFinder(points).FindNearestPoint(c.query), c.expected);
    }
}

TEST(RouteFinder, EdgesAreFollowedOnlyTheWayTheyAreListedAndFCostTiesGoToTheEarlierOpened) {
    // S in the middle of a diamond: A north-east and B south-east are equally good ways
    // to D, so which of them reaches D first decides the route.
    const Vec3 S{0, 0, 0}, A{10, 0, 10}, B{10, 0, -10}, D{20, 0, 0};
    struct Case {
        const char* what;
        std::vector<Point> points;  // S, A, B, D
        int from, to;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"A listed first", {at(S, {1, 2}), at(A, {3}), at(B, {3}), at(D, {})}, 0, 3, {0, 1, 3}},
        {"B listed first", {at(S, {2, 1}), at(A, {3}), at(B, {3}), at(D, {})}, 0, 3, {0, 2, 3}},
        {"one-way: with the edge", {at(S, {1}), at(A, {3}), at(B, {}), at(D, {})}, 0, 3, {0, 1, 3}},
        {"one-way: against it", {at(S, {1}), at(A, {3}), at(B, {}), at(D, {})}, 3, 0, {-7}},
        {"back the long way round", {at(S, {1}), at(A, {3}), at(B, {0}), at(D, {2})}, 3, 0, {3, 2, 0}},
        {"start is the destination", {at(S, {1}), at(A, {}), at(B, {}), at(D, {})}, 0, 0, {0}},
        // A weighted point is taken from the open list later, so the tie goes to B.
        {"weight on A", {at(S, {1, 2}), at(A, {3}, 1), at(B, {3}), at(D, {})}, 0, 3, {0, 2, 3}},
    };
    // Also where the costs are too wide for the finder's packed open-list key: 2^26 keeps
    // every square exact in single precision, so the same ties stand.
    for (const float scale : {1.f, 67108864.f})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at scale " << scale);
            std::vector<Point> points = c.points;
            for (Point& p : points) p.position *= scale;
            EXPECT_EQ(route(points, c.from, c.to), c.expected);
        }
}

TEST(RouteFinder, AJunctionWithMoreEdgesThanANodeHoldsKeepsTheirOrder) {
    // S opens eight dead ends behind it before A and B, the two equal ways to D.
    const Vec3 S{0, 0, 0}, A{10, 0, 10}, B{10, 0, -10}, D{20, 0, 0};
    auto network = [&](int first, int second) {
        std::vector<Point> points{at(S, {}), at(A, {3}), at(B, {3}), at(D, {})};
        for (int i = 0; i < 8; ++i) {
            points[0].neighbours.push_back(static_cast<int>(points.size()));
            points.push_back(at({-10.f, 0.f, i * 5.f - 20.f}, {}));
        }
        points[0].neighbours.push_back(first);
        points[0].neighbours.push_back(second);
        return points;
    };
    EXPECT_EQ(route(network(1, 2), 0, 3), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(route(network(2, 1), 0, 3), (std::vector<int>{0, 2, 3}));
}

TEST(RouteFinder, RoutesWhoseCostsPassTwoToTheThirtyOneStillTakeTheCheaperWay) {
    // Corner to corner of the world: the direct edge costs 2 x 38 000^2 = 2.9e9, past
    // what 32 bits hold; the way through the middle costs half of that.
    const std::vector<Point> points{at({-19000, 0, -19000}, {2, 1}), at({0, 0, 0}, {2}), at({19000, 0, 19000}, {})};
    EXPECT_EQ(route(points, 0, 2), (std::vector<int>{0, 1, 2}));
    // A chain whose sum alone passes 2^31: each step 30 000 m.
    std::vector<Point> chain;
    for (int i = 0; i < 4; ++i) chain.push_back(at({-15000.f + i * 10000.f, 0, i % 2 ? 14000.f : -14000.f}, {i + 1}));
    chain.push_back(at({19000, 0, 19000}, {}));
    RouteFinder finder(chain);
    std::vector<int> rota;
    ASSERT_TRUE(finder.FindRoute(0, 4, rota));
    EXPECT_EQ(rota, (std::vector<int>{0, 1, 2, 3, 4}));
    std::int64_t expected = 0;
    for (int i = 0; i < 4; ++i) expected += RouteFinder::CalcularDistancia(chain[i].position, chain[i + 1].position);
    EXPECT_GT(expected, std::int64_t{INT32_MAX});
    EXPECT_EQ(finder.ponto(4).gCost, expected);
    // Costs of 2e18 and 2.5e18, millions of kilometres apart: the cheaper way through A
    // still wins over B.
    const float s = 1e9f;
    const std::vector<Point> far{at({0, 0, 0}, {2, 1}), at({s, 0, 0.2f * s}, {3}), at({s, 0, 0.5f * s}, {3}),
                                 at({2 * s, 0, 0}, {})};
    EXPECT_EQ(route(far, 0, 3), (std::vector<int>{0, 1, 3}));
}

TEST(RouteFinder, AnUnreachableDestinationLeavesTheRouteAsItWas) {
    const std::vector<Point> points{at({0, 0, 0}, {1}), at({10, 0, 0}, {}), at({50, 0, 0}, {})};
    RouteFinder finder(points);
    std::vector<int> rota;
    ASSERT_TRUE(finder.FindRoute(0, 1, rota));
    EXPECT_FALSE(finder.FindRoute(0, 2, rota));
    EXPECT_EQ(rota, (std::vector<int>{0, 1}));
    EXPECT_FALSE(finder.FindRoute(0, 9, rota));  // no such point
    EXPECT_EQ(rota, (std::vector<int>{0, 1}));
}

// The grid and the heap against the plain scans and lists, on a network of 20 000 points.
TEST(RouteFinder, GivesTheSameRoutesAndNearestPointsAsThePlainSearchOnAGeneratedNetwork) {
    const boleia::testing::RedeGerada rede;
    RouteFinder fast(rede.points);
    boleia::testing::RotaReferencia reference(rede.points);
    std::mt19937 random(11);
    const auto pick = [&random](std::size_t n) { return static_cast<int>(random() % n); };
    std::vector<int> fastRoute, referenceRoute;
    int reachable = 0;
    for (int q = 0; q < 1000; ++q) {
        const int from = pick(rede.points.size()), to = pick(rede.points.size());
        fastRoute.clear();
        referenceRoute.clear();
        const bool found = fast.FindRoute(from, to, fastRoute);
        ASSERT_EQ(found, reference.FindRoute(from, to, referenceRoute)) << from << " -> " << to;
        ASSERT_EQ(fastRoute, referenceRoute) << from << " -> " << to;
        reachable += found;
        // Positions over the network and around it, some exactly on points.
        const Vec3 p = q % 10 == 0 ? rede.points[static_cast<std::size_t>(from)].position
                                   : Vec3(pick(4400) - 200.f, pick(40) - 20.f, pick(3500) - 200.f);
        ASSERT_EQ(fast.FindNearestPoint(p), reference.FindNearestPoint(p)) << p.x << " " << p.y << " " << p.z;
    }
    EXPECT_GT(reachable, 900);  // the comparison is about routes, not about failures
}

}  // namespace
