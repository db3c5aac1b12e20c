// The repair of the driving scene's truck: the pause panel's Reparar does what the key R
// does, and the dents go once the game runs again.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Trucks/Tuning/MeshesDeformation.h"
#include "tests/content/Scenes/DrivingGame.h"

namespace {

using boleia::testing::DrivingGame;

// The farthest that a vertex now stands from its original place, over all the meshes of the body.
// `originalVertices` runs parallel to `meshFilters`, with the vertices of each mesh in the same
// order. A body without meshes gives 0.
float largestDent(const game::MeshesDeformation& body) {
    float most = 0.f;
    for (std::size_t i = 0; i < body.meshFilters.size(); ++i) {
        const auto& now = body.meshFilters[i]->mesh()->vertices();
        for (std::size_t j = 0; j < now.size(); ++j)
            most = std::max(most, glm::distance(now[j], body.originalVertices[i][j]));
    }
    return most;
}

TEST(Reparar, ThePausePanelsButtonRepairsAsTheKeyDoes) {
    // Each way of repairing gets a new game, so the second pass starts without the first one's
    // dent or repair.
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "Reparar" : "key R");
        DrivingGame game;
        auto* body = game.truck().getComponent<game::MeshesDeformation>();
        ASSERT_NE(body, nullptr);
        engine::Collision knock;
        // A head-on knock made by hand: 11 against the truck's forward direction, at a point 1 up
        // and 2.5 ahead in its own space, turned into world space.
        knock.relativeVelocity = game.truck().transform().forward() * -11.f;
        knock.contacts.push_back({game.truck().transform().transformPoint({0.f, 1.f, 2.5f}), {0.f, 0.f, 1.f}, 0.f});
        game.frames(10);
        body->onCollisionEnter(knock);
        // Without a real dent here, the small bound at the end would hold with nothing repaired.
        ASSERT_GT(largestDent(*body), 0.05f);

        if (button) {
            game.press(game.centre(game.object("HUD/CanvasMain/Main/Pausar")));
            game.lift(game.centre(game.object("HUD/CanvasMain/Main/Pausar")));
            const engine::Vec2 at = game.centre(game.object("HUD/CanvasMain/Pause/Reparar"));
            game.press(at);
            game.lift(at);
            // The press sets the flag even while paused; the dent only has to shrink after the
            // game resumes.
            EXPECT_TRUE(body->isRepairing);
            game.frames(30);
            EXPECT_GT(largestDent(*body), 0.05f) << "the repair stands still while paused";
            const engine::Vec2 resume = game.centre(game.object("HUD/CanvasMain/Pause/Continuar"));
            game.press(resume);
            game.lift(resume);
        } else {
            // R is down for a single frame, so the repair has to carry on by itself once started.
            game.input.setKey("R", true);
            game.frame();
            game.input.setKey("R", false);
            EXPECT_TRUE(body->isRepairing);
        }
        // Both ways get the same 300 frames to finish, and a remainder of up to 0.002 counts as
        // repaired.
        game.frames(5 * 60);
        EXPECT_FALSE(body->isRepairing);
        EXPECT_LE(largestDent(*body), 0.002f);
    }
}

}  // namespace
