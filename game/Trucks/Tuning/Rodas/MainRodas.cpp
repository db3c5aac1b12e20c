/*
 * Previews wheel models on the axles and keeps the choice in the truck's record. onEnable sorts
 * the model's active axles into front and rear; SelecionarTipo picks the kind whose catalogue,
 * record fields and axles the other methods then use. SelecionarRoda shows a model before it is
 * owned, Comprar pays for it and fits it, and Voltar undoes a preview that was not fitted and
 * saves.
 */
#include "game/Trucks/Tuning/Rodas/MainRodas.h"

#include "engine/core/World.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Painel.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"
#include "game/Trucks/Tuning/Partes/ParesAux.h"

namespace game {

using painel::mostrar;

namespace {

// The record holds 16 wheel models a list.
constexpr std::size_t kModelos = 16;

}  // namespace

void MainRodas::onEnable() {
    if (!mainOficina) return;
    truckDb = mainOficina->currentDatabase;
    if (const ParesAux* pares = world().findObjectOfType<ParesAux>()) paresRodas = pares->pares;
    // The lists are rebuilt on each enable; without clearing, axles would be added twice.
    paresFrente.clear();
    paresTras.clear();
    for (const auto& par : paresRodas) {
        // Inactive axles are left out, so previews don't load wheels on them.
        if (!par || !par->gameObject().activeInHierarchy()) continue;
        (par->tipoRoda == TiposRodas::Tras ? paresTras : paresFrente).push_back(par);
    }
}

// Null when the truck has no wheel catalogue; callers check for it before using the list.
const std::vector<Roda>* MainRodas::lista() const {
    if (!truckDb || !truckDb->rodasDatabase) return nullptr;
    return tipoAtual == TiposRodas::Tras ? &truckDb->rodasDatabase->RodasTras : &truckDb->rodasDatabase->RodasFrente;
}

const std::vector<engine::Ref<ControleDeAltura>>& MainRodas::paresDoTipo() const {
    return tipoAtual == TiposRodas::Tras ? paresTras : paresFrente;
}

void MainRodas::colocar(int index) const {
    for (const auto& par : paresDoTipo())
        if (par) par->LoadRodas(index);
}

void MainRodas::SelecionarTipo(int tipo) {
    tipoAtual = tipo == static_cast<int>(TiposRodas::Tras) ? TiposRodas::Tras : TiposRodas::Frente;
    // Nothing chosen yet: the list starts from the fitted model.
    if (mainOficina)
        indexAtual = tipoAtual == TiposRodas::Tras ? mainOficina->partesDb.RodaTOn : mainOficina->partesDb.RodaFOn;
    for (const auto& botao : botoesRodas)
        if (botao) botao->gameObject().setActive(false);
    // Buttons stop at the shortest of catalogue, button list and 16; index 0 reads RODA 1.
    if (const std::vector<Roda>* rodas = lista())
        for (std::size_t i = 0; i < rodas->size() && i < botoesRodas.size() && i < kModelos; ++i)
            if (botoesRodas[i]) painel::rotular(*botoesRodas[i], "RODA " + std::to_string(i + 1));
    mostrar(ComprarPanel, false);
    mostrar(SelecionarPanel, false);
    mostrar(SelecionadoPanel, false);
    mostrar(CanvasTipo, false);
    mostrar(CanvasRodas, true);
}

void MainRodas::SelecionarRoda(int index) {
    const std::vector<Roda>* rodas = lista();
    if (!rodas || !mainOficina || index < 0 || static_cast<std::size_t>(index) >= std::min(rodas->size(), kModelos))
        return;
    // From here indexAtual is the previewed model, which may differ from the fitted one in the
    // record.
    indexAtual = index;
    colocar(index);
    const PartsData& record = mainOficina->partesDb;
    const bool tras = tipoAtual == TiposRodas::Tras;
    const bool owned = (tras ? record.RodasT : record.RodasF)[static_cast<std::size_t>(index)];
    const bool fitted = (tras ? record.RodaTOn : record.RodaFOn) == index;
    mostrar(ComprarPanel, !owned);
    mostrar(SelecionarPanel, owned && !fitted);
    mostrar(SelecionadoPanel, owned && fitted);
    if (owned) return;
    preco = (*rodas)[static_cast<std::size_t>(index)].preco;
    if (precoTxt) precoTxt->text = std::to_string(preco);
    if (ComprarBtn) ComprarBtn->setInteractable(mainOficina->Dinheiro() >= preco);
}

// Relies on SelecionarRoda having run first: it checked indexAtual against the list and set preco
// for this wheel.
void MainRodas::Comprar() {
    if (!mainOficina || !lista()) return;
    mainOficina->AtualizarDinheiro(preco);
    PartsData& record = mainOficina->partesDb;
    (tipoAtual == TiposRodas::Tras ? record.RodasT : record.RodasF)[static_cast<std::size_t>(indexAtual)] = true;
    // Selecionar makes the record match indexAtual, so Voltar finds nothing to undo and only
    // returns to the type menu and saves.
    Selecionar();
    Voltar();
}

void MainRodas::Selecionar() {
    if (!mainOficina) return;
    PartsData& record = mainOficina->partesDb;
    (tipoAtual == TiposRodas::Tras ? record.RodaTOn : record.RodaFOn) = indexAtual;
    mostrar(ComprarPanel, false);
    mostrar(SelecionarPanel, false);
    mostrar(SelecionadoPanel, true);
}

void MainRodas::Voltar() {
    if (!mainOficina) return;
    const PartsData& record = mainOficina->partesDb;
    const int fitted = tipoAtual == TiposRodas::Tras ? record.RodaTOn : record.RodaFOn;
    // With model 2 fitted and 5 previewed, model 2 goes back on the axles; equal indexes need no
    // reload.
    if (fitted != indexAtual && lista()) colocar(fitted);
    mostrar(CanvasTipo, true);
    mostrar(CanvasRodas, false);
    mainOficina->Save();
}

}  // namespace game
