#pragma once
// The whole map's road network, derived once from the five region descriptions: each
// road's sampled centre line, the nodes where roads meet, and from those the GPS points
// (one directed chain per driving direction, linked at junctions, dead ends and the
// borders), the traffic lanes, the junction lights, the depots' yards, the filling
// stations and the exits. Everything a region builds or a subsystem reads comes from
// here, so a road can never disagree with its points or its lanes. Traffic drives on
// the right.
#include <memory>
#include <string>
#include <vector>

#include "content/Map/MapRegion.h"
#include "game/GPS/Point.h"

namespace content {

// The cross-section of a kind of road.
struct RoadProfile {
    int faixas = 1;            // lanes each way
    float faixa = 3.5f;        // m, lane width
    float acostamento = 1.f;   // m, shoulder beyond the edge line
    float calcada = 0.f;       // m, pavement behind a kerb (towns); 0: none
    bool bordas = true;        // white edge lines
    bool centroContinuo = false;  // a double solid yellow centre instead of a dashed one
    bool defensas = false;     // guard rails along the shoulders
    bool postes = false;       // street lamps
    float meiaPista() const { return faixas * faixa; }  // m, centre to carriageway edge
    float meiaLargura() const { return meiaPista() + acostamento + calcada; }  // m, to the outer edge
};
const RoadProfile& roadProfile(RoadKind kind);

struct Road {
    int regiao = 0;  // index into the map's regions
    const RoadData* data = nullptr;
    RoadProfile perfil;
    int de = -1, ate = -1;            // node indices
    std::vector<engine::Vec3> p;      // sampled centre line
    std::vector<engine::Vec3> dir;    // horizontal unit tangent at each sample
    std::vector<float> s;             // m, distance along the road at each sample
    float inicio = 0.f, fim = 0.f;    // m, the stretch outside the junctions at its ends
    float comprimento() const { return s.back(); }
    engine::Vec3 at(float distance) const;
    engine::Vec3 dirAt(float distance) const;
    engine::Vec3 rightAt(float distance) const;  // horizontal, to the right of the road's own direction
};

struct Node {
    int regiao = 0;
    const NodeData* data = nullptr;
    std::vector<int> estradas;  // roads that start or end here
    float raio = 0.f;           // m, the junction's paved disc; 0 where one road ends
    int parceiro = -1;          // at a border: the node across it in the other region
    engine::Vec3 posicao() const { return data->posicao; }
};

// One lane of one road in one direction, as traffic follows it.
struct Lane {
    int estrada = 0;
    int sentido = 1;  // +1 from the road's first node to its last, -1 back
    int faixa = 0;    // 0 next to the centre line
    std::vector<engine::Vec3> pontos;
    std::vector<int> seguintes;  // lanes whose first point follows this lane's last
    bool fimDoMapa = false;      // ends at a border: cars leave the region there
};

struct LaneSpawn {
    int faixa = 0;  // index into the lanes
    int ponto = 0;  // the point of that lane a car starts at; it heads for the next one
    engine::Vec3 posicao{0.f};
    float rumo = 0.f;  // degrees
};

// One approach to a signalled junction: the light beside it, the stop line across its
// incoming lanes, the barrier traffic sees at red, and the fine volume past the line.
struct Approach {
    int estrada = 0;
    engine::Vec3 poste{0.f};     // foot of the light's pole
    float rumo = 0.f;            // degrees, the direction arriving traffic drives
    engine::Vec3 linhaA{0.f}, linhaB{0.f};  // stop line, centre line end and kerb end
    engine::Vec3 barreira{0.f};  // centre of the barrier box; its size is `barreiraTamanho`
    engine::Vec3 barreiraTamanho{0.f};
    engine::Vec3 multa{0.f};     // centre of the fine volume; size `multaTamanho`
    engine::Vec3 multaTamanho{0.f};
};

struct Junction {
    int no = 0;
    std::vector<Approach> aproximacoes;  // in green order
};

struct DepotPlace {
    int id = 0;
    int regiao = 0;
    int no = 0;
    engine::Vec3 entrada{0.f};      // where the access road meets the yard
    float rumo = 0.f;               // degrees, from the road into the yard
    engine::Vec3 patio{0.f};        // centre of the yard's slab
    engine::Vec3 patioTamanho{0.f};  // m, across, thick, along
    engine::Vec3 gatilho{0.f};      // centre of the trigger volume where the truck stops
    engine::Vec3 gatilhoTamanho{0.f};
    engine::Vec3 carreta{0.f};      // trailer spawn
    float rumoCarreta = 0.f;
    engine::Vec3 entrega{0.f};      // tow drop-off, on the access road
    float rumoEntrega = 0.f;
};

struct StationPlace {
    int numero = 0;
    int regiao = 0;
    int estrada = 0;
    engine::Vec3 centro{0.f};   // centre of the forecourt's surface
    float rumo = 0.f;           // degrees, facing along the road with the road on its left
    engine::Vec3 tamanho{0.f};  // m, across, thick, along
    float inclinacao = 0.f;     // m of rise a metre along `rumo`: it lies on the road's grade
};

struct ExitPlace {
    int regiao = 0;
    int no = 0;
    int proxima = 0;            // build index of the region it loads
    int atual = 0;              // build index of its own region
    engine::Vec3 centro{0.f};   // middle of the trigger, on the road past the border
    float rumo = 0.f;           // degrees, facing out of the region
    engine::Vec3 tamanho{0.f};  // m, along the border, high, thick
};

class RoadNetwork {
public:
    // Derives everything; throws CatalogueError naming the region for broken references.
    explicit RoadNetwork(std::vector<RegionData> regions);

