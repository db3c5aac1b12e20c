#pragma once
#include <cstdint>

#include "engine/math/Types.h"

namespace game {

// A search node of the road network, one per baked Point with the same index. Costs are
// 64-bit: the squared lengths of a long route across the map pass 2^31, and below that
// every sum is the same as in 32 bits. Kept small, so a search stays in the cache.
struct Ponto {
    static constexpr std::int64_t kSemCusto = INT64_MAX;  // not reached yet

    std::int64_t gCost = kSemCusto;  // cost from the start
    std::int64_t hCost = 0;          // estimate to the destination
    int origem = -1;                 // predecessor on the best path found so far; -1 none
    // Search bookkeeping: a node whose `busca` is not the current search is untouched.
    std::uint32_t busca = 0;
    std::uint32_t ordem = 0;  // when it joined the open list in that search
    bool aberto = false;      // in the open list
    bool fechado = false;     // in the closed list
};

}  // namespace game
