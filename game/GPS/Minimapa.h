#pragma once
// The minimap on the driving interface: its camera hangs over the player icon, looking
// down with the truck's heading up the picture. A tap on it (or the key M) opens the
// full map; the close button (or M again) shuts it.
// Its picture is redrawn only once the truck has moved or turned far enough to shift it
// by half a texel, at most `kPorSegundo` times a second, and every `kRefresco` s in any
// case (a new route line shows); not while the full map covers it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace game {

class BillBoardIcones;

class Minimapa : public engine::Component {
public:
    static constexpr float kAltura = 300.f;     // m, camera height over the icon
    static constexpr float kPorSegundo = 30.f;  // redraws at most, a second
    static constexpr float kRefresco = 0.5f;    // s, the longest a picture stays

    engine::Ref<engine::GameObject> playerIcone;
    engine::Ref<engine::GameObject> cameraMinimapa;
    engine::Ref<engine::GameObject> mapaCompleto;  // the full map's panel and camera
    engine::Ref<engine::GameObject> cameraMapa;    // the full map's camera
    engine::Ref<BillBoardIcones> icones;

    void AbrirMapa();
    void FecharMapa();
    bool mapaAberto() const;

    void update() override;
    void lateUpdate() override;

private:
    bool precisaRedesenhar(const engine::Vec3& posicao, const engine::Vec3& rumo) const;

    bool desenhado_ = false;  // a picture is on the texture, taken at:
    engine::Vec3 posicaoDesenhada_{0.f};
    engine::Vec3 rumoDesenhado_{0.f};
    float desdeDesenho_ = 0.f;  // s
};

}  // namespace game
