/*
 * Checks the shape a mesh collider gives to the physics: the exact triangles when static, the
 * convex hull on a body, and nothing for a mesh with a bad index. Static meshes stand at the
 * origin, so mesh and world coordinates agree and rays cast straight down can be compared with the
 * vertex heights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::Vec3;

namespace {

// A valley along Z: two slopes falling from 2 m at x = ±5 to a trough at x = 0.
std::shared_ptr<engine::Mesh> valley() {
    auto mesh = std::make_shared<engine::Mesh>("Valley");
    mesh->setVertices({{-5.f, 2.f, -5.f}, {-5.f, 2.f, 5.f}, {0.f, 0.f, -5.f},
                       {0.f, 0.f, 5.f},   {5.f, 2.f, -5.f}, {5.f, 2.f, 5.f}});
    // Each triangle is wound so that the cross product of its edges points up; the two slopes
    // share the trough vertices 2 and 3.
    mesh->setTriangles({0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5});
    return mesh;
}

std::shared_ptr<engine::Mesh> cube() {
    auto mesh = std::make_shared<engine::Mesh>("Cube");
    std::vector<Vec3> corners;
    // Bit 0 of i picks the side in x, bit 1 in y and bit 2 in z: i = 5 gives (0.5, -0.5, 0.5). The
    // triangle list relies on this numbering.
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    mesh->setVertices(corners);
    mesh->setTriangles({0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
    return mesh;
}

engine::MeshCollider& staticMesh(engine::World& world, std::shared_ptr<engine::Mesh> mesh) {
    auto& collider = world.createObject("Terrain").addComponent<engine::MeshCollider>();
    collider.setSharedMesh(std::move(mesh));
    return collider;
}

float groundBelow(engine::World& world, float x) {
    const auto hit = world.module<engine::PhysicsWorld>().raycast({x, 5.f, 0.f}, {0.f, -1.f, 0.f});
    // A miss gives a height far below the scene, so it fails the height checks and can itself be
    // tested for.
    return hit ? hit->point.y : -1e9f;
}

TEST(MeshCollider, StaticOneMeetsEveryTriangleNotJustTheHull) {
    engine::World world;
    staticMesh(world, valley());
    // The convex hull would be closed flat at y = 2, so heights of 0 in the trough and 1 halfway
    // up the slope show that the triangles are used.
    EXPECT_NEAR(groundBelow(world, 0.f), 0.f, 1e-3f);
    EXPECT_NEAR(groundBelow(world, 2.5f), 1.f, 1e-3f);
    engine::Rigidbody* ball = nullptr;
    world.construct([&] {
        engine::GameObject& object = world.createObject("Ball");
        object.transform().setPosition({1.f, 3.f, 0.f});
        object.addComponent<engine::SphereCollider>().setRadius(0.3f);
        ball = &object.addComponent<engine::Rigidbody>();
    });
    float lowest = 1e9f;
    run(world, 3.f, [&] {
        lowest = std::min(lowest, ball->transform().position().y);
        return true;
    });
    // Down in the trough it touches both slopes: 0.3 m / cos 21.8° above the bottom.
    EXPECT_NEAR(lowest, 0.323f, 0.02f);
}

TEST(MeshCollider, TakesItsMeshAgainAfterTheVerticesChange) {
    engine::World world;
    auto mesh = valley();
    engine::MeshCollider& collider = staticMesh(world, mesh);
    EXPECT_NEAR(groundBelow(world, 0.f), 0.f, 1e-3f);
    for (Vec3& v : mesh->mutableVertices()) v.y += 1.f;
    mesh->markModified();
    EXPECT_NEAR(groundBelow(world, 0.f), 0.f, 1e-3f);  // as it was given
    // The same pointer is handed over again, so this passes only if the collider rebuilds even for
    // the mesh it already holds.
    collider.setSharedMesh(mesh);
    EXPECT_NEAR(groundBelow(world, 0.f), 1.f, 1e-3f);
}

TEST(MeshCollider, OnABodyItIsTheConvexHull) {
    engine::World world;
    ground(world);
    engine::Rigidbody* body = nullptr;
    world.construct([&] {
        engine::GameObject& object = world.createObject("Crate");
        object.transform().setPosition({0.f, 2.f, 0.f});
        object.addComponent<engine::MeshCollider>().setSharedMesh(cube());
        body = &object.addComponent<engine::Rigidbody>();
    });
    run(world, 3.f);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body->transform().up().y, 1.f, 1e-3f);
}

TEST(MeshCollider, ABrokenMeshIsNamedAndMeetsNothing) {
    engine::World world;
    engine::LogCapture log;
    auto mesh = valley();
    // Index 9 is outside the six vertices, 0 to 5.
    mesh->setTriangles({0, 1, 9});
    staticMesh(world, mesh);
    EXPECT_TRUE(log.contains("MeshCollider on Terrain: the mesh names vertex 9 of 6"));
    EXPECT_LT(groundBelow(world, 0.f), -1e8f);
}

}  // namespace
