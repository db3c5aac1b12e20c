#pragma once
#include <cstdint>

#include "engine/math/Types.h"

namespace game {

// A search node of the road network, one per baked Point with the same index: where it
// is, its weight and what the last search left on it, side by side so a look at a
// neighbour is one cache line. Costs are 64-bit: the squared lengths of a long route
// across the map pass 2^31, and below that every sum is the same as in 32 bits.
struct Ponto {
    static constexpr std::int64_t kSemCusto = INT64_MAX;  // not reached yet

    engine::Vec3 posicao{0.f};
    int peso = 0;                    // orders the open list only; never carried along a path
    std::int64_t gCost = kSemCusto;  // cost from the start
    std::int64_t fCost = 0;          // gCost + the estimate to the destination + peso
    int origem = -1;                 // predecessor on the best path found so far; -1 none
    // Search bookkeeping: a node whose `busca` is not the current search is untouched.
    std::uint32_t busca = 0;
    std::uint32_t ordem = 0;  // when it joined the open list in that search
    bool aberto = false;      // in the open list
    bool fechado = false;     // in the closed list
};

}  // namespace game
