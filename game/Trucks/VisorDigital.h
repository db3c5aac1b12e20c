#pragma once
// The cab's digital speed readout as seven-segment digits: it shows the text of the
// label on its own object (the drive model writes it), right-aligned; characters other
// than digits and missing places stay dark.
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class VisorDigital : public engine::Component {
public:
    // Segments a to g of each digit place, the leftmost place first (authored).
    using Segmentos = std::array<engine::Ref<engine::GameObject>, 7>;
    std::vector<Segmentos> digitos;

    void lateUpdate() override;
};

}  // namespace game
