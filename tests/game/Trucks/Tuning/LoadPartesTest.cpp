// Dressing a truck model from its record: the new record, the repaired slot, where parts
// land, the mud-flap and bumper sizes, the colours and the downloaded skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Image.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/Tuning/Partes/LoadCor.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/ParteAux.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/support/TempDataFolder.h"

namespace game {
namespace {

using boleia::testing::LoopbackHttpServer;
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using namespace std::chrono_literals;

// Builds a truck model from a template and checks how its loader dresses it from the saved record:
// which parts appear under which transforms, and what sizes, colours and body texture result.
// Tests store their record or settings first and then build, because the loader reads them while
// the model is made. Frames are stepped only for downloads and for the separate colour component.
// TestTruck owns the database, templates and materials that the model points to, so colours are
// read back from the database and not from the model.
constexpr int kId = 7;

engine::ObjectTemplate partTemplate(const std::string& name, int index = 0, bool extra = false) {
    return {name, [name, index, extra](engine::World& world) -> GameObject& {
                GameObject& go = world.createObject(name);
                // `partsUnder` counts only objects with this tag, which keeps attachment points
                // and other children out of the lists.
                go.setTag("Partes");
                auto& aux = go.addComponent<ParteAux>();
                // Slot parts all carry 0 here, so any other number on a fitted part was written by
                // the loader.
                aux.index = index;
                aux.extra = extra;
                return go;
            }};
}

// Slot 0 always-one at the front attachment point, slot 1 optional on the root, slot 2
// always-one on the roof with a shared list; two extras.
struct TestTruck {
    TestTruck() {
        db.ID = kId;
        shared.partes = {parte("Antena X"), parte("Antena Y")};
        // After the name come the always-one flag, the part a new record starts with and the
        // attachment point. Grade starts on part 1 at point 0; Farol may be empty and goes on the
        // root through -1; Antena starts on part 0 at point 1. "Antena propria" must never be
        // fitted, because the shared list takes its place.
        db.slots = {
            Slot{"Grade", true, 1, 0, false, false, nullptr, {parte("Grade A"), parte("Grade B")}},
            Slot{"Farol", false, 0, -1, false, false, nullptr, {parte("Farol A")}},
            Slot{"Antena", true, 0, 1, false, false, &shared, {parte("Antena propria")}},
        };
        db.extras = {{"Buzina", 50, FormaLiberar::Anuncio, keep(partTemplate("Buzina", 0, true))},
                     {"Defletor", 80, FormaLiberar::DinheiroJogo, keep(partTemplate("Defletor", 1, true))}};
        db.skinDefaut = std::make_shared<engine::Texture>(engine::Image(2, 2), "padrao");
        db.CorPrincipal = std::make_shared<engine::Material>("lataria");
        db.CorInterior = std::make_shared<engine::Material>("interior");
        db.CorRodas = std::make_shared<engine::Material>("rodas");
        // Neither white nor grey, so the LoadCor test can tell a colour left alone from one reset
        // to white.
        db.CorExtra = std::make_shared<engine::Material>("extra", Color{0.2f, 0.3f, 0.4f, 1.f});
    }
    // The database keeps the returned pointer for as long as it lives. A deque does not move its
    // elements when it grows at the end, so earlier pointers stay valid.
    const engine::ObjectTemplate* keep(engine::ObjectTemplate t) { return &templates.emplace_back(std::move(t)); }
    Parte parte(const std::string& name) { return {name, 100, FormaLiberar::DinheiroJogo, keep(partTemplate(name))}; }

