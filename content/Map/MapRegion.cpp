/*
 * Turns one region's JSON file into a RegionData, giving the allowed range of each number as it
 * reads. loadRegion parses the file and passes its root to readRegion, which fills a local region
 * section by section, with readStyle for the land and small helpers for vectors and colours. A
 * CatalogueError raised on the way ends in loadRegion's catch, so the half-filled region is
 * dropped. The names that tie roads, depots and stations together are kept as text and are not
 * looked up here.
 */
#include "content/Map/MapRegion.h"

#include "content/Data/JsonReader.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

// Applied to each coordinate on its own, both ways from zero, so it bounds a cube and not a
// distance.
constexpr float kWorldExtent = 20000.f;  // m, how far from the origin anything may be

Vec3 vec3(JsonReader& node, std::string_view key, float min, float max) {
    const std::vector<float> v = node.numbers(key, 3, min, max);
    return {v[0], v[1], v[2]};
}

// For ground positions and sizes the second number is z, although Vec2 calls it y.
Vec2 vec2(JsonReader& node, std::string_view key, float min, float max) {
    const std::vector<float> v = node.numbers(key, 2, min, max);
    return {v[0], v[1]};
}

// The file gives three channels from 0 to 1; alpha is not read and is fixed at 1.
engine::Color colour(JsonReader& node, std::string_view key) {
    const Vec3 c = vec3(node, key, 0.f, 1.f);
    return {c.x, c.y, c.z, 1.f};
}

std::vector<engine::Color> colours(JsonReader& node, std::string_view key) {
    std::vector<engine::Color> out;
    for (const auto& c : node.triples(key, 16, 0.f, 1.f)) out.push_back({c[0], c[1], c[2], 1.f});
    // An empty list is an error, not a request for a default colour.
    if (out.empty()) node.fail(key, "needs at least one colour");
    return out;
}

LandStyle readStyle(JsonReader& node) {
    LandStyle style;
    style.grama = colour(node, "grama");
    style.terra = colour(node, "terra");
    style.colinas = node.number("colinas", 0.f, 80.f);
    // The position of the word in this list is the number stored, so the order must stay in step
    // with LandStyle's numbering: "palmeira" is third and gives 2. New words go at the end.
    style.arvore = node.choice("arvore", {"copa", "pinheiro", "palmeira", "cerrado"});
    style.ambiente = node.choice("ambiente", {"serra", "morros", "cerrado", "lavoura", "litoral"});
    style.paredes = colours(node, "paredes");
    style.telhados = colours(node, "telhados");
    style.andares = node.integer("andares", 1, 12);
    node.finish();
    return style;
}

RegionData readRegion(JsonReader& root) {
    RegionData region;
    region.nome = root.text("nome");
    region.indice = root.integer("indice", 3, 7);
    region.posicao = vec3(root, "posicao", -kWorldExtent, kWorldExtent);
    const std::vector<float> box = root.numbers("limites", 4, -kWorldExtent, kWorldExtent);
    region.minimo = {box[0], box[1]};
    region.maximo = {box[2], box[3]};
    // A box of no width or depth is refused as well: limits of -500, 0, -500, 800 fail because
    // both x values are equal.
    if (region.maximo.x <= region.minimo.x || region.maximo.y <= region.minimo.y)
        root.fail("limites", "must give the smaller corner first");
    // Held in a named variable because readStyle takes its reader by non-const reference.
    JsonReader style = root.object("estilo");
    region.estilo = readStyle(style);
    root.array("nos", 2048, [&](JsonReader& node, std::size_t) {
        NodeData n;
        n.id = node.text("id");
        n.posicao = vec3(node, "posicao", -kWorldExtent, kWorldExtent);
        // An absent key leaves the default from NodeData, here no signal, so the file need mention
        // just the junctions that have one.
        if (node.has("semaforo")) n.semaforo = node.flag("semaforo");
        // Zero means no crossing and lies outside the accepted range, so a node without a crossing
        // leaves the key out.
        if (node.has("saida")) n.saida = node.integer("saida", 3, 7);
        node.finish();
        region.nos.push_back(std::move(n));
    });
    root.array("estradas", 2048, [&](JsonReader& node, std::size_t) {
        RoadData road;
        road.nome = node.text("nome");
        // The cast relies on these words standing in the same order as RoadKind: "rodovia" is 0
        // and "acesso" is 3. Reordering either list alone would silently change the kind of each
        // road.
        road.tipo = static_cast<RoadKind>(node.choice("tipo", {"rodovia", "estrada", "rua", "acesso"}));
        road.de = node.text("de");
        road.ate = node.text("ate");
        if (node.has("pontos"))
            for (const auto& p : node.triples("pontos", 1000, -kWorldExtent, kWorldExtent))
                road.pontos.push_back({p[0], p[1], p[2]});
        node.finish();
        region.estradas.push_back(std::move(road));
    });
    root.array("transportadoras", 8, [&](JsonReader& node, std::size_t) {
        DepotData depot;
        depot.id = node.integer("id", 1, 63);
        depot.no = node.text("no");
        node.finish();
        region.transportadoras.push_back(std::move(depot));
    });
    root.array("postos", 16, [&](JsonReader& node, std::size_t) {
        StationData station;
        station.numero = node.integer("numero", 1, 99);
        station.estrada = node.text("estrada");
        station.fracao = node.number("fracao", 0.f, 1.f);
        station.lado = node.integer("lado", -1, 1);
        // The range -1 to 1 still lets 0 through, which names no side of the road, so it is turned
        // away separately.
        if (station.lado == 0) node.fail("lado", "must be 1 (right) or -1 (left)");
        node.finish();
        region.postos.push_back(std::move(station));
    });
    root.array("quadras", 512, [&](JsonReader& node, std::size_t) {
        BlockData block;
        block.centro = vec2(node, "centro", -kWorldExtent, kWorldExtent);
        block.tamanho = vec2(node, "tamanho", 10.f, 1000.f);
        block.altura = node.number("altura", -1000.f, 1000.f);
        node.finish();
        region.quadras.push_back(block);
    });
    root.array("matas", 512, [&](JsonReader& node, std::size_t) {
        GroveData grove;
        grove.centro = vec2(node, "centro", -kWorldExtent, kWorldExtent);
        grove.raio = node.number("raio", 1.f, 2000.f);
        grove.quantidade = node.integer("quantidade", 1, 5000);
        node.finish();
        region.matas.push_back(grove);
    });
    root.finish();
    return region;
}

}  // namespace

std::filesystem::path regionFolder() { return BOLEIA_MAP_DATA_DIR; }

const std::vector<std::string>& regionFiles() {
    // Callers depend on the order, which follows the build index; a new region belongs at its
    // place in that sequence.
    static const std::vector<std::string> files{"ciano_1.json", "vermelho_2.json", "amarela_3.json", "verde_4.json",
                                                "azul_5.json"};
    return files;
}

std::optional<RegionData> loadRegion(const std::filesystem::path& file, std::string& error) {
    try {
        // Declared before the reader that works on it, so it outlives the reader.
        const nlohmann::json document = JsonReader::parseFile(file);
        JsonReader root(document, file.filename().string());
        return readRegion(root);
    } catch (const CatalogueError& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace content
