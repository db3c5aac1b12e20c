#pragma once
// Where interface elements lie on the screen. Layout is in reference units (the
// 1920x1080 layout the canvas scales) with the origin at the bottom-left and y up;
// screen positions are pixels in the same orientation, the one touches use.
#include <array>
#include <optional>

#include <glm/mat3x3.hpp>

#include "engine/math/Types.h"

namespace engine {

class Canvas;
class GameObject;

struct Rect {
    Vec2 min{0.f};
    Vec2 size{0.f};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y; }
};

// An element's rectangle in its own frame (origin at its pivot, reference units) and the
// map from that frame to screen pixels (its canvas's scale, its rotation and scale).
struct Placement {
    glm::mat3 toScreen{1.f};
    Rect rect;

    Vec2 screenPoint(Vec2 local) const;
    // The local point under a screen point; false for an element squashed to nothing.
    bool localPoint(Vec2 screen, Vec2& local) const;
    bool contains(Vec2 screen) const;
    Vec2 screenCenter() const { return screenPoint(rect.center()); }
    Vec2 screenPivot() const { return screenPoint(Vec2(0.f)); }
    // Bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> screenCorners() const;
    // Screen pixels per reference unit along the element's x axis.
    float scale() const;
    // The placement of a child laid out in this one (`object` is the child).
    Placement child(const GameObject& object) const;
};

// The outermost canvas holding `object` (itself included), or null.
Canvas* rootCanvas(const GameObject& object);
// Where `object` lies now; nothing for an object under no canvas.
std::optional<Placement> place(const GameObject& object);

}  // namespace engine
