#pragma once
// Every material the map is drawn with, in one place, on the generated surface
// pictures where a surface has one. Tinted surfaces (land, walls, roofs, leaves) are
// white and take their colour from the meshes' vertex colours. Meshes carry uv in
// metres, which the pictures are scaled for.
#include <memory>

#include "engine/render/Material.h"

namespace content {

struct MapMaterials {
    std::shared_ptr<engine::Material> terreno, asfalto, acostamento, faixaBranca, faixaAmarela, meioFio, calcada,
        concreto, paredes, tijolo, vidro, telhado, tronco, folhas, metal, placa, letreiro, luz, vermelho, verde;
};

const MapMaterials& mapMaterials();

}  // namespace content
