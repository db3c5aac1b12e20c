#pragma once
// A carrier depot: a trigger volume where jobs start and end. The truck entering with
// no job opens the board here; entering the job's destination pays it; every depot
// entered becomes the truck's last depot, where a tow takes it. While a tractor unit's
// trailer waits uncoupled, depots ignore the truck altogether.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerListener.h"
#include "game/Fretes/Cargas.h"

namespace game {

class CaminhaoMove;
class CentralCargas;

class Transportadora : public engine::Component, public engine::TriggerListener {
public:
    int id = 1;                            // 1-based; the jobs' destination value
    engine::Ref<CaminhaoMove> Caminhao;    // taken at start
    std::vector<Cargas> Missoes;           // idDestino and lucro authored, the rest filled in
    engine::Ref<CentralCargas> central;    // taken at start
    bool Ocupado = false;                  // the truck is inside and has been handled
    engine::Ref<engine::GameObject> SpawnCarga;  // where a tractor's loaded trailer is placed

    void SalvarLocal();

    void start() override;
    void onTriggerEnter(engine::Collider& Colisor) override;
    void onTriggerExit(engine::Collider& Colisor) override;

private:
    void arrive();
    int inside_ = 0;  // the truck's colliders inside: it counts as one body
};

}  // namespace game
