/*
 * Fills a bank with the synthesised clips and hands them out by name. Each generator's samples
 * become a one-channel clip at synth::kRate, stored under its sound:: name. The bank from sounds()
 * is const, so callers can look clips up but not add to it.
 */
#include "content/Sounds/SoundBank.h"

#include <stdexcept>

#include "content/Sounds/AmbienceSounds.h"
#include "content/Sounds/EngineSounds.h"
#include "content/Sounds/PlayerSounds.h"
#include "content/Sounds/RoadSounds.h"
#include "content/Sounds/VehicleSounds.h"

namespace content {

void SoundBank::add(std::shared_ptr<const engine::AudioClip> clip) {
    // The name is copied out before the clip is moved away. The clip must not be null.
    const std::string name = clip->name();
    // Adding a second clip under the same name replaces the first.
    clips_[name] = std::move(clip);
}

// The reference points into the map, so it lasts no longer than the bank; copy the pointer to keep
// the clip beyond that.
const std::shared_ptr<const engine::AudioClip>& SoundBank::get(std::string_view name) const {
    // The map's transparent std::less<> lets a string_view be looked up without building a string.
    auto found = clips_.find(name);
    if (found == clips_.end()) throw std::out_of_range("no sound named \"" + std::string(name) + "\"");
    return found->second;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    // Names come out in the map's sorted order, not the order they were added.
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

SoundBank synthesiseSounds() {
    SoundBank bank;
    auto add = [&](std::string_view name, const synth::Buffer& samples) {
        bank.add(engine::AudioClip::fromFloat(std::string(name), 1, synth::kRate, samples));
    };
    // Made once and used for three clips. The load version keeps the loop's exact length, so the
    // two can run in step.
    const synth::Buffer truck = synth::engineLoop(30.0, 1);
    add(sound::EngineExterior, truck);
    add(sound::EngineInterior, synth::engineInterior(truck));
    add(sound::EngineLoad, synth::engineLoad(truck));
    add(sound::TyreRoar, synth::tyreRoar());
    add(sound::Wind, synth::wind());
    add(sound::CarEngine, synth::engineLoop(45.0, 2));
    add(sound::Turbo, synth::turbo());
    add(sound::TurnSignal, synth::turnSignalClick());
    add(sound::Horn, synth::horn());
    add(sound::Crash, synth::crash());
    add(sound::Brake, synth::airBrake());
    add(sound::EngineStart, synth::engineStart());
    add(sound::EngineStartFailed, synth::engineStartFailed());
    add(sound::EngineStop, synth::engineStop());
    add(sound::MoneyIn, synth::moneyIn());
    add(sound::MoneyOut, synth::moneyOut());
    add(sound::Footstep1, synth::footstep(1));
    add(sound::Footstep2, synth::footstep(2));
    add(sound::Footstep3, synth::footstep(3));
    add(sound::Land, synth::land());
    add(sound::AmbienceHighlands, synth::highlands());
    add(sound::AmbienceHills, synth::hills());
    add(sound::AmbienceCerrado, synth::cerrado());
    add(sound::AmbienceFarmland, synth::farmland());
    add(sound::AmbienceCoast, synth::coast());
    add(sound::AmbienceTown, synth::townMurmur());
    return bank;
}

const SoundBank& sounds() {
    // A function-local static is built once even if threads race here, and the first caller waits
    // for the whole synthesis.
    static const SoundBank bank = synthesiseSounds();
    return bank;
}

}  // namespace content
