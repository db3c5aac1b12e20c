#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// A collider shaped like a mesh, as the mesh was when it was given: after changing the
// mesh's vertices, give it again. Static, it collides with every triangle; on a body it
// is the convex hull of the vertices, which is what a moving mesh can be.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<const Mesh> mesh);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<Vec3> vertices_;  // the mesh's, when given
    std::vector<std::uint32_t> triangles_;
};

}  // namespace engine
