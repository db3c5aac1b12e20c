#pragma once
// The driving scene's interface as content builds it, with the real manager bringing a
// small truck back from its record, so a test plays the HUD through fingers and keys.
// The truck has no wheels or body: the HUD reads and writes only its controls, fuel,
// gear text, job and cab objects, and the manager's start-up runs as in play.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/SO/TruckDatabase.h"
#include "game/UI/CanvasConfig.h"
#include "game/UI/ShowInfo.h"
#include "tests/support/TempDataFolder.h"

namespace boleia::testing {

struct HudOptions {
    std::map<std::string, int> store;  // game-store keys written before the scene starts
    float fuel = 100.f;
    std::uint64_t seed = 1;
};

class HudScene {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit HudScene(const HudOptions& options = {});

    TempDataFolder folder;
    engine::World world;
    engine::Input& input;
    engine::UiSystem& ui;

    game::CanvasConfig& hud() const { return *hud_; }
    game::CaminhaoMove& truck() const { return *game::GameManager::instance->currentCaminhaoMove; }
    game::ShowInfo& money() const { return *game::ShowInfo::instance; }
    // An object of the scene (or the truck) by name, shown or not.
    engine::GameObject& object(const std::string& name) const;
    template <class T>
    T& widget(const std::string& name) const {
        return *object(name).getComponent<T>();
    }
    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
    // The HUD's sound source and the clips it plays.
    engine::AudioSource& hudSound() const { return *hud_->sounds.audioSource; }
    std::shared_ptr<const engine::AudioClip> startClip, stopClip, startBadClip;

    void frame(float dt = kFrame) { world.frame(dt); }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Runs frames of `dt` until `seconds` of real time have passed.
    void run(float seconds, float dt = kFrame);
    // Fingers on a widget's centre, each step a frame.
    engine::Vec2 centre(const std::string& name) const;
    void tap(const std::string& name, int finger = 0);
    void press(const std::string& name, int finger = 0);
    void lift(const std::string& name, int finger = 0);
    // A key held for one frame, then released the next.
    void key(const std::string& name);

private:
    void build(const HudOptions& options);
    engine::ObjectTemplate truckTemplate_;
    std::shared_ptr<game::TruckDatabase> truckDb_;
    engine::Ref<game::CanvasConfig> hud_;
};

}  // namespace boleia::testing
