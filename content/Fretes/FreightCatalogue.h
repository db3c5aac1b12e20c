#pragma once
// The freight content, read from data/fretes.json at start-up: the loaded trailers a
// tractor unit hauls, the cargo list of each truck type and the jobs each depot offers.
// A bad file gives no catalogue and an error naming the file and the place in it.
// The catalogue owns the trailer templates, so the board's pointers stay good while it
// lives.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Fretes/TrailerTemplates.h"
#include "content/Trucks/Art/ArtKit.h"
#include "engine/core/ObjectTemplate.h"
#include "game/Fretes/Cargas.h"
#include "game/Fretes/NomesPossiveis.h"

namespace engine {
class GameObject;
}

namespace content {

class FreightCatalogue {
public:
    static std::unique_ptr<FreightCatalogue> load(const std::filesystem::path& file, std::string& error);
    static std::filesystem::path defaultFile();

    // By TruckType value.
    const std::vector<game::NomesPossiveis>& nomes() const { return nomes_; }
    // By idCarga.
    const std::vector<const engine::ObjectTemplate*>& carretas() const { return carretas_; }
    // The authored jobs of depot `id` (idDestino and lucro only); none for an unknown id.
    const std::vector<game::Cargas>& missoes(int id) const;
    int depotCount() const { return static_cast<int>(missoes_.size()); }

    FreightCatalogue(const FreightCatalogue&) = delete;
    FreightCatalogue& operator=(const FreightCatalogue&) = delete;

private:
    FreightCatalogue();

    ArtMaterials materials_;
    std::deque<engine::ObjectTemplate> templates_;
    std::vector<const engine::ObjectTemplate*> carretas_;
    std::vector<game::NomesPossiveis> nomes_;
    std::vector<std::vector<game::Cargas>> missoes_;  // depot id - 1
};

// The shipped catalogue, read on first use and kept for the program's life. Start-up
// checks the file first (GameContent stops on a bad one), so later uses find it good.
const FreightCatalogue& freight();

// Makes `depot` (a region's depot object, with its trigger volume and its
// "SpawnCarreta" child) depot number `id`, with the jobs the catalogue gives it.
void equipDepot(engine::GameObject& depot, int id);

}  // namespace content
