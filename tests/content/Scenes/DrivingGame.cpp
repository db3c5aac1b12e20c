/*
 * Builds a playable driving scene and gives tests the handles to work it. The constructor writes
 * the save first, then loads the scene and steps frames until a truck exists; the lookups rely on
 * that having happened. Widget queries turn a fraction of a widget's rectangle into a screen
 * point, which press and lift pass to the input, each followed by one frame.
 */
#include "tests/content/Scenes/DrivingGame.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "content/Scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Fretes/Transportadora.h"
#include "game/Manager/GameManager.h"
#include "game/Save/GameDatabase.h"
#include "tests/content/Scenes/LoadContent.h"

namespace boleia::testing {

DrivingGame::DrivingGame(const std::map<std::string, int>& store)
    : content(loadContent()), world(1), input(world.module<engine::Input>()) {
    input.setScreenSize(engine::Canvas::kReferenceSize);  // widget sizes read in reference pixels
    // Changed and saved before the scene loads, so that it starts from these keys; keys absent
    // from `store` keep what LoadGame returned.
    game::GameData data = game::GameDatabase::LoadGame();
    for (const auto& [key, value] : store) data.SetKey(key, value);
    game::GameDatabase::SaveGame(data);
    content::registerScenes(world, *content);
    world.scenes().loadScene("Principal");
    frames(3);  // the region arrives and the truck is put on it
}

game::CanvasConfig& DrivingGame::hud() const { return *world.findObjectOfType<game::CanvasConfig>(true); }

game::CaminhaoMove& DrivingGame::truck() const { return *game::GameManager::instance->currentCaminhaoMove; }

engine::GameObject& DrivingGame::object(const std::string& pathOrName) const {
    engine::GameObject* found = world.find(pathOrName, true);
    if (!found) throw std::runtime_error("no object " + pathOrName);
    return *found;
}

engine::Vec2 DrivingGame::pointOf(const engine::GameObject& widget, engine::Vec2 fraction) const {
    const auto placement = engine::place(widget);
    if (!placement) throw std::runtime_error(widget.name() + " is under no canvas");
    // With a rectangle from (100, 50) sized (200, 80), fraction (0.5, 0.5) gives (200, 90) in the
    // canvas's units, which screenPoint then maps to the screen.
    return placement->screenPoint(placement->rect.min + placement->rect.size * fraction);
}

engine::Vec2 DrivingGame::centre(const engine::GameObject& widget) const { return pointOf(widget, {0.5f, 0.5f}); }

engine::Vec2 DrivingGame::screenSize(const engine::GameObject& widget) const {
    return pointOf(widget, {1.f, 1.f}) - pointOf(widget, {0.f, 0.f});
}

void DrivingGame::press(engine::Vec2 at, int finger) {
    input.press(finger, at);
    frame();
}

void DrivingGame::lift(engine::Vec2 at, int finger) {
    input.lift(finger, at);
    frame();
}

// A failed ASSERT returns from this function only, so a caller wraps the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void DrivingGame::openFirstDepotsBoard() {
    frames(30);
    auto* board = world.findObjectOfType<game::CentralCargas>();
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->transportadoras.empty());
    board->OpenInterface(*board->transportadoras.front());
    frames(2);
    ASSERT_TRUE(shown("CanvasMissoes"));
}

}  // namespace boleia::testing
