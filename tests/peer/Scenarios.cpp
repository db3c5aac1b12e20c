/*
 * Makes named save records from fixed data, so that one name stands for the same contents on both
 * sides of a comparison. A name is first looked up among the store scenarios, which are lists of
 * changes; if it is not there, it must be one of the parts or accessories records, which are
 * filled in directly. buildScenario gives the record and peerRecipe the text to rebuild it from,
 * both from the same lists. writeRecord and readRecordLike then take a record through the game's
 * file format, choosing the format by the type the variant holds.
 */
#include "tests/peer/Scenarios.h"

#include <climits>
#include <stdexcept>

#include "game/Save/RecordFile.h"
#include "tests/peer/RecordText.h"

namespace boleia::testing {
namespace {

using game::AccessoriesData;
using game::GameData;
using game::PartsData;

// The store scenarios as the changes that make them, in order: the peer makes the same
// changes, so both dictionaries count them alike.
using Changes = std::vector<StoreChange>;

Changes gameNew() {
    return {{"Money", 25000}, {"Truck0", 1}, {"CurrentTruck", 0}, {"Player0", 1}, {"CurrentPlayer", 0}};
}

// Starts from the new game and sets Money and CurrentTruck a second time, so replaying has to cope
// with a key that is already there; the values reach both ends of the 32-bit range.
Changes gameEdited() {
    Changes c = gameNew();
    c.insert(c.end(), {{"Money", -1500}, {"AI", 1}, {"showMirror", 0}, {"camDistance", 5}, {"sensibility", 10},
                       {"control", 2}, {"Truck3", 1}, {"CurrentTruck", 3}, {"newAccel", INT_MAX},
                       {"Truck12", INT_MIN}});
    return c;
}

// The order matters here: AI is removed and later set to 0, so it ends up present, while Truck0
// and showMirror stay gone.
Changes gameRemoved() {
    Changes c = gameEdited();
    c.insert(c.end(), {{"AI", std::nullopt}, {"Truck0", std::nullopt}, {"Truck7", 1}, {"showMirror", std::nullopt},
                       {"AI", 0}, {"Money", 99}});
    return c;
}

// Null means the name is not a store scenario, while game-empty gives a pointer to an empty list,
// so test the pointer and not the size. The table is static, so the pointer stays valid after the
// call.
const Changes* storeChanges(std::string_view name) {
    static const std::vector<std::pair<std::string, Changes>> scenarios = {
        {"game-new", gameNew()},
        {"game-edited", gameEdited()},
        {"game-removed", gameRemoved()},
        {"game-empty", {}},
        {"game-emptied", {{"Money", 1}, {"Money", std::nullopt}}},
    };
    for (const auto& [scenario, changes] : scenarios)
        if (scenario == name) return &changes;
    return nullptr;
}

PartsData partsEdited() {
    PartsData p;
    // The pattern differs from row to row, so swapped indices would show: row 0 is true at 0, 5,
    // 10 and 15, row 1 at 1, 6 and 11.
    for (int s = 0; s < 16; s++)
        for (int i = 0; i < 16; i++) p.partes[s][i] = (s * 7 + i * 3) % 5 == 0;
    for (int i = 0; i < 16; i++) {
        p.parteOn[i] = i % 3 == 0 ? -1 : i;
        p.RodasF[i] = i < 4;
        p.RodasT[i] = i == 15;
        p.Suspensao[i] = 0.5f + i * 0.125f;
    }
    for (int i = 0; i < 32; i++) {
        p.extra[i] = i % 2 == 0;
        p.extraOn[i] = i % 3 == 0;
    }
    p.RodaFOn = 3;
    p.RodaTOn = -2;
    p.sizeLameiro = 1.25f;
    p.sizeParachoque = 0.75f;
    p.BodyColor = "12,34,56";
    // The escapes are UTF-8, two letters of two bytes and a check mark of three, so the byte
    // length differs from the character count.
    p.InteriorColor = "Vermelho \xc3\xa7\xc3\xa3o \xe2\x9c\x93";
    p.WheelsColor = "12,34,56";
    p.ExtraColor = "0,128,255";
    p.posX = -123.456f;
    p.posY = 7.5f;
    p.posZ = 1e-7f;
    p.rotX = 0.1f;
    p.rotY = -0.2f;
    p.rotZ = 0.3f;
    p.rotW = 0.9f;
    p.fuel = 42.5f;
    p.var = -1;
    p.lastPlace = 4;
    p.lastSceneMap = 6;
    p.lucro = -250;
    p.destino = 2;
    return p;
}

AccessoriesData accessoriesEdited() {
    AccessoriesData a;
    // All three indices weigh differently: with s and i at 0, v is true at 0, 7 and 14; with s at
    // 1 it is true at 2 and 9.
    for (int s = 0; s < 8; s++)
        for (int i = 0; i < 16; i++)
            for (int v = 0; v < 16; v++) a.accessories[s][i][v] = (s + i * 2 + v * 3) % 7 == 0;
    for (int i = 0; i < 16; i++) {
        a.accessoryOn[i] = i % 4 == 0 ? -1 : i;
        a.accessoryVarOn[i] = 15 - i;
    }
    return a;
}

}  // namespace

const std::vector<std::string>& scenarioNames() {
    static const std::vector<std::string> names = {
        "game-new",  "game-edited",  "game-removed",    "game-empty",        "game-emptied",
        "parts-new", "parts-edited", "accessories-new", "accessories-edited",
    };
    return names;
}

SaveRecord buildScenario(std::string_view name) {
    if (const Changes* changes = storeChanges(name)) {
        GameData g;
        for (const StoreChange& change : *changes) {
            // This asks whether a value is held, not whether it is nonzero, so setting
            // CurrentTruck to 0 is still a set.
            if (change.value) g.data.set(change.key, *change.value);
            else g.data.remove(change.key);
        }
        return g;
    }
    if (name == "parts-new") return PartsData{};
    if (name == "parts-edited") return partsEdited();
    if (name == "accessories-new") return AccessoriesData{};
    if (name == "accessories-edited") return accessoriesEdited();
    throw std::invalid_argument("unknown scenario " + std::string(name));
}

std::string peerRecipe(std::string_view name) {
    const Changes* changes = storeChanges(name);
    // An unknown name also comes this way, and buildScenario throws for it.
    if (!changes) return describe(buildScenario(name));
    std::string recipe = std::string(GameData::kClass) + "\n";
    for (const StoreChange& change : *changes)
        recipe += change.value ? "data set " + change.key + " " + std::to_string(*change.value) + "\n"
                               : "data remove " + change.key + "\n";
    return recipe;
}

std::string writeRecord(const SaveRecord& record) {
    return std::visit([](const auto& r) { return game::RecordFile<std::decay_t<decltype(r)>>::write(r); }, record);
}

// Only the type held by `kind` counts; its contents are ignored. Bytes the reader does not accept
// give nullopt.
std::optional<SaveRecord> readRecordLike(const SaveRecord& kind, std::string_view bytes) {
    return std::visit(
        [&](const auto& r) -> std::optional<SaveRecord> {
            if (auto read = game::RecordFile<std::decay_t<decltype(r)>>::read(bytes)) return *read;
            return std::nullopt;
        },
        kind);
}

}  // namespace boleia::testing
