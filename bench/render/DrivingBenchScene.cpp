/*
 * Stands up the driving scene in a real window, stopping at the first step that fails with the
 * reason left in `error_` and `truck_` still null.
 */
#include "bench/render/DrivingBenchScene.h"

#include <cstdlib>

#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/UiSystem.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace bench {

DrivingBenchScene::DrivingBenchScene(int width, int height, const char* folderName)
    : folder_(std::filesystem::temp_directory_path() / folderName) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    setenv("ALSOFT_DRIVERS", "none", 1);
    setenv("BOLEIA_ADS", "never", 1);  // the scene a player drives in, no advert over it
    // Emptied before the content loads, so files left by an interrupted run cannot carry over.
    std::filesystem::remove_all(folder_);
    engine::DataFolder::set(folder_);
    content_ = content::GameContent::load(error_);
    if (!content_) return;
    content::registerScenes(world_, *content_);
    window_ = engine::Window::open(world_, {width, height, "render bench", false}, &error_);
    if (!window_) {
        error_ = "no window: " + error_;
        return;
    }
    world_.module<engine::UiSystem>();
    world_.scenes().loadScene("Principal");
    // The truck is read through `GameManager::instance`, so the scene gets ten frames to come up
    // first.
    run(10);
    truck_ = game::GameManager::instance->currentCaminhaoMove.get();
    truck_->EngineOn = true;
    truck_->MarchaAtual = game::Marchas::Frente;
    truck_->ComandosMoveY = 1.f;
}

DrivingBenchScene::~DrivingBenchScene() {
    // Closed while logging is still silenced and the folder exists; `world_` is destroyed only
    // after this body.
    window_.reset();
    engine::Log::setSink(nullptr);
    std::filesystem::remove_all(folder_);
}

void DrivingBenchScene::run(int frames) {
    // The step is fixed: 240 frames are 4 s of game time, however long they take to draw.
    for (int i = 0; i < frames; ++i) world_.frame(1.f / 60.f);
}

}  // namespace bench
