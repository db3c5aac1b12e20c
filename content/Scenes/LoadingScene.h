#pragma once

namespace engine {
class World;
}

namespace content {

void buildLoadingScene(engine::World& world);

}  // namespace content
