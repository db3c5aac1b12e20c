/*
 * Carries a freight job through three stages: drawing cargo and pay into the depots' lists,
 * offering one depot's list on screen, and acting on a choice or a delivery after a fade.
 * OpenInterface records the depot in `LugarAtual`, Missao picks a row from it, and FadeAnim sets
 * `done`, on which Fade branches after its wait. An ordinary truck receives the job at once; for a
 * tractor `indexFrete` holds the row until Fade spawns the trailer, and `carretaNaCena` tells a
 * later fade to start the route instead.
 */
#include "game/Fretes/CentralCargas.h"

#include "engine/core/World.h"
#include "game/Fretes/Transportadora.h"
#include "game/Fretes/Utils/FreteButton.h"
#include "game/GPS/GPS.h"
#include "game/Manager/GameManager.h"
#include "game/Services/FirstAd.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TruckTrailer.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 1.f;
constexpr float kRouteRestoreDelay = 2.f;  // s after start: the route of a saved job
constexpr float kPayLow = 0.6f, kPayHigh = 1.2f;  // share of base pay times capacity

bool isTractor(int tipo) { return tipo == static_cast<int>(TruckType::Carretas); }

}  // namespace

void CentralCargas::start() {
    if (!gameManager) gameManager = GameManager::instance;
    if (!gps) gps = world().findObjectOfType<GPS>(true);  // the scene's one route finder
    if (GameManager* manager = gameManager.get()) {
        Caminhao = manager->currentCaminhaoMove;
        if (manager->currentTruckDb) TipoAtual = static_cast<int>(manager->currentTruckDb->truckType);
    }
    if (iconeImage && TipoAtual >= 0 && TipoAtual < static_cast<int>(IconesTipos.size()))
        iconeImage->sprite = IconesTipos[static_cast<std::size_t>(TipoAtual)];
    // Set after the truck type is known and before the draw: depots registered earlier get their
    // jobs from the next call, later ones from Registrar.
    started_ = true;
    GerarRandom();
    invoke("LoadGPS", kRouteRestoreDelay, [this] { LoadGPS(); });
}

void CentralCargas::Registrar(Transportadora& depot) {
    // A depot that registers twice is kept once, and its jobs are not drawn again.
    for (const auto& known : transportadoras)
        if (known.get() == &depot) return;
    transportadoras.emplace_back(&depot);
    if (started_) GerarRandom(depot);
}

void CentralCargas::GerarRandom() {
    for (const auto& depot : transportadoras)
        if (depot) GerarRandom(*depot);
}

void CentralCargas::GerarRandom(Transportadora& depot) {
    if (TipoAtual < 0 || TipoAtual >= static_cast<int>(Nomes.size())) return;
    const std::vector<NomePossivel>& list = Nomes[static_cast<std::size_t>(TipoAtual)].possibilidades;
    if (list.empty()) return;
    const GameManager* manager = gameManager.get();
    const std::int32_t capacity = manager && manager->currentTruckDb ? manager->currentTruckDb->Capacidade : 1;
    engine::Random& random = world().random();
    for (Cargas& job : depot.Missoes) {
        // The list size is passed as the upper bound, so this relies on the integer range leaving
        // that bound out.
        const NomePossivel& cargo = list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
        job.nomeCarga = cargo.nome;
        job.idCarga = cargo.idCarga;
        const float r = random.range(kPayLow, kPayHigh);
        const std::int32_t base = job.lucro * capacity;
        // Dividing by ten, truncating and multiplying back rounds the pay down to a multiple of
        // ten. With `lucro` 50, capacity 30 and r 0.85: 1500 * 0.85 / 10 = 127.5, cut to 127, so
        // 1270 is offered.
        const float x = r * static_cast<float>(base) / 10.f;
        job.lucroReal = static_cast<int>(x) * 10;
    }
}

void CentralCargas::LoadGPS() {
    if (Caminhao && Caminhao->Destino != 0) guide();
}

void CentralCargas::guide() {
    CaminhaoMove* truck = Caminhao.get();
    GPS* route = gps.get();
    if (!truck || !route || truck->Destino < 1) return;
    // Ids start at 1 and the icon list at 0, so depot 3 uses entry 2; the test above keeps a
    // destination of 0, meaning no job, from wrapping to a huge index.
    const auto index = static_cast<std::size_t>(truck->Destino - 1);
    if (index >= iconesTransportadoras.size() || !iconesTransportadoras[index]) return;
    route->LigarGPS(truck->gameObject(), *iconesTransportadoras[index]);
}

