#pragma once
// The A* search over the road network, World-free so it is tested and measured alone.
//
// How it works and why: the routes are the ones a search with plain open and closed
// lists gives (expand the open node of least f-cost, the earliest added among equals;
// a closed node is never reopened; squared segment lengths as costs). The open list is
// a heap keyed on (f-cost, order first added), which picks the same node; four children
// a parent keeps it shallow and each family in one cache line. A node
// whose cost falls is pushed again with its lower key and the old entry is dropped when
// it surfaces, so the heap's comparisons never leave the heap's own array. The
// squared-distance estimate makes the search nearly greedy: most often the best node
// just opened is the next to expand, so the nodes one expansion opens wait beside the
// heap, and the best of them is expanded at once when it beats the heap's top; only the
// others go into the heap. Membership lives on the nodes, stamped with the search's
// number so nothing has to be reset. All memory is taken when the network is built: a
// search allocates nothing as long as the caller's route has room for every point.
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
    struct Aberto {
        std::int64_t fCost;
        std::uint32_t ordem;
        int ponto;
    };

    // The heap's order: the lowest f-cost on top, the earliest opened among equals.
    static bool earlier(const Aberto& a, const Aberto& b) {
        return a.fCost < b.fCost || (a.fCost == b.fCost && a.ordem < b.ordem);
    }
    Ponto& node(int i) { return pontos_[static_cast<std::size_t>(i)]; }
    void push(const Aberto& entry);
    Aberto pop();
    void RetornarCaminho(int destino, std::vector<int>& rota) const;

    // The network: node i's neighbours (edges are directed) are
    // destinos_[primeiro_[i] .. primeiro_[i + 1]).
    std::vector<int> primeiro_;
    std::vector<int> destinos_;
    std::vector<Ponto> pontos_;
    PointGrid grid_;
    std::vector<Aberto> heap_;   // the open list, with outdated entries of nodes whose cost fell
    std::vector<Aberto> novos_;  // the entries the last expansion made, not in the heap yet
    std::uint32_t busca_ = 0;
    std::uint32_t ordem_ = 0;
};

}  // namespace game
