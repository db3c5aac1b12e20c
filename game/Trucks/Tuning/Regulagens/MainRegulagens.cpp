/*
 * Previews a part's new scale on the showroom model and stores it only when applied. Enter loads
 * the slider with the part's current scale and opens the edit; slider changes go through
 * ChangeValue to LoadPartes. Reset and Back return the slider to lastValue, while Buy and the
 * advert reward both end in Apply, which writes partesDb and saves.
 */
#include "game/Trucks/Tuning/Regulagens/MainRegulagens.h"

#include "engine/core/World.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Painel.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"

namespace game {

using painel::mostrar;

void MainRegulagens::onEnable() {
    if (!mainOficina) return;
    truckDb = mainOficina->currentDatabase;
    loadPartes = world().findObjectOfType<LoadPartes>();
    if (!truckDb) return;
    mostrar(buttonLameiro, truckDb->regulagens.lameiro);
    mostrar(buttonsParachoque, truckDb->regulagens.parachoque);
}

void MainRegulagens::Enter(int type) {
    if (!truckDb || !loadPartes || !slider || !mainOficina) return;
    CanChange = false;  // the range and value set below must not reach the model
    // Any value other than kParachoque opens the mud flaps.
    currentType = type == kParachoque ? kParachoque : kLameiro;
    const Regulagens& r = truckDb->regulagens;
    if (currentType == kParachoque) {
        slider->setRange(r.minSizeParachoque, r.maxSizeParachoque);
        // The edit starts from the scale the model has now, on the axis being tuned, or 1 when the
        // part is absent.
        lastValue = loadPartes->parachoque ? loadPartes->parachoque->transform().localScale().z : 1.f;
    } else {
        slider->setRange(r.minSizeLameiro, r.maxSizeLameiro);
        lastValue = loadPartes->lameiro ? loadPartes->lameiro->transform().localScale().y : 1.f;
    }
    if (ApplyButton) ApplyButton->setInteractable(mainOficina->Dinheiro() >= preco());
    if (priceTxt) priceTxt->text = std::to_string(preco());
    slider->setValue(lastValue);
    mostrar(BuyPanel, false);
    mostrar(ResetButton, false);
    mostrar(main, false);
    mostrar(mainRegulagem, true);
    CanChange = true;
}

void MainRegulagens::ChangeValue() {
    if (!CanChange || !loadPartes || !slider) return;
    if (currentType == kParachoque)
        loadPartes->ChangeSizeParachoque(slider->value());
    else
        loadPartes->ChangeSizeLameiro(slider->value());
    mostrar(BuyPanel, true);
    mostrar(ResetButton, true);
}

void MainRegulagens::Reset() {
    // CanChange is still true here, so a change of value also runs ChangeValue, which scales the
    // part back and shows both panels; hiding them has to come after.
    if (slider) slider->setValue(lastValue);
    mostrar(BuyPanel, false);
    mostrar(ResetButton, false);
}

void MainRegulagens::Back() {
    // Must precede fechar, which clears CanChange: afterwards ChangeValue would ignore the slider
    // and the model would keep the preview.
    if (slider) slider->setValue(lastValue);
    fechar();
}

void MainRegulagens::Buy() {
    if (!mainOficina) return;
    mainOficina->AtualizarDinheiro(preco());
    Apply();
}

void MainRegulagens::Apply() {
    if (!mainOficina || !slider) return;
    if (currentType == kParachoque)
        mainOficina->partesDb.sizeParachoque = slider->value();
    else
        mainOficina->partesDb.sizeLameiro = slider->value();
    mainOficina->Save();
    fechar();
}

void MainRegulagens::fechar() {
    CanChange = false;
    mostrar(main, true);
    mostrar(mainRegulagem, false);
}

}  // namespace game
