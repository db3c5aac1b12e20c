#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Label.h"
#include "game/GPS/DistanciaRota.h"
#include "game/GPS/ExemploGPS.h"
#include "game/GPS/GPS.h"
#include "game/GPS/RouteDrawer.h"

namespace {

using engine::Vec3;
using game::GPS;
using game::Point;

constexpr float kFrame = 1.f / 60.f;
// The GPS object away from the world's origin: the map frame is world minus this.
const Vec3 kGps{1000.f, 0.f, 500.f};

Point at(Vec3 p, std::vector<int> neighbours) {
    Point point;
    point.position = p;
    point.neighbours = std::move(neighbours);
    return point;
}

// A two-way road north along x = 0 every 50 m (points 0..4), and a two-way side road
// east from point 2 (points 5, 6).
std::vector<Point> road() {
    return {at({0, 0, 0}, {1}),       at({0, 0, 50}, {0, 2}),     at({0, 0, 100}, {1, 3, 5}),
            at({0, 0, 150}, {2, 4}),  at({0, 0, 200}, {3}),       at({50, 0, 100}, {2, 6}),
            at({100, 0, 100}, {5})};
}

struct GpsScene {
    engine::World world;
    engine::GameObject& truck = world.createObject("Caminhao");
    engine::GameObject& icon = world.createObject("IconeJogador");
    engine::GameObject& destination = world.createObject("Destino");
    engine::GameObject& notice = world.createObject("SemRota");
    GPS& gps;
    game::RouteDrawer& drawer;

    explicit GpsScene(std::vector<Point> points = road()) : gps(makeGps(std::move(points))), drawer(*gps.getComponent<game::RouteDrawer>()) {
        notice.setActive(false);
        frame();
    }

    GPS& makeGps(std::vector<Point> points) {
        auto& object = world.createObject("GPS");
        object.transform().setPosition(kGps);
        object.addComponent<game::RouteDrawer>();
        auto& g = object.addComponent<GPS>();
        g.points = std::move(points);
        g.playerReal = &truck;
        g.playerIcone = &icon;
        g.avisoSemRota = &notice;
        return g;
    }

    void frame() { world.frame(kFrame); }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) frame();
    }
    // Puts the truck at a map-frame position.
    void truckAt(Vec3 map) { truck.transform().setPosition(map + kGps); }
    void go(Vec3 truckMap, Vec3 destinationMap) {
        truckAt(truckMap);
        destination.transform().setPosition(destinationMap);
        frame();
        gps.LigarGPS(truck, destination);
    }
    const engine::LineRenderer& line() const { return *drawer.line; }
    std::vector<Vec3> positionsOf(std::vector<int> nodes) const {
        std::vector<Vec3> out;
        for (int i : nodes) out.push_back(gps.points[static_cast<std::size_t>(i)].position);
        return out;
    }
};

