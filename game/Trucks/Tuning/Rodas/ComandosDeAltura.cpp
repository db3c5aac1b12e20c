/*
 * Lets each slider drive one axle's travel and records the result. onEnable pairs sliders with the
 * model's ControleDeAltura objects by position; UpdateManual then passes slider moves to the axle
 * and brings up the purchase panel. Cobrar and the advert reward both reach Aplicar, which stores
 * the pairs through guardar before saving, while Voltar reloads the heights instead.
 */
#include "game/Trucks/Tuning/Rodas/ComandosDeAltura.h"

#include "engine/core/World.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Painel.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/ParesAux.h"

namespace game {

using painel::mostrar;

namespace {

constexpr float kSliderToTravel = 0.5f;  // a slider value v stands for a travel of v + 0.5

}  // namespace

void ComandosDeAltura::onEnable() {
    if (AplicarAltura && mainOficina) AplicarAltura->setInteractable(mainOficina->Dinheiro() >= kPreco);
    // The sliders are all hidden first, so with three sliders and two axles the third stays
    // hidden.
    for (const auto& slider : sliders)
        if (slider) slider->gameObject().setActive(false);
    if (const ParesAux* pares = world().findObjectOfType<ParesAux>()) Pares = pares->pares;
    for (std::size_t i = 0; i < Pares.size() && i < sliders.size(); ++i) {
        if (!Pares[i] || !sliders[i]) continue;
        Pares[i]->slider = sliders[i];
        Pares[i]->LoadAlturas();
        sliders[i]->gameObject().setActive(true);
    }
}

void ComandosDeAltura::UpdateManual(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= Pares.size() || !Pares[static_cast<std::size_t>(Index)]) return;
    Pares[static_cast<std::size_t>(Index)]->UpdateManual();
    mostrar(PanelCompra, true);
}

void ComandosDeAltura::Voltar() {
    mostrar(PanelCompra, false);
    for (const auto& par : Pares)
        if (par) par->LoadAlturas();
    mostrar(Main, true);
    mostrar(MainAltura, false);
}

void ComandosDeAltura::Resetar() {
    // As if the player slid each one back to the default travel of 1.0.
    for (std::size_t i = 0; i < Pares.size() && i < sliders.size(); ++i)
        if (sliders[i]) {
            // Sets the slider to 1.0 - 0.5 = 0.5 silently, so UpdateManual is called by hand to
            // move the axle.
            sliders[i]->setValueWithoutNotify(1.f - kSliderToTravel);
            UpdateManual(static_cast<int>(i));
        }
    // UpdateManual has just shown this panel, so it has to be hidden after the loop.
    mostrar(PanelCompra, false);
    for (std::size_t i = 0; i < Pares.size() && i < sliders.size(); ++i) guardar(i);
}

void ComandosDeAltura::Cobrar() {
    if (!mainOficina) return;
    mainOficina->AtualizarDinheiro(kPreco);
    Aplicar();
}

void ComandosDeAltura::Aplicar() {
    Salvar();
    mostrar(Main, true);
    mostrar(MainAltura, false);
}

void ComandosDeAltura::Salvar() {
    if (!mainOficina) return;
    for (std::size_t i = 0; i < Pares.size() && i < sliders.size(); ++i) guardar(i);
    mainOficina->Save();
}

void ComandosDeAltura::guardar(std::size_t i) {
    if (!Pares[i] || !sliders[i] || !mainOficina) return;
    // The record is indexed by the axle's own IndexPar, not by slider position; an index outside
    // Suspensao is skipped.
    const int axle = Pares[i]->IndexPar;
    if (axle < 0 || static_cast<std::size_t>(axle) >= mainOficina->partesDb.Suspensao.size()) return;
    // A slider at 0.25 is stored as a travel of 0.75.
    const float travel = sliders[i]->value() + kSliderToTravel;
    mainOficina->partesDb.Suspensao[static_cast<std::size_t>(axle)] = travel;
    if (Pares[i]->loadPartes) Pares[i]->loadPartes->partesDb.Suspensao[static_cast<std::size_t>(axle)] = travel;
}

}  // namespace game
