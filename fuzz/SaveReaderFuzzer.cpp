// Any bytes through the save-file reader: it must answer "unreadable" or give a graph,
// never crash. A graph it gives writes back to bytes it reads again to the same graph,
// and a save record it accepts saves to a file that loads as the same record.
#include <cstdint>
#include <string_view>

#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"
#include "game/Save/RecordFile.h"

namespace {

template <class File, class Record>
void checkResave(const Record& record) {
    std::string bytes = File::write(record);
    auto again = File::read(bytes);
    if (!again || File::write(*again) != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace nrbf = engine::nrbf;
    auto graph = nrbf::readGraph(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!graph) return 0;

    std::string written = nrbf::writeGraph(*graph);
    auto reread = nrbf::readGraph(written);
    if (!reread || nrbf::writeGraph(*reread) != written) __builtin_trap();

    if (auto record = game::GameDataFile::fromGraph(*graph)) checkResave<game::GameDataFile>(*record);
    if (auto record = game::PartsDataFile::fromGraph(*graph)) checkResave<game::PartsDataFile>(*record);
    if (auto record = game::AccessoriesDataFile::fromGraph(*graph)) checkResave<game::AccessoriesDataFile>(*record);
    return 0;
}
