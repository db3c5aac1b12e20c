#pragma once
// The money read-out of the driving scene, and the one place money changes during a
// drive: each change shows as a coloured notice for 5 s of running time, with a sound,
// and is saved at once. An amount of 0 serves for plain warnings. Every notice runs its
// own routine; a later one does not cancel an earlier one, so the earlier one's end
// brings the money back while the later notice would still be due.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "game/Save/GameData.h"

namespace game {

class ShowInfo : public engine::Component {
public:
    static engine::Ref<ShowInfo> instance;  // the current money display

    engine::Ref<engine::Label> Dinheiro;    // money and notice line
    engine::Ref<engine::AudioSource> audioPlay;
    std::shared_ptr<const engine::AudioClip> addSound;     // money received
    std::shared_ptr<const engine::AudioClip> removeSound;  // money paid, or a warning
    GameData gameData;  // its own copy of the store, loaded when created

    void ShowMoney();
    // Adds `quant` to the money (which may go negative), shows `info` and saves.
    void UpdatePrice(int quant, std::string info);
    engine::Routine ShowText(std::string info, engine::Color color);
    void SaveGame();

    void awake() override;
};

}  // namespace game
