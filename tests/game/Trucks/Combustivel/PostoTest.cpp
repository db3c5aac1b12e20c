// A filling station around the reference truck: the panel opens and the brake holds
// as it drives in, fuel flows per frame while the fill control is held, and the bill
// is charged on release or on driving out.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/Save/GameDatabase.h"
#include "game/Trucks/Combustivel/CentralPostos.h"
#include "game/Trucks/Combustivel/Posto.h"
#include "game/UI/ShowInfo.h"
#include "tests/game/Trucks/TruckScene.h"

namespace game {
namespace {

constexpr int kStartMoney = 25000;  // a new store's

struct Station {
    Station() {
        scene.settle();
        engine::GameObject& money = scene.world.createObject("Dinheiro");
        info = &money.addComponent<ShowInfo>();
        info->Dinheiro = &money.addComponent<engine::Label>();
        info->ShowMoney();
        // Far from the truck until it "drives in".
        object = &scene.world.createObject("Posto1");
        object->transform().setPosition(kAway);
        auto& volume = object->addComponent<engine::BoxCollider>();
        volume.setSize({10.f, 5.f, 18.f});
        volume.setTrigger(true);
        central = &object->addComponent<CentralPostos>();
        central->caminhao = scene.truck;
        panel = &scene.world.createObject("PostoCanvas", &object->transform());
        panel->setActive(false);
        central->postoCanvas = panel;
        object->addComponent<Posto>();
        scene.frames(2);
    }
    // The volume moves over the truck (or away), so the physics step sees it come or go;
    // the truck is awake, as a driven one is.
    void driveIn() {
        scene.rigidbody->wakeUp();
        object->transform().setPosition(scene.body->transform().position() + engine::Vec3(0.f, 1.f, 0.f));
        scene.frames(3);
    }
    void driveOut() {
        scene.rigidbody->wakeUp();
        object->transform().setPosition(kAway);
        scene.frames(3);
    }
    int savedMoney() const { return GameDatabase::LoadGame().GetKey("Money"); }

    static constexpr engine::Vec3 kAway{200.f, 0.f, 200.f};
    trucktest::TruckScene scene;
    ShowInfo* info = nullptr;
    engine::GameObject* object = nullptr;
    engine::GameObject* panel = nullptr;
    CentralPostos* central = nullptr;
};

TEST(Posto, DrivingInOpensThePanelAndHoldsTheTruckOnItsBrakes) {
    Station s;
    s.scene.truck->ComandosMoveY = 1.f;
    s.driveIn();
    EXPECT_TRUE(s.panel->activeSelf());
    EXPECT_TRUE(s.scene.truck->Freiando());
    EXPECT_EQ(s.scene.truck->ComandosMoveY, 0.f);
    s.driveOut();
    EXPECT_FALSE(s.panel->activeSelf());
    EXPECT_FALSE(s.scene.truck->Freiando());
    EXPECT_EQ(s.savedMoney(), kStartMoney) << "nothing taken, nothing charged";
}

struct FillCase {
    const char* name;
    float fuel;       // in the tank on arrival
    int frames;       // the fill control held this many frames
    bool driveOut;    // leaves while still holding it
    float fuelAfter;
    int bill;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class Filling : public ::testing::TestWithParam<FillCase> {};

TEST_P(Filling, FuelFlowsEachFrameAndTheBillIsChargedOnRelease) {
    const FillCase& c = GetParam();
    Station s;
    s.scene.truck->Combustivel = c.fuel;
    s.driveIn();
    s.central->AbastecerBtn(true);
    s.scene.frames(c.frames);
    EXPECT_NEAR(s.scene.truck->Combustivel, c.fuelAfter, 1e-3f);
    EXPECT_EQ(s.central->tempFuelPrice, c.bill) << "the bill grows as it flows";
    EXPECT_EQ(s.savedMoney(), kStartMoney) << "charged only once the control lifts";
    if (c.driveOut) {
        s.driveOut();
        EXPECT_FALSE(s.scene.truck->Freiando()) << "the brake lets go as the truck leaves";
        EXPECT_FALSE(s.panel->activeSelf());
        EXPECT_FALSE(s.central->abastecendo);
    } else {
        s.central->AbastecerBtn(false);
    }
    EXPECT_EQ(s.savedMoney(), kStartMoney - c.bill);
    EXPECT_EQ(s.info->Dinheiro->text, "Abasteceu!");
    EXPECT_EQ(s.central->tempFuelPrice, 0);
    s.scene.frames(2);
    EXPECT_NEAR(s.scene.truck->Combustivel, c.fuelAfter, 1e-3f) << "the flow stopped";
    s.scene.frames(5 * 60);
    EXPECT_EQ(s.info->Dinheiro->text, std::to_string(kStartMoney - c.bill)) << "the money after the notice";
}

INSTANTIATE_TEST_SUITE_P(Posto, Filling, ::testing::Values(
    FillCase{"NothingTakenStillSaysAbasteceu", 10.f, 0, false, 10.f, 0},
    FillCase{"FiftyFramesFromTen", 10.f, 50, false, 20.f, 100},
    FillCase{"AFullTankTakesNothing", 100.f, 50, false, 100.f, 0},
    FillCase{"TheLastStepMayPassTheBrim", 99.9f, 50, false, 100.1f, 2},
    FillCase{"DrivingOutWhileFillingCharges", 10.f, 50, true, 20.f, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Posto, TheStationOpensWithTheFirstColliderInAndClosesWithTheLastOut) {
    Station s;
    s.driveIn();
    // One of the truck's colliders leaves: a second one still inside keeps it open.
    engine::GameObject& extra = s.scene.world.createObject("Carga", &s.scene.body->transform());
    extra.addComponent<engine::BoxCollider>().setSize({1.f, 1.f, 1.f});
    s.scene.frames(3);
    extra.setActive(false);
    s.scene.frames(3);
    EXPECT_TRUE(s.panel->activeSelf());
    s.driveOut();
    EXPECT_FALSE(s.panel->activeSelf());
}

TEST(Posto, CompletarFillsTheTankForFree) {
    Station s;
    s.scene.truck->Combustivel = 3.f;
    s.central->Completar();
    EXPECT_EQ(s.scene.truck->Combustivel, static_cast<float>(s.scene.truck->Capacidade));
    EXPECT_EQ(s.savedMoney(), kStartMoney);
}

TEST(Posto, OnlyThePlayersTruckOpensIt) {
    Station s;
    engine::GameObject& car = s.scene.world.createObject("Carro");
    car.setTag("AI");
    car.addComponent<engine::Rigidbody>();
    car.addComponent<engine::BoxCollider>().setSize({2.f, 1.5f, 4.f});
    car.transform().setPosition(Station::kAway + engine::Vec3(0.f, 1.f, 0.f));
    s.scene.frames(3);
    EXPECT_FALSE(s.panel->activeSelf());
}

}  // namespace
}  // namespace game
