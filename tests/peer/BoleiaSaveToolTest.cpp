// boleia-save as a person uses it: dumps of files the .NET peer wrote, files written
// from those dumps that the peer reads back, and clear refusals of bad input.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/serialization/RecordReader.h"
#include "tests/peer/Command.h"
#include "tests/peer/Scenarios.h"
#include "tests/support/TempDataFolder.h"

namespace boleia::testing {
namespace {

namespace fs = std::filesystem;

// Runs the built tool through the shell against files in a folder of its own. A test takes a file
// from peerFile, passes it to tool and checks the exit code, the standard output in the result and
// the error text in errors. gtest makes a new fixture object for each test, so no file carries
// over.
class BoleiaSaveTool : public ::testing::Test {
protected:
    // Standard input and standard error go through files beside the test's saves; only standard
    // output comes back in the result. errors is overwritten by each call, so a test must look at
    // it before the next one.
    CommandResult tool(const std::string& arguments, const std::string& stdinText = "") {
        fs::path in = folder.path() / "stdin.json";
        // The stream is a temporary, closed at the end of this statement, so the text is complete
        // on disk before the command opens it.
        std::ofstream(in) << stdinText;
        fs::path err = folder.path() / "stderr.txt";
        CommandResult run = runCommand(quoted(BOLEIA_SAVE_TOOL) + " " + arguments + " < " + quoted(in) + " 2> " +
                                       quoted(err));
        errors = engine::readFile(err).value_or("");
        return run;
    }
    // A failed peer run is recorded as a test failure but the path is returned all the same, so
    // callers go on with a file that may not exist.
    fs::path peerFile(const std::string& scenario) {
        fs::path file = folder.path() / (scenario + ".max");
        EXPECT_EQ(peerWrite(scenario, file).exitCode, 0);
        return file;
    }

