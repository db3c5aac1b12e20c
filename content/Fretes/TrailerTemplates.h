#pragma once
// The loaded trailers a tractor unit hauls, generated from primitives. A trailer's frame
// has its origin at the kingpin, where the tractor's fifth wheel holds it: y up, z
// forward, the body running back along -z. Standing free it rests on its legs a little
// higher than the fifth wheel, so the tractor reverses under it.
#include <string>

#include "content/Trucks/Art/ArtKit.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Color.h"

namespace content {

// m the legs hold a free trailer's kingpin above its coupled height, so a tractor
// reverses under it.
inline constexpr float kFolgaPernas = 0.05f;

enum class TrailerBody { Bau, Tanque, Toras, Conteiner };

struct TrailerLook {
    std::string nome;  // the template's name
    TrailerBody corpo = TrailerBody::Bau;
    float massa = 8000.f;  // kg, loaded
    engine::Color cor;     // body colour
};

// `idCarga` is the template's index among the board's trailers. `m` outlives the template.
engine::ObjectTemplate trailerTemplate(const TrailerLook& look, int idCarga, const ArtMaterials& m);

}  // namespace content
