#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks a fitted part object with what it was fitted for.
class ParteAux : public engine::Component {
public:
    int index = 0;       // slot index, set when fitted; for an extra, its authored index
    bool extra = false;  // authored: the template is an extra's
};

}  // namespace game
