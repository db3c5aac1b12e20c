#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// Names of the game's sounds, for the builders that attach them.
namespace sound {
inline constexpr std::string_view EngineExterior = "EngineExterior";  // loops
inline constexpr std::string_view EngineInterior = "EngineInterior";  // loops
inline constexpr std::string_view EngineLoad = "EngineLoad";          // loops, with the engine
inline constexpr std::string_view TyreRoar = "TyreRoar";              // loops
inline constexpr std::string_view Wind = "Wind";                      // loops
inline constexpr std::string_view CarEngine = "CarEngine";            // loops
inline constexpr std::string_view Turbo = "Turbo";
inline constexpr std::string_view TurnSignal = "TurnSignal";
inline constexpr std::string_view Horn = "Horn";
inline constexpr std::string_view Crash = "Crash";
inline constexpr std::string_view Brake = "Brake";
inline constexpr std::string_view EngineStart = "EngineStart";
inline constexpr std::string_view EngineStartFailed = "EngineStartFailed";
inline constexpr std::string_view EngineStop = "EngineStop";
inline constexpr std::string_view MoneyIn = "MoneyIn";
inline constexpr std::string_view MoneyOut = "MoneyOut";
inline constexpr std::string_view Footstep1 = "Footstep1";
inline constexpr std::string_view Footstep2 = "Footstep2";
inline constexpr std::string_view Footstep3 = "Footstep3";
inline constexpr std::string_view Land = "Land";
// Each region's countryside and the town murmur, all loops.
inline constexpr std::string_view AmbienceHighlands = "AmbienceHighlands";
inline constexpr std::string_view AmbienceHills = "AmbienceHills";
inline constexpr std::string_view AmbienceCerrado = "AmbienceCerrado";
inline constexpr std::string_view AmbienceFarmland = "AmbienceFarmland";
inline constexpr std::string_view AmbienceCoast = "AmbienceCoast";
inline constexpr std::string_view AmbienceTown = "AmbienceTown";
}  // namespace sound

// Clips by name.
class SoundBank {
public:
    void add(std::shared_ptr<const engine::AudioClip> clip);
    // Throws std::out_of_range, naming the sound, when there is none by that name.
    const std::shared_ptr<const engine::AudioClip>& get(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips_;
};

// Every sound of the game, synthesised; the same on every run.
SoundBank synthesiseSounds();
// The game's sounds, synthesised on first use and kept for the program's life.
const SoundBank& sounds();

}  // namespace content
