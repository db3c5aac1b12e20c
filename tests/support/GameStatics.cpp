/*
 * Puts the game's static instance pointers and one static flag back to their starting values.
 */
#include "tests/support/GameStatics.h"

#include "game/Manager/GameManager.h"
#include "game/Services/FirstAd.h"
#include "game/Services/GameRewarded.h"
#include "game/Services/Services.h"
#include "game/UI/CanvasConfig.h"
#include "game/UI/ShowInfo.h"

namespace boleia::testing {

// The pointers are only nulled, not deleted, so the objects behind them still need their owners to
// destroy them.
void resetGameStatics() {
    game::GameManager::instance = nullptr;
    game::ShowInfo::instance = nullptr;
    game::CanvasConfig::ForaCaminhao = false;
    game::FirstAd::instance = nullptr;
    game::GameRewarded::Current = nullptr;
    game::Services::instance = nullptr;
}

}  // namespace boleia::testing
