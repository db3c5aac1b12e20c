/*
 * Sets up a small freight world in code and gives tests the means to step it and read it back. The
 * constructor saves the truck's record and fills the templates, then registers a scene builder and
 * loads it, so the builder finds both already in place. The builder wires the manager, board,
 * depots and GPS to each other and leaves the ones tests need in the fixture's members. The truck
 * and the displayed money are reached through static instances instead, which the destructor
 * clears.
 */
#include "tests/game/Fretes/FreightScene.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "game/Fretes/Utils/FreteButton.h"
#include "game/Manager/LastPos.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/Carretas/TrailerAttachPoint.h"
#include "game/Trucks/Carretas/TruckTrailer.h"

namespace fretestest {

namespace {

// The position is local to the parent: {0, 1, 0} is one unit up along the parent's own axes,
// wherever the parent stands.
engine::GameObject& child(engine::World& w, engine::GameObject& parent, const std::string& name,
                          const engine::Vec3& at = engine::Vec3(0.f)) {
    engine::GameObject& o = w.createObject(name, &parent.transform());
    o.transform().setLocalPosition(at);
    return o;
}

// The root is kinematic, so gravity and contacts do not move the truck while frames run. The box
// sits on the child Colisor, which is what enter and leave look up and hand to the depots.
engine::GameObject& buildTruck(engine::World& w) {
    engine::GameObject& root = w.createObject("Caminhao");
    root.setTag("Player");
    root.addComponent<engine::Rigidbody>().setIsKinematic(true);
    engine::GameObject& hull = child(w, root, "Colisor", {0, 1, 0});
    hull.addComponent<engine::BoxCollider>().setSize({2, 2, 6});
    auto& move = root.addComponent<game::CaminhaoMove>();
    engine::GameObject& load = child(w, root, "CargaLona");
    // The load object starts inactive, so a test that finds it active knows something switched it
    // on.
    load.setActive(false);
    move.CargaLona = &load;
    child(w, root, "Engate", {0, 1.45f, -2.f}).addComponent<game::TrailerAttachPoint>();
    return root;
}

// idCarga goes into both the object's name and the component, so template 2 gives Carreta2 with
// idCarga 2 and a test can tell which one was spawned.
engine::GameObject& buildTrailer(engine::World& w, int idCarga) {
    engine::GameObject& root = w.createObject("Carreta" + std::to_string(idCarga));
    root.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& joint = root.addComponent<engine::ConfigurableJoint>();
    for (auto axis : {engine::JointAxis::X, engine::JointAxis::Y, engine::JointAxis::Z})
        joint.setMotion(axis, engine::JointMotion::Locked);
    auto& trailer = root.addComponent<game::TruckTrailer>();
    trailer.legs = &child(w, root, "Pernas");
    trailer.idCarga = idCarga;
    return root;
}

engine::Label& label(engine::World& w, engine::GameObject& parent, const std::string& name) {
    return child(w, parent, name).addComponent<engine::Label>();
}

}  // namespace

FreightScene::FreightScene(const FreightOptions& options)
    : truckTemplate{"Caminhao", buildTruck} {
    for (int i = 0; i < 3; ++i)
        trailerTemplates.push_back({"Carreta" + std::to_string(i), [i](engine::World& w) -> engine::GameObject& {
                                        // The index is captured by value because the builder runs
                                        // later, when the loop variable no longer exists.
                                        return buildTrailer(w, i);
                                    }});
    game::GameDatabase::LoadGame();
    // The options are const, so the record is copied before its map number is set to 6, the number
    // Regiao is registered under below. A lastSceneMap passed in by a test is overwritten.
    game::PartsData record = options.record;
    record.lastSceneMap = 6;
    game::PartesDatabase::SaveParts(record, 0);
    truckDb.truckComplete = &truckTemplate;
    truckDb.truckType = options.type;
    truckDb.Capacidade = options.capacidade;
    world.scenes().registerScene("Regiao", 6, [](engine::World& w) { w.createObject("Regiao"); });
    world.scenes().registerScene("Principal", 2, [this](engine::World& w) {
        auto& manager = w.createObject("GameManager").addComponent<game::GameManager>();
        engine::GameObject& start = w.createObject("Inicio");
        start.addComponent<game::LastPos>();
        manager.lastPos = {&start};
        engine::GameObject& offset = w.createObject("MapOffset");
        offset.setTag("MapOffset");
        manager.mapOffset = &offset;
        manager.Caminhoes = {&truckDb};
        manager.nomesCidades = {"Porto Ciano", "Vila Rubra", "Serra Amarela"};

        engine::GameObject& money = w.createObject("Dinheiro");
        money.addComponent<game::ShowInfo>().Dinheiro = &money.addComponent<engine::Label>();

        canvasPrincipal = &w.createObject("CanvasMain");
        engine::GameObject& root = w.createObject("CentralCargas");
        board = &root.addComponent<game::CentralCargas>();
        board->gameManager = &manager;
        manager.centralCargas = board;
        board->CanvasPrincipal = canvasPrincipal;
        engine::GameObject& panel = w.createObject("CanvasMissoes");
        // The panel is switched off before its rows are added, so the job list stays closed until
        // something activates it.
        panel.setActive(false);
        board->CanvasMissoes = &panel;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& row = child(w, panel, "Frete" + std::to_string(i));
            auto& frete = row.addComponent<game::FreteButton>();
            frete.nomeCarga = &label(w, row, "NomeCarga");
            frete.nomeDestino = &label(w, row, "NomeDestino");
            frete.lucro = &label(w, row, "Lucro");
            board->freteButtons.emplace_back(&frete);
        }
        board->CanvasFade = &w.createObject("CanvasFade").addComponent<engine::Animator>();
        board->CanvasFade->addState("Limpo");
        board->CanvasFade->addState("Fade", 2.f);
        board->AvisoCarreta = &w.createObject("AvisoCarreta");
        board->AvisoCarreta->setActive(false);
        // The board gets pointers to the vector's elements, so trailerTemplates must not grow
        // after this point; the constructor fills it before loading the scene. The position in
        // cargas equals the idCarga of the trailer built from it.
        for (const engine::ObjectTemplate& t : trailerTemplates) board->cargas.push_back(&t);
        // Nomes is indexed by the TruckType value, so it is sized before the two entries are
        // written. Other types get no possibilities here.
        board->Nomes.resize(6);
        board->Nomes[static_cast<int>(game::TruckType::Baus)].possibilidades = {{"Móveis", 0}, {"Bebidas", 0}};
        board->Nomes[static_cast<int>(game::TruckType::Carretas)].possibilidades = {{"Carga seca", 0}};

        gps = &w.createObject("GPS").addComponent<game::GPS>();
        board->gps = gps;
        // Ids start at 1 but the vectors at 0, so depot 1 is depots[0] and GPS point 0. The modulo
        // wraps the job targets round: depot 2 offers 3 and 1, depot 3 offers 1 and 2.
        for (int id = 1; id <= 3; ++id) {
            const engine::Vec3 at{100.f * static_cast<float>(id), 0.f, 0.f};
            engine::GameObject& d = child(w, root, "Transportadora" + std::to_string(id));
            d.transform().setPosition(at);
            d.addComponent<engine::BoxCollider>().setTrigger(true);
            auto& depot = d.addComponent<game::Transportadora>();
            depot.id = id;
            // Two jobs, to the next two depots round.
            depot.Missoes = {{id % 3 + 1, 1000}, {(id + 1) % 3 + 1, 2000}};
            // The spawn point is placed relative to its depot: for depot 2, at x = 200, it stands
            // at (200, 1.5, -20).
            depot.SpawnCarga = &child(w, d, "SpawnCarreta", {0, 1.5f, -20.f});
            depots.push_back(&depot);
            engine::GameObject& icon = w.createObject("Icone" + std::to_string(id));
            icon.transform().setPosition(at);
            board->iconesTransportadoras.emplace_back(&icon);
            gps->points.push_back({0, {}, at, 0});
        }
        // Neighbours are point indices, not depot ids, and form a two-way chain. A route from
        // depot 1 to depot 3 has to pass point 1, which is depot 2.
        gps->points[0].neighbours = {1};
        gps->points[1].neighbours = {0, 2};
        gps->points[2].neighbours = {1};
    });
    world.scenes().loadScene("Principal");
    frames(3);
}

