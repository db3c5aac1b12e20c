#pragma once
// The driving scene as the game builds it from its content, headless: the authored HUD,
// cameras and manager on the first region, so a test plays the real layout through
// fingers on the screen.
#include <map>
#include <memory>
#include <string>

#include "content/Scenes/GameContent.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Types.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/CanvasConfig.h"
#include "tests/support/TempDataFolder.h"

namespace boleia::testing {

class DrivingGame {
public:
    static constexpr float kFrame = 1.f / 60.f;

    // `store`: game-store keys written before the scene starts.
    explicit DrivingGame(const std::map<std::string, int>& store = {});

    TempDataFolder folder;
    std::unique_ptr<content::GameContent> content;
    engine::World world;
    engine::Input& input;

    game::CanvasConfig& hud() const;
    game::CaminhaoMove& truck() const;
    // An object by its path from the scene root or its unique name, shown or not.
    engine::GameObject& object(const std::string& pathOrName) const;
    bool shown(const std::string& pathOrName) const { return object(pathOrName).activeInHierarchy(); }
    // The widget's rectangle on the screen, in pixels.
    engine::Vec2 screenSize(const engine::GameObject& widget) const;
    engine::Vec2 centre(const engine::GameObject& widget) const;
    // A point of the widget: (0, 0) its bottom-left corner, (1, 1) its top-right.
    engine::Vec2 pointOf(const engine::GameObject& widget, engine::Vec2 fraction) const;

    void frame() { world.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Once the scene has settled, the first depot's freight board open over the HUD.
    void openFirstDepotsBoard();
    // A finger down or up at a screen point, then a frame.
    void press(engine::Vec2 at, int finger = 0);
    void lift(engine::Vec2 at, int finger = 0);
};

}  // namespace boleia::testing
