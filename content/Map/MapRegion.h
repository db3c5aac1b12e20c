#pragma once
// A map region as authored in its data file (data/<name>.json): where it lies, its
// ground, its roads as polylines, its buildings and trees. buildRegion makes the scene.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {
class World;
}

namespace content {

struct RoadData {
    std::string nome;
    float largura = 8.f;                 // m
    std::vector<engine::Vec3> pontos;    // m, the road's centre line; y is its height
};

struct BuildingData {
    std::string nome;
    engine::Vec3 posicao{0.f};  // m, centre of the footprint on the ground
    engine::Vec3 tamanho{1.f};  // m
    engine::Color cor;
};

struct RegionData {
    std::string nome;
    int indice = 0;                    // build index of the region's scene
    engine::Vec3 posicao{0.f};         // m, where the shared map root goes when it loads
    float chaoTamanho = 500.f;         // m, side of the square ground
    float ladrilho = 50.f;             // m, side of one ground collider tile
    engine::Color chaoCor;
    std::vector<RoadData> estradas;
    std::vector<BuildingData> construcoes;
    std::vector<engine::Vec3> arvores;  // m, foot of each tree
};

// Nothing, with `error` naming the file and the place in it, when anything is wrong.
std::optional<RegionData> loadRegion(const std::filesystem::path& file, std::string& error);
std::filesystem::path regionFolder();

void buildRegion(engine::World& world, const RegionData& region);

}  // namespace content
