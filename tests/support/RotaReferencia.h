/*
 * Searches the road points best-first, with plain vectors as the open and closed lists. The
 * constructor turns neighbour indices into pointers between nodes; FindRoute then spreads costs
 * along them, leaving in each reached node a link to the one it came from, and RetornarCaminho
 * follows those links back. Costs, links and lists live in the object, so FindRoute resets them
 * first and one object can run only one search at a time.
 */
#pragma once
// The route search written the plain way, lists and all: the yardstick the game's
// route finder is compared with (same routes) and measured against (the benchmark).
// Costs are 32-bit as in that form, so it is only asked about routes that fit.
#include <algorithm>
#include <vector>

#include "engine/math/Types.h"
#include "game/GPS/Point.h"

namespace boleia::testing {

class RotaReferencia {
public:
    struct Ponto {
        Ponto* origem = nullptr;
        // These point into `pontos` of the same object, so that vector must keep its size once
        // built.
        std::vector<Ponto*> Destinos;
        engine::Vec3 posicao{0.f};
        int peso = 0;
        int gCost = 0;
        int hCost = 0;
        // The weight sways which node is taken next but is not carried along in gCost. The search
        // asks this only of open nodes, as adding to the 2147483647 of an unreached one would
        // overflow.
        int fCost() const { return gCost + hCost + peso; }
    };

    explicit RotaReferencia(const std::vector<game::Point>& points) : pontos(points.size()) {
        for (std::size_t j = 0; j < points.size(); ++j) {
            pontos[j].posicao = points[j].position;
            pontos[j].peso = points[j].weight;
            pontos[j].Destinos.resize(points[j].neighbours.size());
        }
        // `pontos` already has its full size, so the addresses taken here stay valid. Neighbour
        // indices are not checked and must be in range.
        for (std::size_t j = 0; j < points.size(); ++j)
            for (std::size_t k = 0; k < points[j].neighbours.size(); ++k)
                pontos[j].Destinos[k] = &pontos[static_cast<std::size_t>(points[j].neighbours[k])];
    }

    // -1 stands for the new isolated node an empty network gives.
    int FindNearestPoint(const engine::Vec3& position) const {
        float best = 3.4028235e38f;
        int closest = -1;
        for (std::size_t i = 0; i < pontos.size(); ++i) {
            const engine::Vec3 d = position - pontos[i].posicao;
            const float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
            // Strictly less, so of two equally near points the lower index wins.
            if (sqr < best) {
                best = sqr;
                closest = static_cast<int>(i);
            }
        }
        return closest;
    }

    // The squared distance, cut to a whole number: 25 m costs 625. Two hops of 25 m thus cost 1250
    // where a single one of 50 m costs 2500, so routes lean towards many short hops.
    static int CalcularDistancia(const Ponto& a, const Ponto& b) {
        const float dx = a.posicao.x - b.posicao.x, dy = a.posicao.y - b.posicao.y, dz = a.posicao.z - b.posicao.z;
        const float d = dx * dx + dy * dy + dz * dz;
        return static_cast<int>(d);
    }

    // The list must not be empty; on a tie the earliest entry wins, so the order of insertion can
    // decide the route.
    static Ponto* MenorFCost(const std::vector<Ponto*>& lista) {
        Ponto* menor = lista[0];
        for (Ponto* p : lista)
            if (p->fCost() < menor->fCost()) menor = p;
        return menor;
    }

    static std::vector<Ponto*> RetornarCaminho(Ponto* destino) {
        std::vector<Ponto*> lista{destino};
        for (Ponto* p = destino->origem; p; p = p->origem) lista.push_back(p);
        std::reverse(lista.begin(), lista.end());
        return lista;
    }

    // The route as node indices, start first; false (and `rota` kept) when unreachable.
    bool FindRoute(int inicioIndex, int destinoIndex, std::vector<int>& out) {
        Ponto* inicio = &pontos[static_cast<std::size_t>(inicioIndex)];
        Ponto* destino = &pontos[static_cast<std::size_t>(destinoIndex)];
        listaAberta.clear();
        listaFechada.clear();
        listaAberta.push_back(inicio);
        for (Ponto& p : pontos) {
            p.origem = nullptr;
            p.gCost = 2147483647;
        }
        inicio->gCost = 0;
        inicio->hCost = CalcularDistancia(*inicio, *destino);
        while (!listaAberta.empty()) {
            Ponto* atual = MenorFCost(listaAberta);
            // The search ends when the destination is picked as the cheapest open node, not when
            // it is first reached, so its link can still improve until then.
            if (atual == destino) {
                rota = RetornarCaminho(destino);
                out.clear();
                for (Ponto* p : rota) out.push_back(static_cast<int>(p - pontos.data()));
                return true;
            }
            listaAberta.erase(std::find(listaAberta.begin(), listaAberta.end(), atual));
            listaFechada.push_back(atual);
            for (Ponto* v : atual->Destinos) {
                // A closed node is never reopened, even when a cheaper way to it turns up later.
                if (std::find(listaFechada.begin(), listaFechada.end(), v) != listaFechada.end()) continue;
                const int n = atual->gCost + CalcularDistancia(*atual, *v);
                if (n < v->gCost) {
                    v->origem = atual;
                    v->gCost = n;
                    v->hCost = CalcularDistancia(*v, *destino);
                    // A node already open just keeps its place with the new costs, since
                    // MenorFCost scans the whole list each time.
                    if (std::find(listaAberta.begin(), listaAberta.end(), v) == listaAberta.end())
                        listaAberta.push_back(v);
                }
            }
        }
        return false;
    }

    std::vector<Ponto> pontos;
    std::vector<Ponto*> listaAberta, listaFechada, rota;
};

}  // namespace boleia::testing
