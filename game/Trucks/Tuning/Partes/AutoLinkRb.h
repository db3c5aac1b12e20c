#pragma once
#include "engine/core/Component.h"

namespace game {

// On a part that hangs from the truck by a joint: when it starts, joins the joint on its
// object to the first rigid body on its parent or the parent's ancestors.
class AutoLinkRb : public engine::Component {
public:
    void start() override;
};

}  // namespace game
