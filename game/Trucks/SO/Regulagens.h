#pragma once

namespace game {

// Which adjustments a truck offers and their limits.
struct Regulagens {
    bool lameiro = false;          // the mud-flap length can be adjusted
    float minSizeLameiro = 0;      // lowest mud-flap length (scale factor)
    float maxSizeLameiro = 0;      // highest mud-flap length (scale factor)
    bool parachoque = false;       // the bumper depth can be adjusted
    float minSizeParachoque = 0;   // lowest bumper depth (scale factor)
    float maxSizeParachoque = 0;   // highest bumper depth (scale factor)
};

}  // namespace game
