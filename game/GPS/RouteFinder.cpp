#include "game/GPS/RouteFinder.h"

#include <algorithm>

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
    primeiro_.reserve(points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        pontos_[i].posicao = points[i].position;
        pontos_[i].peso = points[i].weight;
        primeiro_.push_back(static_cast<int>(destinos_.size()));
        for (int n : points[i].neighbours)
            if (n >= 0 && static_cast<std::size_t>(n) < points.size()) destinos_.push_back(n);
    }
    primeiro_.push_back(static_cast<int>(destinos_.size()));
    heap_.reserve(destinos_.size() + 1);  // one entry per improvement at most
    std::size_t widest = 1;
    for (std::size_t i = 0; i + 1 < primeiro_.size(); ++i)
        widest = std::max(widest, static_cast<std::size_t>(primeiro_[i + 1] - primeiro_[i]));
    novos_.reserve(widest);
}

void RouteFinder::push(const Aberto& entry) {
    std::size_t slot = heap_.size();
    heap_.push_back(entry);
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / 4;
        if (!earlier(entry, heap_[parent])) break;
        heap_[slot] = heap_[parent];
        slot = parent;
    }
    heap_[slot] = entry;
}

RouteFinder::Aberto RouteFinder::pop() {
    const Aberto top = heap_.front();
    const Aberto last = heap_.back();
    heap_.pop_back();
    const std::size_t n = heap_.size();
    if (n == 0) return top;
    std::size_t slot = 0;
    for (;;) {
        const std::size_t first = slot * 4 + 1;
        if (first >= n) break;
        std::size_t best = first;
        const std::size_t end = std::min(first + 4, n);
        for (std::size_t c = first + 1; c < end; ++c)
            if (earlier(heap_[c], heap_[best])) best = c;
        if (!earlier(heap_[best], last)) break;
        heap_[slot] = heap_[best];
        slot = best;
    }
    heap_[slot] = last;
    return top;
}

bool RouteFinder::FindRoute(int inicio, int destino, std::vector<int>& rota) {
    const int count = static_cast<int>(size());
    if (inicio < 0 || inicio >= count || destino < 0 || destino >= count) return false;
    if (++busca_ == 0) {  // the stamp wrapped: clear the old ones once
        for (Ponto& p : pontos_) p.busca = 0;
        busca_ = 1;
    }
    ordem_ = 0;
    heap_.clear();
    const engine::Vec3 alvo = posicao(destino);
    auto touch = [this](Ponto& p) {
        if (p.busca == busca_) return;
        p.busca = busca_;
        p.origem = -1;
        p.gCost = Ponto::kSemCusto;
        p.aberto = false;
        p.fechado = false;
    };
    Ponto& start = node(inicio);
    touch(start);
    start.gCost = 0;
    start.fCost = CalcularDistancia(start.posicao, alvo) + start.peso;
    start.aberto = true;
    start.ordem = ordem_++;
    Aberto next{start.fCost, start.ordem, inicio};
    bool pronto = true;  // `next` was picked beside the heap
    for (;;) {
        if (!pronto) {
            if (heap_.empty()) return false;
            next = pop();
        }
        pronto = false;
        const int atual = next.ponto;
        Ponto& a = node(atual);
        if (a.fechado || next.fCost != a.fCost) continue;  // an outdated entry
        if (atual == destino) {
            RetornarCaminho(destino, rota);
            return true;
        }
        a.aberto = false;
        a.fechado = true;
        novos_.clear();
        const int fim = primeiro_[static_cast<std::size_t>(atual) + 1];
        for (int k = primeiro_[static_cast<std::size_t>(atual)]; k < fim; ++k) {
            const int v = destinos_[static_cast<std::size_t>(k)];
            Ponto& n = node(v);
            touch(n);
            if (n.fechado) continue;
            const std::int64_t g = a.gCost + CalcularDistancia(a.posicao, n.posicao);
            if (g < n.gCost) {
                n.origem = atual;
                n.gCost = g;
                n.fCost = g + CalcularDistancia(n.posicao, alvo) + n.peso;
                if (!n.aberto) {
                    n.aberto = true;
                    n.ordem = ordem_++;
                }
                novos_.push_back({n.fCost, n.ordem, v});
            }
        }
        if (novos_.empty()) continue;
        std::size_t best = 0;
        for (std::size_t i = 1; i < novos_.size(); ++i)
            if (earlier(novos_[i], novos_[best])) best = i;
        // Ahead of the heap's top it is ahead of every entry still open there.
        if (heap_.empty() || earlier(novos_[best], heap_.front())) {
            next = novos_[best];
            pronto = true;
        }
        for (std::size_t i = 0; i < novos_.size(); ++i)
            if (!pronto || i != best) push(novos_[i]);
    }
}

void RouteFinder::RetornarCaminho(int destino, std::vector<int>& rota) const {
    rota.clear();
    for (int i = destino; i >= 0; i = pontos_[static_cast<std::size_t>(i)].origem) rota.push_back(i);
    std::reverse(rota.begin(), rota.end());
}

}  // namespace game
