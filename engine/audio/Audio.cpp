/*
 * Holds the sources to be heard and the current listener, and once a frame passes both to the
 * sound device. Sources and listeners register themselves when enabled and withdraw when disabled.
 * Without a device the registration goes on, but nothing is rendered.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/Transform.h"

namespace engine {

Audio::Audio(World& world) : Module(world), output_(SoundOutput::open()) {}

Audio::~Audio() = default;

void Audio::setListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.f, 1.f); }

void Audio::add(AudioSource& source) {
    // A second entry would make the device go over the source twice a frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void Audio::remove(AudioSource& source) { std::erase(sources_, &source); }

void Audio::setListener(AudioListener& listener) { listener_ = &listener; }

void Audio::forgetListener(const AudioListener& listener) {
    // Another listener may have taken over since, and that one must stay.
    if (listener_.get() == &listener) listener_ = nullptr;
}

void Audio::endFrame() {
    if (!output_) return;
    if (AudioListener* ears = listener_.get())
        output_->setListener(ears->transform().position(), ears->transform().rotation(), listenerVolume_);
    else
        output_->setListener(Vec3(0.f), kIdentity, listenerVolume_);
    output_->render(sources_);
}

}  // namespace engine
