/*
 * Builds the map's materials once and hands the same set to each caller of mapMaterials(). Two
 * helpers feed it: one makes a plain colour that may glow, the other puts a tint on a generated
 * surface picture.
 */
#include "content/Map/MapMaterials.h"

#include "content/Art/Textures.h"

namespace content {
namespace {

using art::Surface;

std::shared_ptr<engine::Material> make(const char* name, engine::Color colour, bool emission = false) {
    auto m = std::make_shared<engine::Material>(name, colour);
    m->setEmission(emission);
    return m;
}

// The same picture can serve several materials through its tint: Surface::Asphalt is used for both
// asfalto and acostamento, and Surface::LanePaint for both lane colours.
std::shared_ptr<engine::Material> painted(const char* name, Surface surface, engine::Color tint = engine::Color::white()) {
    auto m = std::make_shared<engine::Material>(name, tint);
    m->setMainTexture(art::texture(surface));
    return m;
}

}  // namespace

const MapMaterials& mapMaterials() {
    // Entries match the struct's fields by position alone, and all the fields share one type, so a
    // swapped pair would still compile and dress the wrong surface. A new field needs its entry at
    // the same place here.
    static const MapMaterials m{
        painted("terreno", Surface::Grass),
        painted("asfalto", Surface::Asphalt),
        painted("acostamento", Surface::Asphalt, {1.35f, 1.3f, 1.25f, 1.f}),
        painted("faixaBranca", Surface::LanePaint),
        painted("faixaAmarela", Surface::LanePaint, {1.f, 0.78f, 0.15f, 1.f}),
        painted("meioFio", Surface::Kerb),
        painted("calcada", Surface::Concrete, {0.92f, 0.9f, 0.86f, 1.f}),
        painted("concreto", Surface::Concrete),
        painted("paredes", Surface::Plaster),
        painted("tijolo", Surface::Brick),
        make("vidro", {0.16f, 0.22f, 0.30f, 1.f}),
        painted("telhado", Surface::RoofTiles),
        painted("tronco", Surface::Bark),
        painted("folhas", Surface::Leaves),
        make("metal", {0.70f, 0.72f, 0.74f, 1.f}),
        make("placa", {0.05f, 0.42f, 0.22f, 1.f}),
        make("letreiro", {0.95f, 0.95f, 0.95f, 1.f}),
        make("luz", {1.f, 0.95f, 0.75f, 1.f}, true),
        make("vermelho", {0.85f, 0.12f, 0.10f, 1.f}, true),
        make("verde", {0.15f, 0.85f, 0.30f, 1.f}, true),
    };
    return m;
}

}  // namespace content
