#pragma once
#include <cstdint>

namespace content::layer {

// The object layers the content puts things on.
inline constexpr int kWalls = 8;   // buildings and trees: what the cameras keep out of
inline constexpr int kTruck = 9;   // the player's truck: never in the way of its own cameras
inline constexpr int kCabShell = 10;  // the cab's outer shell, which the cab view does not draw
inline constexpr int kRota = 6;    // the GPS route line
inline constexpr int kMapa = 11;   // the map's own drawing: its roads and icons
inline constexpr int kTrafego = 12;  // traffic cars
inline constexpr int kSinal = 13;    // red-light barriers: seen by the cars' rays, touched by nothing
// Triggers that answer one kind of visitor only, so nothing else pays for touching them:
inline constexpr int kSoCaminhao = 14;  // traffic zones and fine volumes: the player's truck
inline constexpr int kSoTrafego = 15;   // waypoints: traffic cars
inline constexpr int kProtecao = 16;    // a trailer's rear guard: seen by the cars' rays, touched by cars only

// What the cameras of the world draw: everything but the map's layers, which only the
// map cameras draw.
inline constexpr std::uint32_t kMapas = (1u << kRota) | (1u << kMapa);
inline constexpr std::uint32_t kMundo = ~kMapas;

}  // namespace content::layer
