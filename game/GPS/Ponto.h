#pragma once
#include <cstdint>

#include "engine/math/Types.h"

namespace game {

// A search node of the road network, one per baked Point with the same index: where it
// is, its weight, its way out and what the last search left on it, in one 64-byte cache
// line, so expanding a node and looking at a neighbour cost one line each. Costs are
// 64-bit: the squared lengths of a long route across the map pass 2^31, and below that
// every sum is the same as in 32 bits.
struct alignas(64) Ponto {
    static constexpr int kVizinhosAqui = 6;  // more than this and they live beside the nodes

    engine::Vec3 posicao{0.f};
    int peso = 0;            // orders the open list only; never carried along a path
    std::int64_t gCost = 0;  // cost from the start, while `marca` is the last search's
    int origem = -1;         // predecessor on the best path found so far; -1 none
    // Search bookkeeping: 2 n while open in search n, 2 n + 1 once closed; any other
    // value is a node that search has not reached.
    std::uint32_t marca = 0;
    std::uint32_t ordem = 0;  // when it joined the open list in that search
    int grau = 0;             // the edges leaving it (they are directed)
    // The nodes they reach, in the order listed; past kVizinhosAqui the first is where
    // the list starts among the finder's spilled edges.
    int vizinhos[kVizinhosAqui]{};
};
static_assert(sizeof(Ponto) == 64);

}  // namespace game
