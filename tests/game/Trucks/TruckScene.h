#pragma once
// A loaded six-wheeled truck on flat ground, built in code the way a truck template is:
// steered front axle, driven middle axle, a rolling tag axle at the back, and a cab with
// its needles, digital speed, lamps and sounds. Its tuning is the reference for the
// catalogue's trucks.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Label.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/CanvasConfig.h"
#include "tests/support/TempDataFolder.h"

namespace trucktest {

struct TruckOptions {
    std::optional<int> control;      // the game store's "control"; absent when empty
    std::optional<int> showMirror;   // the game store's "showMirror"
    bool secondSteeredAxle = false;  // the tag axle steers (ColliderAltEsq, ColliderAltDir)
    bool turbo = false;
    bool cab = true;                 // needles, digital speed, lamps, brake lights
    int destino = 0;
    bool hud = false;                // a driving HUD in the scene
};

// The reference tuning.
namespace reference {
inline constexpr float kMass = 10000.f;             // kg, the loaded body
inline constexpr float kWheelRadius = 0.5f;         // m
inline constexpr float kWheelMass = 50.f;           // kg
inline constexpr float kSuspension = 0.4f;          // m of travel
inline constexpr float kSpring = 150000.f;          // N/m
inline constexpr float kDamper = 25000.f;           // N·s/m
inline constexpr float kFreio = 3200.f;             // N·m per wheel
inline constexpr float kAnguloDirRodas = 35.f;      // degrees
inline constexpr float kLimiteVelocidadeTras = 15.f;  // km/h shown
std::vector<game::Cambio> cambio();
}  // namespace reference

class TruckScene {
public:
    explicit TruckScene(const TruckOptions& options = {});

    // Lets the truck drop onto its wheels and come to rest, engine off, brake released.
    void settle();
    // One frame of `dt` in which the truck reads exactly `kmh` (shown) as its speed, forward:
    // a physics step first brings the clock to a step boundary, so none falls between
    // setting the speed and the truck's update.
    void frameAt(float kmh, float dt = 1.f / 60.f);
    void frames(int count, float dt = 1.f / 60.f);
    void startEngine(game::Marchas gear);
    // Shown speed now, from the body.
    float shownSpeed() const;

    boleia::testing::TempDataFolder data;
    engine::World world;
    engine::GameObject* body = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    game::CaminhaoMove* truck = nullptr;
    std::vector<engine::WheelCollider*> front, driven, tag;
    engine::GameObject* volante = nullptr;
    engine::GameObject* kmhNeedle = nullptr;
    engine::GameObject* rpmNeedle = nullptr;
    engine::GameObject* fuelNeedle = nullptr;
    engine::Label* digital = nullptr;
    engine::GameObject* setaL = nullptr;
    engine::GameObject* setaR = nullptr;
    engine::GameObject* brakeLights = nullptr;
    engine::GameObject* mirrors = nullptr;
    engine::GameObject* driver = nullptr;
    engine::GameObject* load = nullptr;
    engine::AudioSource* engineSound = nullptr;
    engine::AudioSource* clickSound = nullptr;
    engine::AudioSource* turboSound = nullptr;
    std::shared_ptr<const engine::AudioClip> outside, inside;
    game::CanvasConfig* hud = nullptr;
    engine::AudioSource* hudSound = nullptr;
    engine::GameObject* enterButton = nullptr;
};

}  // namespace trucktest
