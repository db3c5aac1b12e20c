#pragma once
// Starts a route between two fixed objects two seconds after it starts: the way to
// try the GPS without a freight job.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GPS;

class ExemploGPS : public engine::Component {
public:
    static constexpr float kEspera = 2.f;  // s

    engine::Ref<engine::GameObject> origem;
    engine::Ref<engine::GameObject> destino;
    engine::Ref<GPS> gps;

    void LoadGPS();
    void start() override;
};

}  // namespace game