    std::deque<engine::ObjectTemplate> templates;
    SlotSO shared;
    TruckDatabase db;
};

struct Model {
    GameObject* root;
    LoadPartes* loader;
};

// Neither 0 nor 1, so a size taken from the model cannot be confused with an unset field or an
// unscaled object.
constexpr float kAuthoredFlapHeight = 1.3f;
constexpr float kAuthoredBumperDepth = 1.25f;

engine::ObjectTemplate modelTemplate(const TruckDatabase* db, bool withLoadCor = false) {
    return {"Modelo", [db, withLoadCor](engine::World& world) -> GameObject& {
                GameObject& root = world.createObject("Modelo");
                GameObject& front = world.createObject("PivotFrente", &root.transform());
                GameObject& roof = world.createObject("PivotTeto", &root.transform());
                GameObject& flaps = world.createObject("Lameiros", &root.transform());
                flaps.transform().setLocalScale({1.f, kAuthoredFlapHeight, 1.f});
                GameObject& bumper = world.createObject("Parachoque", &root.transform());
                bumper.transform().setLocalScale({1.f, 1.f, kAuthoredBumperDepth});
                GameObject& bar = world.createObject("Barra", &root.transform());
                // 100 / 1.25 = 80, so bumper depth times bar scale starts at 100. The size test
                // expects the loader to keep that product.
                bar.transform().setLocalScale({1.f, 1.f, 100.f / kAuthoredBumperDepth});
                auto& loader = root.addComponent<LoadPartes>();
                loader.database = db;
                // The order gives the numbers the slots refer to: 0 is the front and 1 the roof.
                loader.pivot = {front.ref(), roof.ref()};
                loader.lameiro = flaps.ref();
                loader.parachoque = bumper.ref();
                loader.parachoqueBarra = bar.ref();
                // The materials go either to LoadCor or to the loader, not to both, so in each
                // variant one component alone is given the materials to paint.
                if (withLoadCor) {
                    auto& cor = root.addComponent<LoadCor>();
                    cor.partes = &loader;
                    cor.MatLataria = db->CorPrincipal;
                    cor.MatInterior = db->CorInterior;
                    cor.MatRodas = db->CorRodas;
                    cor.MatExtra = db->CorExtra;
                } else {
                    loader.MatBody = db->CorPrincipal;
                    loader.MatInterior = db->CorInterior;
                    loader.MatWheels = db->CorRodas;
                    loader.MatExtra = db->CorExtra;
                }
                return root;
            }};
}

class LoadPartesTest : public ::testing::Test {
protected:
    // No frame is stepped here. Most tests read the result at once, so the loader must have
    // dressed the model by the time instantiate returns.
    Model build(bool withLoadCor = false) {
        GameObject& root = world.instantiate(modelTemplate(db, withLoadCor));
        return {&root, root.getComponent<LoadPartes>()};
    }
    // The names of the parts under `parent`, in order.
    static std::vector<std::string> partsUnder(const GameObject& parent) {
        std::vector<std::string> names;
        // Looks at direct children only, so parts on an attachment point do not count as the
        // root's.
        for (engine::Transform* child : parent.transform().children())
            if (child->gameObject().compareTag("Partes")) names.push_back(child->gameObject().name());
        return names;
    }
    // The object must exist, since the result of find is dereferenced unchecked.
    static const GameObject& child(const Model& m, const char* name) {
        return m.root->transform().find(name)->gameObject();
    }
    // Steps frames until the condition holds or ten seconds of real time pass. It returns silently
    // on a timeout, so callers must check the outcome themselves.
    void frameUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world.frame(1.f / 60.f);
            std::this_thread::sleep_for(2ms);
        }
    }

    boleia::testing::TempDataFolder folder;
    TestTruck truck;
    TruckDatabase* db = &truck.db;
    // Declared last and so destroyed first, while the database and templates its objects refer to
    // still exist.
    engine::World world;
};

