#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// The script state `workshop`: the shop open (`open`: "Oficina" for the hub, "Pintura",
// "Pecas", "Rodas", "Suspensao", "Regulagens", or null while the workshop is closed), the
// working copy's colours, fitted parts and extras, wheels, axle heights and sizes, the
// skin address and the skin panel's message, and each buy button shown now with its
// price and whether it is enabled; `model` is the truck model in the scene as built
// (its parts, wheel models, mud-flap and bumper scales, body colour and whether it wears
// a downloaded skin), in the menu or the driving scene. `skinwait SECONDS` waits for the
// paint shop's skin download to end, or outside it for the truck model to wear its skin.
void addWorkshopState(engine::ScriptRunner& runner);

}  // namespace app
