#include "tests/peer/Scenarios.h"

#include <climits>
#include <stdexcept>

#include "game/Save/AccessoriesDataFile.h"
#include "game/Save/GameDataFile.h"
#include "game/Save/PartsDataFile.h"

namespace boleia::testing {
namespace {

using game::AccessoriesData;
using game::GameData;
using game::PartsData;

GameData gameNew() {
    GameData g;
    g.data.set("Money", 25000);
    g.data.set("Truck0", 1);
    g.data.set("CurrentTruck", 0);
    g.data.set("Player0", 1);
    g.data.set("CurrentPlayer", 0);
    return g;
}

GameData gameEdited() {
    GameData g = gameNew();
    g.data.set("Money", -1500);
    g.data.set("AI", 1);
    g.data.set("showMirror", 0);
    g.data.set("camDistance", 5);
    g.data.set("sensibility", 10);
    g.data.set("control", 2);
    g.data.set("Truck3", 1);
    g.data.set("CurrentTruck", 3);
    g.data.set("newAccel", INT_MAX);
    g.data.set("Truck12", INT_MIN);
    return g;
}

GameData gameRemoved() {
    GameData g = gameEdited();
    g.data.remove("AI");
    g.data.remove("Truck0");
    g.data.set("Truck7", 1);
    g.data.remove("showMirror");
    g.data.set("AI", 0);
    g.data.set("Money", 99);
    return g;
}

PartsData partsEdited() {
    PartsData p;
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
    if (name == "game-new") return gameNew();
    if (name == "game-edited") return gameEdited();
    if (name == "game-removed") return gameRemoved();
    if (name == "game-empty") return GameData{};
    if (name == "game-emptied") {
        GameData g;
        g.data.set("Money", 1);
        g.data.remove("Money");
        return g;
    }
    if (name == "parts-new") return PartsData{};
    if (name == "parts-edited") return partsEdited();
    if (name == "accessories-new") return AccessoriesData{};
    if (name == "accessories-edited") return accessoriesEdited();
    throw std::invalid_argument("unknown scenario " + std::string(name));
}

std::string writeRecord(const SaveRecord& record) {
    struct Writer {
        std::string operator()(const GameData& r) const { return game::GameDataFile::write(r); }
        std::string operator()(const PartsData& r) const { return game::PartsDataFile::write(r); }
        std::string operator()(const AccessoriesData& r) const { return game::AccessoriesDataFile::write(r); }
    };
    return std::visit(Writer{}, record);
}

std::optional<SaveRecord> readRecordLike(const SaveRecord& kind, std::string_view bytes) {
    if (std::holds_alternative<GameData>(kind))
        if (auto r = game::GameDataFile::read(bytes)) return *r;
    if (std::holds_alternative<PartsData>(kind))
        if (auto r = game::PartsDataFile::read(bytes)) return *r;
    if (std::holds_alternative<AccessoriesData>(kind))
        if (auto r = game::AccessoriesDataFile::read(bytes)) return *r;
    return std::nullopt;
}

}  // namespace boleia::testing
