#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace content {

void buildLoadingScene(engine::World& world);
// What a loading screen shows on `canvas`: the picture, "Carregando..." and the bar.
void buildLoadingLook(engine::Transform& canvas);

}  // namespace content
