#pragma once
// Generated shapes to build the game's art from, centred on the origin, with normals,
// uv and bounds filled in.
#include "engine/render/Mesh.h"

namespace engine {

Mesh makeBox(const Vec3& size = Vec3(1.f));
// Round along Y, with flat caps.
Mesh makeCylinder(float radius = 0.5f, float height = 2.f, int segments = 24);
Mesh makeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Round along Y; `height` includes both hemispheres.
Mesh makeCapsule(float radius = 0.5f, float height = 2.f, int segments = 24, int rings = 8);
// Flat in XZ, facing up, split into `divisions` squares a side.
Mesh makePlane(float width = 10.f, float depth = 10.f, int divisions = 10);

}  // namespace engine
