/*
 * Runs the workshop's parts menu: choose a slot or the extras, preview a part on the truck, then
 * buy, install, remove or go back. onEnable comes first, as it sets truckDb, loadPartes and the
 * list of models on the truck. Choosing a part swaps the model at once, but mainOficina's record
 * changes only in Comprar, Instalar and Remover. slotAtual, indexAtual and extras say what those
 * act on, and ultimoOn is the model on show. Voltar undoes a preview that was not fitted and
 * saves.
 */
#include "game/Trucks/Tuning/Partes/MainPartes.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Painel.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/ParteAux.h"

namespace game {

using painel::mostrar;

namespace {

const std::vector<Parte>& partesDo(const Slot& slot) { return slot.slotUni ? slot.slotUni->partes : slot.partes; }

bool valido(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

void MainPartes::onEnable() {
    if (!mainOficina) return;
    truckDb = mainOficina->currentDatabase;
    // Gathered afresh each time the panel is enabled, so no reference to an earlier truck's models
    // stays in the list.
    partesOn.clear();
    for (engine::GameObject* parte : world().findGameObjectsWithTag("Partes")) partesOn.push_back(parte);
    loadPartes = world().findObjectOfType<LoadPartes>();
    // All buttons are hidden first, so those left over from a truck with more slots do not linger.
    for (const auto& botao : botoesSlots)
        if (botao) botao->gameObject().setActive(false);
    if (truckDb)
        for (std::size_t i = 0; i < truckDb->slots.size() && i < botoesSlots.size(); ++i) {
            const Slot& slot = truckDb->slots[i];
            // A slot that offers no parts gets no button, yet keeps its index so that later
            // buttons still match their slots.
            if ((!slot.partes.empty() || slot.slotUni) && botoesSlots[i]) painel::rotular(*botoesSlots[i], slot.nome);
        }
    indexAtual = -1;
}

void MainPartes::esconderPartes() {
    for (const auto& botao : botoesParts)
        if (botao) botao->gameObject().setActive(false);
}

void MainPartes::esconderCompra() {
    mostrar(ComprarPanel, false);
    mostrar(InstalarPanel, false);
    mostrar(InstaladoPanel, false);
}

void MainPartes::SelecionarSlot(int indexSlot) {
    if (!truckDb || !valido(indexSlot, truckDb->slots.size())) return;
    const Slot& slot = truckDb->slots[static_cast<std::size_t>(indexSlot)];
    slotAtual = indexSlot;
    esconderPartes();
    // Points into the catalogue rather than copying, so the catalogue must outlive this panel's
    // use of it.
    partesAtuais = &partesDo(slot);
    // The first part decides for the whole list: if it has no name, every button gets the slot's
    // name and a number from 1, so index 2 ends in 3.
    const bool numerar = !partesAtuais->empty() && partesAtuais->front().nome.empty();
    for (std::size_t i = 0; i < partesAtuais->size() && i < botoesParts.size(); ++i)
        if (botoesParts[i])
            painel::rotular(*botoesParts[i],
                            numerar ? slot.nome + " " + std::to_string(i + 1) : (*partesAtuais)[i].nome);
    esconderCompra();
    mostrar(CanvasSlots, false);
    mostrar(CanvasPartes, true);
    mainOficina->TrocarCamera(slot.CamInterna);
    if (!slot.CamInterna) mainOficina->TrocarFocoCamera(slot.CamTraseira);
    ultimoOn = nullptr;
    for (const auto& parte : partesOn) {
        const ParteAux* aux = parte ? parte->getComponent<ParteAux>() : nullptr;
        // Extras are passed over because their index counts in another list and could equal a
        // slot's.
        if (aux && !aux->extra && aux->index == indexSlot) {
            ultimoOn = parte;
            break;
        }
    }
    extras = false;
}

void MainPartes::SelecionarSlotExt() {
    if (!truckDb) return;
    ultimoOn = nullptr;
    // No slot is current while extras are listed.
    slotAtual = -1;
    esconderPartes();
    for (std::size_t i = 0; i < truckDb->extras.size() && i < botoesParts.size(); ++i)
        if (botoesParts[i]) painel::rotular(*botoesParts[i], truckDb->extras[i].nome);
    esconderCompra();
    mostrar(CanvasSlots, false);
    mostrar(CanvasPartes, true);
    extras = true;
}

void MainPartes::tirarUltimo() {
    if (!ultimoOn) return;
    engine::GameObject* parte = ultimoOn.get();
    // Dropped from the list before the object goes, so later searches cannot pick a model that is
    // being destroyed.
    std::erase_if(partesOn, [parte](const auto& ref) { return ref.get() == parte; });
    painel::tirar(*parte);
    ultimoOn = nullptr;
}

bool MainPartes::extraOn(int index) const {
    // An index of -1 gives false, so no selection counts as not fitted.
    return valido(index, mainOficina->partesDb.extraOn.size()) &&
           mainOficina->partesDb.extraOn[static_cast<std::size_t>(index)];
}

bool MainPartes::sempreUm() const {
    return !extras && valido(slotAtual, truckDb->slots.size()) && truckDb->slots[static_cast<std::size_t>(slotAtual)].sempreUm;
}

void MainPartes::SelecionarParte(int indexParte) {
    if (!truckDb || !mainOficina || !loadPartes) return;
    PartsData& record = mainOficina->partesDb;
    bool owned = false, fitted = false;
    if (extras) {
        // Choosing the extra already on show does nothing. The cap of 32 keeps the index inside
        // the record.
        if (indexParte == indexAtual || !valido(indexParte, std::min<std::size_t>(truckDb->extras.size(), 32))) return;
        // Extras can be on together, so only an unfitted preview comes off. This tests the
        // previous index, which is why indexAtual is updated further down.
        if (ultimoOn && !extraOn(indexAtual)) tirarUltimo();
        parteAtual = &truckDb->extras[static_cast<std::size_t>(indexParte)];
        ultimoOn = nullptr;
        for (const auto& parte : partesOn) {
            const ParteAux* aux = parte ? parte->getComponent<ParteAux>() : nullptr;
            if (aux && aux->extra && aux->index == indexParte) {
                ultimoOn = parte;
                break;
            }
        }
        // An extra already on the truck is reused, not created twice.
        if (!ultimoOn)
            if (engine::GameObject* novo = loadPartes->InstanciarExtra(indexParte)) {
                ultimoOn = novo;
                partesOn.push_back(novo);
            }
        owned = record.extra[static_cast<std::size_t>(indexParte)];
        fitted = record.extraOn[static_cast<std::size_t>(indexParte)];
    } else {
        if (!partesAtuais || !valido(indexParte, std::min<std::size_t>(partesAtuais->size(), 16)) || slotAtual < 0) return;
        // A slot holds one part, so the model on show comes off even if it is the fitted one;
        // Voltar puts that one back if the choice is dropped.
        tirarUltimo();
        parteAtual = &(*partesAtuais)[static_cast<std::size_t>(indexParte)];
        if (engine::GameObject* novo = loadPartes->InstanciarParte(slotAtual, indexParte)) {
            ultimoOn = novo;
            partesOn.push_back(novo);
        }
        owned = record.partes[static_cast<std::size_t>(slotAtual)][static_cast<std::size_t>(indexParte)];
        fitted = record.parteOn[static_cast<std::size_t>(slotAtual)] == indexParte;
    }
    indexAtual = indexParte;
    if (owned && fitted) {
        mostrarInstalado();
    } else if (owned) {
        esconderCompra();
        mostrar(InstalarPanel, true);
    } else {
        esconderCompra();
        mostrar(ComprarPanel, true);
        mostrar(AnuncioBtn, parteAtual->formaLiberar == FormaLiberar::Anuncio);
        if (precoTxt) precoTxt->text = std::to_string(parteAtual->preco);
        // A balance equal to the price is enough.
        if (ComprarBtn) ComprarBtn->setInteractable(mainOficina->Dinheiro() >= parteAtual->preco);
    }
}

void MainPartes::mostrarInstalado() {
    esconderCompra();
    mostrar(InstaladoPanel, true);
    // A slot that must always hold a part offers no removal.
    mostrar(RemoverBtn, !sempreUm());
}

void MainPartes::Cobrar() {
    if (!mainOficina || !parteAtual || indexAtual < 0) return;
    // Passes the price on before granting the part. Comprar called by itself grants it without
    // this step.
    mainOficina->AtualizarDinheiro(parteAtual->preco);
    Comprar();
}

void MainPartes::Comprar() {
    if (!mainOficina || indexAtual < 0) return;
    PartsData& record = mainOficina->partesDb;
    if (extras)
        record.extra[static_cast<std::size_t>(indexAtual)] = true;
    else if (slotAtual >= 0)
        record.partes[static_cast<std::size_t>(slotAtual)][static_cast<std::size_t>(indexAtual)] = true;
    else
        return;
    // Has to precede Voltar, which takes off a model that is not the fitted one. With part 2
    // fitted and 4 bought, this records 4, so Voltar leaves it on.
    Instalar();
    // The extras list stays open after a purchase, so its save waits until the player goes back.
    if (!extras) Voltar();
}

// Changes only the record and the panels, since the preview already put the model on the truck.
// The part fitted before stays owned.
void MainPartes::Instalar() {
    if (!mainOficina || indexAtual < 0) return;
    PartsData& record = mainOficina->partesDb;
    if (extras)
        record.extraOn[static_cast<std::size_t>(indexAtual)] = true;
    else if (slotAtual >= 0)
        record.parteOn[static_cast<std::size_t>(slotAtual)] = indexAtual;
    mostrarInstalado();
}

// Ownership is kept, so the part can be installed again without buying it.
void MainPartes::Remover() {
    if (!mainOficina || indexAtual < 0 || sempreUm()) return;
    esconderCompra();
    tirarUltimo();
    PartsData& record = mainOficina->partesDb;
    if (extras)
        record.extraOn[static_cast<std::size_t>(indexAtual)] = false;
    else if (slotAtual >= 0)
        record.parteOn[static_cast<std::size_t>(slotAtual)] = -1;
    // Clearing the selection lets the same extra be chosen again, which SelecionarParte would
    // otherwise ignore.
    indexAtual = -1;
}

void MainPartes::Voltar() {
    if (!mainOficina) return;
    const PartsData& record = mainOficina->partesDb;
    if (ultimoOn) {
        if (extras) {
            if (!extraOn(indexAtual)) tirarUltimo();
        } else if (slotAtual >= 0) {
            const int fitted = record.parteOn[static_cast<std::size_t>(slotAtual)];
            // With part 2 fitted and 5 previewed, 5 comes off and 2 is created again. With -1
            // fitted, the slot is left empty.
            if (fitted != indexAtual) {
                tirarUltimo();
                if (fitted >= 0 && loadPartes)
                    if (engine::GameObject* novo = loadPartes->InstanciarParte(slotAtual, fitted)) {
                        ultimoOn = novo;
                        partesOn.push_back(novo);
                    }
            }
        }
    }
    mainOficina->TrocarCamera(false);
    // Reset only after the comparisons above have used it.
    indexAtual = -1;
    mostrar(CanvasSlots, true);
    mostrar(CanvasPartes, false);
    // The only save in this class, so installs and removals are handed over for storage when the
    // player leaves the list.
    mainOficina->Save();
}

}  // namespace game
