#pragma once
// The driving scene for the traffic benchmarks, headless, silent and with no advert: the
// start on the BR-116 in a fresh data folder, optionally with the tractor unit and a
// coupled trailer of a saved job.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/Manager/GameManager.h"
#include "game/Save/GameData.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "game/Save/PartsData.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TruckTrailer.h"

namespace boleia::bench {

struct TrafficScene {
    std::filesystem::path folder;
    std::unique_ptr<content::GameContent> content;
    engine::World world{1};
    int errors = 0;  // error lines in the log, which also go to the standard error

    explicit TrafficScene(const char* name) : folder(std::filesystem::temp_directory_path() / name) {}
    ~TrafficScene() {
        engine::Log::setSink(nullptr);
        engine::finishFileWrites();
        std::filesystem::remove_all(folder);
    }

    // With `trailer`, truck 4 (the tractor) carries job 9's box trailer from the start.
    bool open(bool trailer, std::string& error) {
        engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Error) return;
            ++errors;
            std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
        });
        setenv("ALSOFT_DRIVERS", "none", 1);
        setenv("BOLEIA_ADS", "never", 1);
        std::filesystem::remove_all(folder);
        engine::DataFolder::set(folder);
        if (trailer) {
            game::GameData store;
            store.SetKey("CurrentTruck", 4);
            store.SetKey("Truck4", 1);
            game::PartsData job;
            job.var = 1;
            job.destino = 9;
            job.lucro = 10270;
            if (!game::GameDatabase::SaveGame(store) || !game::PartesDatabase::SaveParts(job, 4))
                return error = "the saved job could not be written", false;
        }
        content = content::GameContent::load(error);
        if (!content) return false;
        content::registerScenes(world, *content);
        world.scenes().loadScene("Principal");
        for (int i = 0; i < 10; ++i) world.frame(1.f / 60.f);
        if (!truck()) return error = "no truck", false;
        truck()->EngineOn = true;
        if (trailer && !coupledTrailer()) return error = "the trailer is not coupled", false;
        return true;
    }

    game::CaminhaoMove* truck() const {
        game::GameManager* manager = game::GameManager::instance.get();
        return manager ? manager->currentCaminhaoMove.get() : nullptr;
    }
    game::TruckTrailer* coupledTrailer() {
        game::TruckTrailer* t = world.findObjectOfType<game::TruckTrailer>();
        return t && t->attached ? t : nullptr;
    }
};

}  // namespace boleia::bench