    TempDataFolder folder;
    std::string errors;
};

TEST_F(BoleiaSaveTool, DumpThenWriteGivesBackThePeersRecord) {
    // The dump holds no change counter or table size: a written store counts afresh.
    auto withoutCounters = [](std::string text) { return text.erase(0, text.find("pair")); };
    for (const std::string& scenario : scenarioNames()) {
        fs::path original = peerFile(scenario);
        CommandResult dumped = tool("dump " + quoted(original));
        ASSERT_EQ(dumped.exitCode, 0) << scenario << ": " << errors;
        fs::path rewritten = folder.path() / "rewritten.max";
        ASSERT_EQ(tool("write " + quoted(rewritten), dumped.out).exitCode, 0) << scenario << ": " << errors;
        CommandResult before = peer("read " + quoted(original));
        CommandResult after = peer("read " + quoted(rewritten));
        ASSERT_EQ(after.exitCode, 0) << scenario;
        // A store is compared from its first pair on, through the peer's reading, since its
        // counters may differ; the other records must match byte for byte too.
        if (scenario.starts_with("game")) {
            EXPECT_EQ(withoutCounters(after.out), withoutCounters(before.out)) << scenario;
        } else {
            EXPECT_EQ(after.out, before.out) << scenario;
            EXPECT_EQ(engine::readFile(rewritten), engine::readFile(original)) << scenario;
        }
    }
}

TEST_F(BoleiaSaveTool, DumpShowsMembersInOrderWithShortestFloats) {
    const fs::path file = peerFile("parts-edited");
    CommandResult dumped = tool("dump " + quoted(file));
    ASSERT_EQ(dumped.exitCode, 0) << errors;
    // ordered_json keeps keys in the order of the text; the plain json type would sort them and
    // hide a wrong order.
    auto json = nlohmann::ordered_json::parse(dumped.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // "class", then the members in the order the file's class record names them.
    auto graph = engine::nrbf::readGraph(*engine::readFile(file));
    ASSERT_TRUE(graph);
    std::vector<std::string> inFile = {"class"};
    for (const auto& name : std::get<engine::nrbf::ClassObject>(*graph->find(graph->root)).info->memberNames)
        inFile.push_back(name);
    EXPECT_EQ(keys, inFile);
    EXPECT_EQ(json["partes"].size(), 16u);
    // Searched in the raw text, since parsing would lose the spelling. A float widened to double
    // would print as -123.45600128173828; the dump gives the shortest digits that still name the
    // same float.
    EXPECT_NE(dumped.out.find("\"posX\":-123.456,"), std::string::npos) << dumped.out;
    EXPECT_NE(dumped.out.find("\"posZ\":1e-07,"), std::string::npos) << dumped.out;
    // Letters beyond ASCII come out as UTF-8 bytes, not as numeric escapes.
    EXPECT_NE(dumped.out.find("\"InteriorColor\":\"Vermelho \xc3\xa7\xc3\xa3o \xe2\x9c\x93\""), std::string::npos);
    EXPECT_NE(tool("dump " + quoted(peerFile("game-new"))).out.find(R"("data":[["Money",25000],["Truck0",1],)"),
              std::string::npos);
}

TEST_F(BoleiaSaveTool, BadInputIsRefusedAndTheOldFileKept) {
    std::string parts = tool("dump " + quoted(peerFile("parts-new"))).out;
    // Starts from a valid dump and changes one member, so that the record has a single fault. A
    // null value stands for removing the member, so this helper cannot put a JSON null in.
    auto partsWith = [&](const char* member, nlohmann::json value) {
        auto j = nlohmann::ordered_json::parse(parts);
        if (value.is_null()) j.erase(member);
        else j[member] = value;
        return j.dump();
    };
    struct Case {
        const char* name;
        std::string input;
        const char* message;
    };
    // Each message is a part of the expected error, often with the path to the faulty value. Two
    // inputs sit just outside a type's range: 2147483648 is one above the largest Int32, and 1e39
    // is beyond the largest float, about 3.4e38.
    std::vector<Case> cases = {
        {"not JSON", "{\"class\": \"GameData\", ", "stdin is not JSON"},
        {"not an object", "[1, 2]", "one JSON object"},
        {"no class", R"({"data": []})", "must have a \"class\""},
        {"unknown class", R"({"class": "Cargas"})", "unknown class Cargas"},
        {"pair not a pair", R"({"class": "GameData", "data": [["Money"]]})", "GameData.data[0] must be a [key, value]"},
        {"repeated key", R"({"class": "GameData", "data": [["Money", 1], ["Money", 2]]})", "repeats the key Money"},
        {"value beyond Int32", R"({"class": "GameData", "data": [["Money", 2147483648]]})", "GameData.data[0][1]"},
        {"fraction for Int32", R"({"class": "GameData", "data": [["Money", 1.5]]})", "whole number"},
        {"unknown member", R"({"class": "GameData", "data": [], "Version": 3})", "has no member Version"},
        {"missing member", partsWith("fuel", nullptr), "PartsData.fuel is missing"},
        {"short grid row", partsWith("partes", nlohmann::json::array({nlohmann::json::array({true})})),
         "PartsData.partes must be an array of 16"},
        {"number for a boolean", partsWith("extra", std::vector<int>(32, 1)), "PartsData.extra[0] must be true or false"},
        {"text for a float", partsWith("fuel", "cheio"), "PartsData.fuel must be a number"},
        {"float out of range", partsWith("posX", 1e39), "PartsData.posX is too large"},
        {"number for a colour", partsWith("BodyColor", 255), "PartsData.BodyColor must be a string"},
        {"accessories of 7 slots",
         R"({"class": "AccessoriesData", "accessories": [[], [], [], [], [], [], []], "accessoryOn": [], "accessoryVarOn": []})",
         "AccessoriesData.accessories must be an array of 8"},
    };
    // The name belongs to GameData, yet the PartsData and AccessoriesData cases expect the fault
    // in the content to be reported.
    fs::path target = folder.path() / "GameData.max";
    fs::path good = peerFile("game-edited");
    // A valid save stands at the target before the loop, so each refusal can be shown to leave its
    // bytes alone; good stays as the copy to compare with.
    fs::copy_file(good, target);
    for (const Case& c : cases) {
        CommandResult run = tool("write " + quoted(target), c.input);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.name << ": " << errors;
        EXPECT_EQ(engine::readFile(target), engine::readFile(good)) << c.name;
    }
}

TEST_F(BoleiaSaveTool, AFileTheGameReadsByNameTakesOnlyThatNamesRecord) {
    const std::string game = tool("dump " + quoted(peerFile("game-edited"))).out;
    const std::string truck = tool("dump " + quoted(peerFile("parts-edited"))).out;
    const std::string driver = tool("dump " + quoted(peerFile("accessories-edited"))).out;
    const struct {
        const char* file;
        // A reference, so the dumps above must outlive this table.
        const std::string& record;
        const char* message;
    } cases[] = {
        {"GameData.max", truck, "the game reads this file as GameData, and the record is PartsData"},
        {"PDB3.max", game, "the game reads this file as PartsData, and the record is GameData"},
        {"ADB0.max", truck, "the game reads this file as AccessoriesData, and the record is PartsData"},
        {"PDB12.max", driver, "the game reads this file as PartsData, and the record is AccessoriesData"},
    };
    const std::string kept = "what was there";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path target = folder.path() / c.file;
        ASSERT_TRUE(engine::writeFileAtomically(target, kept));
        EXPECT_EQ(tool("write " + quoted(target), c.record).exitCode, 1);
        EXPECT_NE(errors.find(target.string() + ": " + c.message + "; nothing written (--any-class writes it anyway)"),
                  std::string::npos)
            << errors;
        EXPECT_EQ(engine::readFile(target), kept);
        ASSERT_EQ(tool("write --any-class " + quoted(target), c.record).exitCode, 0) << errors;
        // The override lifts the check of the name and changes nothing in the record: the file
        // dumps back to exactly the text it was written from.
        EXPECT_EQ(tool("dump " + quoted(target)).out, c.record);
    }
    // Names the game never reads take any record, and so do the right names.
    for (const char* file : {"PDB.max", "PDBx.max", "copia-GameData.max"})
        EXPECT_EQ(tool("write " + quoted(folder.path() / file), truck).exitCode, 0) << file << ": " << errors;
    EXPECT_EQ(tool("write " + quoted(folder.path() / "PDB7.max"), truck).exitCode, 0) << errors;
    EXPECT_EQ(tool("write " + quoted(folder.path() / "GameData.max"), game).exitCode, 0) << errors;
    EXPECT_EQ(tool("write " + quoted(folder.path() / "ADB1.max"), driver).exitCode, 0) << errors;
}

TEST_F(BoleiaSaveTool, UnreadableFilesAreNamedWithTheReason) {
    fs::path damaged = folder.path() / "PDB0.max";
    std::string bytes = *engine::readFile(peerFile("parts-new"));
    // Nine bytes off the end leave a record that starts well and breaks off, so the reader has to
    // fail partway; the byte offset in the message is not pinned.
    ASSERT_TRUE(engine::writeFileAtomically(damaged, bytes.substr(0, bytes.size() - 9)));
    EXPECT_EQ(tool("dump " + quoted(damaged)).exitCode, 1);
    EXPECT_NE(errors.find(damaged.string() + ": not a save file (byte"), std::string::npos) << errors;
    EXPECT_EQ(tool("dump " + quoted(folder.path() / "none.max")).exitCode, 1);
    EXPECT_NE(errors.find("cannot be read"), std::string::npos) << errors;
    // A command the tool does not know ends with 2, apart from the 1 used for files and records it
    // refuses.
    EXPECT_EQ(tool("frobnicate x").exitCode, 2);
    EXPECT_NE(errors.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace boleia::testing
