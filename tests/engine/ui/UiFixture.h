#pragma once
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace boleia::testing {

// A world with one canvas on a 1920x1080 screen (one screen pixel per reference pixel),
// and a finger to press it with.
struct UiFixture {
    static constexpr float kFrame = 1.f / 60.f;

    engine::World world;
    engine::Input& input = world.module<engine::Input>();
    engine::UiSystem& ui = world.module<engine::UiSystem>();
    engine::GameObject& canvas = makeCanvas();

    engine::GameObject& makeCanvas() {
        input.setScreenSize(engine::Canvas::kReferenceSize);
        auto& object = world.createObject("Canvas");
        object.addComponent<engine::Canvas>();
        return object;
    }

    // An element centred at `center` (reference pixels from the parent's bottom-left).
    engine::GameObject& element(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                                engine::GameObject* parent = nullptr) {
        auto& object = world.createObject(name, &(parent ? *parent : canvas).transform());
        object.addComponent<engine::RectTransform>().pin(engine::Vec2(0.f), center, size);
        return object;
    }

    // A widget with an image behind it, so fingers find it.
    template <class Widget>
    Widget& widget(const std::string& name, engine::Vec2 center, engine::Vec2 size = {200.f, 100.f},
                   engine::GameObject* parent = nullptr) {
        auto& object = element(name, center, size, parent);
        object.addComponent<engine::UiImage>();
        return object.addComponent<Widget>();
    }

    void frame() { world.frame(kFrame); }
    void press(engine::Vec2 at, int finger = 0) { input.press(finger, at), frame(); }
    void move(engine::Vec2 to, int finger = 0) { input.move(finger, to), frame(); }
    void lift(engine::Vec2 at, int finger = 0) { input.lift(finger, at), frame(); }
    void tap(engine::Vec2 at, int finger = 0) {
        press(at, finger);
        lift(at, finger);
    }
};

}  // namespace boleia::testing
