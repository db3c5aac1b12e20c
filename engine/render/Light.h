#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

// Sunlight: shines along its object's forward axis over the whole scene. The renderer
// lights the scene with the first enabled one; the ambient light is the renderer's.
class Light : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    // The quality setting may lower this, never raise it.
    LightShadows shadows() const { return shadows_; }
    void setShadows(LightShadows shadows) { shadows_ = shadows; }
    // 0: shadows do not darken at all; 1: shadowed ground gets the ambient light only.
    float shadowStrength() const { return shadowStrength_; }
    void setShadowStrength(float strength) { shadowStrength_ = strength; }

    void onEnable() override;
    void onDisable() override;

private:
    Color color_ = Color::white();
    float intensity_ = 1.f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.f;
};

}  // namespace engine