// Both instances are static and refer to components of this world. The body runs before the
// members are destroyed, so they are already null when the world goes and the next scene inherits
// no dangling pointer.
FreightScene::~FreightScene() {
    game::GameManager::instance = nullptr;
    game::ShowInfo::instance = nullptr;
}

void FreightScene::frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
}

// Adding 0.5 before the cast rounds to the nearest frame, so 0.5 s gives 30 frames even if the
// division lands just under 30.
void FreightScene::run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

// Calls the depot's handler directly, without moving the truck or waiting for a physics step. The
// id must be 1 to 3; depot() indexes with at(), so 0 or 4 throws.
void FreightScene::enter(int id) {
    depot(id).onTriggerEnter(*truck().gameObject().getComponentInChildren<engine::BoxCollider>());
}

void FreightScene::leave(int id) {
    depot(id).onTriggerExit(*truck().gameObject().getComponentInChildren<engine::BoxCollider>());
}

// This is the figure the display holds, while savedMoney asks the database, so comparing them
// shows whether a change was saved as well as shown.
int FreightScene::money() const { return game::ShowInfo::instance->gameData.GetKey("Money"); }

int FreightScene::savedMoney() const { return game::GameDatabase::LoadGame().GetKey("Money"); }

std::vector<game::TruckTrailer*> FreightScene::trailers() const {
    std::vector<game::TruckTrailer*> out;
    // An object marked for destruction can still turn up in the search, so it is filtered out and
    // a trailer already on its way out does not count.
    for (game::TruckTrailer* t : world.findObjectsOfType<game::TruckTrailer>(true))
        if (!t->gameObject().markedForDestruction()) out.push_back(t);
    return out;
}

}  // namespace fretestest
