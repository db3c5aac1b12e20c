// boleia-save: a save file as JSON, and back.
//   boleia-save dump FILE    prints the record in FILE as one JSON object
//   boleia-save write [--any-class] FILE   reads one JSON object from stdin and saves it
//                            as FILE; a file the game reads by name (GameData.max, PDB<ID>.max,
//                            ADB<id>.max) must get that name's record unless --any-class
//   boleia-save classes      prints the records as the C# classes a .NET binary formatter
//                            needs to read and write these files
#include <charconv>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CsharpClasses.h"
#include "RecordJson.h"
#include "engine/platform/Files.h"
#include "engine/serialization/RecordReader.h"
#include "game/Save/RecordFile.h"

namespace {

using boleia::save::BadRecord;
using boleia::save::Record;

int fail(const std::string& message) {
    std::cerr << "boleia-save: " << message << "\n";
    return 1;
}

// The record of the class the root object names, or nullopt if no record has that class.
template <std::size_t I = 0>
std::optional<Record> decode(const engine::nrbf::Graph& graph, const std::string& className) {
    if constexpr (I == std::variant_size_v<Record>) {
        return std::nullopt;
    } else {
        using Alternative = std::variant_alternative_t<I, Record>;
        if (className != Alternative::kClass) return decode<I + 1>(graph, className);
        std::string why;
        auto record = game::RecordFile<Alternative>::fromGraph(graph, &why);
        if (!record) throw BadRecord("not a valid " + className + " record: " + why);
        return Record(std::move(*record));
    }
}

Record readRecord(const std::string& bytes) {
    std::string why;
    auto graph = engine::nrbf::readGraph(bytes, &why);
    if (!graph) throw BadRecord("not a save file (" + why + ")");
    const auto* root = std::get_if<engine::nrbf::ClassObject>(graph->find(graph->root));
    std::string className = root ? root->info->name : "";
    if (auto record = decode(*graph, className)) return std::move(*record);
    throw BadRecord("holds " + (className.empty() ? std::string("no record") : "a " + className) +
                    ", not a GameData, PartsData or AccessoriesData record");
}

const char* className(const Record& record) {
    return std::visit([](const auto& r) { return std::decay_t<decltype(r)>::kClass; }, record);
}

// The class the game expects in a file of this name; empty for a name the game never reads.
std::string classOfFileName(const std::string& name) {
    if (name == "GameData.max") return "GameData";
    const auto numbered = [&](std::string_view prefix) {
        if (!name.starts_with(prefix) || !name.ends_with(".max")) return false;
        const std::string_view id = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
        std::int32_t value;
        auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
        return !id.empty() && ec == std::errc() && end == id.data() + id.size();
    };
    if (numbered("PDB")) return "PartsData";
    if (numbered("ADB")) return "AccessoriesData";
    return "";
}

std::string encode(const Record& record) {
    return std::visit([](const auto& r) { return game::RecordFile<std::decay_t<decltype(r)>>::write(r); }, record);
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

int write(const std::string& path, bool anyClass) {
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    Record record;
    try {
        record = boleia::save::fromJson(boleia::save::Json::parse(input));
    } catch (const boleia::save::Json::exception& bad) {
        return fail("stdin is not JSON: " + std::string(bad.what()));
    } catch (const BadRecord& bad) {
        return fail(bad.what());
    }
    // The game would throw away a store or a record of the wrong class, as unreadable.
    const std::string expected = classOfFileName(std::filesystem::path(path).filename().string());
    if (!anyClass && !expected.empty() && expected != className(record))
        return fail(path + ": the game reads this file as " + expected + ", and the record is " + className(record) +
                    "; nothing written (--any-class writes it anyway)");
    // The file is replaced only once the whole new one is on disk.
    std::string error;
    if (!engine::writeFileAtomically(path, encode(record), &error)) return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "dump") return dump(args[1]);
    if (args.size() == 2 && args[0] == "write") return write(args[1], false);
    if (args.size() == 3 && args[0] == "write" && args[1] == "--any-class") return write(args[2], true);
    if (args.size() == 1 && args[0] == "classes") {
        std::cout << boleia::save::csharpClasses();
        return 0;
    }
    std::cerr << "usage: boleia-save dump FILE | boleia-save write [--any-class] FILE < record.json"
                 " | boleia-save classes\n";
    return 2;
}
