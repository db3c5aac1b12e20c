#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks the part of an interface whose widgets the game works with a controller's own
// buttons (a driving HUD): the controller's focus never lands on them, and stays away
// altogether while a finger could reach one of them.
class PadControls : public Component {};

}  // namespace engine
