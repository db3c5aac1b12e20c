/*
 * Copies a point network into compact nodes and runs A* searches over it. The constructor stores
 * nodes and edges, takes the memory and decides whether open-list keys fit in one integer.
 * FindRoute checks the indices, takes a new search number and runs buscar with the matching key
 * type and heap. buscar leaves each opened node linked to the one it was reached from, and
 * RetornarCaminho follows those links back. Searches write to the shared nodes and heaps, so one
 * object can run only one at a time.
 */
#include "game/GPS/RouteFinder.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace game {
namespace {

std::vector<engine::Vec3> positionsOf(const std::vector<Point>& points) {
    std::vector<engine::Vec3> out;
    out.reserve(points.size());
    for (const Point& p : points) out.push_back(p.position);
    return out;
}

}  // namespace

RouteFinder::RouteFinder(const std::vector<Point>& points) : pontos_(points.size()), grid_(positionsOf(points)) {
    std::size_t edges = 0;
    std::vector<int> listed;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Ponto& p = pontos_[i];
        p.posicao = points[i].position;
        p.peso = points[i].weight;
        listed.clear();
        // Neighbour numbers outside the network are dropped here, which lets the search index
        // pontos_ without checks.
        for (int n : points[i].neighbours)
            if (n >= 0 && static_cast<std::size_t>(n) < points.size()) listed.push_back(n);
        p.grau = static_cast<int>(listed.size());
        if (listed.size() <= Ponto::kVizinhosAqui) {
            std::copy(listed.begin(), listed.end(), p.vizinhos);
        } else {
            // With too many edges for the node itself, its first slot holds where its run starts
            // in espalhados_; vizinhosDe tells the two cases apart by grau. It is an offset
            // because the vector may move while it grows.
            p.vizinhos[0] = static_cast<int>(espalhados_.size());
            espalhados_.insert(espalhados_.end(), listed.begin(), listed.end());
        }
        edges += listed.size();
    }
    // One slot a node is enough: a node takes an order number only when first opened in a search.
    porOrdem_.resize(points.size());

    // Every f-cost lies between the lightest weight and the dearest simple path plus the
    // widest span plus the heaviest weight; when that range and the opening order fit in
    // 64 bits together, one integer comparison orders the open list.
    bitsOrdem_ = std::max(1, static_cast<int>(std::bit_width(points.size())));
    double caminho = 0.0, pesoMin = 0.0, pesoMax = 0.0;
    engine::Vec3 lo(0.f), hi(0.f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Ponto& p = pontos_[i];
        // The box starts at the first point, not the origin, so a network far from the origin is
        // not measured too wide.
        if (i == 0) lo = hi = p.posicao;
        lo = glm::min(lo, p.posicao);
        hi = glm::max(hi, p.posicao);
        pesoMin = std::min(pesoMin, static_cast<double>(p.peso));
        pesoMax = std::max(pesoMax, static_cast<double>(p.peso));
        double dearest = 0.0;
        for (const int* v = vizinhosDe(p); v != vizinhosDe(p) + p.grau; ++v)
            dearest = std::max(dearest, static_cast<double>(CalcularDistancia(p.posicao, pontos_[static_cast<std::size_t>(*v)].posicao)));
        // A simple path leaves a node at most once, so the sum of each node's dearest edge bounds
        // any path's cost.
        caminho += dearest;
    }
    const engine::Vec3 span = hi - lo;
    const double largura = static_cast<double>(span.x) * span.x + static_cast<double>(span.y) * span.y +
                           static_cast<double>(span.z) * span.z;
    // largura is the squared diagonal of the box, the most the estimate can reach; the 1.01
    // factors leave room for rounding.
    const double faixa = (caminho + largura * 1.01 + 1.0 + pesoMax - pesoMin) * 1.01;
    // With 1000 points the order takes 10 bits, so the range must stay below 2^53 for the short
    // keys.
    curtas_ = faixa < std::ldexp(1.0, 63 - bitsOrdem_) && caminho < 4e18;
    fMin_ = static_cast<std::int64_t>(pesoMin);
    if (curtas_)
        heapCurto_.reserve(edges + 1);
    else
        heapLongo_.reserve(edges + 1);
}

// A bad index returns false before anything is touched. When both ends are the same node, the
// route is that one node.
bool RouteFinder::FindRoute(int inicio, int destino, std::vector<int>& rota) {
    const int count = static_cast<int>(size());
    if (inicio < 0 || inicio >= count || destino < 0 || destino >= count) return false;
    if (++busca_ >= 0x7fffffffu) {  // the marks would wrap: clear the old ones once
        for (Ponto& p : pontos_) p.marca = 0;
        busca_ = 1;
    }
    return curtas_ ? buscar(Curtas{fMin_, bitsOrdem_}, heapCurto_, inicio, destino, rota)
                   : buscar(Longas{}, heapLongo_, inicio, destino, rota);
}

