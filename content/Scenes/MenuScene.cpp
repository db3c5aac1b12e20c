/*
 * Sets up the services first, then builds the main menu from the loaded truck catalogue.
 */
#include "content/Scenes/MenuScene.h"

#include "content/Ads/AdScreens.h"
#include "content/Menu/MainMenu.h"
#include "content/Scenes/GameContent.h"

namespace content {

void buildMenuScene(engine::World& world, const GameContent& content) {
    buildServices(world);
    buildMainMenu(world, *content.trucks);
}

}  // namespace content
