#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class World;

// A reusable object hierarchy, authored in code: `build` creates the objects, adds
// their components and sets their fields. World::instantiate runs it and wakes the
// result only once it is whole.
struct ObjectTemplate {
    std::string name;
    std::function<GameObject&(World&)> build;
};

}  // namespace engine
