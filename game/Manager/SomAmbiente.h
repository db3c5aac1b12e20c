#pragma once
// A region's ambience: its countryside and, near its towns, a town's murmur, both loops.
// It follows where the player is (the truck, or the driver on foot): full inside the
// region's square and fading out beyond its edge, so the two regions loaded at a
// crossing hand over to each other; the murmur rises over the countryside near a town
// block. From the cab it is quieter. The levels glide rather than jump, and the sources
// play under the listener volume, so pause and the empty tank mute it too.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace game {

class CaminhaoMove;

class SomAmbiente : public engine::Component {
public:
    struct Area {
        engine::Vec2 minimo{0.f}, maximo{0.f};  // m, x and z of the map frame
    };

    engine::Ref<engine::AudioSource> SomCampo;   // the region's countryside
    engine::Ref<engine::AudioSource> SomCidade;  // the town murmur
    Area regiao;                 // the region's square
    std::vector<Area> quadras;   // its town blocks
    float Volume = 0.5f;         // of either layer where it is heard whole
    engine::Ref<CaminhaoMove> caminhao;  // the player's truck; the manager's when unset

    static constexpr float kBorderFade = 150.f;  // m past the region's edge where it is gone
    static constexpr float kTownReach = 250.f;   // m from a town block where its murmur is gone
    static constexpr float kInCab = 0.35f;       // share heard from the cab
    static constexpr float kFollowRate = 1.5f;   // per second the heard levels follow the player

    float campo = 0.f;   // the countryside as heard, 0 to 1 of Volume
    float cidade = 0.f;  // the town as heard

    void start() override;
    void update() override;
};

}  // namespace game
