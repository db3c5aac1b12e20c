#pragma once
// The building blocks every scene's interface is authored with: a canvas, panels,
// labels, images and buttons laid out in the 1920x1080 reference layout.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/ui/Label.h"

namespace engine {
class Button;
class Texture;
class GameObject;
class Transform;
class UiImage;
class World;
}  // namespace engine

namespace content::ui {

// Where an element sits in its parent: anchors (fractions of the parent, 0,0 at the
// bottom-left), and an offset and size in reference pixels.
struct Place {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 position{0.f};
    engine::Vec2 size{100.f};
    engine::Vec2 pivot{0.5f};
};

// Pinned at one anchor point with a fixed size.
Place at(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// Stretched over the parent, inset by `margin`.
Place fill(float margin = 0.f);

namespace palette {
inline constexpr engine::Color night{0.06f, 0.08f, 0.11f, 1.f};
inline constexpr engine::Color panel{0.08f, 0.10f, 0.14f, 0.82f};
inline constexpr engine::Color road{0.16f, 0.17f, 0.19f, 1.f};
inline constexpr engine::Color amber{0.98f, 0.72f, 0.13f, 1.f};
inline constexpr engine::Color green{0.20f, 0.70f, 0.36f, 1.f};
inline constexpr engine::Color text{0.96f, 0.96f, 0.94f, 1.f};
// The rim round every letter: text reads on sky, road or a lit panel alike.
inline constexpr engine::Color outline{0.03f, 0.04f, 0.06f, 1.f};
inline constexpr engine::Color rim{1.f, 1.f, 1.f, 0.45f};  // the edge of panels and buttons
}  // namespace palette

// Reference pixels a finger needs: 9 mm on a 6.5-inch phone held sideways, at 1080.
inline constexpr float kTouchTarget = 135.f;

engine::GameObject& canvas(engine::World& world, const std::string& name, int sortOrder = 0);
engine::GameObject& element(engine::Transform& parent, const std::string& name, const Place& place);
engine::UiImage& image(engine::Transform& parent, const std::string& name, const Place& place,
                       engine::Color color);
engine::Label& label(engine::Transform& parent, const std::string& name, const Place& place,
                     const std::string& text, float fontSize,
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A coloured button with a centred caption; `onClick` runs when a finger lifts over it.
engine::Button& button(engine::Transform& parent, const std::string& name, const Place& place,
                       const std::string& caption, engine::Color color, std::function<void()> onClick);

// Gives an image the HUD's panel look: rounded corners of `radius` reference pixels and a
// light rim.
void roundFace(engine::UiImage& face, float radius = 24.f);
// A symbol over the upper part of `face` (all of it when `alone`), leaving room below for
// its caption; the caption, if any, moves down under it.
engine::UiImage& icon(engine::UiImage& face, std::shared_ptr<engine::Texture> sprite, bool alone = false);

}  // namespace content::ui
