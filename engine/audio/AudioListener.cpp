/*
 * Makes itself the ears of the world when enabled and gives the place up when disabled, if it
 * still holds it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::onEnable() { world().module<Audio>().setListener(*this); }

void AudioListener::onDisable() {
    if (Audio* audio = world().findModule<Audio>()) audio->forgetListener(*this);
}

}  // namespace engine
