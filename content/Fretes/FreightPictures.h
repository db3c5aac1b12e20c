#pragma once
// Pictures of the freight board, drawn in code: a side view of each truck type (the
// board shows the current truck's) and the depot sign.
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace content {

// By TruckType value: box van, tipper, tanker, open body, tractor unit with trailer, low-loader.
const std::vector<std::shared_ptr<engine::Texture>>& truckTypePictures();
std::shared_ptr<engine::Texture> depotPicture();

}  // namespace content