TEST(GPS, TheIconRepeatsTheTruckInTheMapFrameAndTheRouteIsDrawnFromTheNearestPoints) {
    GpsScene s;
    s.truck.transform().setRotation(engine::euler(0.f, 90.f, 0.f));
    s.go({3, 0, 2}, {98, 0, 103});
    EXPECT_NEAR(glm::distance(s.icon.transform().position(), Vec3(3, 0, 2)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::distance(s.icon.transform().forward(), Vec3(1, 0, 0)), 0.f, 1e-3f);
    EXPECT_TRUE(s.gps.gpsAtivado);
    EXPECT_EQ(s.gps.rota, (std::vector<int>{0, 1, 2, 5, 6}));
    EXPECT_EQ(s.line().positions(), s.positionsOf({0, 1, 2, 5, 6}));
    EXPECT_TRUE(s.line().enabled());
    // Between checks the line starts at the truck.
    s.frame();
    ASSERT_EQ(s.line().positionCount(), 6u);
    EXPECT_NEAR(glm::distance(s.line().positions()[0], Vec3(3, 0, 2)), 0.f, 1e-3f);
    EXPECT_NEAR(s.gps.distanciaRestante(), glm::length(Vec3(3, 0, 2)) + 200.f, 0.01f);
}

TEST(GPS, PassingAPointDropsItAndStrayingReplansWithinOneCheck) {
    GpsScene s;
    s.go({0, 0, -5}, {0, 0, 205});
    ASSERT_EQ(s.gps.rota, (std::vector<int>{0, 1, 2, 3, 4}));
    // Level with point 0 and nearer to point 1 than 0 is: point 0 is behind.
    s.truckAt({1, 0, 20});
    s.seconds(0.12f);
    EXPECT_EQ(s.gps.rota, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(s.gps.ultimoPonto, 0);
    EXPECT_NEAR(glm::distance(s.line().positions()[1], Vec3(0, 0, 50)), 0.f, 1e-3f);
    // Still short of point 1 (0 is nearest, and it is the point last passed): no change.
    s.truckAt({1, 0, 24});
    s.seconds(0.3f);
    EXPECT_EQ(s.gps.rota, (std::vector<int>{1, 2, 3, 4}));

    // Onto the side road, where point 5 is nearest: the route from point 5 comes with
    // the first check, a tenth of a second after the last.
    s.truckAt({52, 0, 96});
    s.gps.tempo = 0.f;
    int frames = 0;
    while (s.gps.rota.front() != 5 && frames < 20) {
        s.frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.1f, kFrame);
    EXPECT_EQ(s.gps.rota, (std::vector<int>{5, 2, 3, 4}));
    EXPECT_EQ(s.line().positions(), s.positionsOf({5, 2, 3, 4}));
    EXPECT_EQ(s.gps.ultimoPonto, 0);  // unchanged by a re-plan
}

TEST(GPS, GuidanceEndsWithinTheArrivalRadiusOnlyOnceTheDestinationsPointIsAllThatIsLeft) {
    // A one-way loop: the destination is beside the start but the road goes round.
    const std::vector<Point> loop{at({0, 0, 0}, {1}), at({0, 0, 100}, {2}), at({30, 0, 100}, {3}),
                                  at({30, 0, 0}, {})};
    struct Case {
        float gap;  // m, from the destination icon where the truck waits at the end
        bool on;
    };
    for (const Case& c : {Case{19.9f, false}, Case{20.1f, true}}) {
        SCOPED_TRACE(c.gap);
        GpsScene s(loop);
        s.go({4, 0, 0}, {22, 0, 0});  // 18 m from the destination
        ASSERT_EQ(s.gps.rota, (std::vector<int>{0, 1, 2, 3}));
        s.seconds(1.f);
        EXPECT_TRUE(s.gps.gpsAtivado);  // four points to go, however near
        for (Vec3 p : {Vec3(0, 0, 60), Vec3(10, 0, 100), Vec3(30, 0, 70)}) {
            s.truckAt(p);
            s.seconds(0.3f);
        }
        ASSERT_EQ(s.gps.rota, (std::vector<int>{3}));
        s.truckAt({22.f, 0, c.gap});
        s.seconds(0.3f);
        EXPECT_EQ(s.gps.gpsAtivado, c.on);
        EXPECT_EQ(s.line().enabled(), c.on);
    }
}

TEST(GPS, StartAndDestinationAtOnePointGiveNoLineAndEndOnArrival) {
    GpsScene s;
    s.go({0, 0, 190}, {30, 0, 210});
    EXPECT_EQ(s.gps.rota, (std::vector<int>{4}));
    EXPECT_EQ(s.line().positionCount(), 0u);
    s.seconds(0.5f);
    EXPECT_TRUE(s.gps.gpsAtivado);  // 36 m from the icon
    s.truckAt({20, 0, 205});
    s.seconds(0.2f);
    EXPECT_FALSE(s.gps.gpsAtivado);
}

TEST(GPS, AnUnreachableDestinationWithNoEarlierRouteKeepsGuidanceOffAndSaysSo) {
    std::vector<Point> points = road();
    points.push_back(at({500, 0, 500}, {}));  // an island
    GpsScene s(points);
    s.go({0, 0, 0}, {500, 0, 505});
    EXPECT_FALSE(s.gps.gpsAtivado);
    EXPECT_TRUE(s.gps.rota.empty());
    EXPECT_TRUE(s.notice.activeSelf());
    EXPECT_FALSE(s.line().enabled());
    s.seconds(0.5f);  // and nothing goes wrong while driving on
    EXPECT_FALSE(s.gps.gpsAtivado);
    // A reachable one clears the notice.
    s.go({0, 0, 0}, {0, 0, 150});
    EXPECT_TRUE(s.gps.gpsAtivado);
    EXPECT_FALSE(s.notice.activeSelf());
    // An unreachable one after it keeps the route there was.
    s.go({0, 0, 0}, {500, 0, 505});
    EXPECT_TRUE(s.gps.gpsAtivado);
    EXPECT_EQ(s.gps.rota, (std::vector<int>{0, 1, 2, 3}));
}

TEST(GPS, TheExampleStartsItsRouteTwoSecondsAfterItStarts) {
    GpsScene s;
    s.truckAt({0, 0, 0});
    s.destination.transform().setPosition({0, 0, 200});
    auto& example = s.world.createObject("ExemploGPS").addComponent<game::ExemploGPS>();
    example.origem = &s.truck;
    example.destino = &s.destination;
    example.gps = &s.gps;
    s.seconds(1.9f);
    EXPECT_FALSE(s.gps.gpsAtivado);
    s.seconds(0.2f);
    EXPECT_TRUE(s.gps.gpsAtivado);
    EXPECT_EQ(s.gps.rota, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(DistanciaRota, ShowsTheDistanceLeftInMetresOrKilometresWhileGuidanceIsOn) {
    for (auto [metres, text] : {std::pair{0.f, "0 m"}, {854.f, "850 m"}, {994.f, "990 m"}, {996.f, "1,0 km"},
                                {2533.9f, "2,5 km"}, {12349.f, "12,3 km"}}) {
        EXPECT_EQ(game::DistanciaRota::Formatar(metres), text) << metres;
    }
    GpsScene s;
    engine::GameObject& pill = s.world.createObject("Distancia");
    auto& readout = s.world.createObject("Leitura").addComponent<game::DistanciaRota>();
    readout.gps = &s.gps;
    readout.painel = &pill;
    readout.texto = &pill.addComponent<engine::Label>();
    s.frame();
    EXPECT_FALSE(pill.activeSelf());
    s.go({0, 0, -5}, {0, 0, 205});
    s.frame();
    EXPECT_TRUE(pill.activeSelf());
    EXPECT_EQ(readout.texto->text, "210 m");
}

TEST(GPS, AnEmptyNetworkGivesNoRoute) {
    GpsScene s(std::vector<Point>{});
    s.go({0, 0, 0}, {10, 0, 10});
    EXPECT_FALSE(s.gps.gpsAtivado);
    EXPECT_TRUE(s.notice.activeSelf());
    s.seconds(0.2f);
}

}  // namespace
