// The shipped truck catalogue, and the errors a broken catalogue file stops the start with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "content/Trucks/TruckCatalogue.h"
#include "tests/support/TempDataFolder.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using game::TruckType;

// Loads the catalogue from its default folder. A failed load is recorded here but does not end the
// test, and the result may then be null, so callers assert it before use.
std::unique_ptr<TruckCatalogue> shipped() {
    std::string error;
    auto catalogue = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
    EXPECT_EQ(error, "");
    return catalogue;
}

// The parts a slot offers: those of the shared list when it names one, otherwise its own. The
// reference points into the slot or the shared list, so it must not outlive them.
const std::vector<game::Parte>& partsOf(const game::Slot& slot) {
    return slot.slotUni ? slot.slotUni->partes : slot.partes;
}

TEST(ShippedTruckCatalogue, OffersSixTrucksOfEveryKindDearerAndBiggerInIdOrder) {
    const auto catalogue = shipped();
    ASSERT_TRUE(catalogue);
    const auto& trucks = catalogue->trucks();
    ASSERT_EQ(trucks.size(), 6u);
    std::set<TruckType> types;
    for (std::size_t i = 0; i < trucks.size(); ++i) {
        // The ID doubles as the place in the list, which is why other code here can pass an ID to
        // setup() while walking trucks().
        EXPECT_EQ(trucks[i]->ID, static_cast<int>(i));
        types.insert(trucks[i]->truckType);
        // The first truck has no predecessor, and `i - 1` would wrap around for an unsigned 0.
        if (i == 0) continue;
        EXPECT_GT(trucks[i]->Price, trucks[i - 1]->Price) << i;
        EXPECT_GT(trucks[i]->Capacidade, trucks[i - 1]->Capacidade) << i;
    }
    // Six trucks with six different types means that no type occurs twice.
    EXPECT_EQ(types.size(), 6u);
    EXPECT_EQ(trucks[0]->Price, 0);  // the truck every new game owns
}

TEST(ShippedTruckCatalogue, HasTheAxleLayoutsTheGameNeeds) {
    const auto catalogue = shipped();
    ASSERT_TRUE(catalogue);
    // Totals over the whole catalogue, each expected to be exactly 1. `secondSteered` counts
    // axles, while the other two count trucks.
    int secondSteered = 0, extraAxle = 0, withoutWheelShop = 0;
    for (const game::TruckDatabase* truck : catalogue->trucks()) {
        const TruckSetup& setup = catalogue->setup(truck->ID);
        for (const EixoSetup& e : setup.eixos) secondSteered += e.direcaoAlt;
        extraAxle += setup.hasExtraWheels;
        if (setup.hasExtraWheels) {
            EXPECT_EQ(truck->truckType, TruckType::Carretas) << truck->ID;
        }
        // A truck without a wheel shop has a null `rodasDatabase`; it is counted and skipped
        // before the lists are read.
        if (!truck->rodasDatabase) {
            ++withoutWheelShop;
            continue;
        }
        EXPECT_GE(truck->rodasDatabase->RodasFrente.size(), 4u) << truck->ID;
        EXPECT_GE(truck->rodasDatabase->RodasTras.size(), 4u) << truck->ID;
    }
    EXPECT_EQ(secondSteered, 1);
    EXPECT_EQ(extraAxle, 1);
    EXPECT_EQ(withoutWheelShop, 1);
}