void CentralCargas::OpenInterface(Transportadora& Atual) {
    LugarAtual = &Atual;
    // The shorter of the two lists sets how many rows are filled.
    for (std::size_t i = 0; i < Atual.Missoes.size() && i < freteButtons.size(); ++i)
        if (freteButtons[i]) freteButtons[i]->Fill(Atual.Missoes[i]);
    if (CanvasPrincipal) CanvasPrincipal->setActive(false);
    if (CanvasMissoes) CanvasMissoes->setActive(true);
    if (CaminhaoMove* truck = Caminhao.get()) {
        // The brake stays on while the board is open; Voltar releases it.
        truck->Freiando(true);
        truck->ComandosMoveY = 0.f;
    }
    if (FirstAd* ads = FirstAd::instance.get()) ads->HideBanner();
}

void CentralCargas::Voltar() {
    if (CaminhaoMove* truck = Caminhao.get()) {
        truck->Freiando(false);
        truck->ComandosMoveY = 0.f;
    }
    if (CanvasMissoes) CanvasMissoes->setActive(false);
    if (CanvasPrincipal) CanvasPrincipal->setActive(true);
    if (FirstAd* ads = FirstAd::instance.get()) ads->ShowBanner();
}

// Needs the depot that OpenInterface stored. An ordinary truck must have its destination before
// the fade, because guide reads it afterwards; a tractor's destination is left unset here.
void CentralCargas::Missao(int Index) {
    Transportadora* depot = LugarAtual.get();
    if (!depot || Index < 0 || Index >= static_cast<int>(depot->Missoes.size())) return;
    if (isTractor(TipoAtual)) {
        indexFrete = Index;
    } else if (CaminhaoMove* truck = Caminhao.get()) {
        const Cargas& job = depot->Missoes[static_cast<std::size_t>(Index)];
        truck->Destino = job.idDestino;
        truck->Lucro = job.lucroReal;
    }
    Voltar();
    FadeAnim(false);
}

void CentralCargas::FadeAnim(bool delivered) {
    done = delivered;
    startRoutine(Fade());
}

engine::Routine CentralCargas::Fade() {
    if (CanvasFade) {
        CanvasFade->gameObject().setActive(true);
        CanvasFade->play("Fade");
    }
    engine::WaitAwaiter fade = engine::seconds(kFadeSeconds);  // named: see Routine.h
    co_await fade;
    // Looked up after the wait, since the truck could have gone during the fade.
    CaminhaoMove* truck = Caminhao.get();
    if (done) {
        // New jobs come before OpenInterface, which copies them into the rows.
        GerarRandom();
        if (Transportadora* depot = LugarAtual.get()) OpenInterface(*depot);
        if (FirstAd* ads = FirstAd::instance.get()) ads->ShowAd();  // after a delivery
    } else if (!isTractor(TipoAtual) || carretaNaCena) {
        // A tractor reaches this on a later fade for the same job, when the flag shows its trailer
        // was already placed; clearing it lets depots respond to the truck again.
        carretaNaCena = false;
        guide();
        if (AvisoCarreta) AvisoCarreta->setActive(false);
    } else if (Transportadora* depot = LugarAtual.get();
               depot && indexFrete >= 0 && indexFrete < static_cast<int>(depot->Missoes.size())) {
        // Setup gets a pointer to this local copy, which must not be kept beyond this block.
        const Cargas job = depot->Missoes[static_cast<std::size_t>(indexFrete)];
        if (job.idCarga >= 0 && job.idCarga < static_cast<int>(cargas.size()) && cargas[static_cast<std::size_t>(job.idCarga)]) {
            carretaNaCena = true;
            // Under the map root, like the truck, so a region's offset moves it along.
            engine::Transform* parent = transform().parent();
            if (GameManager* manager = gameManager.get(); manager && manager->mapOffset)
                parent = &manager->mapOffset->transform();
            const engine::Transform& spawn = depot->SpawnCarga ? depot->SpawnCarga->transform() : depot->transform();
            engine::GameObject& trailer = world().instantiate(*cargas[static_cast<std::size_t>(job.idCarga)],
                                                              spawn.position(), spawn.rotation(), parent);
            if (auto* carreta = trailer.getComponentInChildren<TruckTrailer>(true)) carreta->Setup(&job);
            if (AvisoCarreta) AvisoCarreta->setActive(true);
        }
    }
    if (isTractor(TipoAtual)) {
        if (done && truck && truck->cargaCarreta) {
            TruckTrailer& trailer = *truck->cargaCarreta;
            trailer.DetachTrailer();
            world().destroy(trailer.gameObject());
            carretaNaCena = false;
        }
    } else if (truck && truck->CargaLona) {
        // The load appears when a job is taken and disappears on delivery.
        truck->CargaLona->setActive(!done);
    }
}

}  // namespace game
