/*
 * Sets up a driving session from the saved record and keeps that record up to date. awake loads
 * and checks the record, makes the truck inactive and starts the routine that loads the map
 * region; SpawnTruck then wakes the truck and couples any saved trailer. From there Save runs
 * periodically, while a tow writes a chosen pose through SaveAux and reloads the scene, so that
 * awake starts again from it. partsData is the shared state: copyRecordIntoTruck carries its
 * journey values into the truck and copyInto brings them back.
 */
#include "game/Manager/GameManager.h"

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/Manager/LastPos.h"
#include "game/Manager/Loader.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Services/FirstAd.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TrailerAttachPoint.h"
#include "game/Trucks/Carretas/TruckTrailer.h"
#include "game/UI/ShowInfo.h"

namespace game {

engine::Ref<GameManager> GameManager::instance;

namespace {

constexpr float kSavePeriod = 10.f;  // seconds between saves of the truck record
constexpr int kDefaultRegion = static_cast<int>(ScenesMap::Verde_4);

// Relies on the regions having consecutive values in ScenesMap, from Ciano_1 to Azul_5, both
// included.
bool isRegion(int sceneIndex) {
    return sceneIndex >= static_cast<int>(ScenesMap::Ciano_1) && sceneIndex <= static_cast<int>(ScenesMap::Azul_5);
}

// Whether a save can land in the data folder at all: a read-only folder, or a file
// where the folder should be, fails every save, so the player is told once at the start.
bool dataFolderWritable() {
    const std::filesystem::path probe = engine::DataFolder::path() / ".gravacao";
    std::string error;
    if (!engine::writeFileAtomically(probe, "1", &error)) {
        engine::Log::error("A pasta de dados não aceita gravação (" + error + "): nada desta partida será salvo");
        return false;
    }
    std::error_code ignored;
    // A probe that cannot be removed does not change the answer, since the write has already
    // succeeded.
    std::filesystem::remove(probe, ignored);
    return true;
}

}  // namespace

// The order matters: the record is checked before createTruck reads its pose, the journey is
// copied once the truck exists, and the routine comes last because SpawnTruck needs that truck.
void GameManager::awake() {
    instance = engine::Ref<GameManager>(this);
    gameData = GameDatabase::LoadGame();
    currentId = knownTruck(gameData.GetKey("CurrentTruck"));
    currentTruckDb = Caminhoes.at(static_cast<std::size_t>(currentId));
    const bool writable = dataFolderWritable();
    if (avisoSalvar) avisoSalvar->setActive(!writable);
    const std::optional<PartsData> saved = PartesDatabase::LoadParts(currentId);
    if (saved) {
        partsData = *saved;
        keepToKnownPlaces();
    } else {
        // Not expected in play: the menu's showroom model creates the record first. The
        // truck's own parts loader creates it here the same way, as the truck is made.
        engine::Log::error("truck " + std::to_string(currentId) + " has no record; its model makes a new one");
    }
    createTruck();
    if (!saved) {
        // Read back what the loader made; if it could not save it, the defaults.
        partsData = PartesDatabase::LoadParts(currentId).value_or(PartsData());
        keepToKnownPlaces();
    }
    copyRecordIntoTruck();
    startRoutine(LoadFirstSceneMap());
}

// Falls back to 0 for an ID outside the catalogue or an empty entry, so entry 0 has to be filled:
// createTruck uses the result unchecked.
int GameManager::knownTruck(int id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < Caminhoes.size() && Caminhoes[static_cast<std::size_t>(id)])
        return id;
    engine::Log::error("CurrentTruck " + std::to_string(id) + " não é um caminhão do catálogo: usando o caminhão 0");
    return 0;
}

// Callers may ask for a name again and again, so the error is logged once per manager. The empty
// name is static because a reference to it is returned.
const std::string& GameManager::GetCityName(int id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < nomesCidades.size()) return nomesCidades[static_cast<std::size_t>(id)];
    if (!unknownCityLogged_) {
        engine::Log::error("cidade " + std::to_string(id) + " não tem nome (há " + std::to_string(nomesCidades.size()) +
                           "): mostrada sem nome");
        unknownCityLogged_ = true;
    }
    static const std::string none;
    return none;
}

// Place 0 means no last depot. Any other value must index a lastPos entry that carries a LastPos,
// because ResetPos later reads the region from it; what fails is logged and set to 0.
void GameManager::keepToKnownPlaces() {
    const int place = partsData.lastPlace;
    const bool depot = place > 0 && static_cast<std::size_t>(place) < lastPos.size() &&
                       lastPos[static_cast<std::size_t>(place)] &&
                       lastPos[static_cast<std::size_t>(place)]->getComponent<LastPos>();
    if (place != 0 && !depot) {
        engine::Log::error("lastPlace " + std::to_string(place) + " não é uma transportadora: nenhuma última transportadora");
        partsData.lastPlace = 0;
    }
    if (!isRegion(partsData.lastSceneMap)) {
        engine::Log::error("lastSceneMap " + std::to_string(partsData.lastSceneMap) +
                           " não é uma região do mapa: começando no início da região " + std::to_string(kDefaultRegion));
        partsData.lastSceneMap = kDefaultRegion;
        // A pose saved in an unknown region means nothing in region 6: the start point.
        partsData.posX = partsData.posY = partsData.posZ = 0.f;
        partsData.rotX = partsData.rotY = partsData.rotZ = partsData.rotW = 0.f;
    }
}

