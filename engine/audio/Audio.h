#pragma once
#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;
class SoundOutput;

// The world's audio: the global listener volume, and the sound device that makes the
// sources audible. With no device every source still keeps its playing state; the
// world simply stays silent.
class Audio : public Module {
public:
    static constexpr FrameStage kStage = FrameStage::Audio;
    explicit Audio(World& world);
    ~Audio() override;

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);  // 0..1
    // Whether a sound device was opened.
    bool hasDevice() const { return output_ != nullptr; }

    void endFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    void add(AudioSource& source);
    void remove(AudioSource& source);
    void setListener(AudioListener& listener);
    void forgetListener(const AudioListener& listener);

    float listenerVolume_ = 1.f;
    std::vector<AudioSource*> sources_;
    Ref<AudioListener> listener_;
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace engine
