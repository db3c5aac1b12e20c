/*
 * Creates the materials that truck parts share, grouped in one ArtMaterials. Plain surfaces get a
 * colour and a finish, lamps get emission and a halo, and dial faces get a painted texture with
 * emission. Each call to make() builds new objects, so parts share a material only when they take
 * it from the same set.
 */
#include "content/Trucks/Art/ArtKit.h"

#include "content/Trucks/Art/DialFaces.h"

namespace content {
namespace {

using engine::Color;
using engine::Material;

// The cloth and dashboard entries are the ones that rely on the matte default.
std::shared_ptr<Material> material(std::string name, Color color, engine::Finish finish = engine::Finish::Matte) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->setFinish(finish);
    return m;
}

// A lamp: full strength whatever the light, with a halo of `glow` metres.
std::shared_ptr<Material> lamp(std::string name, Color color, float glow) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->setEmission(true);
    // The needles pass 0: they stay bright in the dark but have no halo.
    m->setGlow(glow);
    return m;
}

// Each call paints a texture of its own, so every dial needs its own material.
std::shared_ptr<Material> dialFace(Dial dial) {
    auto m = std::make_shared<Material>("mostrador", Color::white());
    m->setMainTexture(makeDialFace(dial));
    m->setEmission(true);  // back-lit
    return m;
}

}  // namespace

ArtMaterials ArtMaterials::make() {
    using engine::Finish;
    // Designated initialisers must follow the order of the struct's fields, and a field left out
    // would be a null pointer. The Glass entries are the ones with an alpha below 1, from 0.25 to
    // 0.8. The dial faces go in the order of the Dial enum, so a Dial's value is also its index.
    return {
        .cromado = material("cromado", {0.80f, 0.82f, 0.86f, 1.f}, Finish::Chrome),
        .preto = material("preto", {0.08f, 0.08f, 0.09f, 1.f}, Finish::Rubber),
        .borracha = material("borracha", {0.06f, 0.06f, 0.065f, 1.f}, Finish::Rubber),
        .vidro = material("vidro", {0.16f, 0.22f, 0.28f, 0.45f}, Finish::Glass),
        .lenteSeta = material("lente seta", {1.f, 0.55f, 0.05f, 0.7f}, Finish::Glass),
        .lampadaSeta = lamp("lampada seta", {1.f, 0.62f, 0.08f, 1.f}, 0.45f),
        .luzFreio = lamp("luz de freio", {1.f, 0.06f, 0.04f, 1.f}, 0.5f),
        .lanterna = material("lanterna", {0.55f, 0.04f, 0.04f, 0.8f}, Finish::Glass),
        .farol = lamp("farol", {1.f, 0.98f, 0.9f, 1.f}, 0.35f),
        .lona = material("lona", {0.2f, 0.35f, 0.2f, 1.f}),
        .painel = material("painel", {0.10f, 0.10f, 0.11f, 1.f}),
        .ponteiro = lamp("ponteiro", {1.f, 0.32f, 0.08f, 1.f}, 0.f),
        .lenteFarol = material("lente farol", {0.85f, 0.9f, 0.95f, 0.25f}, Finish::Glass),
        .marcador = lamp("marcador", {1.f, 0.6f, 0.1f, 1.f}, 0.18f),
        .placa = material("placa", {0.92f, 0.92f, 0.88f, 1.f}, Finish::Paint),
        .metal = material("metal", {0.22f, 0.23f, 0.25f, 1.f}, Finish::Paint),
        .espelho = material("espelho", {0.86f, 0.88f, 0.9f, 1.f}, Finish::Chrome),
        .mostradores = {dialFace(Dial::Rpm), dialFace(Dial::Kmh), dialFace(Dial::Fuel)},
    };
}

}  // namespace content
