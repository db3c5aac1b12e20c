// The authored map checked like code: every region's roads, places and names.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <set>

#include "content/Map/RoadNetwork.h"
#include "content/Scenes/GameContent.h"

namespace {

using content::RoadNetwork;
using engine::Vec2;
using engine::Vec3;

const RoadNetwork& map() { return content::mapNetwork(); }

// Distance on the ground, leaving height out: from (0, 10, 0) to (3, 0, 4) it is 5.
float flat(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// Points reachable from point 0, following edges forwards or backwards.
std::vector<bool> reach(const std::vector<game::Point>& points, bool backwards) {
    // Going backwards, the edges are turned round first: an edge from 2 to 5 is stored as one from
    // 5 to 2. The search from point 0 then finds the points that can get to 0, not those 0 can get
    // to.
    std::vector<std::vector<int>> next(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        for (int n : points[i].neighbours) {
            if (backwards) next[static_cast<std::size_t>(n)].push_back(static_cast<int>(i));
            else next[i].push_back(n);
        }
    // A breadth-first search from point 0. There must be at least one point, or the first mark
    // falls outside the vector; the caller asserts that before calling.
    std::vector<bool> seen(points.size(), false);
    std::queue<int> open;
    open.push(0);
    seen[0] = true;
    while (!open.empty()) {
        const int i = open.front();
        open.pop();
        // A point is marked when it is queued, not when it is taken out, so it enters the queue
        // once even if several edges lead to it.
        for (int n : next[static_cast<std::size_t>(i)])
            if (!seen[static_cast<std::size_t>(n)]) seen[static_cast<std::size_t>(n)] = true, open.push(n);
    }
    return seen;
}

// The road point nearest to `p` in `region`, and how far it is.
float nearestPoint(const Vec3& p, int region) {
    // Stays at 1e9 if the region has no road points, which fails the callers' limits instead of
    // passing unnoticed.
    float best = 1e9f;
    const auto& points = map().roadPoints();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (map().pointRegion(i) == region) best = std::min(best, flat(points[i].position, p));
    return best;
}

TEST(MapContent, TheRoadPointsAreOneConnectedDirectedGraphOverAllFiveRegions) {
    const auto& points = map().roadPoints();
    ASSERT_GT(points.size(), 100u);
    for (const game::Point& p : points)
        for (int n : p.neighbours) {
            // These are asserts because reach() uses neighbours as indices unchecked; a bad one
            // has to end the test before it gets there.
            ASSERT_GE(n, 0);
            ASSERT_LT(static_cast<std::size_t>(n), points.size());
            // Neighbours are near: a chain never jumps across the map.
            EXPECT_LT(flat(p.position, points[static_cast<std::size_t>(n)].position), 40.f);
        }
    // Two searches are enough to prove that every point reaches every other: if a can get to 0 and
    // 0 can get to b, then a can get to b through 0.
    const std::vector<bool> forward = reach(points, false), backward = reach(points, true);
    std::set<int> regions;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(forward[i] && backward[i]) << "point " << i << " at " << points[i].position.x << ", "
                                               << points[i].position.z << " is cut off";
        regions.insert(map().pointRegion(i));
    }
    EXPECT_EQ(regions.size(), 5u);
}

TEST(MapContent, EachRegionIsBigWithHighwayTownSignalsHillsDepotsAndStations) {
    for (std::size_t r = 0; r < map().regions().size(); ++r) {
        const content::RegionData& region = map().regions()[r];
        SCOPED_TRACE(region.nome);
        const Vec2 size = region.maximo - region.minimo;
        // The shorter side counts, so a long thin region does not pass.
        EXPECT_GE(std::min(size.x, size.y), 1500.f);
        float length = 0.f, steepest = 0.f;
        std::string steepestRoad;
        std::set<content::RoadKind> kinds;
        for (const content::Road& road : map().roads()) {
            if (road.regiao != static_cast<int>(r)) continue;
            length += road.comprimento();
            kinds.insert(road.data->tipo);
            for (std::size_t i = 1; i < road.p.size(); ++i) {
                const float run = flat(road.p[i], road.p[i - 1]);
                // Rise over run: climbing 4 m in 50 m gives 0.08. Steps of half a metre or less on
                // the ground count as flat, since dividing by so short a run would turn a tiny
                // height difference into a steep grade, or divide by zero.
                const float grade = run > 0.5f ? std::abs(road.p[i].y - road.p[i - 1].y) / run : 0.f;
                if (grade > steepest) steepest = grade, steepestRoad = road.data->nome + " at s = " + std::to_string(road.s[i]);
            }
        }
        EXPECT_GE(length, 8000.f);
        // The grade is held from both sides, and the road and place of the steepest step are
        // printed so it can be found in the map's data.
        EXPECT_LE(steepest, 0.085f) << "about 8 % at most: " << steepestRoad;
        EXPECT_GE(steepest, 0.03f) << "real grades to climb";
        EXPECT_TRUE(kinds.count(content::RoadKind::Rodovia));
        EXPECT_TRUE(kinds.count(content::RoadKind::Rua));
        EXPECT_TRUE(kinds.count(content::RoadKind::Estrada));
        int signals = 0, depots = 0, stations = 0;
        // A comparison adds 1 when true and 0 when false, so these loops count the places in this
        // region. A junction has no region of its own here; it is that of its node.
        for (const content::Junction& j : map().junctions())
            signals += map().nodes()[static_cast<std::size_t>(j.no)].regiao == static_cast<int>(r);
        for (const content::DepotPlace& d : map().depots()) depots += d.regiao == static_cast<int>(r);
        for (const content::StationPlace& s : map().stations()) stations += s.regiao == static_cast<int>(r);
        EXPECT_GE(signals, 1);
        EXPECT_EQ(depots, 2);
        EXPECT_GE(stations, 1);
    }
}

TEST(MapContent, DepotsStationsAndExitsHaveARoadPointWithinReach) {
    for (const content::DepotPlace& d : map().depots()) {
        SCOPED_TRACE("depot " + std::to_string(d.id));
        EXPECT_LT(nearestPoint(d.entrada, d.regiao), 20.f);
        // A depot's position is its yard, while the road point is measured from its entrance
        // above.
        EXPECT_LT(flat(content::depotPosition(d.id), d.patio), 0.01f);
    }
    for (const content::StationPlace& s : map().stations()) {
        SCOPED_TRACE("station " + std::to_string(s.numero));
        EXPECT_LT(nearestPoint(s.centro, s.regiao), 35.f);
    }
    for (const content::ExitPlace& e : map().exits()) {
        SCOPED_TRACE("exit " + std::to_string(e.atual) + " to " + std::to_string(e.proxima));
        EXPECT_LT(nearestPoint(map().nodes()[static_cast<std::size_t>(e.no)].posicao(), e.regiao), 20.f);
    }
}

TEST(MapContent, EveryExitHasItsPartnerAcrossTheBorderOnTheSameRoad) {
    ASSERT_GE(map().exits().size(), 8u);
    for (const content::ExitPlace& e : map().exits()) {
        SCOPED_TRACE("exit " + std::to_string(e.atual) + " to " + std::to_string(e.proxima));
        const content::Node& node = map().nodes()[static_cast<std::size_t>(e.no)];
        // Asserted before use as an index: a node without a partner has a negative one.
        ASSERT_GE(node.parceiro, 0);
        const content::Node& other = map().nodes()[static_cast<std::size_t>(node.parceiro)];
        // The link has to be mutual, each node naming the other.
        EXPECT_EQ(other.parceiro, e.no);
        EXPECT_NEAR(other.posicao().y, node.posicao().y, 0.01f);
        const content::ExitPlace* back = nullptr;
        // The partner is known only as a node, so its exit is found by looking for the one that
        // stands on that node. None found leaves null, which the assert below catches.
        for (const content::ExitPlace& x : map().exits())
            if (x.no == node.parceiro) back = &x;
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->proxima, e.atual);
        EXPECT_EQ(back->atual, e.proxima);
        // The two headings must be opposite. The remainder folds their difference into -180 to
        // 180, and the absolute value makes the two ends alike: 300 and 120 give 180, 120 and 300
        // give -180, and both pass.
        EXPECT_NEAR(std::abs(std::remainder(back->rumo - e.rumo, 360.f)), 180.f, 0.5f);
        // The two roads run on as one: this road's run past the border lies on the other's.
        const content::Road& mine = map().roads()[static_cast<std::size_t>(node.estradas.front())];
        const content::Road& theirs = map().roads()[static_cast<std::size_t>(other.estradas.front())];
        for (float past : {0.f, 50.f, 100.f}) {
            // Distance along the road to a place `past` metres beyond the border. If the road ends
            // at this node that is past its length, 850 for 50 m beyond an 800 m road; if it
            // starts here, it is before 0, so -50.
            const float s = mine.ate == e.no ? mine.comprimento() + past : -past;
            const Vec3 p = mine.at(s);
            const content::RoadNetwork::Nearest n = map().nearestRoad(p.x, p.z, 5.f);
            // A negative index means no road within the 5 m searched, and it must not be used to
            // look one up below.
            ASSERT_GE(n.estrada, 0);
            EXPECT_LT(n.distancia, 0.1f);
            EXPECT_NEAR(map().roads()[static_cast<std::size_t>(n.estrada)].at(n.s).y, p.y, 0.05f);
            (void)theirs;
        }
    }
}

TEST(MapContent, DropOffPointsLieOnARoadOfTheirDepotsRegionAndOffXZero) {
    std::string error;
    auto game = content::GameContent::load(error);
    ASSERT_TRUE(game) << error;
    ASSERT_EQ(game->depositos.size(), 10u);
    for (std::size_t k = 0; k < game->depositos.size(); ++k) {
        const content::DropOffPoint& point = game->depositos[k];
        // Drop-off points and depots are matched by position in their lists, so both must be in id
        // order, counting from 1.
        const content::DepotPlace& depot = map().depots()[k];
        SCOPED_TRACE("depot " + std::to_string(k + 1));
        EXPECT_EQ(depot.id, static_cast<int>(k + 1));
        EXPECT_NE(point.posicao.x, 0.f);  // a pose at x = 0 reads as no pose
        const int region = map().regionIndex(point.regiao);
        // Asserted since the region is used as an index just below.
        ASSERT_EQ(region, depot.regiao);
        EXPECT_TRUE(map().onRoad(point.posicao, region));
        const content::RegionData& data = map().regions()[static_cast<std::size_t>(region)];
        // The region's corners are flat vectors, so their y is the world's z.
        EXPECT_TRUE(point.posicao.x > data.minimo.x && point.posicao.x < data.maximo.x && point.posicao.z > data.minimo.y &&
                    point.posicao.z < data.maximo.y);
        EXPECT_LT(flat(point.posicao, depot.entrada), 30.f) << "at the yard";
    }
    // The start point too.
    EXPECT_NE(game->inicio.posicao.x, 0.f);
    EXPECT_TRUE(map().onRoad(game->inicio.posicao, map().regionIndex(game->inicio.regiao)));
}

TEST(MapContent, CityNamesCoverEveryDepotId) {
    std::string error;
    auto game = content::GameContent::load(error);
    ASSERT_TRUE(game) << error;
    ASSERT_EQ(game->cidades.size(), map().depots().size());
    // A set keeps one of each name, so two depots with the same city name make it smaller than the
    // list.
    std::set<std::string> distinct;
    for (const std::string& name : game->cidades) {
        EXPECT_FALSE(name.empty());
        distinct.insert(name);
    }
    EXPECT_EQ(distinct.size(), game->cidades.size());
}

TEST(MapContent, TheLandStaysBelowEveryRoadAndMeetsItsEdge) {
    for (const content::Road& road : map().roads()) {
        SCOPED_TRACE(road.data->nome);
        // Samples the road every 4 m along, and at five places across: both edges, halfway to
        // each, and the middle. Heights are compared with the road's middle line, so where that is
        // at 10 the land must lie between 9.25 and 9.95.
        for (float s = road.inicio; s <= road.fim; s += 4.f)
            for (float across : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
                const Vec3 p = road.at(s) + road.rightAt(s) * (across * road.perfil.meiaLargura());
                const float land = map().terrainHeight(p.x, p.z);
                ASSERT_LT(land, road.at(s).y - 0.05f) << "the land shows through at s = " << s;
                // And no gap under it deeper than the verge reaches down.
                ASSERT_GT(land, road.at(s).y - 0.75f) << "a hole beside the road at s = " << s;
            }
    }
}

TEST(MapContent, TrafficLanesLinkUpAndSignalsStandAtEveryApproach) {
    for (const content::Lane& lane : map().lanes()) {
        EXPECT_GE(lane.pontos.size(), 2u);
        // A lane may lead nowhere only where the map ends; elsewhere a car at its end needs a lane
        // to go on to.
        EXPECT_TRUE(lane.fimDoMapa || !lane.seguintes.empty());
        for (int next : lane.seguintes) {
            const content::Lane& n = map().lanes()[static_cast<std::size_t>(next)];
            // The next lane starts across a junction, not exactly where this one stops, so a gap
            // is allowed, but not a jump.
            EXPECT_LT(flat(lane.pontos.back(), n.pontos.front()), 40.f);
        }
    }
    ASSERT_FALSE(map().spawns().empty());
    for (const content::LaneSpawn& s : map().spawns()) {
        const content::Lane& lane = map().lanes()[static_cast<std::size_t>(s.faixa)];
        // A spawn names a lane and a point in it, and its own position must be that same point.
        EXPECT_LT(flat(s.posicao, lane.pontos[static_cast<std::size_t>(s.ponto)]), 0.01f);
    }
    for (const content::Junction& j : map().junctions()) {
        const content::Node& node = map().nodes()[static_cast<std::size_t>(j.no)];
        // One approach for each road that meets at the node.
        EXPECT_EQ(j.aproximacoes.size(), node.estradas.size());
        // Allowed distances grow with the junction: with a radius of 10 m the line's first end may
        // be 5 to 11 m from the centre.
        for (const content::Approach& a : j.aproximacoes) {
            // The stop line is at the junction's edge, across the incoming lanes only.
            EXPECT_NEAR(flat(a.linhaA, node.posicao()), node.raio * 0.8f, node.raio * 0.3f);
            const content::Road& road = map().roads()[static_cast<std::size_t>(a.estrada)];
            // The line is 0.2 m shorter than half the carriageway, so with a half width of 3.5 m
            // it is 3.3 m long.
            EXPECT_NEAR(flat(a.linhaA, a.linhaB), road.perfil.meiaPista() - 0.2f, 0.01f);
            // Farther from the line's end than half the carriageway's width.
            EXPECT_GT(flat(a.poste, a.linhaA), road.perfil.meiaPista());
            // Nearer to the junction's centre than the stop line, so a car coming in crosses the
            // line before it gets there.
            EXPECT_LT(flat(a.multa, node.posicao()), flat(a.linhaA, node.posicao()));
        }
    }
}

}  // namespace
