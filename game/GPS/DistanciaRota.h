#pragma once
// The distance still to drive, under the minimap, while guidance is on: "2,5 km", or
// "850 m" under a kilometre.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class GPS;

class DistanciaRota : public engine::Component {
public:
    engine::Ref<GPS> gps;
    engine::Ref<engine::GameObject> painel;  // shown only while guidance is on
    engine::Ref<engine::Label> texto;

    static std::string Formatar(float metros);
    void update() override;
};

}  // namespace game
