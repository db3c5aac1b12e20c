#include "game/Manager/LoaderCallback.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/Manager/Loader.h"
#include "game/Services/FirstAd.h"

namespace game {

void LoaderCallback::start() {
    world().module<engine::Audio>().setListenerVolume(0.7f);
    // A game left while paused or stopped for lack of fuel runs again.
    world().time().setTimeScale(1.f);
    if (FirstAd* ads = FirstAd::instance.get()) ads->HideBanner();
}

void LoaderCallback::update() {
    if (!isFirstUpdate) return;
    isFirstUpdate = false;
    Loader::LoaderCallback();
}

}  // namespace game