    const std::vector<RegionData>& regions() const { return regions_; }
    int regionIndex(int buildIndex) const;  // -1 when there is none
    const std::vector<Road>& roads() const { return roads_; }
    const std::vector<Node>& nodes() const { return nodes_; }

    // The GPS network of the whole map, map frame; `pointRegion(i)` is the region of point i.
    const std::vector<game::Point>& roadPoints() const { return points_; }
    int pointRegion(std::size_t i) const { return pointRegion_.at(i); }
    const std::vector<Lane>& lanes() const { return lanes_; }
    const std::vector<LaneSpawn>& spawns() const { return spawns_; }
    const std::vector<Junction>& junctions() const { return junctions_; }
    const std::vector<DepotPlace>& depots() const { return depots_; }  // by id, depot k at k - 1
    const std::vector<StationPlace>& stations() const { return stations_; }
    const std::vector<ExitPlace>& exits() const { return exits_; }

    // Ground height of the land (not the roads) at a map position.
    float terrainHeight(float x, float z) const;
    // The nearest road's centre line: its index, distance along it and the horizontal gap.
    struct Nearest {
        int estrada = -1;
        float s = 0.f;
        float distancia = 1e9f;
    };
    Nearest nearestRoad(float x, float z, float within) const;
    // Whether a point lies on a drivable surface: a carriageway, a junction, a yard or a forecourt.
    bool onRoad(const engine::Vec3& p, int region) const;

private:
    struct Flat;  // a place the land is levelled to
    void linkNodes();
    void sampleRoads();
    void buildPoints();
    void buildLanes();
    void buildJunctions();
    void buildPlaces();
    void indexFlats();

    std::vector<RegionData> regions_;
    std::vector<Road> roads_;
    std::vector<Node> nodes_;
    std::vector<game::Point> points_;
    std::vector<int> pointRegion_;
    std::vector<Lane> lanes_;
    std::vector<LaneSpawn> spawns_;
    std::vector<Junction> junctions_;
    std::vector<DepotPlace> depots_;
    std::vector<StationPlace> stations_;
    std::vector<ExitPlace> exits_;
    std::vector<Flat> flats_;
    std::vector<std::vector<int>> grid_;  // flats by cell
    engine::Vec2 gridMin_{0.f};
    int gridW_ = 0, gridH_ = 0;
};

// The map's network loaded from the region files, built once and kept (throws on bad data).
const RoadNetwork& mapNetwork();
// The GPS network of the whole map in the map frame: every region, directed chains.
std::vector<game::Point> mapRoadPoints();
// Map-frame position of depot `id` (1..10): the middle of its yard.
engine::Vec3 depotPosition(int id);

}  // namespace content
