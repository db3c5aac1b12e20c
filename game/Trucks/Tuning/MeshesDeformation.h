#pragma once
// Dents a vehicle's body panels on a hard knock and pulls them back on a repair. A dent
// pushes the vertices within `deformationRadius` of the contact along the impact, most at
// the contact and nothing at the sphere's edge, and never leaves a vertex farther than
// `maxDeformation` from where it started. A repair (key R, or Reparar() from a widget)
// closes a share of every vertex's gap each frame until all are back.
//
// Each listed mesh becomes its holder's own copy when the component wakes, so vehicles
// built from one template never share a dent. Dents live only in this scene's meshes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class MeshesDeformation : public engine::Component, public engine::CollisionListener {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> meshFilters;  // the panels that dent
    // Empty, or one entry a mesh: the collider that takes the dented mesh of that index.
    std::vector<engine::Ref<engine::MeshCollider>> colliders;
    float impactDamage = 1.f;
    float deformationRadius = 0.5f;   // in the mesh's local units
    float maxDeformation = 0.5f;      // farthest a vertex may end from its start
    float minVelocity = 2.f;          // m/s of relative speed below which nothing dents
    float delayTimeDeform = 0.1f;     // s between two dents
    float minVertsDistanceToRestore = 0.002f;
    float vertsRestoreSpeed = 2.f;    // share of the gap closed per second

    std::vector<std::vector<engine::Vec3>> originalVertices;
    float nextTimeDeform = 0.f;
    bool isRepairing = false;
    bool isRepaired = false;

    // The repair request, the same from the key and from the pause panel's button.
    void Reparar();
    void DeformationMesh(engine::Mesh& mesh, const engine::Transform& localTransform, const engine::Vec3& contactPoint,
                         const engine::Vec3& contactVelocity, std::size_t i);
    void RestoreMesh();

    void awake() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void reshapeCollider(std::size_t i) const;
};

}  // namespace game
