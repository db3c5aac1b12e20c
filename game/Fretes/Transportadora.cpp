/*
 * Turns the truck's entry into a depot's trigger into one arrival, which opens the job board or
 * completes a delivery. start resolves the board and truck, then joins the board. `inside_` counts
 * the player's colliders in the volume, while `Ocupado` marks a visit that arrive accepted and
 * onTriggerExit must close.
 */
#include "game/Fretes/Transportadora.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Manager/GameManager.h"
#include "game/Services/FirstAd.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/ShowInfo.h"

namespace game {

namespace {

constexpr const char* kPlayer = "Player";

// A truck's colliders sit on its parts; the body they belong to carries the tag.
bool isPlayer(const engine::Collider& collider) {
    const engine::Rigidbody* body = collider.attachedRigidbody();
    const engine::GameObject& owner = body ? body->gameObject() : collider.gameObject();
    return owner.compareTag(kPlayer) || collider.gameObject().compareTag(kPlayer);
}

}  // namespace

void Transportadora::start() {
    central = gameObject().getComponentInParent<CentralCargas>(true);
    GameManager* manager = GameManager::instance.get();
    if (!central && manager) central = manager->centralCargas;
    if (CentralCargas* board = central.get()) {
        GameManager* owner = board->gameManager ? board->gameManager.get() : manager;
        if (owner) Caminhao = owner->currentCaminhaoMove;
    } else if (manager) {
        Caminhao = manager->currentCaminhaoMove;
    }
    if (manager)
        for (Cargas& job : Missoes)
            if (job.idDestino >= 1 && job.idDestino < static_cast<int>(manager->nomesCidades.size()) + 1)
                job.nomeCidade = manager->GetCityName(job.idDestino - 1);
    // Comes last, as the board may draw this depot's jobs during the call.
    if (CentralCargas* board = central.get()) board->Registrar(*this);
}

void Transportadora::SalvarLocal() {
    if (CaminhaoMove* truck = Caminhao.get()) truck->UltimoLugar = id;
}

void Transportadora::onTriggerEnter(engine::Collider& Colisor) {
    if (!isPlayer(Colisor)) return;
    // A truck with three colliders raises the count to 3 but arrives once, on the change from 0.
    if (inside_++ == 0) arrive();
}

void Transportadora::arrive() {
    if (Ocupado) return;
    CentralCargas* board = central.get();
    CaminhaoMove* truck = Caminhao.get();
    if (!board || !truck) return;
    // While a trailer waits uncoupled the visit is not marked, so the truck must leave fully and
    // return to be served.
    if (board->carretaNaCena) return;
    if (truck->Destino == 0) {
        board->OpenInterface(*this);
    } else if (truck->Destino == id) {
        // The pay is shown before it is cleared below.
        if (ShowInfo* info = ShowInfo::instance.get()) info->UpdatePrice(truck->Lucro, "Carga entregue");
        truck->Destino = 0;
        truck->Lucro = 0;
        truck->varCarreta = -1;
        // Set before the fade, which reopens the board at this depot.
        board->LugarAtual = this;
        board->FadeAnim(true);
    }
    // Also reached when the job is bound elsewhere: nothing opens, but the visit counts as the
    // last place.
    Ocupado = true;
    truck->UltimoLugar = id;
}

void Transportadora::onTriggerExit(engine::Collider& Colisor) {
    if (!isPlayer(Colisor) || inside_ == 0) return;
    // Acts when the last collider leaves, and leaves the panels alone if arrive had turned the
    // visit down.
    if (--inside_ > 0 || !Ocupado) return;
    if (CentralCargas* board = central.get()) {
        if (board->CanvasMissoes) board->CanvasMissoes->setActive(false);
        if (board->CanvasPrincipal) board->CanvasPrincipal->setActive(true);
    }
    if (FirstAd* ads = FirstAd::instance.get()) ads->ShowBanner();
    Ocupado = false;
}

}  // namespace game
