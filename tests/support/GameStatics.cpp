#include "tests/support/GameStatics.h"

#include "game/Manager/GameManager.h"
#include "game/UI/CanvasConfig.h"
#include "game/UI/ShowInfo.h"

namespace boleia::testing {

void resetGameStatics() {
    game::GameManager::instance = nullptr;
    game::ShowInfo::instance = nullptr;
    game::CanvasConfig::ForaCaminhao = false;
}

}  // namespace boleia::testing