template <class Chaves, class Chave>
bool RouteFinder::buscar(const Chaves& chaves, std::vector<Chave>& heap, int inicio, int destino, std::vector<int>& rota) {
    // Marks of earlier searches are below aberto, so their nodes count as unseen: search 2 leaves
    // 4 and 5, search 3 uses 6 and 7.
    const std::uint32_t aberto = busca_ * 2, fechado = aberto + 1;
    std::uint32_t ordem = 0;
    heap.clear();
    Ponto* const nos = pontos_.data();
    int* const porOrdem = porOrdem_.data();
    const engine::Vec3 alvo = nos[destino].posicao;

    Ponto& start = nos[inicio];
    start.marca = aberto;
    start.gCost = 0;
    start.origem = -1;
    start.ordem = 0;
    porOrdem[0] = inicio;
    Chave next = chaves.make(CalcularDistancia(start.posicao, alvo) + start.peso, ordem++);
    for (;;) {
        const int atual = porOrdem[chaves.ordem(next)];
        Ponto& a = nos[atual];
        if (a.marca == fechado) {  // an entry left behind when its cost fell
            if (heap.empty()) return false;
            next = pop(heap);
            continue;
        }
        // The destination is tested when it is taken, not when it is opened, so a cheaper way
        // found in between still counts.
        if (atual == destino) {
            RetornarCaminho(destino, rota);
            return true;
        }
        // Closing the node before its neighbours are read also skips an edge back to itself.
        a.marca = fechado;
        // The best entry this expansion makes stays out of the heap; the others go in.
        Chave best{};
        bool some = false;
        const int* const vizinhos = vizinhosDe(a);
        for (int k = 0; k < a.grau; ++k) {
            const int v = vizinhos[k];
            Ponto& n = nos[v];
            const std::uint32_t marca = n.marca;
            const std::int64_t g = a.gCost + CalcularDistancia(a.posicao, n.posicao);
            // An equal cost keeps the earlier link: against an open node at 40, a new 40 is
            // skipped and 39 replaces it. gCost may be left from an old search, but the mark test
            // then masks the comparison.
            if ((marca == fechado) | ((marca == aberto) & (g >= n.gCost))) continue;
            const bool novo = marca != aberto;
            // A node opened again keeps its first order number, so ties still go by first opening;
            // ordem advances only for a new node.
            const std::uint32_t o = novo ? ordem : n.ordem;
            ordem += novo;
            n.marca = aberto;
            n.ordem = o;
            porOrdem[o] = v;
            n.origem = atual;
            n.gCost = g;
            const Chave entry = chaves.make(g + CalcularDistancia(n.posicao, alvo) + n.peso, o);
            if (!some) {
                best = entry;
                some = true;
                continue;
            }
            const bool ahead = entry < best;
            push(heap, ahead ? best : entry);
            best = ahead ? entry : best;
        }
        if (!some) {
            if (heap.empty()) return false;
            next = pop(heap);
        } else if (heap.empty() || best < heap.front()) {
            next = best;  // ahead of the heap's top, so ahead of every entry still open
        } else {
            next = pushPop(heap, best);
        }
    }
}

// Parents above the new slot move down until one is not behind the entry, which is then written
// once. Slots 5 to 8 share parent 1. `entry` is read after slots shift, so it must not refer into
// the heap.
template <class Chave>
void RouteFinder::push(std::vector<Chave>& heap, const Chave& entry) {
    std::size_t slot = heap.size();
    heap.push_back(entry);
    Chave* const h = heap.data();
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / 4;
        if (!(entry < h[parent])) break;
        h[slot] = h[parent];
        slot = parent;
    }
    h[slot] = entry;
}

namespace {

// The least of the four children from `first`, with no branch on the keys.
template <class Chave>
std::size_t leastOfFour(const Chave* h, std::size_t first) {
    // Each comparison adds 0 or 1 to an index: for keys 7, 3, 9, 5, a is the second child, b the
    // fourth, and 3 wins over 5.
    const std::size_t a = first + static_cast<std::size_t>(h[first + 1] < h[first]);
    const std::size_t b = first + 2 + static_cast<std::size_t>(h[first + 3] < h[first + 2]);
    return a + (b - a) * static_cast<std::size_t>(h[b] < h[a]);
}

// Only the last group can have fewer than four children; `first` must be below `n`.
template <class Chave>
std::size_t leastChild(const Chave* h, std::size_t first, std::size_t n) {
    if (first + 4 <= n) return leastOfFour(h, first);
    std::size_t best = first;
    for (std::size_t c = first + 1; c < n; ++c)
        if (h[c] < h[best]) best = c;
    return best;
}

}  // namespace

// The heap must not be empty; buscar tests that before each call.
template <class Chave>
Chave RouteFinder::pop(std::vector<Chave>& heap) {
    const Chave top = heap.front();
    const Chave last = heap.back();
    heap.pop_back();
    const std::size_t n = heap.size();
    if (n == 0) return top;
    // The hole goes down to a leaf and the last entry climbs back from there: it came
    // from the bottom, so it seldom climbs far.
    Chave* const h = heap.data();
    std::size_t slot = 0;
    for (std::size_t first = 1; first < n; first = slot * 4 + 1) {
        const std::size_t best = leastChild(h, first, n);
        h[slot] = h[best];
        slot = best;
    }
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / 4;
        if (!(last < h[parent])) break;
        h[slot] = h[parent];
        slot = parent;
    }
    h[slot] = last;
    return top;
}

// The entry starts at the root and sinks past children ahead of it. The size stays the same, so
// this costs one pass where a push and a pop would take two.
template <class Chave>
Chave RouteFinder::pushPop(std::vector<Chave>& heap, const Chave& entry) {
    Chave* const h = heap.data();
    const Chave top = h[0];
    const std::size_t n = heap.size();
    std::size_t slot = 0;
    for (std::size_t first = 1; first < n; first = slot * 4 + 1) {
        const std::size_t best = leastChild(h, first, n);
        if (!(h[best] < entry)) break;
        h[slot] = h[best];
        slot = best;
    }
    h[slot] = entry;
    return top;
}

// The start's origem of -1 ends the walk, which runs from the destination backwards and is then
// reversed.
void RouteFinder::RetornarCaminho(int destino, std::vector<int>& rota) const {
    rota.clear();
    for (int i = destino; i >= 0; i = pontos_[static_cast<std::size_t>(i)].origem) rota.push_back(i);
    std::reverse(rota.begin(), rota.end());
}

}  // namespace game
