#pragma once
// The driver's own animation set on his model's animator: standing, walking and running
// blended by the float "Speed" (m/s), a jump while the bool "Grounded" is false, a
// landing when it is true again, and sitting at the wheel while the bool "Sentado" is
// true. The walk and the run raise "OnFootstep" at each heel strike, the landing
// "OnLand". Knees and elbows are limbs for the IK goals.
namespace engine {
class Animator;
}

namespace content {

inline constexpr float kWalkCycle = 0.9f;  // seconds for two steps at 2.2 m/s
inline constexpr float kRunCycle = 0.62f;  // at 5 m/s
inline constexpr float kLandSeconds = 0.35f;

// `seated`: he starts sitting ("Sentado" true), as the driver in the cab.
void animateDriver(engine::Animator& animator, bool seated = false);

}  // namespace content
