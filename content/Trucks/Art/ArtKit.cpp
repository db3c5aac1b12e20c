#include "content/Trucks/Art/ArtKit.h"

namespace content {
namespace {

using engine::Color;
using engine::Material;

std::shared_ptr<Material> material(std::string name, Color color, bool glow = false) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->setEmission(glow);
    return m;
}

}  // namespace

ArtMaterials ArtMaterials::make() {
    return {
        .cromado = material("cromado", {0.85f, 0.86f, 0.9f, 1.f}),
        .preto = material("preto", {0.08f, 0.08f, 0.09f, 1.f}),
        .borracha = material("borracha", {0.05f, 0.05f, 0.05f, 1.f}),
        .vidro = material("vidro", {0.35f, 0.45f, 0.55f, 1.f}),
        .lenteSeta = material("lente seta", {1.f, 0.55f, 0.05f, 1.f}),
        .lampadaSeta = material("lampada seta", {1.f, 0.7f, 0.1f, 1.f}, true),
        .luzFreio = material("luz de freio", {1.f, 0.05f, 0.05f, 1.f}, true),
        .lanterna = material("lanterna", {0.45f, 0.03f, 0.03f, 1.f}),
        .farol = material("farol", {1.f, 1.f, 0.92f, 1.f}, true),
        .pele = material("pele", {0.78f, 0.57f, 0.42f, 1.f}),
        .camisa = material("camisa", {0.15f, 0.3f, 0.6f, 1.f}),
        .lona = material("lona", {0.2f, 0.35f, 0.2f, 1.f}),
        .painel = material("painel", {0.12f, 0.12f, 0.13f, 1.f}),
        .ponteiro = material("ponteiro", {1.f, 0.3f, 0.1f, 1.f}, true),
    };
}

}  // namespace content