void GameManager::createTruck() {
    engine::Vec3 position;
    engine::Quat rotation;
    if (partsData.posX != 0.f) {  // only posX says whether a pose was saved
        position = {partsData.posX, partsData.posY, partsData.posZ};
        // The quaternion's constructor takes w first, unlike the record's x, y, z, w order.
        // Normalizing removes any drift in length from the stored values.
        rotation = glm::normalize(engine::Quat(partsData.rotW, partsData.rotX, partsData.rotY, partsData.rotZ));
    } else {
        // Entry 0 of lastPos is the starting point, which is why 0 can stand for "no depot"
        // elsewhere.
        const engine::Transform& start = lastPos.at(0)->transform();
        position = start.position();
        rotation = start.rotation();
    }
    engine::GameObject& truck = world().instantiate(*currentTruckDb->truckComplete, position, rotation);
    CaminhaoMove* move = truck.getComponentInChildren<CaminhaoMove>(true);
    currentCaminhaoMove = engine::Ref<CaminhaoMove>(move);
    // The truck waits, inactive, until its map region is there to stand on.
    move->gameObject().setActive(false);
}

// The counterpart of copyInto. A journey field added to one must be added to the other: missing
// here, the next save would overwrite the stored value with the truck's initial one. The pose is
// left out because createTruck has already used it.
void GameManager::copyRecordIntoTruck() {
    CaminhaoMove* move = currentCaminhaoMove.get();
    if (!move) return;
    move->Combustivel = partsData.fuel;
    move->UltimoLugar = partsData.lastPlace;
    move->Destino = partsData.destino;
    move->Lucro = partsData.lucro;
    move->varCarreta = partsData.var;
}

void GameManager::start() {
    // The first save comes after one full period, not at once. The name "Save" is what the tow
    // methods cancel by.
    invokeRepeating("Save", kSavePeriod, kSavePeriod, [this] { Save(); });
}

void GameManager::onDestroy() {
    // Cleared only while it still points here, so a manager that has already taken over is not
    // lost.
    if (instance.get() == this) instance = nullptr;
}

engine::Routine GameManager::LoadFirstSceneMap() {
    if (loadingScreen) loadingScreen->setActive(true);
    // Loading additively keeps this scene, with the manager and the waiting truck, alive. The
    // truck is woken a frame later, once the region is there.
    world().scenes().loadScene(partsData.lastSceneMap, engine::LoadSceneMode::Additive);
    co_await engine::nextFrame();
    if (loadingScreen) loadingScreen->setActive(false);
    SpawnTruck();
}

void GameManager::SpawnTruck() {
    CaminhaoMove* move = currentCaminhaoMove.get();
    if (!move) return;
    engine::Transform& body = move->transform();
    // The CaminhaoMove may sit on a child, so its parent, when there is one, is what goes under
    // mapOffset.
    engine::Transform& truck = body.parent() ? *body.parent() : body;
    truck.setParent(&mapOffset->transform(), true);
    move->gameObject().setActive(true);
    // Called once the truck is active, since the trailer couples to its hitch.
    coupleSavedTrailer();
    if (FirstAd* ads = FirstAd::instance.get()) {
        ads->ShowAd();
        ads->ShowBanner();
    }
}

// The trailer of a saved job, made again with its joint already on the truck: it couples
// itself as it starts, on the truck's hitch.
void GameManager::coupleSavedTrailer() {
    CentralCargas* board = centralCargas.get();
    CaminhaoMove* move = currentCaminhaoMove.get();
    // A var outside the cargas list means no trailer: with 4 entries, 0 to 3 make one and -1 does
    // not.
    if (!board || !move || partsData.var < 0 || partsData.var >= static_cast<int>(board->cargas.size())) return;
    const engine::ObjectTemplate* trailer = board->cargas[static_cast<std::size_t>(partsData.var)];
    if (!trailer) return;
    engine::GameObject& made = world().instantiate(*trailer, engine::Vec3(0.f), move->transform().rotation(),
                                                   &mapOffset->transform());
    if (auto* joint = made.getComponent<engine::ConfigurableJoint>())
        joint->setConnectedBody(move->getComponent<engine::Rigidbody>());
}

