/*
 * Works out where an element lies by walking up to its outermost canvas and then placing each
 * level inside the one above. A placement pairs a rectangle around the element's pivot with a
 * matrix to screen pixels, and each child multiplies its own offset, turn and scale onto its
 * parent's matrix. Hit tests go the other way, through the inverse, so they hold for rotated
 * elements too.
 */
#include "engine/ui/Layout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

glm::mat3 translation(Vec2 t) {
    glm::mat3 m(1.f);
    m[2] = glm::vec3(t, 1.f);
    return m;
}

glm::mat3 rotationScale(const Transform& t) {
    const Vec2 scale(t.localScale());
    // The turn about the screen's normal (counter-clockwise positive) is where the
    // rotation takes the x axis.
    float c = 1.f, s = 0.f;
    if (t.localRotation() != kIdentity) {
        const Vec3 x = t.localRotation() * axis::right;
        const float length = std::hypot(x.x, x.y);
        // An x axis pointing straight along the normal has no direction on the screen, so the turn
        // stays at none.
        if (length > 0.f) {
            c = x.x / length;
            s = x.y / length;
        }
    }
    glm::mat3 m(1.f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.f);
    return m;
}

}  // namespace

Vec2 Placement::screenPoint(Vec2 local) const { return Vec2(toScreen * glm::vec3(local, 1.f)); }

bool Placement::localPoint(Vec2 screen, Vec2& local) const {
    // A zero scale on either axis leaves no inverse; `local` is then left untouched.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f) return false;
    local = Vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.f));
    return true;
}

bool Placement::contains(Vec2 screen) const {
    Vec2 local;
    return localPoint(screen, local) && rect.contains(local);
}

std::array<Vec2, 4> Placement::screenCorners() const {
    const Vec2 lo = rect.min, hi = rect.max();
    return {screenPoint(lo), screenPoint({hi.x, lo.y}), screenPoint(hi), screenPoint({lo.x, hi.y})};
}

float Placement::scale() const { return glm::length(Vec2(toScreen[0])); }

Placement Placement::child(const GameObject& object) const {
    const auto* rt = object.getComponent<RectTransform>();
    // Fills the parent's rectangle; the object's own rotation and scale are not applied.
    if (!rt) return *this;
    const Vec2 lowAnchor = rect.min + rt->anchorMin * rect.size;
    const Vec2 highAnchor = rect.min + rt->anchorMax * rect.size;
    // Anchors 0 and 1 in a parent 1920 wide with a delta of -20 give 1900; equal anchors leave the
    // delta alone.
    const Vec2 size = highAnchor - lowAnchor + rt->sizeDelta;
    const Vec2 pivotAt = lowAnchor + (highAnchor - lowAnchor) * rt->pivot + rt->anchoredPosition;
    const Transform& t = object.transform();
    Placement out;
    // Applied right to left: the element turns and scales about its pivot, moves into the parent's
    // frame, then goes to the screen.
    out.toScreen = toScreen * translation(pivotAt) * rotationScale(t);
    out.rect = {-size * rt->pivot, size};
    return out;
}

Canvas* rootCanvas(const GameObject& object) {
    Canvas* root = nullptr;
    // Keeps overwriting on the way up, so the outermost canvas wins over nested ones.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().getComponent<Canvas>()) root = canvas;
    return root;
}

namespace {

// `object` is the root canvas or below it: one walk up, placing each level once.
Placement placeBelow(const Canvas& canvas, const GameObject& object) {
    if (&canvas.gameObject() != &object)
        return placeBelow(canvas, object.transform().parent()->gameObject()).child(object);
    // The canvas itself starts the chain, its origin at the bottom-left corner and not at a pivot.
    Placement root;
    const float s = canvas.scaleFactor();
    root.toScreen = glm::mat3(1.f);
    root.toScreen[0][0] = s;
    root.toScreen[1][1] = s;
    root.rect = {Vec2(0.f), canvas.size()};
    return root;
}

}  // namespace

std::optional<Placement> place(const GameObject& object) {
    const Canvas* canvas = rootCanvas(object);
    if (!canvas) return std::nullopt;
    return placeBelow(*canvas, object);
}

}  // namespace engine
