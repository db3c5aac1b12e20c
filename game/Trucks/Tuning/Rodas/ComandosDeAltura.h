#pragma once
// The suspension panel: one slider per axle of the showroom model, moving its wheels'
// travel at once; applying the heights costs 1200 (or an advert) and writes them into
// the working copy and the model's own copy. Leaving without paying puts every axle back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/Services/PainelPremiado.h"

namespace game {

class ControleDeAltura;
class MainOficina;

class ComandosDeAltura : public engine::Component, public PainelPremiado {
public:
    static constexpr int kPreco = 1200;

    engine::Ref<engine::GameObject> Main;
    engine::Ref<engine::GameObject> MainAltura;
    engine::Ref<MainOficina> mainOficina;
    std::vector<engine::Ref<ControleDeAltura>> Pares;
    std::vector<engine::Ref<engine::Slider>> sliders;  // by axle position
    engine::Ref<engine::Button> AplicarAltura;
    engine::Ref<engine::GameObject> PanelCompra;

    void onEnable() override;

    void UpdateManual(int Index);
    void Voltar();
    void Resetar();
    void Cobrar();
    void Aplicar();
    void Salvar();

    RewardType premio() const override { return RewardType::suspension; }
    void Premiar() override { Aplicar(); }

private:
    // Suspensao[i] = the slider's travel in both record copies.
    void guardar(std::size_t i);
};

}  // namespace game
