#pragma once
// The materials every truck shares (chrome, rubber, lamps...); the shapes are in
// content/Art/Shapes.h.
#include <array>
#include <memory>
#include <string>

#include "content/Art/Shapes.h"
#include "engine/render/Material.h"

namespace content {

struct ArtMaterials {
    std::shared_ptr<engine::Material> cromado;
    std::shared_ptr<engine::Material> preto;     // plastic and chassis
    std::shared_ptr<engine::Material> borracha;  // tyres and mud flaps
    std::shared_ptr<engine::Material> vidro;
    std::shared_ptr<engine::Material> lenteSeta;     // turn-signal lens, orange
    std::shared_ptr<engine::Material> lampadaSeta;   // the lamp, glows while lit
    std::shared_ptr<engine::Material> luzFreio;      // brake lights, glow
    std::shared_ptr<engine::Material> lanterna;      // rear lamp lenses, unlit
    std::shared_ptr<engine::Material> farol;
    std::shared_ptr<engine::Material> lona;          // the tarpaulin over a load
    std::shared_ptr<engine::Material> painel;        // dashboard face
    std::shared_ptr<engine::Material> ponteiro;      // needles
    std::shared_ptr<engine::Material> lenteFarol;    // clear headlamp cover
    std::shared_ptr<engine::Material> marcador;      // amber side-marker lamps, always lit
    std::shared_ptr<engine::Material> placa;         // licence plate
    std::shared_ptr<engine::Material> metal;         // dark painted steel: hubs, brackets
    std::shared_ptr<engine::Material> espelho;       // mirror glass: the sky in it
    std::array<std::shared_ptr<engine::Material>, 3> mostradores;  // dial faces: rpm, km/h, fuel

    static ArtMaterials make();
};

}  // namespace content
