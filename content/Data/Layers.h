#pragma once

namespace content::layer {

// The object layers the content puts things on.
inline constexpr int kWalls = 8;   // buildings and trees: what the cameras keep out of
inline constexpr int kTruck = 9;   // the player's truck: never in the way of its own cameras
inline constexpr int kCabShell = 10;  // the cab's outer shell, which the cab view does not draw

}  // namespace content::layer
