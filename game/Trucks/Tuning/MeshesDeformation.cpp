/*
 * Keeps a rest copy of every listed mesh's vertices, pushes the live vertices away from it on
 * collisions and draws them back during a repair. awake has to fill that copy first, because both
 * directions compare its size with the live mesh and skip a mesh that does not match. A collision
 * passes a speed and time gate before it dents each mesh, while update polls the key and runs one
 * repair step a frame. Both paths end by refreshing the mesh and giving it to its collider again.
 */
#include "game/Trucks/Tuning/MeshesDeformation.h"

#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

constexpr float kImpactScale = 0.02f;     // share of the relative velocity a dent pushes by
constexpr float kNoDirection = 0.00001f;  // below this an offset has no direction to clamp along

// Normals and bounds derive from the vertex positions, so both are stale after vertices move until
// this runs.
void refresh(engine::Mesh& mesh) {
    mesh.markModified();
    mesh.recalculateNormals();
    mesh.recalculateBounds();
}

}  // namespace

void MeshesDeformation::awake() {
    // One entry per mesh even where the holder is missing, so index i means the same panel in all
    // three lists.
    originalVertices.assign(meshFilters.size(), {});
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        engine::MeshRenderer* holder = meshFilters[i].get();
        if (!holder || !holder->sharedMesh()) continue;
        auto own = std::make_shared<engine::Mesh>(*holder->sharedMesh());
        own->markDynamic();
        holder->setMesh(own);
        originalVertices[i] = own->vertices();
        reshapeCollider(i);
    }
}

void MeshesDeformation::Reparar() {
    if (!isRepairing) isRepairing = true;
}

void MeshesDeformation::update() {
    if (world().module<engine::Input>().keyPressed("R")) Reparar();
    RestoreMesh();
}

void MeshesDeformation::onCollisionEnter(const engine::Collision& collision) {
    const float now = static_cast<float>(world().time().time());
    // The negated comparisons also turn away equal values and NaN, so a hit at exactly minVelocity
    // does nothing.
    if (!(now > nextTimeDeform) || !(glm::length(collision.relativeVelocity) > minVelocity)) return;
    if (collision.contacts.empty()) return;
    // RestoreMesh returns at once while this is true, so a new dent has to clear it.
    isRepaired = false;
    const engine::Vec3 point = collision.contacts.front().point;
    const engine::Vec3 velocity = collision.relativeVelocity * kImpactScale;
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        engine::MeshRenderer* holder = meshFilters[i].get();
        if (holder && holder->mesh()) DeformationMesh(*holder->mesh(), holder->transform(), point, velocity, i);
    }
    nextTimeDeform = now + delayTimeDeform;
}

void MeshesDeformation::DeformationMesh(engine::Mesh& mesh, const engine::Transform& localTransform,
                                        const engine::Vec3& contactPoint, const engine::Vec3& contactVelocity,
                                        std::size_t i) {
    // Vertices are in the mesh's local space, so the contact and the push are brought there too.
    const engine::Vec3 p = localTransform.inverseTransformPoint(contactPoint);
    const engine::Vec3 v = localTransform.inverseTransformDirection(contactVelocity);
    std::vector<engine::Vec3>& vertices = mesh.mutableVertices();
    if (vertices.empty() || i >= originalVertices.size() || originalVertices[i].size() != vertices.size()) return;
    const std::vector<engine::Vec3>& original = originalVertices[i];
    bool changed = false;
    for (std::size_t j = 0; j < vertices.size(); ++j) {
        const float d = glm::distance(p, vertices[j]);
        if (d > deformationRadius) continue;
        // With radius 0.5, a vertex 0.1 from the contact, a push of 0.2 and damage 1, it moves 0.2
        // * 0.4 = 0.08.
        engine::Vec3 moved = vertices[j] + v * (deformationRadius - d) * impactDamage;
        // Measured from the rest position, not the current one, so repeated hits cannot add up
        // past the limit.
        const engine::Vec3 offset = moved - original[j];
        const float length = glm::length(offset);
        if (length > maxDeformation) {
            // A tiny offset gets here only when maxDeformation is smaller still; the vertex then
            // returns to rest without a division by zero.
            const engine::Vec3 direction = length > kNoDirection ? offset / length : engine::Vec3(0.f);
            moved = original[j] + direction * maxDeformation;
        }
        vertices[j] = moved;
        changed = true;
    }
    if (!changed) return;
    refresh(mesh);
    reshapeCollider(i);
}

void MeshesDeformation::RestoreMesh() {
    if (isRepaired || !isRepairing) return;
    // Assumed done until some vertex is found beyond the threshold.
    isRepaired = true;
    const float step = world().time().deltaTime() * vertsRestoreSpeed;
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        engine::MeshRenderer* holder = meshFilters[i].get();
        if (!holder || !holder->mesh() || i >= originalVertices.size()) continue;
        engine::Mesh& mesh = *holder->mesh();
        std::vector<engine::Vec3>& vertices = mesh.mutableVertices();
        const std::vector<engine::Vec3>& original = originalVertices[i];
        if (original.size() != vertices.size()) continue;
        for (std::size_t j = 0; j < vertices.size(); ++j) {
            // At speed 2 and a 0.02 s frame the step is 0.04, so a gap of 0.1 shrinks to 0.096.
            vertices[j] += (original[j] - vertices[j]) * step;
            if (glm::distance(original[j], vertices[j]) > minVertsDistanceToRestore) isRepaired = false;
        }
        refresh(mesh);
        reshapeCollider(i);
    }
    if (!isRepaired) return;
    isRepairing = false;
    for (std::size_t i = 0; i < colliders.size(); ++i) reshapeCollider(i);
}

void MeshesDeformation::reshapeCollider(std::size_t i) const {
    // The collider list may be empty or shorter than the mesh list; such panels dent only
    // visually.
    if (i >= colliders.size() || i >= meshFilters.size()) return;
    engine::MeshCollider* collider = colliders[i].get();
    engine::MeshRenderer* holder = meshFilters[i].get();
    if (collider && holder) collider->setSharedMesh(holder->sharedMesh());
}

}  // namespace game