TEST_F(LoadPartesTest, BrandNewTruckGetsASavedRecordWithItsAlwaysOneParts) {
    // Confirms the starting point: the temporary folder holds no record, so whatever is found
    // later was written by the build.
    ASSERT_FALSE(PartesDatabase::LoadParts(kId));
    const Model m = build();

    const std::optional<PartsData> saved = PartesDatabase::LoadParts(kId);
    ASSERT_TRUE(saved);
    // Grade starts on part 1, and that part alone is marked as owned.
    EXPECT_EQ(saved->parteOn[0], 1);
    EXPECT_TRUE(saved->partes[0][1]);
    EXPECT_FALSE(saved->partes[0][0]);
    // An optional slot stays empty, which the record writes as -1.
    EXPECT_EQ(saved->parteOn[1], -1);
    EXPECT_EQ(saved->parteOn[2], 0);
    EXPECT_TRUE(saved->partes[2][0]);
    // The first wheel model of each axle is owned and fitted from the start.
    EXPECT_TRUE(saved->RodasF[0]);
    EXPECT_TRUE(saved->RodasT[0]);
    EXPECT_FALSE(saved->RodasF[1]);
    EXPECT_EQ(saved->RodaFOn, 0);
    EXPECT_EQ(saved->RodaTOn, 0);
    EXPECT_EQ(saved->lastSceneMap, 6);
    for (float travel : saved->Suspensao) EXPECT_EQ(travel, 1.0f);
    // The sizes taken from the model stay in the model's copy.
    EXPECT_EQ(saved->sizeLameiro, 0.f);
    // The file keeps 0, meaning no size chosen yet, while the copy in memory holds the model's 1.3
    // and 1.25. Saving those would make them look like the player's choice.
    EXPECT_EQ(m.loader->partesDb.sizeLameiro, kAuthoredFlapHeight);
    EXPECT_EQ(m.loader->partesDb.sizeParachoque, kAuthoredBumperDepth);

    EXPECT_EQ(partsUnder(child(m, "PivotFrente")), std::vector<std::string>{"Grade B"});
    EXPECT_EQ(partsUnder(child(m, "PivotTeto")), std::vector<std::string>{"Antena X"});
    EXPECT_TRUE(partsUnder(*m.root).empty());
}

TEST_F(LoadPartesTest, EmptiedAlwaysOneSlotIsRepairedAndSaved) {
    PartsData record;
    record.parteOn[0] = -1;  // always-one, emptied
    // A valid choice that differs from the slot's starting part 0. The repair must leave it alone,
    // as it must the flap size.
    record.parteOn[2] = 1;
    record.partes[2][1] = true;
    record.sizeLameiro = 1.5f;
    ASSERT_TRUE(PartesDatabase::SaveParts(record, kId));

    const Model m = build();
    const std::optional<PartsData> saved = PartesDatabase::LoadParts(kId);
    ASSERT_TRUE(saved);
    // The empty slot gets its starting part 1, which is marked as owned too, and the correction
    // reaches the file as well as the model.
    EXPECT_EQ(saved->parteOn[0], 1);
    EXPECT_TRUE(saved->partes[0][1]);
    EXPECT_EQ(saved->parteOn[2], 1);
    EXPECT_EQ(saved->sizeLameiro, 1.5f);
    EXPECT_EQ(partsUnder(child(m, "PivotFrente")), std::vector<std::string>{"Grade B"});
}

