#pragma once
#include <cstdint>

#include <epoxy/gl.h>

#include "engine/render/gl/GlResource.h"
#include "engine/render/GpuSlot.h"

namespace engine {

class Mesh;

// A mesh's vertex and index buffers, with the per-instance attributes wired to the
// device's instance buffer.
class GlMesh : public GpuObject, public GlResource {
public:
    GlMesh(GlLifetime lifetime, GLuint instanceBuffer);
    ~GlMesh() override;

    // Uploads again if the mesh changed; false if it cannot be drawn (logged once a change).
    bool refresh(const Mesh& mesh);
    void bind() const { glBindVertexArray(vao_); }
    // Points the instance attributes at the instance buffer from `byteOffset`.
    void useInstancesFrom(std::size_t byteOffset) const;

private:
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    std::uint64_t version_ = 0;
    bool uploaded_ = false;
    bool drawable_ = false;
};

}  // namespace engine
