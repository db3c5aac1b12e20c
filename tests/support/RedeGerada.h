#pragma once
// A generated road network for the route finder's comparison and benchmark: a jittered
// grid of points, most streets two-way, some one-way, a few diagonals and
// a few weighted points, cut by rivers that only a few bridges cross, so a search must
// look along the bank for a way over. The same seed gives the same network on every
// machine.
#include <cstdint>
#include <random>
#include <vector>

#include "game/GPS/Point.h"

namespace boleia::testing {

struct RedeGerada {
    static constexpr int kColunas = 160, kLinhas = 125;  // 20 000 points
    static constexpr float kPasso = 25.f;                // m between grid points
    static constexpr int kRioCada = 30, kPonteCada = 30;  // grid steps between rivers, between bridges

    std::vector<game::Point> points;

    explicit RedeGerada(std::uint32_t seed = 7) {
        std::mt19937 random(seed);
        auto chance = [&random] { return static_cast<float>(random() >> 8) / 16777216.f; };  // [0, 1)
        points.resize(static_cast<std::size_t>(kColunas * kLinhas));
        auto at = [](int c, int l) { return l * kColunas + c; };
        for (int l = 0; l < kLinhas; ++l)
            for (int c = 0; c < kColunas; ++c) {
                game::Point& p = points[static_cast<std::size_t>(at(c, l))];
                p.position = {c * kPasso + (chance() - 0.5f) * 14.f, chance() * 6.f, l * kPasso + (chance() - 0.5f) * 14.f};
                p.weight = chance() < 0.03f ? static_cast<int>(chance() * 20000.f) : 0;
            }
        // Streets: most two-way, some one-way either way; bridges always two-way.
        auto link = [&](int a, int b, bool bridge = false) {
            const float roll = bridge ? 0.f : chance();
            if (roll < 0.9f || roll >= 0.95f) points[static_cast<std::size_t>(a)].neighbours.push_back(b);
            if (roll < 0.95f) points[static_cast<std::size_t>(b)].neighbours.push_back(a);
        };
        for (int l = 0; l < kLinhas; ++l)
            for (int c = 0; c < kColunas; ++c) {
                const bool bridgeRow = l % kPonteCada == kPonteCada / 2, bridgeColumn = c % kPonteCada == kPonteCada / 2;
                const bool riverEast = (c + 1) % kRioCada == 0, riverNorth = (l + 1) % kRioCada == 0;
                if (c + 1 < kColunas && (!riverEast || bridgeRow)) link(at(c, l), at(c + 1, l), riverEast);
                if (l + 1 < kLinhas && (!riverNorth || bridgeColumn)) link(at(c, l), at(c, l + 1), riverNorth);
                if (c + 1 < kColunas && l + 1 < kLinhas && (c + 1) % kRioCada != 0 && (l + 1) % kRioCada != 0 &&
                    chance() < 0.05f)
                    link(at(c, l), at(c + 1, l + 1));
            }
    }
};

}  // namespace boleia::testing
