#pragma once
// The object that lives across scenes, with the advert components and the demo
// provider's screens: the full-screen house advert and the banner strip at the top.
namespace engine {
class World;
}

namespace content {

// Once per run: a later scene finds it already there and builds nothing.
void buildServices(engine::World& world);

}  // namespace content
