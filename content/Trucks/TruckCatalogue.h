#pragma once
// The trucks on sale, read from the catalogue files at start-up: "catalogo.json" names
// the shared part lists and the truck files in ID order; each truck file holds one
// truck's record, driving values, axles, slots, extras, wheels and adjustments (the
// format is in README.md). The catalogue owns every record, list and template it made,
// so the records' pointers stay good as long as it lives.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Trucks/Art/ArtKit.h"
#include "content/Trucks/Art/PartModels.h"
#include "content/Trucks/TruckSetup.h"
#include "engine/core/ObjectTemplate.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace content {

class JsonReader;

class TruckCatalogue {
public:
    // Nothing, with `error` naming the file and the place in it, when anything is wrong.
    static std::unique_ptr<TruckCatalogue> load(const std::filesystem::path& folder, std::string& error);
    // The catalogue files that ship with the game.
    static std::filesystem::path defaultFolder();

    // In ID order: trucks()[i]->ID is i.
    const std::vector<const game::TruckDatabase*>& trucks() const { return list_; }
    const TruckSetup& setup(int id) const { return setups_.at(static_cast<std::size_t>(id)); }
    const ArtMaterials& materials() const { return materials_; }

    TruckCatalogue(const TruckCatalogue&) = delete;
    TruckCatalogue& operator=(const TruckCatalogue&) = delete;

private:
    TruckCatalogue();
    void readListas(JsonReader& catalogo);
    void readTruck(JsonReader& file, int expectedId);
    game::Parte readParte(JsonReader& node, const PartLook& look, int extraIndex);
    const engine::ObjectTemplate* keep(engine::ObjectTemplate templ);

    ArtMaterials materials_;
    std::deque<engine::ObjectTemplate> templates_;
    std::map<std::string, game::SlotSO, std::less<>> listas_;
    std::deque<game::RodasDatabase> rodas_;
    std::deque<game::TruckDatabase> trucks_;
    std::deque<TruckSetup> setups_;
    std::vector<const game::TruckDatabase*> list_;
};

}  // namespace content
