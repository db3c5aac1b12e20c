/*
 * Builds a small driving scene for the manager tests, with save files in a temporary folder. The
 * constructor writes the store and the truck's record, registers the scenes, loads Principal and
 * runs one frame; build then wires a GameManager whenever Principal loads, also after a tow. Tests
 * move time on with frame and frames, and reach the truck through the manager's static instance,
 * so the same accessors still work once a reload has replaced the manager.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/platform/Files.h"
#include "engine/ui/Label.h"
#include "game/Fretes/ScenesMap.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LastPos.h"
#include "game/Manager/LoaderCallback.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/ShowInfo.h"
#include "tests/support/TempDataFolder.h"

namespace managertest {

// Sixty of these make one second of game time, so 10 * 60 frames span the manager's ten-second
// save interval.
inline constexpr float kFrame = 1.f / 60.f;

// The driving scene's manager over a truck with no wheels (a CaminhaoMove on a plain
// object under its template's root), the start point, three depots' drop-off points
// and the map regions as empty scenes, each with a marker object; tows pass through
// the loading scene like any other change. The money display shows the fees; the fade
// screen's animator darkens on its trigger.
struct DrivingScene {
    // Declared before the world, so it is created first and destroyed last: the folder outlasts
    // everything in the world.
    boleia::testing::TempDataFolder folder;
    engine::World world;
    engine::ObjectTemplate truckTemplate{"Caminhao", [](engine::World& w) -> engine::GameObject& {
                                             engine::GameObject& root = w.createObject("Caminhao");
                                             root.setTag("Player");
                                             root.addComponent<game::CaminhaoMove>();
                                             return root;
                                         }};
    // The manager's whole catalogue. Index 0 is the only valid truck, and a currentTruck of 5 or
    // -1 names none.
    game::TruckDatabase truck;

    // With no record, truck 0 has none on disk; `writable` false fails every write from
    // the scene's start on, as a read-only data folder does.
    explicit DrivingScene(const std::optional<game::PartsData>& record, int currentTruck = 0, bool writable = true) {
        game::GameData store = game::GameDatabase::LoadGame();  // a new store: truck 0 in use
        if (currentTruck != 0) {
            store.SetKey("CurrentTruck", currentTruck);
            game::GameDatabase::SaveGame(store);
        }
        if (record) game::PartesDatabase::SaveParts(*record, 0);
        // Switched on only after the record is saved, so a test can have a good record in a folder
        // that refuses further writes.
        if (!writable) engine::testing::failWritesAfter(0);
        truck.truckComplete = &truckTemplate;
        // Build indexes 3 to 7 are the map regions. The index is part of the name, so a test can
        // tell from the scene list which region was loaded. It is captured by value because the
        // builder runs long after the loop has ended.
        for (int region = 3; region <= 7; ++region)
            world.scenes().registerScene("Regiao" + std::to_string(region), region, [region](engine::World& w) {
                w.createObject("Regiao" + std::to_string(region));
            });
        // The component carries a waiting load onwards; without it a tow would stop in the loading
        // scene.
        world.scenes().registerScene("Loading", 1, [](engine::World& w) {
            w.createObject("Loading").addComponent<game::LoaderCallback>();
        });
        world.scenes().registerScene("Principal", 2, [this](engine::World& w) { build(w); });
        world.scenes().loadScene("Principal");
        frame();
    }
    // The write failure is a setting outside this object, so it would carry over and break the
    // saves of the next test.
    ~DrivingScene() { engine::testing::failWritesAfter(std::nullopt); }

    void build(engine::World& w) {
        auto& manager = w.createObject("GameManager").addComponent<game::GameManager>();
        auto point = [&](const char* name, engine::Vec3 at, float heading, game::ScenesMap region) {
            engine::GameObject& p = w.createObject(name);
            p.transform().setPositionAndRotation(at, engine::euler(0.f, heading, 0.f));
            p.addComponent<game::LastPos>().currentSceneMap = region;
            return engine::Ref<engine::GameObject>(&p);
        };
        // The position in this list is the depot number, with 0 as the start point. A last place
        // of 3 therefore means (30, 1, 30) in Amarela_3, which is region 5, and 0 means the start
        // in Verde_4, region 6.
        manager.lastPos = {point("Inicio", {0, 1, -250}, 0, game::ScenesMap::Verde_4),
                           point("Deposito1", {10, 1, 10}, 90, game::ScenesMap::Ciano_1),
                           point("Deposito2", {20, 1, 20}, 180, game::ScenesMap::Vermelho_2),
                           point("Deposito3", {30, 1, 30}, 270, game::ScenesMap::Amarela_3)};
        engine::GameObject& offset = w.createObject("MapOffset");
        offset.setTag("MapOffset");
        manager.mapOffset = &offset;
        manager.Caminhoes = {&truck};
        engine::GameObject& notice = w.createObject("AvisoSalvar");
        // Off from the start, so finding it active proves that the manager switched it on.
        notice.setActive(false);
        manager.avisoSalvar = &notice;
        engine::GameObject& money = w.createObject("Dinheiro");
        money.addComponent<game::ShowInfo>().Dinheiro = &money.addComponent<engine::Label>();
        engine::GameObject& fade = w.createObject("FadeOutScreen");
        engine::Animator& animator = w.createObject("Fade", &fade.transform()).addComponent<engine::Animator>();
        animator.addState("Claro");
        animator.addState("Escurecendo", 1.f);
        animator.addTrigger("FadeOut");
        animator.addTransition("Claro", "Escurecendo").whenTrigger("FadeOut");
        manager.fadeOutScreen = &fade;
    }

    void frame() { world.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Looked up on each call, because a tow reloads the scene and leaves a new manager behind. A
    // reference kept from before the reload would dangle.
    game::GameManager& manager() const { return *game::GameManager::instance; }
    game::CaminhaoMove& move() const { return *manager().currentCaminhaoMove; }
    engine::Transform& body() const { return move().transform(); }
    // Names come in the order of loadedScenes: the tests take the driving scene from the front and
    // the region added last from the back.
    std::vector<std::string> scenes() {
        std::vector<std::string> names;
        for (auto* s : world.scenes().loadedScenes()) names.push_back(s->name());
        return names;
    }
};

// Fills in only the pose and the region; the other members keep their PartsData defaults. An x of
// 0 makes the manager treat the record as having no saved pose.
inline game::PartsData recordAt(engine::Vec3 p, engine::Quat q, int region = 6) {
    game::PartsData record;
    record.posX = p.x, record.posY = p.y, record.posZ = p.z;
    record.rotX = q.x, record.rotY = q.y, record.rotZ = q.z, record.rotW = q.w;
    record.lastSceneMap = region;
    return record;
}

}  // namespace managertest
