// An axle's wheel models and suspension travel, and a part joined to the truck's body.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/World.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/Tuning/Partes/AutoLinkRb.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/RodaAux.h"
#include "tests/support/TempDataFolder.h"

namespace game {
namespace {

using engine::GameObject;

// Checks how an axle component turns a truck's saved record into wheel models and suspension
// travel, and how a part's joint finds its body. The fixture holds a small wheel database; its
// axle helper builds a truck root with two holders and two colliders, then steps one frame so that
// the component sets itself up. A test that needs particular saved values must therefore write the
// record before it asks for an axle. Models are recognised by their template's name, read from a
// holder's first child. The last test uses its own world instead of the fixture.
constexpr int kId = 3;

engine::ObjectTemplate wheelTemplate(const std::string& name) {
    return {name, [name](engine::World& world) -> GameObject& {
                GameObject& wheel = world.createObject(name);
                auto mesh = std::make_shared<engine::Mesh>(engine::makeCylinder());
                auto& render = wheel.addComponent<engine::MeshRenderer>(
                    mesh, std::make_shared<engine::Material>("pneu"));
                render.setMaterials({std::make_shared<engine::Material>("pneu"),
                                     std::make_shared<engine::Material>("aro")});
                auto& aux = wheel.addComponent<RodaAux>();
                aux.render = &render;
                // Slot 1 is the "aro" material: the setup test expects the database's wheel paint
                // there, while slot 0 keeps "pneu".
                aux.index = 1;
                return wheel;
            }};
}

class ControleDeAlturaTest : public ::testing::Test {
protected:
    ControleDeAlturaTest() {
        db.ID = kId;
        db.CorRodas = std::make_shared<engine::Material>("rodas");
        // Three front models but only two rear ones, so index 2 exists on the front axle alone.
        for (const char* name : {"Dianteira 0", "Dianteira 1", "Dianteira 2"})
            rodas.RodasFrente.push_back({&templates.emplace_back(wheelTemplate(name)), 100});
        for (const char* name : {"Traseira 0", "Traseira 1"})
            rodas.RodasTras.push_back({&templates.emplace_back(wheelTemplate(name)), 100});
        db.rodasDatabase = &rodas;
    }

    // A truck root with one axle; `record` is saved first when given.
    ControleDeAltura& axle(TiposRodas tipo, int indexPar, bool withSlider = false) {
        ControleDeAltura* made = nullptr;
        // The pointer is set inside the callback and dereferenced after the frame, so this relies
        // on construct having run the callback before it returns.
        world.construct([&] { made = &buildAxle(tipo, indexPar, withSlider); });
        world.frame(1.f / 60.f);  // it sets itself up when it starts
        return *made;
    }

    // A truck root with its builder and one axle, each holder with an authored model.
    ControleDeAltura& buildAxle(TiposRodas tipo, int indexPar, bool withSlider) {
        GameObject& root = world.createObject("Caminhao");
        auto& loader = root.addComponent<LoadPartes>();
        loader.database = &db;
        GameObject& holder1 = world.createObject("Roda1", &root.transform());
        GameObject& holder2 = world.createObject("Roda2", &root.transform());
        // These stand for the models a truck comes with. Tests look for them to tell whether setup
        // replaced the holder's content or left it.
        world.createObject("Autorada", &holder1.transform());
        world.createObject("Autorada", &holder2.transform());
        GameObject& w1 = world.createObject("Colisor1", &root.transform());
        GameObject& w2 = world.createObject("Colisor2", &root.transform());
        // The colliders sit on opposite sides, so the pose test can tell that each holder follows
        // its own collider and not a common one.
        w1.transform().setLocalPosition({-1.f, 1.f, 0.f});
        w2.transform().setLocalPosition({1.f, 1.f, 0.f});
        auto& controle = root.addComponent<ControleDeAltura>();
        controle.roda1 = &holder1;
        controle.roda2 = &holder2;
        controle.colider1 = &w1.addComponent<engine::WheelCollider>();
        controle.colider2 = &w2.addComponent<engine::WheelCollider>();
        controle.tipoRoda = tipo;
        controle.IndexPar = indexPar;
        controle.loadPartes = &loader;
        if (withSlider) {
            GameObject& s = world.createObject("Slider");
            auto& slider = s.addComponent<engine::Slider>();
            // The range is set before the listener is added, so the counter starts with the
            // component's own changes to the slider.
            slider.setRange(0.f, 1.f);
            slider.onValueChanged.addListener([this](float) { ++sliderEvents; });
            controle.slider = &slider;
        }
        return controle;
    }

