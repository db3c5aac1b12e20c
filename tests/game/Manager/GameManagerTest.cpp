/*
 * Checks how GameManager starts, saves, tows and rights the truck, using the small DrivingScene.
 * Most tests put a record on disk, let the scene start from it, run a few frames so that the
 * region loads and the truck becomes active, and then compare the live truck, the loaded scenes
 * and the files. Frame counts matter throughout: the truck waits for its region, and the periodic
 * save comes only after ten seconds of frames. The parameterized suites cover the edges, such as a
 * pose with x of 0, save values outside their range and a folder that refuses writes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/math/Rotation.h"
#include "game/Fretes/ScenesMap.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LastPos.h"
#include "game/Manager/LoaderCallback.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/CanvasConfig.h"
#include "tests/game/Manager/DrivingScene.h"

namespace {

using managertest::DrivingScene;
using managertest::recordAt;
using engine::Vec3;
using game::PartsData;

// Compares axis by axis, so a failure tells which one is off.
void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The heading is the turn about y in degrees.
struct SpawnCase {
    const char* name;
    PartsData record;
    Vec3 position;
    float heading;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class Spawning : public ::testing::TestWithParam<SpawnCase> {};

// No frame is run here beyond the constructor's, so this also shows that the pose is set while the
// truck is still inactive.
TEST_P(Spawning, OnlyPosXSaysWhetherAPoseWasSaved) {
    DrivingScene scene(GetParam().record);
    expectNear(scene.body().position(), GetParam().position);
    EXPECT_NEAR(scene.body().eulerAngles().y, GetParam().heading, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Manager, Spawning, ::testing::Values(
    SpawnCase{"SavedPose", recordAt({5, 2, 7}, engine::euler(0, 30, 0)), {5, 2, 7}, 30},
    SpawnCase{"NoSavedPoseStartsAtTheStartPoint", PartsData{}, {0, 1, -250}, 0},
    // posX exactly 0 counts as none, whatever the other members say.
    SpawnCase{"XOfZeroIgnoresTheRest", recordAt({0, 9, 9}, engine::euler(0, 120, 0)), {0, 1, -250}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The start takes three frames: the constructor's creates the truck inactive, the second brings
// the region, the third activates the truck. A truck active any earlier would have no ground under
// it.
TEST(Manager, TheTruckWaitsInactiveUntilItsRegionHasLoadedOneFrameLater) {
    PartsData record = recordAt({5, 2, 7}, engine::kIdentity, 5);
    record.fuel = 61.f, record.destino = 2, record.lucro = 900, record.var = -1, record.lastPlace = 1;
    DrivingScene scene(record);
    EXPECT_FALSE(scene.move().gameObject().activeInHierarchy());
    // Fuel and job are already on the truck while it waits, so they do not depend on the region
    // arriving.
    EXPECT_FLOAT_EQ(scene.move().Combustivel, 61.f);
    EXPECT_EQ(scene.move().Destino, 2);
    EXPECT_EQ(scene.move().Lucro, 900);
    EXPECT_EQ(scene.move().UltimoLugar, 1);
    scene.frame();  // the region arrives
    EXPECT_EQ(scene.scenes(), (std::vector<std::string>{"Principal", "Regiao5"}));
    scene.frame();  // and the routine's second step spawns the truck
    EXPECT_TRUE(scene.move().gameObject().activeInHierarchy());
    // The truck is moved under the map offset when it spawns, and its world position has to come
    // through that unchanged.
    EXPECT_EQ(scene.body().parent(), &scene.manager().mapOffset->transform());
    expectNear(scene.body().position(), {5, 2, 7});
}

// Counting the constructor's frame, the first check comes after 1 + 3 + 540 = 544 frames, about
// 9.07 seconds, and the second after 604, about 10.07. The save at ten seconds falls between them.
TEST(Manager, SavesTheTruckEveryTenSeconds) {
    DrivingScene scene(recordAt({5, 2, 7}, engine::kIdentity));
    scene.frames(3);
    // Moved and drained after the start, so the old x of 5 on disk can be told from the new 40.
    scene.body().setPosition({40, 2, 7});
    scene.move().Combustivel = 12.f;
    scene.frames(9 * 60);
    EXPECT_FLOAT_EQ(game::PartesDatabase::LoadParts(0)->posX, 5.f);  // not yet
    scene.frames(60);
    const PartsData saved = *game::PartesDatabase::LoadParts(0);
    EXPECT_FLOAT_EQ(saved.posX, 40.f);
    EXPECT_FLOAT_EQ(saved.fuel, 12.f);
}

struct TowCase {
    const char* name;
    int ultimoLugar;
    int region;     // the region the record names after the tow
    Vec3 position;  // where the truck restarts
};

void PrintTo(const TowCase& c, std::ostream* os) { *os << c.name; }

class Towing : public ::testing::TestWithParam<TowCase> {};

// The tow writes the record at once, which is why the file is checked before any frame runs. The
// eight frames that follow leave time for the loading scene, the driving scene, the region and the
// truck's activation.
TEST_P(Towing, ReloadsTheSceneWithTheTruckAtTheLastDepot) {
    DrivingScene scene(recordAt({5, 2, 7}, engine::kIdentity));
    scene.frames(3);
    scene.move().UltimoLugar = GetParam().ultimoLugar;
    scene.move().Destino = 3;
    scene.manager().ChamarReboqueCombustivel(false);  // the advert's tow: no money changes hands
    const PartsData saved = *game::PartesDatabase::LoadParts(0);
    EXPECT_EQ(saved.lastSceneMap, GetParam().region);
    EXPECT_FLOAT_EQ(saved.fuel, 40.f);
    EXPECT_EQ(saved.destino, 3);  // the job goes along
    scene.frames(8);
    // Principal in front shows that the loading scene has gone again and did not stay beneath the
    // new one.
    EXPECT_EQ(scene.scenes().front(), "Principal");
    EXPECT_EQ(scene.scenes().back(), "Regiao" + std::to_string(GetParam().region));
    expectNear(scene.body().position(), GetParam().position);
    // Read from the new truck, so the 40 units must have travelled through the record and not
    // through memory.
    EXPECT_FLOAT_EQ(scene.move().Combustivel, 40.f);
}

// The starting record names region 6. The second row's 5 can therefore only come from the depot's
// own LastPos, which shows that the tow rewrites the region together with the position.
INSTANTIATE_TEST_SUITE_P(Manager, Towing, ::testing::Values(
    TowCase{"NoDepotVisitedGoesToTheStartInRegion6", 0, 6, {0, 1, -250}},
    TowCase{"DepotThreeGoesToItsPointInItsRegion", 3, 5, {30, 1, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Manager, ResetarSetsAnOverturnedTruckUprightOneUnitHigherFacingTheSameWay) {
    DrivingScene scene(recordAt({5, 2, 7}, engine::kIdentity));
    scene.frames(3);
    // Pitch, heading and roll are all nonzero, so the test can tell the two that must be cleared
    // from the one that must stay.
    scene.body().setRotation(engine::euler(20.f, 75.f, 170.f));
    if (!scene.move().corpoRigido)  // the scene's stand-in truck has no body of its own
        scene.move().corpoRigido = &scene.body().gameObject().addComponent<engine::Rigidbody>();
    engine::Rigidbody& rb = *scene.move().corpoRigido;
    rb.setVelocity({3.f, -1.f, 6.f});  // still sliding and rolling over
    rb.setAngularVelocity({0.f, 0.5f, 2.f});
    // Read back rather than written as 75, because angles taken from a rotation need not be the
    // same numbers it was built from.
    const float heading = scene.body().eulerAngles().y;
    scene.manager().Resetar();
    expectNear(scene.body().position(), {5, 3, 7});
    const Vec3 angles = scene.body().eulerAngles();
    EXPECT_NEAR(angles.x, 0.f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.f, 1e-3f);
    EXPECT_NEAR(angles.y, heading, 1e-3f);
    // Speed and spin have to go too: a truck set upright with its old motion would slide on or
    // roll over again.
    EXPECT_EQ(rb.velocity(), Vec3{0.f});
    EXPECT_EQ(rb.angularVelocity(), Vec3{0.f});
}

// A file that cannot be read gives an empty string, so two snapshots of a missing file compare
// equal.
std::string fileBytes(const std::filesystem::path& path) { return engine::readFile(path).value_or(""); }

// A save value that names nothing: the scene still starts, at the sound default, and
// says so in the log; the file keeps the value until the next save writes the default.
struct BadValueCase {
    // The valid ranges in this scene are truck 0, last places 0 to 3 and regions 3 to 7; the rows
    // below step outside one of them at a time.
    const char* name;
    int currentTruck;
    int lastPlace;
    int lastSceneMap;
    const char* logged;  // the member the log line names
    int region;          // where the truck starts
    Vec3 position;
    int ultimoLugar;
};

void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

class BadSaveValue : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(BadSaveValue, FallsBackToTheSoundDefaultAndKeepsTheFileUntilTheNextSave) {
    const BadValueCase& c = GetParam();
    PartsData record = recordAt({5, 2, 7}, engine::kIdentity, c.lastSceneMap);
    record.lastPlace = c.lastPlace;
    // Listening has to begin before the scene is built, because the bad value may already be
    // reported during the constructor's frame.
    engine::LogCapture log;
    std::optional<DrivingScene> scene;
    scene.emplace(record, c.currentTruck);
    // The record is always saved for truck 0, even when the store names another, so this is the
    // file to watch.
    const std::filesystem::path truckFile = engine::DataFolder::path() / "PDB0.max";
    const std::string before = fileBytes(truckFile), store = fileBytes(game::GameDatabase::filePath());
    scene->frames(3);
    EXPECT_TRUE(log.contains(c.logged)) << "the log names " << c.logged;
    EXPECT_EQ(scene->manager().currentId, 0);
    EXPECT_EQ(scene->manager().currentTruckDb, &scene->truck);
    EXPECT_EQ(scene->scenes(), (std::vector<std::string>{"Principal", "Regiao" + std::to_string(c.region)}));
    EXPECT_TRUE(scene->move().gameObject().activeInHierarchy());
    expectNear(scene->body().position(), c.position);
    EXPECT_EQ(scene->move().UltimoLugar, c.ultimoLugar);
    // The correction lives in memory only at this point, so the value the player had on disk is
    // still there to be seen.
    EXPECT_EQ(fileBytes(truckFile), before) << "nothing is written before the next save";
    EXPECT_EQ(fileBytes(game::GameDatabase::filePath()), store);

    // 600 more frames pass the ten-second mark, and the save now writes the corrected region and
    // last place.
    scene->frames(10 * 60);  // the periodic save
    const PartsData saved = *game::PartesDatabase::LoadParts(0);
    EXPECT_EQ(saved.lastSceneMap, c.region);
    EXPECT_EQ(saved.lastPlace, c.ultimoLugar);
}

// What is lost depends on the bad member. A bad truck or last place keeps the pose (5, 2, 7) and
// region 5, while a bad region also drops the pose and starts at (0, 1, -250) in region 6, since a
// position means nothing without its region. The row with last place 2 shows that the other
// members survive.
INSTANTIATE_TEST_SUITE_P(Manager, BadSaveValue, ::testing::Values(
    BadValueCase{"CurrentTruckPastTheCatalogue", 5, 0, 5, "CurrentTruck 5", 5, {5, 2, 7}, 0},
    BadValueCase{"NegativeCurrentTruck", -1, 0, 5, "CurrentTruck -1", 5, {5, 2, 7}, 0},
    BadValueCase{"LastPlacePastTheDepots", 0, 4, 5, "lastPlace 4", 5, {5, 2, 7}, 0},
    BadValueCase{"NegativeLastPlace", 0, -3, 5, "lastPlace -3", 5, {5, 2, 7}, 0},
    BadValueCase{"LastSceneMapOfANewRecord", 0, 2, -1, "lastSceneMap -1", 6, {0, 1, -250}, 2},
    BadValueCase{"LastSceneMapNamingTheDrivingScene", 0, 0, 2, "lastSceneMap 2", 6, {0, 1, -250}, 0},
    BadValueCase{"LastSceneMapPastTheRegions", 0, 0, 8, "lastSceneMap 8", 6, {0, 1, -250}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Region 7 and depot 3 are the upper ends of their ranges, so a check that is one too strict would
// show up here.
TEST(Manager, AKnownDepotAndRegionAreKeptAsSaved) {
    PartsData record = recordAt({5, 2, 7}, engine::kIdentity, 7);
    record.lastPlace = 3;  // the last of the three depots
    engine::LogCapture log;
    DrivingScene scene(record);
    scene.frames(3);
    EXPECT_EQ(scene.move().UltimoLugar, 3);
    EXPECT_EQ(scene.scenes().back(), "Regiao7");
    // This phrase belongs to the fallback messages; its absence means neither value was turned
    // down.
    EXPECT_FALSE(log.contains("não é"));
}

// A data folder no save can land in: the scene says so and plays on, and the files
// already there stay as they were; with no record it starts in region 6 at the start.
struct UnwritableCase {
    const char* name;
    bool recordOnDisk;
    int region;
    Vec3 position;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableFolder : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableFolder, ShowsTheNoticePlaysOnAndLosesNothingOnDisk) {
    const UnwritableCase& c = GetParam();
    engine::LogCapture log;
    // Region 4 differs from the default 6, so the row with a record shows that it is still read
    // when nothing can be written.
    DrivingScene scene(c.recordOnDisk ? std::optional(recordAt({5, 2, 7}, engine::kIdentity, 4)) : std::nullopt, 0,
                       false);
    const std::filesystem::path truckFile = engine::DataFolder::path() / "PDB0.max";
    // Compared again after the failed periodic save, which must neither damage nor replace what is
    // there.
    const std::string record = fileBytes(truckFile), store = fileBytes(game::GameDatabase::filePath());
    EXPECT_TRUE(scene.manager().avisoSalvar->activeSelf());
    EXPECT_TRUE(log.contains("não aceita gravação"));
    scene.frames(3);
    EXPECT_EQ(scene.scenes().back(), "Regiao" + std::to_string(c.region));
    EXPECT_TRUE(scene.move().gameObject().activeInHierarchy());
    expectNear(scene.body().position(), c.position);
    scene.frames(10 * 60);  // a periodic save, which fails
    EXPECT_EQ(fileBytes(truckFile), record);
    EXPECT_EQ(fileBytes(game::GameDatabase::filePath()), store);
}

INSTANTIATE_TEST_SUITE_P(Manager, UnwritableFolder, ::testing::Values(
    UnwritableCase{"WithTheTrucksRecord", true, 4, {5, 2, 7}},
    UnwritableCase{"WithNoRecordStartsInRegion6", false, 6, {0, 1, -250}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Manager, AWritableFolderShowsNoNoticeAndKeepsNoProbeFile) {
    DrivingScene scene(recordAt({5, 2, 7}, engine::kIdentity));
    EXPECT_FALSE(scene.manager().avisoSalvar->activeSelf());
    // The two entries are the store and the truck's record. A third would be a file left behind by
    // the check for write access.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(engine::DataFolder::path()),
                            std::filesystem::directory_iterator()),
              2);
}

// A save's destination or last depot past the city names shows on the pause panel with
// no name, and is logged once, instead of ending the game.
TEST(Manager, ADepotPastTheCityNamesShowsWithNoName) {
    PartsData record = recordAt({5, 2, 7}, engine::kIdentity);
    // Depot 3 exists in the scene but has no name in the list of two, and 9 is past both.
    record.lastPlace = 3;
    record.destino = 9;
    engine::LogCapture log;
    DrivingScene scene(record);
    scene.manager().nomesCidades = {"Recife", "Natal"};
    engine::GameObject& panel = scene.world.createObject("Pause");
    panel.setActive(false);
    auto& hud = panel.addComponent<game::CanvasConfig>();
    hud.EngineCaminhao = &scene.move();
    hud.ShowLastPos = &panel.addComponent<engine::Label>();
    hud.ShowDestiny = &panel.addComponent<engine::Label>();
    // Drops what the scene logged while starting, so the count below is the panel's alone.
    log.clear();
    // Two openings with two nameless depots make four lookups, yet a single line is expected. It
    // names city 2, because depot 3 is looked up at index 3 - 1 and the last depot is the first to
    // fail.
    for (int k = 0; k < 2; ++k) hud.ShowInfoDestiny();
    EXPECT_EQ(hud.ShowLastPos->text, "Localização da última transportadora: ") << "depot 3 is past the two names";
    EXPECT_EQ(hud.ShowDestiny->text, "Destino atual: ");
    EXPECT_EQ(log.lines().size(), 1u) << "one line however often the panel opens";
    EXPECT_TRUE(log.contains("cidade 2"));

    // Depots count from 1 and names from 0: depot 2 reads index 1, Natal, and depot 1 reads index
    // 0, Recife.
    scene.move().UltimoLugar = 2;
    scene.move().Destino = 1;
    hud.ShowInfoDestiny();
    EXPECT_EQ(hud.ShowLastPos->text, "Localização da última transportadora: Natal");
    EXPECT_EQ(hud.ShowDestiny->text, "Destino atual: Recife");
    // The index that depot 0, no depot at all, would lead to; it has to give an empty name and not
    // read before the list.
    EXPECT_EQ(scene.manager().GetCityName(-1), "");
}

}  // namespace
