#pragma once
// What makes a station object a filling station: its controller and trigger, and the
// panel it opens over the driving interface (below the fuel gauge, which stays in
// sight so the player watches the tank fill): the bill, the fill control held to fill,
// and the free full tank, hidden until the rewarded advert offers it.
namespace engine {
class GameObject;
}

namespace content {

// `station` carries the trigger volume on itself.
void equiparPosto(engine::GameObject& station);

}  // namespace content
