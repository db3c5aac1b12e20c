#pragma once
// The parts shop: the current truck's part slots and its extras. Choosing a part puts it
// on the showroom model at once; it is bought for money (the button takes the money only
// while it covers the price) or for an advert, then fitted; fitted parts can be removed
// unless their slot must always hold one. Leaving a list leaves the model matching the
// working copy and saves it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Services/PainelPremiado.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace game {

class LoadPartes;
class MainOficina;

class MainPartes : public engine::Component, public PainelPremiado {
public:
    std::vector<engine::Ref<engine::Button>> botoesSlots;  // by slot index
    std::vector<engine::Ref<engine::Button>> botoesParts;  // by part index
    engine::Ref<engine::GameObject> parentPartes;
    engine::Ref<engine::GameObject> AnuncioBtn;
    engine::Ref<engine::GameObject> RemoverBtn;
    engine::Ref<engine::GameObject> ComprarPanel;
    engine::Ref<engine::GameObject> InstalarPanel;
    engine::Ref<engine::GameObject> InstaladoPanel;
    engine::Ref<engine::Button> ComprarBtn;
    engine::Ref<engine::Label> precoTxt;
    engine::Ref<LoadPartes> loadPartes;
    int slotAtual = -1;   // -1 for the extras list
    int indexAtual = -1;  // the selected part, -1 for none
    bool extras = false;
    const Parte* parteAtual = nullptr;
    const std::vector<Parte>* partesAtuais = nullptr;
    std::vector<engine::Ref<engine::GameObject>> partesOn;  // the part objects on the model
    engine::Ref<engine::GameObject> ultimoOn;  // this list's part now on the model
    const TruckDatabase* truckDb = nullptr;
    engine::Ref<engine::GameObject> CanvasSlots;
    engine::Ref<engine::GameObject> CanvasPartes;
    engine::Ref<MainOficina> mainOficina;

    void onEnable() override;

    void SelecionarSlot(int indexSlot);
    void SelecionarSlotExt();
    void SelecionarParte(int indexParte);
    void Cobrar();
    void Comprar();
    void Instalar();
    void Remover();
    void Voltar();

    RewardType premio() const override { return RewardType::part; }
    void Premiar() override { Comprar(); }

private:
    void esconderPartes();
    void esconderCompra();
    void mostrarInstalado();
    void tirarUltimo();
    // `slotAtual` is an always-one slot.
    bool sempreUm() const;
    bool extraOn(int index) const;
};

}  // namespace game
