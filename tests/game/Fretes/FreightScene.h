#pragma once
// The driving scene's freight side, built in code: the manager over a plain truck (a body
// with one collider and its load object, no wheels) of the type asked for, the message
// display, the board with two job rows, its fade, its notice and three depots, each with
// its trailer spawn point, their map icons and a GPS over a small road network. The
// three trailer templates are bare bodies on a coupling joint with legs.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Fretes/Transportadora.h"
#include "game/GPS/GPS.h"
#include "game/Manager/GameManager.h"
#include "game/Save/PartsData.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/ShowInfo.h"
#include "tests/support/TempDataFolder.h"

namespace fretestest {

struct FreightOptions {
    game::TruckType type = game::TruckType::Baus;
    int capacidade = 2;
    game::PartsData record;  // what the truck starts with
};

class FreightScene {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit FreightScene(const FreightOptions& options = {});
    ~FreightScene();

    void frames(int n);
    void run(float seconds);
    // The truck's collider entering or leaving depot `id`'s volume.
    void enter(int id);
    void leave(int id);
    game::Transportadora& depot(int id) const { return *depots.at(static_cast<std::size_t>(id - 1)); }
    game::CaminhaoMove& truck() const { return *game::GameManager::instance->currentCaminhaoMove; }
    int money() const;
    int savedMoney() const;
    std::vector<game::TruckTrailer*> trailers() const;

    boleia::testing::TempDataFolder folder;
    engine::World world;
    engine::ObjectTemplate truckTemplate;
    std::vector<engine::ObjectTemplate> trailerTemplates;  // Carreta0 to Carreta2, idCarga 0 to 2
    game::TruckDatabase truckDb;
    game::CentralCargas* board = nullptr;
    game::GPS* gps = nullptr;
    std::vector<game::Transportadora*> depots;
    engine::GameObject* canvasPrincipal = nullptr;
};

}  // namespace fretestest