    // Gives the name of child 0, the place where a fitted model is expected, or an empty string
    // when the holder has no children.
    static std::string firstModel(const engine::Ref<GameObject>& holder) {
        return holder->transform().childCount() ? holder->transform().child(0).gameObject().name() : "";
    }

    boleia::testing::TempDataFolder folder;
    // A deque keeps its elements in place while it grows at the end. The wheel lists hold pointers
    // to these templates, which a growing vector would leave dangling.
    std::deque<engine::ObjectTemplate> templates;
    RodasDatabase rodas;
    TruckDatabase db;
    // Declared after the folder, templates and database, so it is destroyed before them and its
    // components never outlive the data they point to.
    engine::World world;
    int sliderEvents = 0;
};

TEST_F(ControleDeAlturaTest, SetupFitsTheRecordsWheelModelAndTravel) {
    PartsData record;
    // Front and rear get different indices, so reading the wrong field would show. Only travel 1
    // is changed; travel 0 keeps the new record's 1.0.
    record.RodaFOn = 2;
    record.RodaTOn = 1;
    record.Suspensao[1] = 1.2f;
    ASSERT_TRUE(PartesDatabase::SaveParts(record, kId));

    struct Case {
        TiposRodas tipo;
        int indexPar;
        const char* model;
        float travel;
    };
    // The front axle takes RodaFOn 2, hence "Dianteira 2", and travel 0, hence 1.0. The rear one
    // takes RodaTOn 1, hence "Traseira 1", and travel 1, hence 1.2.
    for (const Case& c : {Case{TiposRodas::Frente, 0, "Dianteira 2", 1.0f}, Case{TiposRodas::Tras, 1, "Traseira 1", 1.2f}}) {
        ControleDeAltura& controle = axle(c.tipo, c.indexPar);
        // An axle loads both indices, whichever side it is on.
        EXPECT_EQ(controle.LoadF, 2);
        EXPECT_EQ(controle.LoadT, 1);
        EXPECT_EQ(firstModel(controle.roda1), c.model);
        EXPECT_EQ(firstModel(controle.roda2), c.model);
        EXPECT_EQ(controle.roda1->transform().childCount(), 1u);  // the authored one is gone
        auto* aux = controle.roda2->transform().child(0).gameObject().getComponent<RodaAux>();
        EXPECT_EQ(aux->render->sharedMaterials()[1], db.CorRodas);
        EXPECT_EQ(aux->render->sharedMaterials()[0]->name(), "pneu");
        EXPECT_EQ(controle.colider1->suspensionDistance(), c.travel);
        EXPECT_EQ(controle.colider2->suspensionDistance(), c.travel);
    }
}

TEST_F(ControleDeAlturaTest, TruckWithoutWheelShopKeepsItsAuthoredModels) {
    // With no wheel database there is nothing to choose from, so the holder must keep its child
    // instead of being emptied.
    db.rodasDatabase = nullptr;
    ControleDeAltura& controle = axle(TiposRodas::Frente, 0);
    EXPECT_EQ(firstModel(controle.roda1), "Autorada");
    EXPECT_EQ(controle.colider1->suspensionDistance(), 1.0f);
}

TEST_F(ControleDeAlturaTest, SliderShowsTravelLessHalfAndDrivesBothColliders) {
    ControleDeAltura& controle = axle(TiposRodas::Tras, 0, true);
    EXPECT_FLOAT_EQ(controle.slider->value(), 0.5f);  // the new record's 1.0
    // Setup shows the saved travel without raising the slider's event, so loading is not mistaken
    // for a drag.
    EXPECT_EQ(sliderEvents, 0);
    // The slider shows travel less 0.5, so 0.8 comes back as 0.8 + 0.5 = 1.3 on both colliders.
    controle.slider->setValue(0.8f);
    controle.UpdateManual();
    EXPECT_FLOAT_EQ(controle.colider1->suspensionDistance(), 1.3f);
    EXPECT_FLOAT_EQ(controle.colider2->suspensionDistance(), 1.3f);
    // The 1.3 was never saved, so reloading gives 1.0 and puts the slider back at 0.5.
    controle.LoadAlturas();  // back to the saved travel
    EXPECT_FLOAT_EQ(controle.colider1->suspensionDistance(), 1.0f);
    EXPECT_FLOAT_EQ(controle.slider->value(), 0.5f);
}

TEST_F(ControleDeAlturaTest, TrailerAxleReadsTheTrucksRecordFromItsOwnIndex) {
    PartsData record;
    record.Suspensao[3] = 0.7f;
    ASSERT_TRUE(PartesDatabase::SaveParts(record, kId));
    ControleDeAltura& truckAxle = axle(TiposRodas::Tras, 0);
    GameObject& trailer = world.createObject("Carreta");
    GameObject& w = world.createObject("Colisor", &trailer.transform());
    auto& controle = trailer.addComponent<ControleDeAltura>();
    controle.colider1 = &w.addComponent<engine::WheelCollider>();
    controle.IndexPar = 3;
    controle.tipoRoda = TiposRodas::Tras;
    // The trailer's component starts here with no loader, holders or slider set. It gets the
    // truck's record only through the Setup call that follows, and reads travel 3 from it.
    world.frame(1.f / 60.f);
    controle.Setup(*truckAxle.loadPartes);
    EXPECT_FLOAT_EQ(controle.colider1->suspensionDistance(), 0.7f);
}

TEST_F(ControleDeAlturaTest, PreviewedModelIsTheFirstChildAtOnce) {
    ControleDeAltura& controle = axle(TiposRodas::Frente, 0);
    // Two previews fall in one frame on purpose. The newest model has to be child 0 straight away,
    // even if the replaced one is still waiting to be destroyed.
    controle.LoadRodas(1);
    EXPECT_EQ(firstModel(controle.roda1), "Dianteira 1");
    controle.LoadRodas(0);  // within the same frame
    EXPECT_EQ(firstModel(controle.roda1), "Dianteira 0");
    world.frame(1.f / 60.f);
    // The count is checked only after a frame, by which time the replaced models must be gone.
    EXPECT_EQ(controle.roda1->transform().childCount(), 1u);
    EXPECT_EQ(world.find("Dianteira 1"), nullptr);
}

TEST_F(ControleDeAlturaTest, WheelModelsFollowTheirCollidersEachPhysicsStep) {
    ControleDeAltura& controle = axle(TiposRodas::Frente, 0);
    for (int i = 0; i < 3; ++i) world.frame(1.f / 30.f);
    engine::Vec3 position;
    engine::Quat rotation;
    controle.colider1->getWorldPose(position, rotation);
    EXPECT_NEAR(glm::distance(controle.roda1->transform().position(), position), 0.f, 1e-4f);
    controle.colider2->getWorldPose(position, rotation);
    EXPECT_NEAR(glm::distance(controle.roda2->transform().position(), position), 0.f, 1e-4f);
    // Guards against both holders resting at the same point, which the two distance checks alone
    // might not reveal.
    EXPECT_NE(controle.roda1->transform().position(), controle.roda2->transform().position());
}

TEST(AutoLinkRb, JoinsThePartToTheFirstBodyAboveIt) {
    boleia::testing::TempDataFolder folder;
    engine::World world;
    GameObject& truck = world.createObject("Caminhao");
    auto& body = truck.addComponent<engine::Rigidbody>();
    // The mount has no body, so the search has to go past it. The part has one of its own, which
    // must not be picked either.
    GameObject& mount = world.createObject("Suporte", &truck.transform());
    GameObject& part = world.createObject("Lameiro", &mount.transform());
    part.addComponent<engine::Rigidbody>();
    auto& joint = part.addComponent<engine::ConfigurableJoint>();
    part.addComponent<AutoLinkRb>();
    world.frame(1.f / 60.f);
    EXPECT_EQ(joint.connectedBody(), &body);
}

}  // namespace
}  // namespace game
