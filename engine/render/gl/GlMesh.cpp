/*
 * Keeps one mesh in a vertex and an index buffer and records how to read them in a vertex array.
 * The constructor wires the attributes once, refresh() interleaves the mesh's separate arrays and
 * uploads them when its version changes, and useInstancesFrom() moves the per-instance attributes
 * to another part of the instance buffer. That buffer is borrowed: the destructor deletes the
 * other three names and leaves it alone.
 */
#include "engine/render/gl/GlMesh.h"

#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Vertex attribute locations, as the shaders declare them.
enum : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kModel = 4, kNormalMatrix = 8 };

// One interleaved vertex: 12 floats, 48 bytes, with the fields at bytes 0, 12, 24 and 32. The
// attribute pointers in the constructor follow this layout.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

}  // namespace

GlMesh::GlMesh(GlLifetime lifetime, GLuint instanceBuffer)
    : GlResource(std::move(lifetime)), instances_(instanceBuffer) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // A matrix attribute takes one location per column: 4 to 7 for the model, 8 to 10 for the
    // normal matrix. Divisor 1 moves on once per instance instead of once per vertex.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kModel + i);
        glVertexAttribDivisor(kModel + i, 1);
    }
    for (GLuint i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(kNormalMatrix + i);
        glVertexAttribDivisor(kNormalMatrix + i, 1);
    }
    useInstancesFrom(0);
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    if (!contextAlive()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

// Changes the vertex array that is bound, so bind() must come first. Each pointer is a byte offset
// into instances_: the model's third column starts 32 bytes into its matrix.
void GlMesh::useInstancesFrom(std::size_t byteOffset) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(kModel + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(byteOffset + offsetof(InstanceData, model) + i * 16));
    for (GLuint i = 0; i < 3; ++i)
        glVertexAttribPointer(kNormalMatrix + i, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(byteOffset + offsetof(InstanceData, normal) + i * 12));
}

bool GlMesh::refresh(const Mesh& mesh) {
    // An unchanged mesh gets its last verdict again, so a broken one is not checked or logged
    // every time. uploaded_ covers the first call, when version_ may match by chance.
    if (uploaded_ && version_ == mesh.version()) return drawable_;
    uploaded_ = true;
    version_ = mesh.version();
    const std::string problem = mesh.validate();
    if (!problem.empty()) {
        Log::error(problem + "; not drawn");
        drawable_ = false;
        return false;
    }
    const auto& p = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.uv();
    const auto& c = mesh.colors();
    std::vector<Vertex> data(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Optional arrays may be empty: normals then point up, uv is zero and the colour is white,
        // which leaves a multiplied colour as it is.
        const Vec3 normal = n.empty() ? axis::up : n[i];
        const Vec2 uv = t.empty() ? Vec2(0.f) : t[i];
        const Color color = c.empty() ? Color::white() : c[i];
        data[i] = {{p[i].x, p[i].y, p[i].z}, {normal.x, normal.y, normal.z}, {uv.x, uv.y},
                   {color.r, color.g, color.b, color.a}};
    }
    const GLenum usage = mesh.dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Binding the array also brings back its index buffer, the target of the second upload; the
    // vertex buffer has to be bound by hand.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), usage);
    glBindVertexArray(0);
    drawable_ = true;
    return true;
}

}  // namespace engine
