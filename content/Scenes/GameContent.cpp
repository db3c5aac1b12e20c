#include "content/Scenes/GameContent.h"

#include "content/Art/Textures.h"
#include "content/Data/JsonReader.h"

namespace content {
namespace {

constexpr float kExtent = 20000.f;  // m

DropOffPoint readPoint(JsonReader& node) {
    DropOffPoint point;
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
    root.array("depositos", 63, [&](JsonReader& node, std::size_t) { content.depositos.push_back(readPoint(node)); });
    if (content.cidades.size() != content.depositos.size() + 1)
        root.fail("cidades", "must name one city per depot, after an unused first entry");
    root.finish();
}

}  // namespace

std::unique_ptr<GameContent> GameContent::load(std::string& error) {
    art::prepareTextures();  // painted while the rest loads and the menu shows
    auto content = std::make_unique<GameContent>();
    content->trucks = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
    if (!content->trucks) return nullptr;
    for (const char* name : {"verde_4.json"}) {
        auto region = loadRegion(regionFolder() / name, error);
        if (!region) return nullptr;
        content->regions.push_back(std::move(*region));
    }
    try {
        readPrincipal(*content, std::filesystem::path(BOLEIA_SCENE_DATA_DIR) / "principal.json");
    } catch (const CatalogueError& e) {
        error = e.what();
        return nullptr;
    }
    return content;
}

const RegionData* GameContent::region(int buildIndex) const {
    for (const RegionData& r : regions)
        if (r.indice == buildIndex) return &r;
    return nullptr;
}

}  // namespace content
