#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Texture;

// How light plays on a surface beyond its colour: highlights, and the sky it mirrors.
enum class Finish { Matte, Paint, Chrome, Glass, Rubber, Asphalt };

// How a surface looks. Renderers hold materials shared, so a change to one shows on
// every renderer that uses it; a renderer's ownMaterial() is a copy for itself alone.
class Material {
public:
    explicit Material(std::string name = {}, Color color = Color::white())
        : name_(std::move(name)), color_(color) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Multiplies the main texture.
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
    // An emissive surface shows its colour at full strength whatever the light (lit lamps).
    bool emission() const { return emission_; }
    void setEmission(bool on) { emission_ = on; }
    // While emissive, a halo of this radius in metres around each object drawn with it
    // (lamps seen from afar); 0 for none.
    float glow() const { return glow_; }
    void setGlow(float radius) { glow_ = radius; }
    Finish finish() const { return finish_; }
    void setFinish(Finish finish) { finish_ = finish; }
    // See-through surfaces (a colour alpha below 1) draw after the solid ones, farthest first.
    bool transparent() const { return color_.a < 0.999f; }

private:
    std::string name_;
    Color color_;
    std::shared_ptr<Texture> mainTexture_;
    bool emission_ = false;
    float glow_ = 0.f;
    Finish finish_ = Finish::Matte;
};

}  // namespace engine
