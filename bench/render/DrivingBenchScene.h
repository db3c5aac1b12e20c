#pragma once
// The driving scene as the render benchmarks draw it: the game's content, a real window
// of the given size, the first region loaded and the truck pulling away, with no
// advert over it. Logging is silenced while it lives.
#include <filesystem>
#include <memory>
#include <string>

#include "content/Scenes/GameContent.h"
#include "engine/core/World.h"
#include "engine/render/Window.h"

namespace game {
class CaminhaoMove;
}

namespace bench {

class DrivingBenchScene {
public:
    // Check `error()` before use: empty when the scene stands.
    DrivingBenchScene(int width, int height, const char* folderName);
    ~DrivingBenchScene();

    const std::string& error() const { return error_; }
    engine::World& world() { return world_; }
    game::CaminhaoMove& truck() { return *truck_; }
    // Runs frames at 60 a second.
    void run(int frames);

private:
    std::filesystem::path folder_;
    std::string error_;
    std::unique_ptr<content::GameContent> content_;
    engine::World world_{1};
    std::unique_ptr<engine::Window> window_;
    game::CaminhaoMove* truck_ = nullptr;
};

}  // namespace bench