namespace {

// The truck's pose at `reference` (none: no pose) and its journey, into the record.
void copyInto(PartsData& partsData, const engine::Transform* reference, const CaminhaoMove* move) {
    if (reference) {
        const engine::Vec3 p = reference->position();
        const engine::Quat q = reference->rotation();
        partsData.posX = p.x, partsData.posY = p.y, partsData.posZ = p.z;
        partsData.rotX = q.x, partsData.rotY = q.y, partsData.rotZ = q.z, partsData.rotW = q.w;
    } else {
        // A posX of 0 is what createTruck reads as "no pose", so this record starts at lastPos
        // entry 0 next time.
        partsData.posX = partsData.posY = partsData.posZ = 0.f;
        partsData.rotX = partsData.rotY = partsData.rotZ = partsData.rotW = 0.f;
    }
    // With no truck, the journey fields keep the values they had.
    if (move) {
        partsData.lucro = move->Lucro;
        partsData.destino = move->Destino;
        partsData.fuel = move->Combustivel;
        partsData.var = move->varCarreta;
        partsData.lastPlace = move->UltimoLugar;
    }
}

}  // namespace

// Does nothing once the truck is gone, so the last good record stays. lastSceneMap is not changed
// here.
void GameManager::Save() {
    CaminhaoMove* move = currentCaminhaoMove.get();
    if (!move) return;
    // Every 10 s of play: the record is copied in the frame, the file written off it.
    copyInto(partsData, &move->transform(), move);
    PartesDatabase::SavePartsLater(partsData, currentId);
}

// Stores the pose of `reference` in place of the truck's own. It uses SaveParts, not the deferred
// call, because ResetPos reloads the scene right after and awake reads the record back.
void GameManager::SaveAux(const engine::Transform* reference) {
    copyInto(partsData, reference, currentCaminhaoMove.get());
    PartesDatabase::SaveParts(partsData, currentId);
}

// Lifts the truck one unit and keeps only its heading, dropping pitch and roll. The lift gives it
// room to come down on its wheels.
void GameManager::Resetar() {
    CaminhaoMove* move = currentCaminhaoMove.get();
    if (!move) return;
    engine::Transform& body = move->transform();
    body.setPosition(body.position() + engine::axis::up);
    body.setRotation(engine::euler(0.f, body.eulerAngles().y, 0.f));
    // Set upright still sliding or spinning, a truck tips straight over again.
    if (engine::Rigidbody* rb = move->corpoRigido.get()) {
        rb->setVelocity(engine::Vec3{0.f});
        rb->setAngularVelocity(engine::Vec3{0.f});
    }
    // The trailer is moved as well, or the joint would pull against one left behind. The hitch is
    // read after the truck has moved, so this is its new position; without a hitch the truck's own
    // position serves.
    if (TruckTrailer* trailer = move->cargaCarreta.get()) {
        const auto* hitch = move->gameObject().getComponentInChildren<TrailerAttachPoint>(true);
        trailer->transform().setPositionAndRotation(hitch ? hitch->transform().position() : body.position(),
                                                    body.rotation());
    }
}

// Sends the truck to its last depot by rewriting the record and reloading. With UltimoLugar 2, the
// pose and region come from lastPos entry 2; with 0 the reference stays null, the pose is zeroed
// and the truck starts at entry 0 in the default region. The region must be set before SaveAux
// writes the record.
void GameManager::ResetPos() {
    const int k = currentCaminhaoMove ? currentCaminhaoMove->UltimoLugar : 0;
    const engine::Transform* reference = nullptr;
    if (k != 0) {
        const engine::GameObject& point = *lastPos.at(static_cast<std::size_t>(k));
        partsData.lastSceneMap = static_cast<int>(point.getComponent<LastPos>()->currentSceneMap);
        reference = &point.transform();
    } else {
        partsData.lastSceneMap = kDefaultRegion;
    }
    SaveAux(reference);
    Loader::Load(world(), Loader::Scene::Principal);
}

void GameManager::ChamarReboque() {
    cancelInvoke("Save");  // no periodic save may overwrite the drop-off point now
    if (ShowInfo* info = ShowInfo::instance.get()) info->UpdatePrice(-2000, "Reboque acionado");
    ResetPos();
}

void GameManager::ChamarReboqueCombustivel(bool pay) {
    // As in ChamarReboque, a periodic save must not replace the drop-off pose with the truck's
    // present one.
    cancelInvoke("Save");
    if (pay)
        if (ShowInfo* info = ShowInfo::instance.get()) info->UpdatePrice(-3000, "Reboque acionado");
    // The fuel is set on the truck, not in partsData, because SaveAux copies it from there; it
    // therefore has to come before ResetPos.
    if (CaminhaoMove* move = currentCaminhaoMove.get()) move->Combustivel = 40.f;
    ResetPos();
}

void GameManager::FadeOut() {
    if (!fadeOutScreen) return;
    if (auto* animator = fadeOutScreen->getComponentInChildren<engine::Animator>(true))
        animator->setTrigger("FadeOut");
    // The screen stays active for the delay so the animation can play; without an Animator it is
    // still hidden afterwards.
    invoke("DisableFadeOut", 2.f, [this] { DisableFadeOut(); });
}

void GameManager::DisableFadeOut() {
    // Tested again because the screen may have gone during the delay.
    if (fadeOutScreen) fadeOutScreen->setActive(false);
}

}  // namespace game
