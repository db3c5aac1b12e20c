#pragma once
// Everything authored that the scenes are built from, read once at start-up: the truck
// catalogue, the map regions with their depots, and the start point and city names. A bad file
// stops the start with a message naming the file and the place in it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Fretes/FreightCatalogue.h"
#include "content/Map/RoadNetwork.h"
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
    const FreightCatalogue* fretes = nullptr;  // kept for the program's life
    const RoadNetwork* map = nullptr;   // the five regions and their roads, kept for the program's life
    std::vector<std::string> cidades;   // the city of depot id at id - 1
    DropOffPoint inicio;                // where a truck with no saved pose starts
    std::vector<DropOffPoint> depositos; // drop-off of depot k at entry k - 1, at its yard

    static std::unique_ptr<GameContent> load(std::string& error);
};

}  // namespace content
