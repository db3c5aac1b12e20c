#pragma once
#include "engine/core/Component.h"
#include "game/Fretes/ScenesMap.h"

namespace game {

// On each tow drop-off point: the map region the point lies in.
class LastPos : public engine::Component {
public:
    ScenesMap currentSceneMap = ScenesMap::Verde_4;
};

}  // namespace game
