#pragma once
// Guides the player from the truck to a destination over the road network: moves the
// player icon with the truck every frame, plans a route with LigarGPS, and every
// `limiteTempo` seconds drops the point just passed, re-plans when the truck has strayed
// to another part of the network, and switches off on arrival. Positions are in the map
// frame: world positions minus this object's position.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/GPS/Point.h"
#include "game/GPS/RouteFinder.h"

namespace game {

class RouteDrawer;

class GPS : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerReal;   // the truck; the current one at start
    engine::Ref<engine::GameObject> playerIcone;  // the player's marker on the map
    std::vector<Point> points;                    // the baked network
    float distanciadestino = 20.f;                // m, arrival radius
    engine::Ref<engine::GameObject> origemT;      // always the player icon
    engine::Ref<engine::GameObject> destinoT;     // the destination's map icon
    std::vector<int> rota;  // indices; [0] the point being driven to, back() the destination's
    engine::Ref<RouteDrawer> routeDrawer;         // on this object, found at start
    float tempo = 0.f;                            // s since the last check
    float limiteTempo = 0.1f;                     // s between checks
    bool gpsAtivado = false;
    float distanciadestinosqr = 0.f;
    std::vector<engine::Vec3> posicoes;           // scratch: the line's points
    int ultimoPonto = -1;                         // the route point passed last
    // Shown while the last destination asked for has no route and none came before it.
    engine::Ref<engine::GameObject> avisoSemRota;

    // Starts guidance from `origem` (a world object: the truck) to `destino` (a map icon,
    // already in the map frame). Can be called again at any time to replace the route.
    void LigarGPS(engine::GameObject& origem, engine::GameObject& destino);

    const RouteFinder* finder() const { return finder_.get(); }
    // Metres still to drive along the line: icon to the next point, then point to point.
    float distanciaRestante() const;

    void start() override;
    void update() override;

private:
    void prepare();
    engine::Vec3 toMap(const engine::Vec3& world) const;
    void FindRoute(int inicio, int destino);
    void MostrarRota();
    void redraw();

    std::unique_ptr<RouteFinder> finder_;
};

}  // namespace game
