#pragma once
// The A* search over the road network, World-free so it is tested and measured alone.
//
// How it works and why: the routes are the ones a search with plain open and closed
// lists gives (expand the open node of least f-cost, the earliest added among equals;
// a closed node is never reopened; squared segment lengths as costs). The open list is
// a heap keyed on (f-cost, order first added), which picks the same node; four children
// a parent keeps it shallow. On any network whose costs leave room, the key is one
// 64-bit integer, the f-cost above the order's bits, so a comparison is one
// instruction. A node whose cost falls is pushed again with its lower key and the old
// entry is dropped when it surfaces (its node is closed by then). The squared-distance
// estimate makes the search nearly greedy: most often the best node just opened is the
// next to expand, so the best entry an expansion makes is expanded at once when it
// beats the heap's top, and otherwise swapped with the top in one pass down; the others
// go into the heap. A node's place, weight, edges and search state share one cache line
// (`Ponto`); membership is stamped with the search's number so nothing has to be reset.
// All memory is taken when the network is built: a search allocates nothing as long as
// the caller's route has room for every point.
#include <cstdint>
#include <vector>

#include "game/GPS/Point.h"
#include "game/GPS/PointGrid.h"
#include "game/GPS/Ponto.h"

namespace game {

class RouteFinder {
public:
    explicit RouteFinder(const std::vector<Point>& points);
    RouteFinder(const RouteFinder&) = delete;
    RouteFinder& operator=(const RouteFinder&) = delete;

    std::size_t size() const { return pontos_.size(); }
    const engine::Vec3& posicao(int i) const { return pontos_[static_cast<std::size_t>(i)].posicao; }
    // The node as the last search left it.
    const Ponto& ponto(int i) const { return pontos_[static_cast<std::size_t>(i)]; }

    // The nearest node to a map-frame position; -1 with no nodes.
    int FindNearestPoint(const engine::Vec3& position) const { return grid_.nearest(position); }

    // The route from `inicio` to `destino`, start first, into `rota`. False, with `rota`
    // as it was, when `destino` cannot be reached.
    bool FindRoute(int inicio, int destino, std::vector<int>& rota);

    // Edge and heuristic cost: the squared distance in single precision, truncated.
    static std::int64_t CalcularDistancia(const engine::Vec3& a, const engine::Vec3& b) {
        return static_cast<std::int64_t>(PointGrid::distanciaQuadrada(a, b));
    }

private:
    // Open-list keys: (f-cost, order opened) packed in one integer, or side by side
    // where the network's costs could overflow the packing.
    struct Curtas {
        std::int64_t fMin;
        int bits;
        std::uint64_t make(std::int64_t f, std::uint32_t ordem) const {
            return (static_cast<std::uint64_t>(f - fMin) << bits) | ordem;
        }
        std::uint32_t ordem(std::uint64_t chave) const {
            return static_cast<std::uint32_t>(chave & ((std::uint64_t{1} << bits) - 1));
        }
    };
    struct ChaveLonga {
        std::int64_t f;
        std::uint32_t ordem;
        friend bool operator<(const ChaveLonga& a, const ChaveLonga& b) {
            return a.f < b.f || (a.f == b.f && a.ordem < b.ordem);
        }
    };
    struct Longas {
        ChaveLonga make(std::int64_t f, std::uint32_t ordem) const { return {f, ordem}; }
        std::uint32_t ordem(const ChaveLonga& chave) const { return chave.ordem; }
    };
    template <class Chaves, class Chave>
    bool buscar(const Chaves& chaves, std::vector<Chave>& heap, int inicio, int destino, std::vector<int>& rota);
    template <class Chave>
    static void push(std::vector<Chave>& heap, const Chave& entry);
    template <class Chave>
    static Chave pop(std::vector<Chave>& heap);
    // The heap's top, and `entry` in its place; `entry` must not be ahead of the top.
    template <class Chave>
    static Chave pushPop(std::vector<Chave>& heap, const Chave& entry);
    void RetornarCaminho(int destino, std::vector<int>& rota) const;

    const int* vizinhosDe(const Ponto& p) const {
        return p.grau <= Ponto::kVizinhosAqui ? p.vizinhos : espalhados_.data() + p.vizinhos[0];
    }

    std::vector<Ponto> pontos_;
    std::vector<int> espalhados_;  // the edges of nodes with more than fit in one
    PointGrid grid_;
    std::vector<int> porOrdem_;  // the node that joined the open list k-th in the last search
    // The open list, with outdated entries of nodes whose cost fell.
    std::vector<std::uint64_t> heapCurto_;
    std::vector<ChaveLonga> heapLongo_;
    bool curtas_ = true;
    int bitsOrdem_ = 1;
    std::int64_t fMin_ = 0;
    std::uint32_t busca_ = 0;
};

}  // namespace game
