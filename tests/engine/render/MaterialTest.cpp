/*
 * Checks how mesh renderers share materials and pass them on for drawing. A change to a shared
 * material shows on both renderers holding it, until ownMaterial() gives one of them its own copy.
 * collect() turns each run of a mesh into a draw item, with the material from the slot of the same
 * index.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

TEST(Materials, SharedOnesChangeEverywhereOwnCopiesOnlyThere) {
    engine::World world;
    auto paint = std::make_shared<Material>("lataria", engine::Color{1, 0, 0, 1});
    auto mesh = std::make_shared<engine::Mesh>(engine::makeBox());
    auto& a = world.createObject("a").addComponent<MeshRenderer>(mesh, paint);
    auto& b = world.createObject("b").addComponent<MeshRenderer>(mesh, paint);
    paint->setColor({0, 1, 0, 1});
    EXPECT_EQ(a.material()->color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(b.material(), a.material());

    // The first call copies the shared material, name and colour included, into b's slot; from
    // then on a change to either leaves the other alone.
    Material& own = b.ownMaterial();
    EXPECT_EQ(&b.ownMaterial(), &own);  // made once
    EXPECT_EQ(own.name(), "lataria");
    EXPECT_EQ(own.color(), paint->color());
    own.setColor({0, 0, 1, 1});
    EXPECT_EQ(paint->color(), (engine::Color{0, 1, 0, 1}));
    paint->setColor({1, 1, 0, 1});
    EXPECT_EQ(b.material()->color(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(a.material(), paint.get());

    // A slot that had no material gets a plain one of its own.
    Material& third = a.ownMaterial(2);
    // Asking for slot 2 grows the list from one entry to three; slot 1, skipped over, stays null.
    EXPECT_EQ(a.sharedMaterials().size(), 3u);
    EXPECT_EQ(third.color(), engine::Color::white());
    EXPECT_EQ(a.material(1), nullptr);
}

TEST(Materials, EachRunOfAMeshIsDrawnWithItsMaterialOrAPlainOne) {
    engine::World world;
    auto mesh = std::make_shared<engine::Mesh>(engine::makeBox());
    mesh->setSubMeshes({{0, 18}, {18, 18}});
    auto glass = std::make_shared<Material>("vidro");
    auto& r = world.createObject("cabine").addComponent<MeshRenderer>(mesh, glass);
    r.gameObject().setLayer(3);
    std::vector<engine::DrawItem> items;
    r.collect(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].material, glass.get());
    EXPECT_EQ(items[0].subMesh, 0u);
    // One material was given for two runs, so the second run is drawn in plain white and its item
    // still carries a material.
    ASSERT_NE(items[1].material, nullptr);
    EXPECT_EQ(items[1].material->color(), engine::Color::white());
    EXPECT_EQ(items[1].layer, 3);
}

}  // namespace
