// Every truck of the catalogue built from its two templates: dressed from a new record,
// its axles and drive model wired, and standing on its wheels.
#include <gtest/gtest.h>

#include "content/Data/Layers.h"
#include "content/Trucks/TruckCatalogue.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/ParesAux.h"
#include "game/Trucks/Tuning/Partes/ParteAux.h"
#include "game/Trucks/Tuning/Partes/RodaAux.h"
#include "tests/support/TempDataFolder.h"

namespace content {
namespace {

using engine::GameObject;

// Builds trucks from the showroom and drivable templates and compares what comes out with the
// catalogue's own records and setups. The catalogue is loaded once and shared by the parameterised
// tests, while each test gets a world and data folder of its own, so a test may change its truck
// but must leave the catalogue as it was. The parameter picks the truck, and the same index picks
// its setup. Some tests read the wiring straight after instantiation; others run frames first,
// because axles, driver pose or springs need them.
class TruckTemplates : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // Ownership passes from the unique_ptr to the static pointer, which TearDownTestSuite
        // deletes. After a failed load the pointer is null and deleting it does nothing.
        catalogue = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error).release();
        ASSERT_NE(catalogue, nullptr) << error;
    }
    static void TearDownTestSuite() { delete catalogue; }

    const game::TruckDatabase& truck() const { return *catalogue->trucks()[static_cast<std::size_t>(GetParam())]; }
    const TruckSetup& setup() const { return catalogue->setup(GetParam()); }
    GameObject& find(GameObject& root, const char* path) const {
        engine::Transform* t = root.transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->gameObject();
    }

    static TruckCatalogue* catalogue;
    boleia::testing::TempDataFolder folder;
    engine::World world;
};

TruckCatalogue* TruckTemplates::catalogue = nullptr;

TEST_P(TruckTemplates, ShowroomModelIsDressedFromANewRecord) {
    GameObject& model = world.instantiate(*truck().truckGarage);
    ASSERT_TRUE(game::PartesDatabase::LoadParts(truck().ID));

    // The default grille and exhaust under their attachment points, nothing on the roof.
    auto partsUnder = [&](const char* pivot) {
        std::vector<std::string> names;
        // Children without the tag are passed over, so an attachment point may hold other objects
        // besides fitted parts.
        for (engine::Transform* child : find(model, pivot).transform().children())
            if (child->gameObject().compareTag("Partes")) names.push_back(child->gameObject().name());
        return names;
    };
    // Comparing whole lists also catches a part fitted twice or one left beside its replacement.
    EXPECT_EQ(partsUnder("PivotGrade"), std::vector<std::string>{"Grade de Barras"});
    EXPECT_EQ(partsUnder("PivotEscape"), std::vector<std::string>{"Escapamento Simples"});
    EXPECT_TRUE(partsUnder("PivotTeto").empty());

    auto* pares = model.getComponent<game::ParesAux>();
    ASSERT_NE(pares, nullptr);
    ASSERT_EQ(pares->pares.size(), setup().eixos.size());
    world.frame(1.f / 60.f);  // the axles set up when they start
    for (std::size_t i = 0; i < pares->pares.size(); ++i) {
        const game::ControleDeAltura& axle = *pares->pares[i];
        // An axle's index must be its place in the list, so that a setting stored by index reaches
        // the right pair of wheels.
        EXPECT_EQ(axle.IndexPar, static_cast<int>(i));
        EXPECT_EQ(axle.colider1->suspensionDistance(), 1.0f);
        EXPECT_EQ(axle.colider2->suspensionDistance(), 1.0f);
        // The holder's first child is the fitted model, in the truck's wheel colour.
        ASSERT_GE(axle.roda1->transform().childCount(), 1u);
        GameObject& wheel = axle.roda1->transform().child(0).gameObject();
        auto* aux = wheel.getComponent<game::RodaAux>();
        ASSERT_NE(aux, nullptr);
        EXPECT_EQ(aux->render->sharedMaterials()[0], truck().CorRodas);
    }
    // The showroom template carries no drive model; that belongs to the drivable one, tested next.
    EXPECT_EQ(model.getComponent<game::CaminhaoMove>(), nullptr);
}

