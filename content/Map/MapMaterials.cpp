#include "content/Map/MapMaterials.h"

namespace content {
namespace {

std::shared_ptr<engine::Material> make(const char* name, engine::Color colour, bool emission = false) {
    auto m = std::make_shared<engine::Material>(name, colour);
    m->setEmission(emission);
    return m;
}

}  // namespace

const MapMaterials& mapMaterials() {
    static const MapMaterials m{
        make("terreno", engine::Color::white()),
        make("asfalto", {0.22f, 0.22f, 0.24f, 1.f}),
        make("acostamento", {0.34f, 0.33f, 0.32f, 1.f}),
        make("faixaBranca", {0.93f, 0.93f, 0.90f, 1.f}),
        make("faixaAmarela", {0.96f, 0.76f, 0.12f, 1.f}),
        make("meioFio", {0.72f, 0.71f, 0.68f, 1.f}),
        make("calcada", {0.62f, 0.60f, 0.57f, 1.f}),
        make("concreto", {0.58f, 0.58f, 0.56f, 1.f}),
        make("paredes", engine::Color::white()),
        make("vidro", {0.16f, 0.22f, 0.30f, 1.f}),
        make("telhado", engine::Color::white()),
        make("tronco", {0.36f, 0.26f, 0.17f, 1.f}),
        make("folhas", engine::Color::white()),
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
