/*
 * Plays the voices of the audio sources through OpenAL. Each render walks the sources, matches
 * every reported voice by id with an entry in playing_ and marks it with the frame number; entries
 * left with an old mark give their device voice back to idle_ for reuse. Clip data is loaded into
 * buffers_ once and shared by the voices that play it. OpenAL calls act on the current context, so
 * the public calls select theirs first.
 */
#include "engine/audio/SoundOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// OpenAL's frame is right-handed with -Z forward; ours has +Z forward.
void toAl(const Vec3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

}  // namespace

struct SoundOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Several worlds may each hold a device; every call first selects its own.
    void select() const { alcMakeContextCurrent(context); }
};

std::unique_ptr<SoundOutput> SoundOutput::open() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        Log::info("no sound device: sounds keep time but are silent");
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context) {
        Log::error("the sound device refused a context: sounds keep time but are silent");
        // Device has no destructor to close the handle, so this path closes it by hand.
        alcCloseDevice(device->device);
        return nullptr;
    }
    device->select();
    // Between the two distances volume falls as minimum over distance: with a minimum of 2 m, a
    // source 8 m away is heard at a quarter.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(device)));
}

SoundOutput::SoundOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}

SoundOutput::~SoundOutput() {
    device_->select();
    // Releasing moves each playing source to idle_, so the next loop deletes them all. Buffers
    // come after, since one still attached to a source cannot be deleted, then the context, once
    // it is no longer current, and the device.
    for (auto& [id, playing] : playing_) releaseVoice(playing.source);
    for (unsigned source : idle_) alDeleteSources(1, &source);
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

void SoundOutput::check(const char* what) {
    // Reading the error also clears it, so it is read even when nothing more will be logged.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR || reportedError_) return;
    reportedError_ = true;  // one line, not one a frame
    Log::error(std::string("sound device error while ") + what + ": " +
               (alGetString(error) ? alGetString(error) : "unknown"));
}

void SoundOutput::setListener(const Vec3& position, const Quat& rotation, float volume) {
    device_->select();
    ALfloat at[3], orientation[6];
    toAl(position, at);
    toAl(rotation * axis::forward, orientation);
    toAl(rotation * axis::up, orientation + 3);
    alListenerfv(AL_POSITION, at);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, volume);
    check("placing the listener");
}

unsigned SoundOutput::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = buffers_.find(clip.get());
    // The key is a bare address, which a new clip may be given after an old one is freed; the
    // expired weak pointer shows that the entry belongs to the old one.
    if (found != buffers_.end() && !found->second.clip.expired()) return found->second.buffer;
    // Buffers of clips that are gone play on no voice any more (a voice holds its clip).
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)), clip->sampleRate());
    check("loading a clip");
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

unsigned SoundOutput::takeVoice() {
    if (!idle_.empty()) {
        const unsigned source = idle_.back();
        idle_.pop_back();
        return source;
    }
    // Clears any earlier error, so that the test below speaks for alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // Out of voices: this sound stays silent, its bookkeeping runs on.
    return alGetError() == AL_NO_ERROR ? source : 0;
}

void SoundOutput::releaseVoice(unsigned source) {
    if (!source) return;
    alSourceStop(source);
    // Detaches the buffer, which could not be deleted while an idle source still held it.
    alSourcei(source, AL_BUFFER, 0);
    idle_.push_back(source);
}

void SoundOutput::render(const std::vector<AudioSource*>& sources) {
    device_->select();
    ++frame_;
    for (AudioSource* source : sources) {
        ALfloat position[3];
        toAl(source->transform().position(), position);
        for (const AudioSource::Voice& voice : source->voices()) {
            auto [entry, isNew] = playing_.try_emplace(voice.id, Playing{0, frame_});
            Playing& playing = entry->second;
            playing.frame = frame_;
            if (isNew) {
                playing.source = takeVoice();
                if (!playing.source) continue;
                alSourcei(playing.source, AL_BUFFER, static_cast<ALint>(bufferFor(voice.clip)));
            }
            const unsigned s = playing.source;
            // A sound that got no device voice keeps its entry with source 0, so later frames do
            // not try again for it.
            if (!s) continue;
            // Set every frame, because the game may change these while the sound plays and a
            // reused source still carries the settings of its last sound.
            alSourcef(s, AL_GAIN, source->volume() * voice.volumeScale);
            alSourcef(s, AL_PITCH, source->pitch());
            alSourcei(s, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
            if (source->spatial()) {
                alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
                alSourcefv(s, AL_POSITION, position);
                alSourcef(s, AL_REFERENCE_DISTANCE, source->minDistance());
                alSourcef(s, AL_MAX_DISTANCE, source->maxDistance());
            } else {
                const ALfloat here[3] = {0.f, 0.f, 0.f};
                // Placed on the listener itself, the sound neither fades nor shifts as the
                // listener moves.
                alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
                alSourcefv(s, AL_POSITION, here);
            }
            if (isNew) {
                // Done only at the start, where the bookkeeping may already be some way into the
                // clip; from then on the device advances by itself.
                alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(voice.position));
                alSourcePlay(s);
            }
        }
    }
    std::erase_if(playing_, [&](auto& entry) {
        // With all sources walked, an old mark means that none reported this voice. Its device
        // voice can be taken again from the next render on.
        if (entry.second.frame == frame_) return false;
        releaseVoice(entry.second.source);
        return true;
    });
    check("playing sounds");
}

}  // namespace engine
