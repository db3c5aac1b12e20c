/*
 * Works out which sounds play on a source, and how far each has got, from unscaled time alone. A
 * voice stores a position and the moment it was true; queries compute the present position from
 * the two. Starting a sound or changing pitch or loop first calls settle, which drops finished
 * voices and restamps the rest. The id in clipVoice_ tells the clip's own voice from the
 * one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Ids start at 1, so 0 can mean no voice, and sources share the counter because the device tells
// voices apart by id alone.
std::uint64_t nextVoiceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

double AudioSource::now() const { return world().time().unscaledTime(); }

double AudioSource::positionOf(const Voice& voice, double at) const {
    // At pitch 2, a voice stamped at 3 s stands at 5 s one second later. A loop can run past the
    // clip's length here, so callers wrap the result.
    return voice.position + (at - voice.since) * pitch_;
}

bool AudioSource::finished(const Voice& voice, double at) const {
    // A loop ends only when its clip is empty, which also keeps a zero length out of fmod.
    if (voice.loop) return voice.clip->length() <= 0.0;
    return positionOf(voice, at) >= voice.clip->length();
}

void AudioSource::settle() {
    const double at = now();
    std::erase_if(voices_, [&](const Voice& v) { return finished(v, at); });
    // The clip's voice may be among those just dropped.
    if (!playingClip()) clipVoice_ = 0;
    for (Voice& v : voices_) {
        v.position = positionOf(v, at);
        if (v.loop) v.position = std::fmod(v.position, v.clip->length());
        v.since = at;
    }
}

AudioSource::Voice* AudioSource::playingClip() {
    for (Voice& v : voices_)
        if (v.id == clipVoice_) return &v;
    return nullptr;
}

const AudioSource::Voice* AudioSource::playingClip() const {
    for (const Voice& v : voices_)
        if (v.id == clipVoice_) return &v;
    return nullptr;
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    std::erase_if(voices_, [&](const Voice& v) { return v.id == clipVoice_; });
    clipVoice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::setPitch(float pitch) {
    // NaN would freeze a sound for ever in the bookkeeping; treat it as no change.
    if (std::isnan(pitch)) return;
    // Time already played must count at the old pitch: after 4 s at pitch 1, a switch to 2 without
    // this would jump the position to 8 s.
    settle();
    pitch_ = std::max(pitch, 0.f);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    // Wraps the position first: at pitch 1, 5 s of looping a 2 s clip leaves 1 s, so with the loop
    // off the last second still plays.
    settle();
    loop_ = loop;
    if (Voice* v = playingClip()) v->loop = loop;
}

void AudioSource::setDistances(float min, float max) {
    minDistance_ = std::max(min, 0.f);
    // A maximum below the minimum is raised to it.
    maxDistance_ = std::max(max, minDistance_);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::info("audio source on " + gameObject().name() + " is inactive and does not play");
        return;
    }
    if (!clip_) return;
    settle();
    // The replay gets a new id, so the device lets the old voice go and starts another from 0.
    std::erase_if(voices_, [&](const Voice& v) { return v.id == clipVoice_; });
    clipVoice_ = nextVoiceId();
    voices_.push_back({clipVoice_, clip_, 1.f, loop_, 0.0, now()});
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::info("audio source on " + gameObject().name() + " is inactive and does not play");
        return;
    }
    if (!clip) return;
    settle();
    voices_.push_back({nextVoiceId(), std::move(clip), std::max(volumeScale, 0.f), false, 0.0, now()});
}

void AudioSource::stop() {
    voices_.clear();
    clipVoice_ = 0;
}

bool AudioSource::isPlaying() const {
    const double at = now();
    // Nothing is settled in a const query, so finished voices may still be in the list.
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return !finished(v, at); });
}

double AudioSource::time() const {
    const Voice* v = playingClip();
    const double at = now();
    if (!v || finished(*v, at)) return 0.0;
    const double position = positionOf(*v, at);
    return v->loop ? std::fmod(position, v->clip->length()) : position;
}

std::vector<AudioSource::Sounding> AudioSource::sounding() const {
    const double at = now();
    std::vector<Sounding> out;
    for (const Voice& v : voices_)
        if (!finished(v, at)) out.push_back({v.clip, v.volumeScale});
    return out;
}

const std::vector<AudioSource::Voice>& AudioSource::voices() {
    settle();
    return voices_;
}

void AudioSource::onEnable() {
    world().module<Audio>().add(*this);
    if (playOnAwake_) play();
}

void AudioSource::onDisable() {
    stop();
    if (Audio* audio = world().findModule<Audio>()) audio->remove(*this);
}

}  // namespace engine
