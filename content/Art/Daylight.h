#pragma once
// The light of the driving scene: a late-morning sun, the sky it shines from, and the
// cameras that show that sky.
namespace engine {
class Camera;
class Light;
class Renderer;
}  // namespace engine

namespace content::art {

void lightTheDay(engine::Renderer& renderer, engine::Light& sun);
// The camera clears to the sky and hazes far ground into it.
void showSky(engine::Camera& camera);

}  // namespace content::art
