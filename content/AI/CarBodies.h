#pragma once
// The traffic cars' bodies, one mesh a kind of car with a run per material: rounded
// panels with smooth normals, so the sun runs along their curves; a band of glass under a
// painted roof; lamps lit behind their bezels; bumpers, grille and door mirrors.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace content {

// The runs of a car body, in the order of its materials.
enum CarRun : std::size_t { kPintura, kVidro, kPreto, kFarol, kLanterna, kCarRuns };

enum class Forma { Hatch, Sedan, Picape, Furgao, Onibus };

// Sizes in metres: width across x, length along z, height; the car stands on y = 0 and
// faces +z.
struct CarBody {
    std::string nome;
    Forma forma;
    float largura, comprimento, altura;
    float roda;  // wheel radius
};

std::shared_ptr<engine::Mesh> carBodyMesh(const CarBody& car);

}  // namespace content
