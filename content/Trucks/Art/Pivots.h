#pragma once
#include <array>
#include <string_view>

namespace content {

// The attachment points every truck model offers its slots, by Slot::indexPivot.
inline constexpr std::array<std::string_view, 4> kPivots{
    "PivotGrade",      // 0: the front grille
    "PivotTeto",       // 1: the cab roof
    "PivotEscape",     // 2: behind the cab, right side
    "PivotQuebraSol",  // 3: above the windscreen
};

}  // namespace content
