#pragma once
// Where the HUD's widgets stand on the screen, for layout tests: a widget's box in screen
// pixels, and whether it draws anything at all.
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "tests/content/Scenes/DrivingGame.h"

namespace boleia::testing {

struct ScreenBox {
    engine::Vec2 lo, hi;
    bool overlaps(const ScreenBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
    bool within(const ScreenBox& o) const { return lo.x >= o.lo.x && lo.y >= o.lo.y && hi.x <= o.hi.x && hi.y <= o.hi.y; }
};

inline ScreenBox boxOf(const DrivingGame& game, const engine::GameObject& widget) {
    const engine::Vec2 a = game.pointOf(widget, {0, 0}), b = game.pointOf(widget, {1, 1});
    return {glm::min(a, b), glm::max(a, b)};
}

// A shown picture or a shown text.
inline bool draws(const engine::GameObject& object) {
    auto* picture = object.getComponent<engine::UiImage>();
    auto* label = object.getComponent<engine::Label>();
    return (picture && picture->isActiveAndEnabled() && picture->color.a > 0.f) ||
           (label && label->isActiveAndEnabled() && !label->text.empty());
}

}  // namespace boleia::testing
