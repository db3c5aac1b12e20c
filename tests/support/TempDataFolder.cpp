/*
 * Gives a test its own data folder by pointing the engine's global one at a new temporary
 * directory.
 */
#include "tests/support/TempDataFolder.h"

#include <cstdlib>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace boleia::testing {

TempDataFolder::TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "boleia-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs a modifiable string.
    path_ = mkdtemp(pattern.data());
    engine::DataFolder::set(path_);
    engine::Settings::reload();
}

TempDataFolder::~TempDataFolder() {
    engine::finishFileWrites();  // no queued save may land in a folder being removed
    engine::Settings::reload();
    // With an error code remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace boleia::testing
