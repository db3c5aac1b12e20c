/*
 * Checks that scene changes go by way of the loading scene. Loader::Load brings up Loading and
 * leaves the real change waiting in the static onLoaderCallback, which the loading scene's
 * LoaderCallback component sets off later. SceneFlow runs the frames and records which scenes were
 * loaded, so a test can compare the whole path and not just its end. As the waiting change is
 * static, it has to be cleared between tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Manager/Loader.h"
#include "game/Manager/LoaderCallback.h"

namespace {

using game::Loader;
using Names = std::vector<std::string>;

// The build's main scenes, each holding one marker object; Loading holds the callback.
struct SceneFlow : ::testing::Test {
    engine::World world;
    Names history;  // the first loaded scene after every frame, without repeats

    // Leaves each test with Menu standing and an empty history, so the first entry recorded is the
    // first effect of the test's own load.
    SceneFlow() {
        Loader::onLoaderCallback = nullptr;
        world.scenes().registerScene("Menu", 0, [](engine::World& w) { w.createObject("Menu"); });
        world.scenes().registerScene("Loading", 1, [](engine::World& w) {
            w.createObject("Loading").addComponent<game::LoaderCallback>();
        });
        world.scenes().registerScene("Principal", 2, [](engine::World& w) { w.createObject("Principal"); });
        world.scenes().registerScene("Verde_4", 6, [](engine::World& w) { w.createObject("Verde_4"); });
        world.scenes().loadScene("Menu");
        frames(1);
        history.clear();
    }
    // A test may end while a change is still waiting. Left in place, it would outlive this world
    // and reach the next test.
    ~SceneFlow() override { Loader::onLoaderCallback = nullptr; }

    // Scenes loaded together are joined with "+", as in "Principal+Verde_4". An entry is added
    // only when it differs from the previous one, so a scene that stays for several frames counts
    // once but can appear again later.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.frame(1.f / 60.f);
            Names now;
            for (auto* s : world.scenes().loadedScenes()) now.push_back(s->name());
            std::string joined;
            for (auto& name : now) joined += (joined.empty() ? "" : "+") + name;
            if (history.empty() || history.back() != joined) history.push_back(joined);
        }
    }
};

TEST_F(SceneFlow, EveryChangePassesThroughTheLoadingScene) {
    Loader::Load(world, Loader::Scene::Principal);
    frames(5);
    EXPECT_EQ(history, (Names{"Loading", "Principal"}));
    // An emptied slot shows that the change was used up and cannot run a second time.
    EXPECT_FALSE(Loader::onLoaderCallback);
}

TEST_F(SceneFlow, TheLoadingSceneShowsForAtLeastOneFrame) {
    Loader::Load(world, "Principal");
    frames(1);
    EXPECT_EQ(history, Names{"Loading"});
    EXPECT_NE(world.find("Loading"), nullptr);
}

// There is one slot for a waiting change, so the second Load replaces the first and Principal
// never shows in the history.
TEST_F(SceneFlow, OnlyTheLastOfTwoLoadsBeforeTheLoadingScenesFirstFrameArrives) {
    Loader::Load(world, Loader::Scene::Principal);
    Loader::Load(world, Loader::Scene::Menu);
    frames(6);
    EXPECT_EQ(history, (Names{"Loading", "Menu"}));
}

TEST_F(SceneFlow, ReloadingTheDrivingSceneFromItselfGoesThroughLoading) {
    Loader::Load(world, Loader::Scene::Principal);
    frames(5);
    world.scenes().loadScene(6, engine::LoadSceneMode::Additive);
    frames(1);
    // The latest entry is "Principal+Verde_4" by now. Clearing it leaves only the reload, where a
    // region that had survived would appear as a joined name.
    history.clear();
    Loader::Load(world, Loader::Scene::Principal);
    frames(5);
    // The map region goes with the driving scene it was added to.
    EXPECT_EQ(history, (Names{"Loading", "Principal"}));
}

TEST_F(SceneFlow, ReturningToTheMenuWhileTimeIsStoppedRunsItNormally) {
    Loader::Load(world, Loader::Scene::Principal);
    frames(5);
    // With time stopped, the frames must still carry the change through. Nothing in the test sets
    // the scale or the volume back, so the 1 and 0.7 found afterwards come from the way to the
    // menu.
    world.time().setTimeScale(0.f);
    world.module<engine::Audio>().setListenerVolume(0.f);
    Loader::Load(world, Loader::Scene::Menu);
    frames(5);
    EXPECT_EQ(history.back(), "Menu");
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.f);
    EXPECT_FLOAT_EQ(world.module<engine::Audio>().listenerVolume(), 0.7f);
}

// Uses no fixture because it needs two worlds, one destroyed while its change is still waiting in
// the static slot.
TEST(Loader, AWaitingLoadOfAWorldThatIsGoneStartsNothing) {
    auto doomed = std::make_unique<engine::World>();
    doomed->scenes().registerScene("Principal", 2, [](engine::World& w) { w.createObject("Principal"); });
    Loader::Load(*doomed, Loader::Scene::Principal);
    ASSERT_TRUE(Loader::onLoaderCallback);
    doomed.reset();  // quitting from the loading scene, before its first frame

    engine::World next;
    // Registered under the same name and index, so a change that wrongly reached this world would
    // succeed and be found below.
    next.scenes().registerScene("Principal", 2, [](engine::World& w) { w.createObject("Principal"); });
    Loader::LoaderCallback();  // the dead world's scenes are not touched
    // The slot is emptied even though nothing was loaded, so the dead world's change cannot be
    // tried again.
    EXPECT_FALSE(Loader::onLoaderCallback);
    next.frame(1.f / 60.f);
    EXPECT_EQ(next.find("Principal"), nullptr);
}

// The loading scene comes up as usual and the failure follows only at the second step. Loading
// then stays the sole scene for the rest of the five frames.
TEST_F(SceneFlow, ShopNamesNoSceneAndOnlyLogsAnError) {
    engine::LogCapture log;
    Loader::Load(world, Loader::Scene::Shop);
    frames(5);
    EXPECT_EQ(history, Names{"Loading"});
    EXPECT_TRUE(log.contains("cannot load scene 'Shop': it is not in the build"));
}

}  // namespace
