// boleia-save: a save file as JSON, and back.
//   boleia-save dump FILE    prints the record in FILE as one JSON object
//   boleia-save write FILE   reads one JSON object from stdin and saves it as FILE
#include <iostream>
#include <iterator>
#include <string>

#include "RecordJson.h"
#include "engine/platform/Files.h"
#include "engine/serialization/RecordReader.h"
#include "game/Save/AccessoriesDataFile.h"
#include "game/Save/GameDataFile.h"
#include "game/Save/PartsDataFile.h"

namespace {

using boleia::save::BadRecord;
using boleia::save::Record;

int fail(const std::string& message) {
    std::cerr << "boleia-save: " << message << "\n";
    return 1;
}

template <class File>
Record decode(const engine::nrbf::Graph& graph, const std::string& className) {
    std::string why;
    auto record = File::fromGraph(graph, &why);
    if (!record) throw BadRecord("not a valid " + className + " record: " + why);
    return *record;
}

Record readRecord(const std::string& bytes) {
    std::string why;
    auto graph = engine::nrbf::readGraph(bytes, &why);
    if (!graph) throw BadRecord("not a save file (" + why + ")");
    const auto* root = std::get_if<engine::nrbf::ClassObject>(graph->find(graph->root));
    std::string className = root ? root->info->name : "";
    if (className == "GameData") return decode<game::GameDataFile>(*graph, className);
    if (className == "PartsData") return decode<game::PartsDataFile>(*graph, className);
    if (className == "AccessoriesData") return decode<game::AccessoriesDataFile>(*graph, className);
    throw BadRecord("holds " + (className.empty() ? std::string("no record") : "a " + className) +
                    ", not a GameData, PartsData or AccessoriesData record");
}

std::string encode(const Record& record) {
    if (const auto* g = std::get_if<game::GameData>(&record)) return game::GameDataFile::write(*g);
    if (const auto* p = std::get_if<game::PartsData>(&record)) return game::PartsDataFile::write(*p);
    return game::AccessoriesDataFile::write(std::get<game::AccessoriesData>(record));
}

int dump(const std::string& path) {
    auto bytes = engine::readFile(path);
    if (!bytes) return fail(path + ": cannot be read");
    try {
        std::cout << boleia::save::toJson(readRecord(*bytes)).dump() << "\n";
    } catch (const BadRecord& bad) {
        return fail(path + ": " + bad.what());
    }
    return 0;
}

int write(const std::string& path) {
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    Record record;
    try {
        record = boleia::save::fromJson(boleia::save::Json::parse(input));
    } catch (const boleia::save::Json::exception& bad) {
        return fail("stdin is not JSON: " + std::string(bad.what()));
    } catch (const BadRecord& bad) {
        return fail(bad.what());
    }
    // The file is replaced only once the whole new one is on disk.
    std::string error;
    if (!engine::writeFileAtomically(path, encode(record), &error)) return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc == 3 ? argv[1] : "";
    if (command == "dump") return dump(argv[2]);
    if (command == "write") return write(argv[2]);
    std::cerr << "usage: boleia-save dump FILE | boleia-save write FILE < record.json\n";
    return 2;
}
