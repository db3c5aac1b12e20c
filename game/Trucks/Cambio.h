#pragma once

namespace game {

// One forward gear of a truck's authored gear table.
struct Cambio {
    float min = 0.f;    // lower bound of the gear's speed band, km/h (exclusive)
    float max = 0.f;    // upper bound of the band, km/h (exclusive)
    float forca = 0.f;  // motor torque on each driven wheel at full throttle, N·m
};

}  // namespace game
