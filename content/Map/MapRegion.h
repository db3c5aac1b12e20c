#pragma once
// A map region as authored in its data file (data/<name>.json): its square of the map,
// its land, and its road network described once — nodes (junctions, dead ends, border
// crossings) and the roads between them as centre lines — with the places on it. The
// road surface, the markings, the GPS points, the traffic lanes and the junction lights
// are all derived from this one description (see RoadNetwork.h and README.md).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace content {

enum class RoadKind { Rodovia, Estrada, Rua, Acesso };

// A place where roads meet or end. All its roads start or end at its position.
struct NodeData {
    std::string id;
    engine::Vec3 posicao{0.f};  // m, map frame; y is the road's height there
    bool semaforo = false;      // a signalled junction
    int saida = 0;              // build index of the region across the border here, 0: none
};

struct RoadData {
    std::string nome;
    RoadKind tipo = RoadKind::Estrada;
    std::string de, ate;                 // node ids at its two ends
    std::vector<engine::Vec3> pontos;    // m, control points between the two nodes
};

// A carrier depot's yard at the dead-end node its access road leads to.
struct DepotData {
    int id = 0;  // 1..10
    std::string no;
};

// A filling station beside a road, at a fraction of its length, on its right (+1) or left (-1).
struct StationData {
    int numero = 1;
    std::string estrada;
    float fracao = 0.5f;
    int lado = 1;
};

// A town block: buildings line its edges.
struct BlockData {
    engine::Vec2 centro{0.f};   // m, x and z
    engine::Vec2 tamanho{0.f};  // m, along x and z
    float altura = 0.f;         // m, ground height
};

// Trees scattered over a disc, kept off the roads.
struct GroveData {
    engine::Vec2 centro{0.f};  // m
    float raio = 50.f;         // m
    int quantidade = 10;
};

struct LandStyle {
    engine::Color grama, terra;       // the land's two colours
    float colinas = 10.f;             // m, height of the hills
    int arvore = 0;                   // kind of tree: 0 broad crown, 1 pine, 2 palm, 3 twisted shrub
    // What the countryside sounds like: 0 pine highlands, 1 red hills, 2 cerrado, 3 farmland, 4 coast.
    int ambiente = 0;
    std::vector<engine::Color> paredes, telhados;
    int andares = 2;                  // most floors of a town building
};

struct RegionData {
    std::string nome;
    int indice = 0;                     // build index of the region's scene
    engine::Vec3 posicao{0.f};          // m, where the shared map root goes when it loads
    engine::Vec2 minimo{0.f}, maximo{0.f};  // m, the region's square of the map (x, z)
    LandStyle estilo;
    std::vector<NodeData> nos;
    std::vector<RoadData> estradas;
    std::vector<DepotData> transportadoras;
    std::vector<StationData> postos;
    std::vector<BlockData> quadras;
    std::vector<GroveData> matas;
};

// Nothing, with `error` naming the file and the place in it, when anything is wrong.
std::optional<RegionData> loadRegion(const std::filesystem::path& file, std::string& error);
std::filesystem::path regionFolder();
// The five region files, in build-index order.
const std::vector<std::string>& regionFiles();

}  // namespace content
