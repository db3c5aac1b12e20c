#pragma once
#include "engine/core/Component.h"

namespace engine {

// Where spatial sounds are heard from, usually on the camera. The last one enabled is
// the ears of the world; with none, they are at the origin looking forward.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
