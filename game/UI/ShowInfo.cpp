/*
 * Keeps a copy of the saved game in memory and turns a money change into label text, a sound and a
 * save. Loading has to come before the first display, which reads the loaded copy. UpdatePrice
 * changes that copy before it starts the notice, so when the notice ends ShowMoney reads the total
 * as it then stands.
 */
#include "game/UI/ShowInfo.h"

#include "engine/core/World.h"
#include "game/Save/GameDatabase.h"

namespace game {

namespace {
constexpr double kNoticeSeconds = 5.0;
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
}  // namespace

engine::Ref<ShowInfo> ShowInfo::instance;

void ShowInfo::awake() {
    instance = this;
    gameData = GameDatabase::LoadGame();
    ShowMoney();
}

void ShowInfo::ShowMoney() {
    if (!Dinheiro) return;
    Dinheiro->color = engine::Color::white();
    Dinheiro->text = std::to_string(gameData.GetKey("Money"));
}

void ShowInfo::UpdatePrice(int quant, std::string info) {
    gameData.SetKey("Money", gameData.GetKey("Money") + quant);
    // An amount of 0 counts as not received: the money stays the same, but the notice is red.
    const bool received = quant >= 1;
    if (audioPlay) {
        if (received)
            audioPlay->playOneShot(addSound, 1.f);
        else
            audioPlay->playOneShot(removeSound, 0.8f);
    }
    startRoutine(ShowText(std::move(info), received ? kGreen : kRed));
    SaveGame();
}

engine::Routine ShowInfo::ShowText(std::string info, engine::Color color) {
    if (Dinheiro) {
        Dinheiro->text = info;
        Dinheiro->color = color;
    }
    engine::WaitAwaiter notice = engine::seconds(kNoticeSeconds);  // named: see Routine.h
    co_await notice;
    ShowMoney();
}

void ShowInfo::SaveGame() { GameDatabase::SaveGame(gameData); }

}  // namespace game
