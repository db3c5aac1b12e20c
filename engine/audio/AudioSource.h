#pragma once
// A source keeps its own playing state: each sound on it (its clip, and any one-shots
// over it) has a position in the clip that advances with unscaled time times the pitch.
// The game's rules read that state, so it is the same with or without a sound device;
// the Audio module only makes it audible. Sound runs on unscaled time: a paused game
// (time scale 0) is silenced through the listener volume, and its sounds run out as
// they would have, so a sound started just before the pause has ended after it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the old one (one-shots play on).
    void setClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    // Playback speed: 2 plays an octave up in half the time. Not below 0.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    // Plays the clip whenever the source becomes active and enabled.
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Heard from where the object is, fading with distance from the listener; otherwise
    // the same everywhere.
    bool spatial() const { return spatial_; }
    void setSpatial(bool spatial) { spatial_ = spatial; }
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }
    // Full volume up to `min` metres, fading beyond it, no further fade past `max`.
    void setDistances(float min, float max);

    // Plays the clip from its start, replacing the clip playing; one-shots play on.
    void play();
    // Plays `clip` once over whatever plays, at volume times `volumeScale`.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);
    // Stops the clip and every one-shot.
    void stop();
    // Whether the clip or any one-shot is still sounding.
    bool isPlaying() const;
    // Seconds into the clip (within the current cycle of a loop); 0 when stopped.
    double time() const;
    // What sounds on the source now: the clip and each one-shot, with its volume scale
    // (1 for the clip).
    struct Sounding {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
    };
    std::vector<Sounding> sounding() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class SoundOutput;
    // One sound playing on the source: its clip and how far into it it was when.
    struct Voice {
        std::uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        bool loop;  // only the source's own clip loops
        double position;  // clip seconds at `since`
        double since;     // unscaled time
    };

    // The sounds still playing, for the device to render.
    const std::vector<Voice>& voices();
    double now() const;
    bool finished(const Voice& voice, double at) const;
    double positionOf(const Voice& voice, double at) const;
    // Drops finished sounds and brings every position up to now, so a change of pitch or
    // loop takes effect from this moment.
    void settle();
    Voice* playingClip();
    const Voice* playingClip() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool spatial_ = false;
    float minDistance_ = 1.f;
    float maxDistance_ = 500.f;
    std::vector<Voice> voices_;
    std::uint64_t clipVoice_ = 0;  // the voice playing the clip, 0 when it is not
};

}  // namespace engine
