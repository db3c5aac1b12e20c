#include "content/Art/Daylight.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace content::art {

void lightTheDay(engine::Renderer& renderer, engine::Light& sun) {
    sun.setColor({1.f, 0.93f, 0.82f, 1.f});
    sun.setIntensity(1.15f);
    sun.setShadows(engine::LightShadows::Soft);
    // Shadowed sides keep the skylight: dark enough to read the shape, never black.
    sun.setShadowStrength(0.85f);
    renderer.setAmbientLight({0.30f, 0.33f, 0.38f, 1.f});
    engine::Sky& sky = renderer.sky();
    sky.zenith = {0.10f, 0.25f, 0.62f, 1.f};
    sky.horizon = {0.56f, 0.68f, 0.84f, 1.f};
    sky.groundBounce = {0.62f, 0.56f, 0.44f, 1.f};
    sky.cloudCover = 0.45f;
    sky.visibility = 900.f;
}

void showSky(engine::Camera& camera) {
    camera.setClearMode(engine::ClearMode::Sky);
    camera.setBackgroundColor({0.78f, 0.85f, 0.93f, 1.f});  // the horizon, as displayed
}

}  // namespace content::art
