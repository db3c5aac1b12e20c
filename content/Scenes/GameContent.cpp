/*
 * Gathers the authored data at start-up into one GameContent, stopping with null at the first part
 * that fails. The trucks and freights load first, then the map, then principal.json, whose city
 * list is checked against the map's depots. The depots' drop-off points are derived last, turning
 * each depot's position in the region list into the build index that DropOffPoint holds.
 */
#include "content/Scenes/GameContent.h"

#include "content/Art/Textures.h"
#include "content/Data/JsonReader.h"

namespace content {
namespace {

constexpr float kExtent = 20000.f;  // m

DropOffPoint readPoint(JsonReader& node) {
    DropOffPoint point;
    // The range 3 to 7 matches the build indices that registerScenes gives the map regions.
    point.regiao = node.integer("regiao", 3, 7);
    const std::vector<float> p = node.numbers("posicao", 3, -kExtent, kExtent);
    point.posicao = {p[0], p[1], p[2]};
    point.rumo = node.number("rumo", -360.f, 360.f);
    node.finish();
    return point;
}

void readPrincipal(GameContent& content, const std::filesystem::path& file) {
    const nlohmann::json document = JsonReader::parseFile(file);
    JsonReader root(document, file.filename().string());
    content.cidades = root.texts("cidades", 64);
    JsonReader inicio = root.object("inicio");
    content.inicio = readPoint(inicio);
    // A missing name and an extra one both fail, since a shifted list would give depots the wrong
    // city.
    if (content.cidades.size() != content.map->depots().size())
        root.fail("cidades", "must name one city per depot of the map (" + std::to_string(content.map->depots().size()) +
                                 "), the city of depot id at id - 1");
    root.finish();
}

}  // namespace

std::unique_ptr<GameContent> GameContent::load(std::string& error) {
    art::prepareTextures();  // painted while the rest loads and the menu shows
    auto content = std::make_unique<GameContent>();
    content->trucks = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
    if (!content->trucks) return nullptr;
    if (!FreightCatalogue::load(FreightCatalogue::defaultFile(), error)) return nullptr;
    content->fretes = &freight();
    try {
        // Set before readPrincipal, which counts the depots through this pointer.
        content->map = &mapNetwork();
        readPrincipal(*content, std::filesystem::path(BOLEIA_SCENE_DATA_DIR) / "principal.json");
    } catch (const CatalogueError& e) {
        error = e.what();
        return nullptr;
    }
    // Each depot's tow drop-off is on its access road, heading into its yard.
    for (const DepotPlace& depot : content->map->depots())
        content->depositos.push_back(
            {content->map->regions()[static_cast<std::size_t>(depot.regiao)].indice, depot.entrega, depot.rumoEntrega});
    return content;
}

}  // namespace content