TEST_P(TruckTemplates, DrivableTruckWiresItsWheelsLampsAndDashboard) {
    GameObject& root = world.instantiate(*truck().truckComplete);
    EXPECT_TRUE(root.compareTag("Player"));
    auto* move = root.getComponent<game::CaminhaoMove>();
    ASSERT_NE(move, nullptr);
    int driven = 0, steeredAlt = 0;
    for (const EixoSetup& e : setup().eixos) {
        // Adds one for an axle that has the flag and nothing for one without, which gives counts
        // of axles, not of wheels.
        driven += e.tracao;
        steeredAlt += e.direcaoAlt;
    }
    EXPECT_EQ(move->DirRodas.size(), 2u);
    EXPECT_EQ(move->AcelRodas.size(), 2u * static_cast<std::size_t>(driven));
    // Two wheels an axle, with none lost or listed twice. With three axles, one of them driven and
    // none with direcaoAlt, that is 2 steered + 2 driven + 2 others = 6. The wheels of a
    // direcaoAlt axle are in none of the three lists, hence the last term.
    EXPECT_EQ(move->DirRodas.size() + move->AcelRodas.size() + move->OutRodas.size() + 2u * steeredAlt,
              2u * setup().eixos.size());
    // Set when exactly one axle has direcaoAlt, and empty when none has.
    EXPECT_EQ(static_cast<bool>(move->ColliderAltEsq), steeredAlt == 1);
    EXPECT_EQ(move->hasExtraWheels, setup().hasExtraWheels);
    EXPECT_EQ(move->cambio.size(), setup().cambio.size());
    EXPECT_EQ(move->Freio, setup().Freio);
    for (const auto& needle : {move->KMHNeedle, move->RPMNeedle, move->FuelNeedle}) EXPECT_TRUE(needle);
    EXPECT_TRUE(move->KMHDigital);
    EXPECT_TRUE(move->VolanteMesh);
    EXPECT_TRUE(move->SomDoMotor);
    EXPECT_TRUE(move->SomDaSeta);
    // Brake lamps and left indicator must start dark, before a frame has run.
    EXPECT_FALSE(move->luzesFreio->activeSelf());
    EXPECT_FALSE(move->setasL->activeSelf());

    const bool showsLoad = truck().truckType == game::TruckType::Cacambas ||
                           truck().truckType == game::TruckType::Carrocerias ||
                           truck().truckType == game::TruckType::Outros;
    // Tested in both directions: the three body types above must have the load object, and the
    // others must not. That is why the next check is guarded.
    EXPECT_EQ(static_cast<bool>(move->CargaLona), showsLoad);
    if (move->CargaLona) {
        EXPECT_FALSE(move->CargaLona->activeSelf());
    }
    EXPECT_EQ(root.transform().find("Carroceria/QuintaRoda") != nullptr,
              truck().truckType == game::TruckType::Carretas);
}

TEST_P(TruckTemplates, BumperBarKeepsItsDepthWhateverTheBumpersScale) {
    GameObject& model = world.instantiate(*truck().truckGarage);
    auto* loader = model.getComponent<game::LoadPartes>();
    // Read before the first resize, as the depth both later scales are held to.
    const float depth = find(model, "Parachoque/BarraParachoque").transform().lossyScale().z;
    // The second scale is applied on top of the first, without a reset, so a correction that piled
    // up from call to call would show. A child's world scale includes its parent's: a bar 0.1 deep
    // needs a local 0.125 under 0.8 and 0.0625 under 1.6.
    for (float scale : {0.8f, 1.6f}) {
        loader->ChangeSizeParachoque(scale);
        EXPECT_NEAR(find(model, "Parachoque").transform().lossyScale().z, scale, 1e-5f);
        EXPECT_NEAR(find(model, "Parachoque/BarraParachoque").transform().lossyScale().z, depth, 1e-3f);
    }
}

// From the driver's eyes each mirror glass shows the road behind, along its own side of
// the truck, and shows it as a mirror would: the sky's colour in a glass set in a
// housing of the cab's colour.
TEST_P(TruckTemplates, EachMirrorShowsTheDriverTheRoadBehindItsSide) {
    GameObject& root = world.instantiate(*truck().truckComplete);
    const engine::Vec3 eye = find(root, "Cabine/Motorista/CamInterna").transform().position();
    int glasses = 0;
    for (engine::Transform* head : find(root, "Cabine/Retrovisores").transform().children()) {
        if (head->gameObject().name() != "Carcaca") continue;
        SCOPED_TRACE(glasses);
        engine::Transform* glass = head->find("Espelho");
        ASSERT_NE(glass, nullptr);
        // The truck stands unrotated at the origin, so the sign of the world x tells its two sides
        // apart.
        const float side = head->position().x < 0.f ? -1.f : 1.f;
        // The glass looks along the housing's local -z.
        const engine::Vec3 facing = head->rotation() * engine::Vec3(0.f, 0.f, -1.f);
        const engine::Vec3 look = glm::normalize(glass->position() - eye);
        // Both vectors have length 1, so this keeps the line of sight within about 72 degrees of
        // the glass's normal.
        ASSERT_LT(glm::dot(look, facing), -0.3f);  // the glass turned to the eye, not edge on
        // The sight line is followed backwards off the glass: a look of (0.6, 0, 0.8) on a glass
        // facing (0, 0, -1) leaves as (0.6, 0, -0.8).
        const engine::Vec3 seen = glm::reflect(look, facing);
        // Flattened to the ground and made length 1 again; its y is the world's z. Below -0.95
        // means within about 18 degrees of straight back.
        const engine::Vec2 level = glm::normalize(engine::Vec2(seen.x, seen.z));
        EXPECT_LT(level.y, -0.95f);         // backwards...
        // Multiplying by the side makes outwards positive on both flanks: on the left, -0.1 times
        // -1 gives 0.1.
        EXPECT_GT(level.x * side, 0.05f);   // ...just outside the truck's flank...
        EXPECT_LT(std::abs(seen.y), 0.45f);  // ...at the road, not the sky or the wheels
        EXPECT_GT(glass->lossyScale().x, 0.1f);
        const auto* glassLook = glass->gameObject().getComponent<engine::MeshRenderer>()->material();
        EXPECT_EQ(glassLook->finish(), engine::Finish::Chrome);
        EXPECT_EQ(head->gameObject().getComponent<engine::MeshRenderer>()->material(), truck().CorPrincipal.get());
        ++glasses;
    }
    // Without this count, a truck with no housings at all would pass the loop untested.
    EXPECT_EQ(glasses, 4);
}

