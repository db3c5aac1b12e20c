#pragma once
// The menu scene as the game builds it from its content, headless, worked by fingers on
// the screen through its authored widgets.
#include <memory>
#include <stdexcept>
#include <string>

#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "tests/content/Scenes/LoadContent.h"
#include "tests/support/TempDataFolder.h"

namespace boleia::testing {

class MenuWorld {
public:
    static constexpr float kFrame = 1.f / 60.f;

    MenuWorld() {
        input.setScreenSize(engine::Canvas::kReferenceSize);
        content::registerScenes(world, *content);
        world.scenes().loadScene("Menu");
        frames(2);
    }

    TempDataFolder folder;
    std::unique_ptr<content::GameContent> content = loadContent();
    engine::World world{1};
    engine::Input& input = world.module<engine::Input>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    // An object by its unique name, shown or not.
    engine::GameObject& object(const std::string& name) const {
        engine::GameObject* found = world.find(name, true);
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
    // A finger pressed and lifted on the widget's centre.
    void tap(const std::string& name) {
        const auto placement = engine::place(object(name));
        if (!placement) throw std::runtime_error(name + " is under no canvas");
        const engine::Vec2 at = placement->screenPoint(placement->rect.min + placement->rect.size * 0.5f);
        input.press(0, at);
        frames(1);
        input.lift(0, at);
        frames(1);
    }
};

}  // namespace boleia::testing
