#pragma once
// Everything authored that the scenes are built from, read once at start-up: the truck
// catalogue, the map regions and the driving scene's points and city names. A bad file
// stops the start with a message naming the file and the place in it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Map/MapRegion.h"
#include "content/Trucks/TruckCatalogue.h"

namespace content {

// A tow drop-off point, or the start point, and the region it lies in.
struct DropOffPoint {
    int regiao = 6;             // build index of its map region
    engine::Vec3 posicao{0.f};  // m, world position
    float rumo = 0.f;           // degrees, heading (yaw) of a truck placed there
};

struct GameContent {
    std::unique_ptr<TruckCatalogue> trucks;
    std::vector<RegionData> regions;
    std::vector<std::string> cidades;   // city names by depot id; entry 0 unused
    DropOffPoint inicio;                // where a truck with no saved pose starts
    std::vector<DropOffPoint> depositos; // drop-off of depot k at entry k - 1

    static std::unique_ptr<GameContent> load(std::string& error);
    const RegionData* region(int buildIndex) const;
};

}  // namespace content
