#pragma once
// The region's static scenery gathered into a few meshes: everything drawn goes into the
// mesh of its 250 m chunk (one run per material), everything solid into the collision
// mesh of its 500 m chunk, so a town of hundreds of buildings costs a handful of objects.
#include <map>
#include <memory>
#include <utility>

#include "content/Map/MeshBuilder.h"
#include "engine/math/Types.h"

namespace engine {
class Transform;
class World;
}

namespace content {

struct MapMaterials;

enum Run : std::size_t {
    kMetal, kLuz, kConcreto, kPlaca, kLetreiro, kVermelho, kVerde, kParedes, kTijolo, kVidro, kTelhado, kTronco,
    kFolhas, kAsfalto, kRuns
};

class Scenery {
public:
    MeshBuilder& draw(const engine::Vec3& where);
    // Collision only; on the walls layer, which the cameras keep out of.
    MeshBuilder& solid(const engine::Vec3& where);
    void finish(engine::World& world, engine::Transform& root, const MapMaterials& materials);

private:
    using Key = std::pair<int, int>;
    static Key key(const engine::Vec3& p, float chunk);
    std::map<Key, MeshBuilder> draw_, solid_;
};

}  // namespace content
