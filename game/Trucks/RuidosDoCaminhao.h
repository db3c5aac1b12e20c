#pragma once
// What the truck sounds like beyond its engine loop: the engine louder and rasping as
// the throttle opens, at the same revs; the tyres' roar and the wind rising with speed;
// all quieter from the cab. The sources play under the listener volume like every
// other, so pausing and the empty tank mute them too.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CaminhaoMove;

class RuidosDoCaminhao : public engine::Component {
public:
    engine::Ref<CaminhaoMove> caminhao;           // on the same object, taken at start when unset
    engine::Ref<engine::AudioSource> SomCarga;    // the engine under load, with the engine's pitch
    engine::Ref<engine::AudioSource> SomRodagem;  // the tyres
    engine::Ref<engine::AudioSource> SomVento;    // the wind

    // Share of the engine's loudness at a closed throttle; full throttle gives all of it.
    static constexpr float kIdleLoudness = 0.5f;
    static constexpr float kLoadRate = 4.f;    // per second the heard load follows the pedal
    static constexpr float kFullRoar = 90.f;   // km/h shown at which the tyres are loudest
    static constexpr float kWindFrom = 15.f;   // km/h shown below which there is no wind
    static constexpr float kFullWind = 110.f;  // and at which it is loudest
    static constexpr float kInCab = 0.45f;     // share of the road noise heard in the cab

    float carga = 0.f;  // the engine's load as heard, 0 idle to 1 full throttle

    void start() override;
    void update() override;
};

}  // namespace game
