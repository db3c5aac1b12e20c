/*
 * Plans a route over the road points and follows it until arrival. LigarGPS fills rota and
 * switches guidance on; update then moves the icon and, at each check, either re-plans from the
 * nearest point or drops the front one. When a single point is left the checks stop and the
 * arrival radius decides. The line and the remaining distance are both worked out from the icon
 * and what is left of rota.
 */
#include "game/GPS/GPS.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "game/GPS/PointGrid.h"
#include "game/GPS/RouteDrawer.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

void GPS::start() {
    if (const GameManager* manager = GameManager::instance.get())
        if (CaminhaoMove* truck = manager->currentCaminhaoMove.get()) playerReal = &truck->gameObject();
    prepare();
}

// The network is built once, on the first of start and LigarGPS: the freight board may
// ask for a route before this component has started.
void GPS::prepare() {
    if (finder_) return;
    routeDrawer = getComponent<RouteDrawer>();
    // Squared once here, so changing distanciadestino after this does not move the arrival radius.
    distanciadestinosqr = distanciadestino * distanciadestino;
    finder_ = std::make_unique<RouteFinder>(points);
    rota.reserve(points.size());
    // One place more than the network has points, for the icon that redraw puts in front.
    posicoes.reserve(points.size() + 1);
}

engine::Vec3 GPS::toMap(const engine::Vec3& world) const { return world - transform().position(); }

void GPS::LigarGPS(engine::GameObject& origem, engine::GameObject& destino) {
    prepare();
    origemT = playerIcone;
    destinoT = &destino;
    const int inicio = finder_->FindNearestPoint(toMap(origem.transform().position()));
    const int fim = finder_->FindNearestPoint(destino.transform().position());
    FindRoute(inicio, fim);
    // The test is on rota and not on the search's result: a route still held there keeps guidance
    // on.
    if (rota.empty()) {
        // Nowhere to go and no earlier route to keep following: guidance stays off.
        gpsAtivado = false;
        if (routeDrawer) routeDrawer->DesativarLinhas();
        if (avisoSemRota) avisoSemRota->setActive(true);
        return;
    }
    if (avisoSemRota) avisoSemRota->setActive(false);
    // Replaces the passed point of an earlier route, which would otherwise go on holding back a
    // re-plan near it.
    ultimoPonto = rota.front();
    gpsAtivado = true;
    if (routeDrawer) routeDrawer->AtivarLinhas();
}

void GPS::FindRoute(int inicio, int destino) {
    if (finder_->FindRoute(inicio, destino, rota)) MostrarRota();
}

void GPS::MostrarRota() {
    // A single point has no stretch to draw.
    if (rota.size() < 2 || !routeDrawer) return;
    posicoes.clear();
    for (int i : rota) posicoes.push_back(finder_->posicao(i));
    routeDrawer->DesenharRota(posicoes);
}

void GPS::redraw() {
    if (!routeDrawer || !origemT) return;
    posicoes.clear();
    // Starting at the icon keeps the line attached to the truck between checks.
    posicoes.push_back(origemT->transform().position());
    for (int i : rota) posicoes.push_back(finder_->posicao(i));
    routeDrawer->DesenharRota(posicoes);
}

void GPS::update() {
    if (playerReal && playerIcone) {
        const engine::Transform& truck = playerReal->transform();
        playerIcone->transform().setPositionAndRotation(toMap(truck.position()), engine::lookRotation(truck.forward()));
    }
    if (!gpsAtivado || !origemT || !destinoT || rota.empty()) return;
    tempo += world().time().deltaTime();
    const engine::Vec3 icone = origemT->transform().position();
    // Only the destination's point is left: arrival is tested every frame, in squared metres, so a
    // radius of 20 compares with 400.
    if (rota.size() < 2) {
        if (PointGrid::distanciaQuadrada(icone, destinoT->transform().position()) < distanciadestinosqr) {
            gpsAtivado = false;
            if (routeDrawer) routeDrawer->DesativarLinhas();
        }
        return;
    }
    if (tempo < limiteTempo) {
        redraw();
        return;
    }
    tempo = 0.f;
    const int perto = finder_->FindNearestPoint(icone);
    // The point just passed may still be the nearest one while the truck drives on to rota[0];
    // without that exception each check there would re-plan.
    if (perto != rota[0] && perto != ultimoPonto) {
        FindRoute(perto, finder_->FindNearestPoint(destinoT->transform().position()));
        return;
    }
    const engine::Vec3 atual = finder_->posicao(rota[0]);
    const engine::Vec3 proximo = finder_->posicao(rota[1]);
    // The front point counts as passed once the icon is nearer to the next point than the front
    // point is: with the two 30 m apart, it goes when the icon is 29 m from the next.
    if (PointGrid::distanciaQuadrada(icone, proximo) < PointGrid::distanciaQuadrada(atual, proximo)) {
        ultimoPonto = rota[0];
        rota.erase(rota.begin());
        redraw();
    }
}

float GPS::distanciaRestante() const {
    if (!gpsAtivado || rota.empty() || !origemT || !finder_) return 0.f;
    engine::Vec3 from = origemT->transform().position();
    float total = 0.f;
    for (int i : rota) {
        const engine::Vec3 to = finder_->posicao(i);
        total += std::sqrt(PointGrid::distanciaQuadrada(from, to));
        from = to;
    }
    return total;
}

}  // namespace game