TEST_F(LoadPartesTest, PartsLandUnderTheirAttachmentPointsMarkedWithTheirSlot) {
    PartsData record;
    // Grade is set to 0 although new records start it on 1, so the record has to win. The slots
    // after the third are empty.
    record.parteOn = {0, 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    record.extraOn[1] = true;
    ASSERT_TRUE(PartesDatabase::SaveParts(record, kId));

    const Model m = build();
    EXPECT_EQ(partsUnder(child(m, "PivotFrente")), std::vector<std::string>{"Grade A"});
    // The shared list wins over the slot's own.
    EXPECT_EQ(partsUnder(child(m, "PivotTeto")), std::vector<std::string>{"Antena Y"});
    // A negative attachment point is the root; extras go there too.
    EXPECT_EQ(partsUnder(*m.root), (std::vector<std::string>{"Farol A", "Defletor"}));

    struct Mark {
        const char* path;
        int index;
        bool extra;
    };
    // The templates give their slot parts index 0, so the 1 on Farol and the 2 on Antena show that
    // the loader writes the slot number. For an extra, the index is its place in the extras list.
    for (const Mark& mark : {Mark{"PivotFrente/Grade A", 0, false}, Mark{"Farol A", 1, false},
                             Mark{"PivotTeto/Antena Y", 2, false}, Mark{"Defletor", 1, true}}) {
        const ParteAux* aux = m.root->transform().find(mark.path)->gameObject().getComponent<ParteAux>();
        ASSERT_NE(aux, nullptr) << mark.path;
        EXPECT_EQ(aux->index, mark.index) << mark.path;
        EXPECT_EQ(aux->extra, mark.extra) << mark.path;
    }
}

TEST_F(LoadPartesTest, RecordNamingAPartTheSlotLacksFitsNothingThereAndSaysSo) {
    PartsData record;
    // Grade has only parts 0 and 1. Unlike -1, this does not count as empty, so the slot is not
    // refilled with its starting part: it stays bare and the log names it.
    record.parteOn[0] = 9;
    record.parteOn[2] = 0;
    ASSERT_TRUE(PartesDatabase::SaveParts(record, kId));
    // Must exist before the build, because the message is logged while the model is being dressed.
    engine::LogCapture log;
    const Model m = build();
    EXPECT_TRUE(partsUnder(child(m, "PivotFrente")).empty());
    // One bad slot does not stop the others from being fitted.
    EXPECT_EQ(partsUnder(child(m, "PivotTeto")), std::vector<std::string>{"Antena X"});
    EXPECT_TRUE(log.contains("slot 0 has no part 9"));
}

TEST_F(LoadPartesTest, SavedSizesScaleFlapsAndBumperAndTheBarCounterScales) {
    PartsData record;
    record.sizeLameiro = 1.6f;
    record.sizeParachoque = 0.8f;
    ASSERT_TRUE(PartesDatabase::SaveParts(record, kId));
    const Model m = build();
    EXPECT_EQ(child(m, "Lameiros").transform().localScale(), Vec3(1.f, 1.6f, 1.f));
    EXPECT_EQ(child(m, "Parachoque").transform().localScale(), Vec3(1.f, 1.f, 0.8f));
    // 100 / 0.8 = 125: the shallower the bumper, the longer the bar is scaled to make up for it.
    EXPECT_FLOAT_EQ(child(m, "Barra").transform().localScale().z, 125.f);

    struct Case {
        float depth;
        float bar;
    };
    // The product stays 100 for depths on both sides of 1: 2 x 50, 0.5 x 200 and 1.5 x 66.67.
    for (const Case& c : {Case{2.f, 50.f}, Case{0.5f, 200.f}, Case{1.5f, 100.f / 1.5f}}) {
        m.loader->ChangeSizeParachoque(c.depth);
        EXPECT_FLOAT_EQ(child(m, "Parachoque").transform().localScale().z, c.depth);
        EXPECT_FLOAT_EQ(child(m, "Barra").transform().localScale().z, c.bar);
        // Only z makes up for the depth; the bar's width must not change.
        EXPECT_EQ(child(m, "Barra").transform().localScale().x, 1.f);
    }
}

TEST_F(LoadPartesTest, RecordColoursGoOnTheSharedMaterialsWithTheDefaultSkin) {
    PartsData record;
    // Each zone has a different colour, so a swapped field would show. Channels are stored as 0 to
    // 255 and reach the material as 0 to 1.
    record.BodyColor = "255,0,0";
    record.InteriorColor = "0,255,0";
    record.WheelsColor = "0,0,255";
    record.ExtraColor = "255,255,0";
    ASSERT_TRUE(PartesDatabase::SaveParts(record, kId));
    // A leftover texture on the shared material, which the build must replace with the default
    // skin.
    db->CorPrincipal->setMainTexture(std::make_shared<engine::Texture>(engine::Image(1, 1)));
    build();
    EXPECT_EQ(db->CorPrincipal->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(db->CorPrincipal->mainTexture(), db->skinDefaut);
    EXPECT_EQ(db->CorInterior->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(db->CorRodas->color(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(db->CorExtra->color(), (Color{1, 1, 0, 1}));
}

std::string png(int width, int height) {
    std::string error;
    return *engine::encodePng(engine::Image(width, height, 0x3366ccff), error);
}

TEST_F(LoadPartesTest, SkinFromTheAddressShowsWithAWhiteTintOnceDownloaded) {
    LoopbackHttpServer server({.body = png(8, 4)});
    engine::Settings::setString("Truck7SkinBody", server.address());  // the key as the settings store holds it
    PartsData record;
    // Red in the record, so the white tint at the end can only come from the skin replacing the
    // paint.
    record.BodyColor = "255,0,0";
    ASSERT_TRUE(PartesDatabase::SaveParts(record, kId));
    // Known texture and grey tint, set before the build to show that the material is left as it
    // was while the download runs.
    const auto before = std::make_shared<engine::Texture>(engine::Image(1, 1), "antes");
    db->CorPrincipal->setMainTexture(before);
    db->CorPrincipal->setColor({0.5f, 0.5f, 0.5f, 1.f});
    engine::LogCapture log;

    build();
    EXPECT_EQ(db->CorPrincipal->mainTexture(), before);  // until the download ends
    // The success message is the signal to go on, as the texture and tint are expected to be in
    // place once it is logged.
    frameUntil([&] { return log.contains("Skin carregada!"); });
    ASSERT_TRUE(log.contains("Skin carregada!"));
    ASSERT_NE(db->CorPrincipal->mainTexture(), nullptr);
    EXPECT_EQ(db->CorPrincipal->mainTexture()->width(), 8);
    // Compares a pixel too, which shows that the image was decoded and not just its size taken
    // over.
    EXPECT_EQ(db->CorPrincipal->mainTexture()->image().pixel(0, 0), 0x3366ccffu);
    EXPECT_EQ(db->CorPrincipal->color(), Color::white());
}

TEST_F(LoadPartesTest, SkinFromADeadAddressLogsTheErrorAndChangesNothing) {
    engine::Settings::setString("Truck7SkinBody", LoopbackHttpServer::deadAddress());
    const auto before = std::make_shared<engine::Texture>(engine::Image(1, 1), "antes");
    db->CorPrincipal->setMainTexture(before);
    db->CorPrincipal->setColor({0.5f, 0.5f, 0.5f, 1.f});
    engine::LogCapture log;

    build();
    frameUntil([&] { return log.contains("Erro ao carregar a textura: "); });
    // Other lines may be logged as well, so the right one is found by its prefix before its level
    // and text are checked.
    const auto error = std::find_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
        return line.text.starts_with("Erro ao carregar a textura: ");
    });
    ASSERT_NE(error, log.lines().end());
    EXPECT_EQ(error->level, engine::LogLevel::Error);
    EXPECT_GT(error->text.size(), std::string("Erro ao carregar a textura: ").size());
    EXPECT_EQ(db->CorPrincipal->mainTexture(), before);
    // The grey stays, so with a skin address stored the record's own body colour is not put on
    // either, even when the download fails.
    EXPECT_EQ(db->CorPrincipal->color(), (Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_FALSE(log.contains("Skin carregada!"));
}

TEST_F(LoadPartesTest, LoadCorShowsItsDefaultsAndTheStoredFloatKeys) {
    // Only the wheels' green channel is stored. Red and blue fall back to 1, which gives (1, 0.25,
    // 1).
    engine::Settings::setFloat("Truck7CorRodasG", 0.25f);
    build(true);
    world.frame(1.f / 60.f);  // LoadCor runs when it starts
    EXPECT_EQ(db->CorInterior->color(), Color::white());
    EXPECT_EQ(db->CorRodas->color(), (Color{1.f, 0.25f, 1.f, 1.f}));
    // With no keys stored, the extra zone keeps the material's own colour, whereas the interior
    // goes to white.
    EXPECT_EQ(db->CorExtra->color(), (Color{0.2f, 0.3f, 0.4f, 1.f}));  // its own, unchanged
    EXPECT_EQ(db->CorPrincipal->color(), Color::white());
    EXPECT_EQ(db->CorPrincipal->mainTexture(), db->skinDefaut);
}

}  // namespace
}  // namespace game
