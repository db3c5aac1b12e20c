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

RouteFinder::RouteFinder(const std::vector<Point>& points)
    : posicoes_(positionsOf(points)), pontos_(points.size()), grid_(posicoes_) {
    primeiro_.reserve(points.size() + 1);
    pesos_.reserve(points.size());
    for (const Point& p : points) {
        primeiro_.push_back(static_cast<int>(destinos_.size()));
        pesos_.push_back(p.weight);
        for (int n : p.neighbours)
            if (n >= 0 && static_cast<std::size_t>(n) < points.size()) destinos_.push_back(n);
    }
    primeiro_.push_back(static_cast<int>(destinos_.size()));
    heap_.reserve(destinos_.size() + 1);  // one entry per improvement at most
}

void RouteFinder::push(int i) {
    Ponto& p = node(i);
    if (!p.aberto) {
        p.aberto = true;
        p.ordem = ordem_++;
    }
    const Aberto entry{p.gCost + p.hCost + pesos_[static_cast<std::size_t>(i)], p.ordem, i};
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
    start.hCost = CalcularDistancia(posicao(inicio), alvo);
    push(inicio);
    while (!heap_.empty()) {
        const Aberto top = pop();
        const int atual = top.ponto;
        Ponto& a = node(atual);
        if (a.fechado || top.fCost != a.gCost + a.hCost + pesos_[static_cast<std::size_t>(atual)])
            continue;  // an outdated entry
        if (atual == destino) {
            RetornarCaminho(destino, rota);
            return true;
        }
        a.aberto = false;
        a.fechado = true;
        const engine::Vec3 aqui = posicao(atual);
        const int fim = primeiro_[static_cast<std::size_t>(atual) + 1];
        for (int k = primeiro_[static_cast<std::size_t>(atual)]; k < fim; ++k) {
            const int v = destinos_[static_cast<std::size_t>(k)];
            Ponto& n = node(v);
            touch(n);
            if (n.fechado) continue;
            const engine::Vec3 ali = posicao(v);
            const std::int64_t g = a.gCost + CalcularDistancia(aqui, ali);
            if (g < n.gCost) {
                n.origem = atual;
                n.gCost = g;
                n.hCost = CalcularDistancia(ali, alvo);
                push(v);
            }
        }
    }
    return false;
}

void RouteFinder::RetornarCaminho(int destino, std::vector<int>& rota) const {
    rota.clear();
    for (int i = destino; i >= 0; i = pontos_[static_cast<std::size_t>(i)].origem) rota.push_back(i);
    std::reverse(rota.begin(), rota.end());
}

}  // namespace game
