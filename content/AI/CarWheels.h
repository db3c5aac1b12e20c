#pragma once
// A traffic car's wheel, one mesh with a run per material: a tyre with rounded shoulders
// and bulging sidewalls round a steel rim, dished in to a hub cap, with vent holes that
// show it turning. Its axle is x, its middle at the origin, its outer face at +x (the
// inner one plain rubber).
#include <memory>

#include "engine/render/Mesh.h"

namespace content {

// The runs of a wheel, in the order of its materials.
enum WheelRun : std::size_t { kPneu, kAro, kFuro, kWheelRuns };

// The share of the radius the parts reach to, for the tyre's inner edge and the hub cap.
inline constexpr float kRimShare = 0.64f;
inline constexpr float kHubShare = 0.22f;

std::shared_ptr<engine::Mesh> carWheelMesh(float radius, float width);

}  // namespace content
