#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "content/Scenes/GameContent.h"

namespace boleia::testing {

// The game's content as the game loads it; a test stops at once on content that does not load.
inline std::unique_ptr<content::GameContent> loadContent() {
    std::string error;
    auto loaded = content::GameContent::load(error);
    if (!loaded) throw std::runtime_error("the game's content does not load: " + error);
    return loaded;
}

}  // namespace boleia::testing