TEST_P(TruckTemplates, OnlyWhatTheCabsShellEnclosesCastsNoShadow) {
    GameObject& root = world.instantiate(*truck().truckComplete);
    for (int i = 0; i < 5; ++i) world.frame(1.f / 50.f);  // the driver seated and posed
    GameObject& cab = find(root, "Cabine");
    engine::Bounds shell;
    bool first = true;
    for (engine::MeshRenderer* r : cab.getComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->gameObject().layer() != layer::kCabShell) continue;
        EXPECT_TRUE(r->castShadows()) << r->gameObject().path();
        const engine::Bounds b = r->worldBounds();
        // The first box replaces the default one, so the shell grows from real geometry and from
        // nothing else.
        if (first) shell = b;
        shell.encapsulate(b.min());
        shell.encapsulate(b.max());
        first = false;
    }
    // Still true means no shell renderer was found, and there would be nothing to measure the
    // parts against.
    ASSERT_FALSE(first);
    int shadowless = 0;
    // The search covers the whole truck and not just the cab, so a shadowless part on the body or
    // chassis fails the box test below.
    for (engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->castShadows()) continue;
        ++shadowless;
        const engine::Bounds b = r->worldBounds();
        for (int axis = 0; axis < 3; ++axis) {
            // The part's box must lie within the shell's on all three axes, give or take a
            // millimetre.
            EXPECT_GE(b.min()[axis], shell.min()[axis] - 1e-3f) << r->gameObject().path();
            EXPECT_LE(b.max()[axis], shell.max()[axis] + 1e-3f) << r->gameObject().path();
        }
    }
    // The driver, his seat, the dashboard and the wheel among them.
    for (const char* inside : {"Motorista", "Volante", "Mostradores", "Banco"})
        for (engine::MeshRenderer* r : find(cab, inside).getComponentsInChildren<engine::MeshRenderer>(true))
            EXPECT_FALSE(r->castShadows()) << r->gameObject().path();
    // Makes sure the loop above really had parts to test.
    EXPECT_GT(shadowless, 50);
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, TruckTemplates, ::testing::Range(0, 6));

// On a flat floor the showroom model stands on its wheels, and a longer suspension
// travel lifts it by the difference.
TEST(TruckOnItsWheels, LongerTravelLiftsTheModel) {
    boleia::testing::TempDataFolder folder;
    std::string error;
    const auto catalogue = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
    ASSERT_TRUE(catalogue) << error;
    engine::World world;
    GameObject& floor = world.createObject("Chao");
    floor.addComponent<engine::BoxCollider>().setSize({40.f, 1.f, 40.f});
    floor.transform().setLocalPosition({0, -0.5f, 0});
    GameObject& model = world.instantiate(*catalogue->trucks()[0]->truckGarage);
    // Runs 180 frames, 3 seconds, for the springs to come to rest, then returns the height of the
    // model's root.
    auto settle = [&] {
        for (int i = 0; i < 180; ++i) world.frame(1.f / 60.f);
        return model.transform().position().y;
    };
    const float standing = settle();
    EXPECT_NEAR(standing, 0.f, 0.12f);  // the art's wheels on the floor
    // Both wheels of every axle get the same travel, so the model rises level instead of tipping.
    for (const auto& axle : model.getComponent<game::ParesAux>()->pares) {
        axle->colider1->setSuspensionDistance(1.3f);
        axle->colider2->setSuspensionDistance(1.3f);
    }
    // The travel grows from the fitted 1.0 to 1.3, and the root is expected to rise by half of
    // that 0.3; anything from 0.10 to 0.20 passes.
    EXPECT_NEAR(settle() - standing, 0.15f, 0.05f);
}

}  // namespace
}  // namespace content