TEST(ShippedTruckCatalogue, SlotsMixAlwaysOneOptionalAndSharedLists) {
    const auto catalogue = shipped();
    ASSERT_TRUE(catalogue);
    for (const game::TruckDatabase* truck : catalogue->trucks()) {
        // Reset for each truck: every one needs at least one slot with `sempreUm`, one without it
        // and one that uses a shared list.
        bool alwaysOne = false, optional = false;
        std::set<const game::SlotSO*> shared;
        for (const game::Slot& slot : truck->slots) {
            (slot.sempreUm ? alwaysOne : optional) = true;
            // The set holds addresses, so two slots that name the same list add one entry.
            if (slot.slotUni) shared.insert(slot.slotUni);
            EXPECT_GE(partsOf(slot).size(), 3u) << truck->ID << " " << slot.nome;
            for (const game::Parte& parte : partsOf(slot)) ASSERT_NE(parte.parte, nullptr);
        }
        EXPECT_TRUE(alwaysOne && optional) << truck->ID;
        EXPECT_FALSE(shared.empty()) << truck->ID;
        EXPECT_FALSE(truck->extras.empty()) << truck->ID;
        EXPECT_NE(truck->truckComplete, nullptr);
        EXPECT_NE(truck->truckGarage, nullptr);
        EXPECT_NE(truck->skinDefaut, nullptr);
        EXPECT_NE(truck->CorPrincipal, truck->CorExtra);
    }
    // A shared list is one list, whichever truck's slot names it.
    EXPECT_EQ(catalogue->trucks()[0]->slots[1].slotUni, catalogue->trucks()[5]->slots[1].slotUni);
}

// A copy of the shipped files with one truck file changed by `edit`.
class BrokenCatalogue : public ::testing::Test {
protected:
    // Copies the shipped files, applies `edit` to the parsed JSON of `file`, writes it back and
    // returns the error of the load, which must fail. Call it once per test: copy_file throws when
    // the target is already there, so a second call would stop at the first file.
    std::string loadWith(const std::function<void(nlohmann::json&)>& edit, const std::string& file = "caminhao0.json") {
        for (const auto& entry : fs::directory_iterator(TruckCatalogue::defaultFolder()))
            fs::copy_file(entry.path(), folder.path() / entry.path().filename());
        std::ifstream in(folder.path() / file);
        nlohmann::json json = nlohmann::json::parse(in);
        in.close();
        edit(json);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the load reads it.
        std::ofstream(folder.path() / file) << json.dump(2);
        std::string error;
        EXPECT_EQ(TruckCatalogue::load(folder.path(), error), nullptr);
        return error;
    }
    // Each test has its own fixture object, so one test's edits do not reach the next.
    boleia::testing::TempDataFolder folder;
};

