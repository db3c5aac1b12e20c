/*
 * Exercises the traffic cars: how they drive, stop, honk and disappear, how a controller and its
 * spawn points create them, and how waypoints steer them on. The tests build small worlds of their
 * own, with cars from one shared helper and plain boxes as obstacles, then step frames and inspect
 * the fields. An obstacle's layer matters as much as its position, because it decides whether a
 * car sees it and how it reacts. Objects that may be removed are held through a Ref, which tests
 * false once they are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/AI/AIController.h"
#include "game/AI/AIInstantiate.h"
#include "game/AI/AIVehicle.h"
#include "game/AI/AIWaypoint.h"
#include "game/AI/TrafficLights.h"

namespace {

using engine::Vec3;
using engine::World;

constexpr float kFrame = 1.f / 60.f;
// kOutro is left out of the mask that car() gives its rays, so a box on it is invisible to them;
// the other three are in it, and kSinal also marks a light's barrier.
constexpr int kCaminhao = 9, kCarros = 12, kSinal = 13, kOutro = 14;

// Rounds to the nearest whole frame, so 0.8 s is 48 frames; time builds up over successive calls
// on one world.
void run(World& world, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.frame(kFrame);
}

// A car as the templates make one: kinematic box 1.8 x 1.4 x 4.4 on its layer, the
// sensor just past its nose, rays on the car and barrier layers.
engine::GameObject& car(World& world, const Vec3& at, int maxVelocity = 60, engine::Transform* parent = nullptr) {
    engine::GameObject& root = world.createObject("Carro", parent);
    root.setTag("AI");
    root.setLayer(kCarros);
    root.transform().setPosition(at);
    root.addComponent<engine::Rigidbody>().setIsKinematic(true);
    root.addComponent<engine::BoxCollider>().setSize({1.8f, 1.4f, 4.4f});
    root.addComponent<engine::AudioSource>();
    engine::GameObject& sensor = world.createObject("Sensor", &root.transform());
    // The box reaches 2.2 m forward of the centre, so the sensor sits 0.2 m beyond it and the rays
    // do not start inside the car's own box, which is on a layer they detect.
    sensor.transform().setLocalPosition({0.f, 0.f, 2.4f});
    sensor.addComponent<engine::AudioSource>();
    auto& vehicle = root.addComponent<game::AIVehicle>();
    vehicle.maxVelocity = maxVelocity;
    vehicle.sensorStartPosition = &sensor;
    vehicle.colliderLayer = engine::layerBit(kCarros) | engine::layerBit(kCaminhao) | engine::layerBit(kSinal);
    vehicle.sinalLayer = kSinal;
    return root;
}

// The box has no Rigidbody unless the caller adds one. The size is the full extent: a default box
// at z 5.5 begins at 5.0, which is 2.6 m ahead of the sensor of a car at the origin.
engine::GameObject& block(World& world, const Vec3& at, int layer, const Vec3& size = Vec3(1.f)) {
    engine::GameObject& go = world.createObject("Caixa");
    go.setLayer(layer);
    go.transform().setPosition(at);
    go.addComponent<engine::BoxCollider>().setSize(size);
    return go;
}

TEST(AIVehicle, StartDerivesTurnRateRayLengthAndSideOffsetFromItsSpeedAndBox) {
    struct Case {
        int maxVelocity;
        float damping, length;
    };
    // The turn rate is a tenth of the top speed. The ray lengths fit the whole part of that tenth,
    // capped at 5: 25 gives 2, 35 gives 3, and both 60 and 120 give 5. The side offset stays the
    // same, as the box does.
    for (const Case c : {Case{60, 6.f, 5.f}, Case{25, 2.5f, 2.f}, Case{120, 12.f, 5.f}, Case{35, 3.5f, 3.f}}) {
        World world;
        game::AIVehicle* v = nullptr;
        world.construct([&] { v = car(world, Vec3(0.f), c.maxVelocity).getComponent<game::AIVehicle>(); });
        world.frame(kFrame);
        EXPECT_FLOAT_EQ(v->rotationDamping, c.damping) << c.maxVelocity;
        EXPECT_FLOAT_EQ(v->length, c.length) << c.maxVelocity;
        EXPECT_FLOAT_EQ(v->XRay, 0.6f);
    }
}

TEST(AIVehicle, RaysChooseCruiseOrStop) {
    enum class Luz { Nenhuma, Vermelha, Verde };
    struct Case {
        const char* what;
        Vec3 obstacle;  // relative to the sensor; none when y < -50
        int layer;
        Luz light;
        bool stops;
    };
    // The box is 0.5 m wide and deep. In the 22 degree row it spans x 1.35 to 1.85 from z 3.45 on,
    // where a line leaving the sensor at that angle is at x 1.39, while one straight ahead passes
    // it by.
    const Case cases[] = {
        {"nothing ahead", {0.f, -100.f, 0.f}, kCarros, Luz::Nenhuma, false},
        {"a car 3 m ahead", {0.f, 0.f, 3.5f}, kCarros, Luz::Nenhuma, true},
        {"a box on a layer the rays do not see", {0.f, 0.f, 3.5f}, kOutro, Luz::Nenhuma, false},
        {"a box beyond the rays' 5 m", {0.f, 0.f, 9.f}, kCarros, Luz::Nenhuma, false},
        {"a box seen only by the 22 degree ray", {1.6f, 0.f, 3.7f}, kCarros, Luz::Nenhuma, true},
        {"a box seen only by a side ray", {0.6f + 0.45f, 0.f, 3.f}, kCarros, Luz::Nenhuma, true},
        {"a red light's barrier", {0.f, 0.f, 3.5f}, kSinal, Luz::Vermelha, true},
        {"a green light's barrier", {0.f, 0.f, 3.5f}, kSinal, Luz::Verde, false},
    };
    for (const Case& c : cases) {
        World world;
        game::AIVehicle* v = nullptr;
        world.construct([&] {
            v = car(world, Vec3(0.f)).getComponent<game::AIVehicle>();
            if (c.obstacle.y < -50.f) return;
            engine::GameObject& box = block(world, c.obstacle + Vec3(0.f, 0.f, 2.4f), c.layer, {0.5f, 1.f, 0.5f});
            if (c.light == Luz::Nenhuma) return;
            auto& lights = world.createObject("Semaforo").addComponent<game::TrafficLights>();
            // A phase far longer than the 1 s run, so the light can't change midway.
            lights.time = 100.f;
            // The barrier belongs to light 0, so naming light 1 as the green one leaves it red.
            lights.currentTrafficGreen = c.light == Luz::Verde ? 0 : 1;
            lights.trafficLights.resize(2);
            lights.trafficLights[0].collider = box.getComponent<engine::BoxCollider>();
        });
        run(world, 1.f);  // the car creeps at 60 km/h x 0.25/s: far less than a metre
        EXPECT_EQ(v->nextVelocity, c.stops ? 0 : 60) << c.what;
        // A free car closes its gap to 60 at a rate of 0.25 per second and is near 13 after 1 s. A
        // stopped one gains 0.25 in the first frame and then brakes, so the two limits lie far
        // apart.
        if (c.stops) EXPECT_LT(v->velocity, 0.5f) << c.what;
        else EXPECT_GT(v->velocity, 5.f) << c.what;
    }
}

TEST(AIVehicle, BrakesTwentyTimesFasterThanItSpeedsUpFromTheFrameAfterItSees) {
    World world;
    game::AIVehicle *free = nullptr, *blocked = nullptr;
    world.construct([&] {
        free = car(world, Vec3(0.f)).getComponent<game::AIVehicle>();
        blocked = car(world, {50.f, 0.f, 0.f}).getComponent<game::AIVehicle>();
        block(world, {50.f, 0.f, 5.f}, kCarros);
    });
    world.frame(kFrame);
    // Both moved towards 60 first: the rays only change the target after the move.
    EXPECT_NEAR(free->velocity, 60.f * 0.25f * kFrame, 1e-4f);
    EXPECT_NEAR(blocked->velocity, 60.f * 0.25f * kFrame, 1e-4f);
    EXPECT_EQ(blocked->nextVelocity, 0);
    // Starting both from 40 lets one frame show both rates: the free car's gap of 20 shrinks to
    // about 19.92, while the blocked car drops to about 36.67.
    free->velocity = blocked->velocity = 40.f;
    world.frame(kFrame);
    EXPECT_NEAR(60.f - free->velocity, 20.f * (1.f - 0.25f * kFrame), 1e-3f);
    EXPECT_NEAR(blocked->velocity, 40.f * (1.f - 5.f * kFrame), 1e-3f);
}

TEST(AIVehicle, ACollisionKnocksItOutForSevenSecondsAndPhysicsMovesIt) {
    World world;
    game::AIVehicle* v = nullptr;
    engine::Rigidbody* hit = nullptr;
    world.construct([&] {
        v = car(world, Vec3(0.f)).getComponent<game::AIVehicle>();
        engine::GameObject& other = block(world, {4.f, 0.f, 0.f}, kOutro, {1.f, 1.f, 1.f});
        hit = &other.addComponent<engine::Rigidbody>();
        hit->setMass(2000.f);
    });
    world.frame(kFrame);
    // The faces are 2.6 m apart, so at 10 m/s the box arrives after about 0.26 s. The car is then
    // out until roughly 7.3 s, which the checks at 6.5 s and 7.5 s enclose.
    hit->setVelocity({-10.f, 0.f, 0.f});
    run(world, 0.5f);
    ASSERT_TRUE(v->failed);
    EXPECT_FALSE(v->getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(v->getComponent<engine::AudioSource>()->isPlaying());
    run(world, 0.5f);
    EXPECT_LT(v->transform().position().y, -0.5f) << "physics has the car: it falls";
    run(world, 5.5f);
    EXPECT_TRUE(v->failed);
    run(world, 1.f);
    EXPECT_FALSE(v->failed);
    EXPECT_TRUE(v->getComponent<engine::Rigidbody>()->isKinematic());
}

TEST(AIVehicle, IsRemovedBeyondItsDistanceFromThePlayer) {
    struct Case {
        float away;
        bool removed;
    };
    for (const Case c : {Case{250.f, false}, Case{299.f, false}, Case{320.f, true}}) {
        World world;
        engine::Ref<engine::GameObject> ref;
        world.construct([&] {
            world.createObject("Caminhao").setTag("Player");
            // Top speed 0 keeps the car parked, so its distance to the player does not change
            // during the run.
            engine::GameObject& go = car(world, {c.away, 0.f, 0.f}, 0);
            go.getComponent<game::AIVehicle>()->distanceToDestroy = 300;
            ref = &go;
        });
        run(world, 7.5f);  // the first check comes within 3 to 7 s
        EXPECT_EQ(!ref, c.removed) << c.away;
    }
}

TEST(AIVehicle, BlockedForLongOutOfSightItLeavesButNotAtARedLight) {
    for (const int layer : {kCaminhao, kSinal}) {
        World world;
        engine::Ref<engine::GameObject> ref;
        world.construct([&] {
            // The player stands where the car does, so distance can't be what removes it, and with
            // no camera in the world the car is out of sight.
            world.createObject("Caminhao").setTag("Player");
            ref = &car(world, Vec3(0.f));
            block(world, {0.f, 0.f, 5.5f}, layer);
        });
        run(world, game::AIVehicle::kTempoPreso + 10.f);
        // A box on the barrier layer is enough to count as waiting at a light; no TrafficLights
        // object is needed.
        EXPECT_EQ(!ref, layer == kCaminhao) << layer;
    }
}

// Twenty cars, each stopped behind a box on the truck's layer, as behind the player's
// parked truck: they honk about three times in ten at each five-second check, and stay
// while a camera sees them, however long they wait; once unseen they go at the next check.
TEST(AIVehicle, StuckBehindTheTruckItHonksThenLeavesOnlyOutOfSight) {
    constexpr int kCars = 20;
    World world;
    std::vector<engine::Ref<engine::GameObject>> cars;
    engine::GameObject* camera = nullptr;
    // Shorter than the five seconds between checks, so one honk has ended before the next can
    // begin and each is counted separately.
    const auto horn = engine::AudioClip::fromFloat("Buzina", 1, 8000, std::vector<float>(4000, 0.2f));  // 0.5 s
    world.construct([&] {
        world.createObject("Caminhao").setTag("Player");
        for (int i = 0; i < kCars; ++i) {
            const Vec3 at{static_cast<float>(i) * 10.f, 0.f, 0.f};
            engine::GameObject& go = car(world, at);
            go.getComponent<game::AIVehicle>()->sensorStartPosition->getComponent<engine::AudioSource>()->setClip(horn);
            block(world, at + Vec3(0.f, 0.f, 5.5f), kCaminhao);
            cars.push_back(&go);
        }
        camera = &world.createObject("Camera");
        const Vec3 eye{95.f, 40.f, -80.f};
        camera->transform().setPositionAndRotation(eye, engine::lookRotation(Vec3(95.f, 0.f, 0.f) - eye));
        camera->addComponent<engine::Camera>().setFarClipPlane(1000.f);
    });
    int honks = 0;
    std::vector<bool> sounding(kCars, false);
    for (float t = 0.f; t < game::AIVehicle::kTempoPreso + 20.f; t += kFrame) {
        world.frame(kFrame);
        for (int i = 0; i < kCars; ++i) {
            const auto* v = cars[static_cast<std::size_t>(i)]->getComponent<game::AIVehicle>();
            const bool now = v->hornSound->isPlaying();
            // Counts only the change from silent to sounding; a clip lasting 30 frames would
            // otherwise count about 30 times.
            honks += now && !sounding[static_cast<std::size_t>(i)];
            sounding[static_cast<std::size_t>(i)] = now;
        }
    }
    // Eleven or twelve checks a car: about 70 honks in all at three in ten.
    EXPECT_GE(honks, 55);
    EXPECT_LE(honks, 85);
    EXPECT_TRUE(std::all_of(cars.begin(), cars.end(), [](const auto& c) { return bool(c); })) << "seen, they wait";
    camera->setActive(false);
    // Slightly more than one interval, so each car reaches a check whatever its own timing.
    run(world, 5.5f);
    EXPECT_TRUE(std::none_of(cars.begin(), cars.end(), [](const auto& c) { return bool(c); })) << "unseen, they go";
}

TEST(AIVehicle, HeldUpByACarItSqueezesPastAfterAWhileButNeverPastTheTruck) {
    for (const int layer : {kCarros, kCaminhao}) {
        World world;
        game::AIVehicle* v = nullptr;
        world.construct([&] {
            v = car(world, Vec3(0.f)).getComponent<game::AIVehicle>();
            block(world, {0.f, 0.f, 5.5f}, layer);
        });
        run(world, game::AIVehicle::kEsperaCarro - 0.5f);
        EXPECT_LT(v->velocity, 0.5f) << layer;
        // The total is now kEsperaCarro + kTempoDesvio + 0.5 s, enough for the wait to run out and
        // the detour to get the car moving.
        run(world, 1.f + game::AIVehicle::kTempoDesvio);
        if (layer == kCarros) EXPECT_GT(v->velocity, 5.f) << "squeezing past";
        else EXPECT_LT(v->velocity, 0.5f) << "waiting behind the truck";
    }
}

TEST(AIController, WeightsMakeOpenIntervalsAndDrawsFollowThem) {
    World world;
    game::AIController* c = nullptr;
    world.construct([&] {
        c = &world.createObject("Trafego").addComponent<game::AIController>();
        // The running sums 1, 3, 4, 4 bound the intervals 0 to 1, 1 to 3 and 3 to 4, and the zero
        // weight leaves an empty one. The templates can be null because only the weights are used
        // here.
        c->vehiclesToInstantiate = {{nullptr, 1.f}, {nullptr, 2.f}, {nullptr, 1.f}, {nullptr, 0.f}};
    });
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(c->maxRandon, 4.f);
    EXPECT_EQ(c->Escolher(0.5f), 0);
    // A draw exactly on a bound belongs to neither neighbour and gives -1, so callers must handle
    // getting no choice.
    EXPECT_EQ(c->Escolher(1.f), -1);
    EXPECT_EQ(c->Escolher(2.9f), 1);
    EXPECT_EQ(c->Escolher(3.f), -1);
    EXPECT_EQ(c->Escolher(3.5f), 2);
    EXPECT_EQ(c->Escolher(4.f), -1);
    engine::Random random(7);
    std::array<int, 4> seen{};
    constexpr int kDraws = 200000;
    // A result of -1 is skipped before the cast, which would turn it into a huge index. The
    // expected shares are weight over sum, such as 2/4 for the second entry.
    for (int i = 0; i < kDraws; ++i)
        if (const int k = c->Escolher(random.range(0.f, c->maxRandon)); k >= 0) ++seen[static_cast<std::size_t>(k)];
    EXPECT_NEAR(seen[0] / double(kDraws), 0.25, 0.01);
    EXPECT_NEAR(seen[1] / double(kDraws), 0.50, 0.01);
    EXPECT_NEAR(seen[2] / double(kDraws), 0.25, 0.01);
    EXPECT_EQ(seen[3], 0);
}

// A controller with ten spawn points 10 m apart on a line, the player 150 m away.
struct Spawning {
    World world;
    // Top speed 0 keeps each new car on its spawn point, where it goes on blocking it.
    engine::ObjectTemplate templ{"Carro", [](World& w) -> engine::GameObject& { return car(w, Vec3(0.f), 0); }};
    game::AIController* controller = nullptr;
    std::vector<game::AIInstantiate*> points;
    engine::GameObject* player = nullptr;

    explicit Spawning(int maxVehicles) {
        world.construct([&] {
            player = &world.createObject("Caminhao");
            player->setTag("Player");
            engine::GameObject& root = world.createObject("Trafego");
            controller = &root.addComponent<game::AIController>();
            controller->vehiclesToInstantiate = {{&templ, 1.f}};
            controller->maxVehicles = maxVehicles;
            controller->timeToIntantiate = 1;
            controller->timeToCheck = 10;  // long enough for every point to spawn between two counts
            for (int i = 0; i < 10; ++i) {
                engine::GameObject& p = world.createObject("Spawn", &root.transform());
                p.transform().setPosition({150.f, 0.f, i * 10.f});
                auto& box = p.addComponent<engine::BoxCollider>();
                // With 10 m between points, a 9 m box leaves a 1 m gap, so a 4.4 m car standing on
                // one point does not touch the next.
                box.setSize({3.f, 3.f, 9.f});
                box.setTrigger(true);
                points.push_back(&p.addComponent<game::AIInstantiate>());
            }
        });
    }
    int cars() { return static_cast<int>(world.findGameObjectsWithTag("AI").size()); }
};

TEST(AIInstantiate, TheLimitIsNeverPassedAndACarBlocksItsPoint) {
    Spawning s(4);
    int most = 0;
    // Sampled every frame for 40 s, since an overshoot that was corrected later would not show at
    // the end.
    for (int i = 0; i < 60 * 40; ++i) {
        s.world.frame(kFrame);
        most = std::max(most, s.cars());
    }
    EXPECT_EQ(most, 4);
    // The stopped cars stand on their points, which count them.
    int blocked = 0;
    for (auto* p : s.points) blocked += p->currentColliders > 0;
    EXPECT_EQ(blocked, 4);
}

TEST(AIInstantiate, NothingSpawnsTooNearTooFarOrInView) {
    struct Case {
        const char* what;
        Vec3 player;
        bool camera;
        bool spawns;
    };
    // The points lie at x 150, z 0 to 90. From the origin they are 150 to 175 m away, from z 45 in
    // their own row at most 45 m, and from x -170 at least 320 m.
    const Case cases[] = {
        {"150 m away, unseen", {0.f, 0.f, 0.f}, false, true},
        {"within 80 m", {150.f, 0.f, 45.f}, false, false},
        {"at 320 m or more", {-170.f, 0.f, 45.f}, false, false},
        {"in the camera's view", {0.f, 0.f, 0.f}, true, false},
    };
    for (const Case& c : cases) {
        // The limit of 20 exceeds the ten points, so it is not what keeps a case empty.
        Spawning s(20);
        s.player->transform().setPosition(c.player);
        if (c.camera) {
            engine::GameObject& cam = s.world.createObject("Camera");
            cam.transform().setPositionAndRotation({0.f, 5.f, 45.f}, engine::euler(0.f, 90.f, 0.f));
            cam.addComponent<engine::Camera>().setFarClipPlane(1000.f);
        }
        run(s.world, 20.f);
        EXPECT_EQ(s.cars() > 0, c.spawns) << c.what;
    }
}

TEST(AIWaypoint, ArrivingCarsTakeASuccessorOrLeaveAtTheRoadsEnd) {
    World world;
    game::AIVehicle* v = nullptr;
    engine::Ref<engine::GameObject> ref;
    engine::GameObject *a = nullptr, *b = nullptr, *fim = nullptr;
    world.construct([&] {
        auto point = [&](float z, const char* name) -> engine::GameObject& {
            engine::GameObject& go = world.createObject(name);
            go.transform().setPosition({0.f, 0.f, z});
            auto& box = go.addComponent<engine::BoxCollider>();
            box.setSize({4.f, 4.f, 3.f});
            box.setTrigger(true);
            go.addComponent<game::AIWaypoint>();
            return go;
        };
        a = &point(20.f, "A");
        b = &point(40.f, "B");
        fim = &point(60.f, "Fim");
        a->getComponent<game::AIWaypoint>()->nextWaypoint = {b};
        b->getComponent<game::AIWaypoint>()->nextWaypoint = {fim};
        fim->getComponent<game::AIWaypoint>()->destroyVehicles = true;
        ref = &car(world, Vec3(0.f), 120);
        v = ref->getComponent<game::AIVehicle>();
        v->LookAt = b;  // not A: passing A keeps B
        // About 28 m/s at the start, so the car is near z 23 after 0.8 s, in A's volume but short
        // of B; near z 46 after 1.6 s, between B and Fim; and beyond Fim by 2.6 s.
        v->velocity = 100.f;
    });
    run(world, 0.8f);
    // v points into the car, so it may only be read once ref shows that the car still exists.
    ASSERT_TRUE(ref);
    EXPECT_EQ(v->LookAt.get(), b);
    run(world, 0.8f);
    ASSERT_TRUE(ref);
    EXPECT_EQ(v->LookAt.get(), fim);
    run(world, 1.f);
    EXPECT_FALSE(ref) << "the road's end removes the car";
}

TEST(AIWaypoint, ThreeSuccessorsShareTheCarsEvenly) {
    World world;
    std::array<engine::GameObject*, 3> next{};
    game::AIWaypoint* wp = nullptr;
    engine::GameObject* here = nullptr;
    world.construct([&] {
        here = &world.createObject("Aqui");
        here->addComponent<engine::BoxCollider>().setTrigger(true);
        wp = &here->addComponent<game::AIWaypoint>();
        for (auto& n : next) {
            n = &world.createObject("Proximo");
            wp->nextWaypoint.push_back(n);
        }
    });
    std::array<int, 3> seen{};
    game::AIVehicle* v = nullptr;
    // Parked 50 m from the waypoint, so no real contact adds to the arrivals made by hand below.
    world.construct([&] { v = car(world, {0.f, 0.f, 50.f}, 0).getComponent<game::AIVehicle>(); });
    world.frame(kFrame);
    auto* collider = v->getComponent<engine::BoxCollider>();
    for (int i = 0; i < 3000; ++i) {
        // The last arrival left a successor here; the car must be heading for this waypoint again
        // before the next one.
        v->LookAt = here;
        wp->onTriggerEnter(*collider);
        for (std::size_t k = 0; k < 3; ++k) seen[k] += v->LookAt.get() == next[k];
    }
    for (int n : seen) EXPECT_NEAR(n / 3000.0, 1.0 / 3.0, 0.03);
}

}  // namespace
