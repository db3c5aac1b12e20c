#pragma once
// Every change between the main scenes goes through the loading scene: Load replaces
// everything with "Loading" at once and leaves the real target waiting; the loading
// scene's LoaderCallback starts it in the background on its first frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

class Loader {
public:
    enum class Scene : std::int32_t { Menu = 0, Loading = 1, Principal = 2, Shop = 3 };

    static void Load(engine::World& world, Scene scene);
    static void Load(engine::World& world, std::string_view sceneName);
    // Starts the waiting load, once.
    static void LoaderCallback();

    static std::string NameOf(Scene scene);

    // The load of the target scene waiting to be started; empty when none waits. It does
    // nothing once the world it was asked in is gone.
    static std::function<void()> onLoaderCallback;
};

}  // namespace game