// One way to spoil caminhao0.json. `name` becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores; `error` is the whole expected message.
struct Breakage {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    const char* error;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Breakage& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the fixture here, so that the tests further down can use BrokenCatalogue
// without one.
class BrokenTruckFiles : public BrokenCatalogue, public ::testing::WithParamInterface<Breakage> {};

// The text is compared in full, so rewording a message in the loader means changing the table too.
// Places are paths into the JSON with entries counted from 0: /slots/0/inicial is in the first
// slot.
TEST_P(BrokenTruckFiles, StopTheLoadNamingTheFileAndThePlace) {
    EXPECT_EQ(loadWith(GetParam().edit), GetParam().error);
}

using nlohmann::json;

// The edits lean on what the shipped caminhao0.json holds, so changing that file can change the
// messages. TooManySlots adds 13 copies to reach 17, one over the limit, which takes 4 slots to
// begin with; a fifth would make the message say 18. MisspeltKey adds "Frieo" and leaves "Freio"
// in place, so the unknown key is the only fault, while MissingValue removes "Freio" itself.
INSTANTIATE_TEST_SUITE_P(TruckCatalogue, BrokenTruckFiles, ::testing::Values(
    Breakage{"DefaultPartPastTheList", [](json& j) { j["slots"][0]["inicial"] = 7; },
             "caminhao0.json: /slots/0/inicial: 7 is not below 3 (the parts of the slot)"},
    Breakage{"UnknownType", [](json& j) { j["truckType"] = "Onibus"; },
             "caminhao0.json: /truckType: \"Onibus\" is none of Baus, Cacambas, Tanque, Carrocerias, "
             "Carretas, Outros"},
    Breakage{"UnknownSharedList", [](json& j) { j["slots"][1]["slotUni"] = "nada"; },
             "caminhao0.json: /slots/1/slotUni: \"nada\" is no list of catalogo.json"},
    Breakage{"UnknownPartModel", [](json& j) { j["extras"][2]["modelo"] = "foguete"; },
             "caminhao0.json: /extras/2/modelo: \"foguete\" is no part model"},
    Breakage{"UnknownWheelModel", [](json& j) { j["rodasDatabase"]["RodasTras"][3]["modelo"] = "quadrada"; },
             "caminhao0.json: /rodasDatabase/RodasTras/3/modelo: \"quadrada\" is no wheel model"},
    Breakage{"EmptyWheelList", [](json& j) { j["rodasDatabase"]["RodasFrente"] = json::array(); },
             "caminhao0.json: /rodasDatabase/RodasFrente: has no wheel; model 0 is every new truck's"},
    Breakage{"GearBandUpsideDown", [](json& j) { j["cambio"][1]["max"] = 10; },
             "caminhao0.json: /cambio/1/max: is not above min"},
    Breakage{"IdOutOfPlace", [](json& j) { j["ID"] = 3; },
             "caminhao0.json: /ID: 3 is not its place 0 in catalogo.json's list"},
    Breakage{"MisspeltKey", [](json& j) { j["Frieo"] = 100; }, "caminhao0.json: /Frieo: is not a known key"},
    Breakage{"MissingValue", [](json& j) { j.erase("Freio"); }, "caminhao0.json: /Freio: is missing"},
    Breakage{"TextForANumber", [](json& j) { j["massa"] = "pesado"; }, "caminhao0.json: /massa: is not a number"},
    Breakage{"MassOutOfRange", [](json& j) { j["massa"] = 90000; },
             "caminhao0.json: /massa: 90000 is outside 500 to 60000"},
    Breakage{"BadColour", [](json& j) { j["skinDefaut"]["base"] = "300,0,0"; },
             "caminhao0.json: /skinDefaut/base: \"300,0,0\" is not a colour \"r,g,b\" of 0 to 255"},
    Breakage{"NoSteeredAxle", [](json& j) { j["eixos"][0]["direcao"] = false; },
             "caminhao0.json: /eixos: needs exactly one axle with direcao"},
    Breakage{"ExtraWheelsOnTwoAxles", [](json& j) { j["hasExtraWheels"] = true; },
             "caminhao0.json: /hasExtraWheels: needs a third axle"},
    Breakage{"TooManySlots", [](json& j) { for (int i = 0; i < 13; ++i) j["slots"].push_back(j["slots"][0]); },
             "caminhao0.json: /slots: has 17 entries, more than 16"},
    Breakage{"AttachmentPointPastTheModel", [](json& j) { j["slots"][3]["indexPivot"] = 4; },
             "caminhao0.json: /slots/3/indexPivot: 4 is outside -1 to 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Does the copying itself because loadWith writes back parsed JSON, which cannot hold a syntax
// error.
TEST_F(BrokenCatalogue, SyntaxErrorNamesTheFileAndTheLine) {
    for (const auto& entry : fs::directory_iterator(TruckCatalogue::defaultFolder()))
        fs::copy_file(entry.path(), folder.path() / entry.path().filename());
    // Overwrites the copied file with text that lacks the colon after "truckType", on its third
    // line.
    std::ofstream(folder.path() / "caminhao4.json") << "{\n  \"ID\": 4,\n  \"truckType\" \"Carretas\"\n}\n";
    std::string error;
    EXPECT_EQ(TruckCatalogue::load(folder.path(), error), nullptr);
    // Only the start of the message and the line number are fixed; the wording between them is
    // left open.
    EXPECT_TRUE(error.starts_with("caminhao4.json: not valid JSON: ")) << error;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST_F(BrokenCatalogue, MissingTruckFileIsNamed) {
    // Here the edited file is the list, not a truck: it gains a seventh name for which the folder
    // has no file. The name is searched for within the message, so text around it is allowed.
    const std::string error = loadWith([](json& j) { j["caminhoes"].push_back("caminhao6.json"); }, "catalogo.json");
    EXPECT_NE(error.find("caminhao6.json: cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace content
