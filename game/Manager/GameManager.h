#pragma once
// The driving scene's manager: brings the game back where it was left (truck at its
// saved pose with its job and fuel, in its saved map region), saves the truck record
// every 10 s, and offers the recoveries: set the truck upright, and the tows to the
// last depot, which reload the scene through the loading scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Save/GameData.h"
#include "game/Save/PartsData.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace game {

class CaminhaoMove;
class CentralCargas;

class GameManager : public engine::Component {
public:
    // Authored with the scene.
    std::vector<const TruckDatabase*> Caminhoes;  // entry i is the truck with ID i; the catalogue outlives the scene
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> fadeOutScreen;  // its animator has the trigger "FadeOut"
    // 0: where a truck with no saved pose starts; k >= 1: tow drop-off of depot k.
    std::vector<engine::Ref<engine::GameObject>> lastPos;
    engine::Ref<engine::GameObject> mapOffset;  // tagged "MapOffset"
    std::vector<std::string> nomesCidades;
    engine::Ref<engine::GameObject> avisoSalvar;  // shown when the data folder cannot be written
    engine::Ref<CentralCargas> centralCargas;  // the freight board; its cargas are the trailer templates

    // Set at creation.
    engine::Ref<CaminhaoMove> currentCaminhaoMove;
    const TruckDatabase* currentTruckDb = nullptr;
    GameData gameData;   // read only
    PartsData partsData; // the record of the truck in use; this manager saves it
    int currentId = 0;

    static engine::Ref<GameManager> instance;

    const GameData& GetGameData() const { return gameData; }
    // An id past the city names (a bad destino or lastPlace in a save) names no city,
    // logged the first time.
    const std::string& GetCityName(int id) const;
    void SpawnTruck();
    void Save();
    // Saves the pose of `reference` (none: no saved pose) and the job into the record.
    void SaveAux(const engine::Transform* reference);
    void Resetar();
    void ChamarReboque();
    void ChamarReboqueCombustivel(bool pay);
    void ResetPos();
    void FadeOut();
    void DisableFadeOut();
    void SetLastSceneMap(int sceneMap) { partsData.lastSceneMap = sceneMap; }
    engine::Routine LoadFirstSceneMap();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // A value of the save that names nothing falls back to the sound default, with a
    // line in the log; the file keeps what it holds until the next save.
    int knownTruck(int id) const;
    void keepToKnownPlaces();
    void createTruck();
    void coupleSavedTrailer();
    void copyRecordIntoTruck();

    mutable bool unknownCityLogged_ = false;
};

}  // namespace game
