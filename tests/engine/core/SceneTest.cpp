/*
 * Registers small scenes, loads and unloads them by name or build index, and checks which are
 * listed, which objects exist and where new ones go. Requests only queue work: the change shows
 * after the next world frame, or the one after that for a background load. A registered builder
 * puts one root object with a Probe into its scene, so the journal also shows when scenes wake and
 * are destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

using boleia::testing::Probe;

namespace {

constexpr float kFrame = 1.f / 60.f;

struct SceneFixture : ::testing::Test {
    std::vector<std::string> journal;  // outlives the world, whose objects write to it
    engine::World world;

    SceneFixture() {
        // The indices have a gap, 6 after 2, so a build index is not a position in the list. Each
        // builder keeps its own copy of the name, as it runs later, inside a frame.
        for (auto [name, index] : {std::pair{"Menu", 0}, {"Loading", 1}, {"Principal", 2}, {"Verde_4", 6}})
            world.scenes().registerScene(name, index, [this, name = std::string(name)](engine::World& w) {
                w.createObject(name + "Root").addComponent<Probe>(journal, name);
            });
    }

    std::vector<std::string> loaded() const {
        std::vector<std::string> names;
        // The cast is needed because this method is const while scenes() is called on a non-const
        // world.
        for (auto* scene : const_cast<engine::World&>(world).scenes().loadedScenes())
            names.push_back(scene->name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(SceneFixture, ASingleLoadReplacesEverySceneAtTheNextFrame) {
    world.scenes().loadScene("Menu");
    // The world starts with a scene called "Untitled", which stays until the queued load is
    // carried out.
    EXPECT_EQ(loaded(), Names{"Untitled"});
    world.frame(kFrame);
    EXPECT_EQ(loaded(), Names{"Menu"});
    world.scenes().loadScene(2);
    world.frame(kFrame);
    EXPECT_EQ(loaded(), Names{"Principal"});
    EXPECT_EQ(world.find("MenuRoot"), nullptr);
    EXPECT_NE(world.find("PrincipalRoot"), nullptr);
    // The old scene is gone before the new one wakes.
    auto menuDestroyed = std::find(journal.begin(), journal.end(), "Menu:destroy");
    auto principalAwake = std::find(journal.begin(), journal.end(), "Principal:awake");
    // Had "Menu:destroy" never been written, find would return end() and this would fail.
    EXPECT_LT(menuDestroyed, principalAwake);
}

TEST_F(SceneFixture, AdditiveLoadAndUnloadByBuildIndex) {
    world.scenes().loadScene("Principal");
    world.frame(kFrame);
    world.scenes().loadScene(6, engine::LoadSceneMode::Additive);
    world.frame(kFrame);
    EXPECT_EQ(loaded(), (Names{"Principal", "Verde_4"}));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(world.scenes().activeScene()->name(), "Principal");
    // The returned operation reports on the queued work and is done only once a frame has carried
    // it out.
    auto unload = world.scenes().unloadSceneAsync(6);
    EXPECT_FALSE(unload->isDone());
    world.frame(kFrame);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(loaded(), Names{"Principal"});
    EXPECT_EQ(world.find("Verde_4Root"), nullptr);
}

TEST_F(SceneFixture, ABackgroundLoadLetsTheCurrentSceneRunAFrameMore) {
    world.scenes().loadScene("Loading");
    world.frame(kFrame);
    auto operation = world.scenes().loadSceneAsync("Principal");
    world.frame(kFrame);
    // The first frame builds the scene and holds it at 0.9 while the current scene stays; the
    // second swaps them and completes the operation.
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(loaded(), Names{"Loading"});
    EXPECT_EQ(world.find("PrincipalRoot"), nullptr);  // built, not yet there
    bool completed = false;
    // Added when the build is already finished, yet still in time, since completion comes with the
    // swap.
    operation->onCompleted([&] { completed = true; });
    world.frame(kFrame);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(loaded(), Names{"Principal"});
}

TEST_F(SceneFixture, ObjectsKeptAcrossLoadsSurviveSingleLoads) {
    auto& services = world.createObject("Services");
    // The object was made in the starting scene, which the first single load replaces, so without
    // this call it would go with it.
    world.keepAcrossLoads(services);
    world.scenes().loadScene("Menu");
    world.frame(kFrame);
    world.scenes().loadScene("Principal");
    world.frame(kFrame);
    // The address is compared too, so a rebuilt object with the same name would not pass.
    EXPECT_EQ(world.find("Services"), &services);
    EXPECT_EQ(loaded(), Names{"Principal"});  // the kept objects' scene is not listed
}

TEST_F(SceneFixture, UnknownScenesAreLoggedAndIgnored) {
    // Created before the failing requests so that it catches their messages.
    engine::LogCapture log;
    world.scenes().loadScene("Menu");
    world.frame(kFrame);
    world.scenes().loadScene("Shop");
    world.scenes().loadScene(42, engine::LoadSceneMode::Additive);
    // This scene is registered but not loaded, so the unload fails for another reason than the two
    // loads.
    world.scenes().unloadSceneAsync("Verde_4");
    world.frame(kFrame);
    // Even a single load, which normally replaces everything, leaves the current scene alone when
    // its target is unknown.
    EXPECT_EQ(loaded(), Names{"Menu"});
    EXPECT_TRUE(log.contains("cannot load scene 'Shop': it is not in the build"));
    EXPECT_TRUE(log.contains("cannot load scene with build index 42"));
    EXPECT_TRUE(log.contains("cannot unload scene 'Verde_4'"));
}

TEST_F(SceneFixture, NewObjectsGoToTheActiveScene) {
    world.scenes().loadScene("Principal");
    world.frame(kFrame);
    world.scenes().loadScene("Verde_4", engine::LoadSceneMode::Additive);
    world.frame(kFrame);
    auto& made = world.createObject("made");
    EXPECT_EQ(made.scene()->name(), "Principal");
}

TEST_F(SceneFixture, ABuilderThatThrowsLeavesNothingOfItsSceneBehind) {
    world.scenes().loadScene("Menu");
    world.frame(kFrame);
    world.scenes().registerScene("Broken", 9, [](engine::World& w) {
        auto& half = w.createObject("Half");
        // Made as a root and then parented, so the cleanup has to remove a nested object as well
        // as a root.
        w.createObject("Child").transform().setParent(&half.transform());
        throw std::runtime_error("bad region file");
    });
    world.scenes().loadScene("Broken", engine::LoadSceneMode::Additive);
    // The exception passes through frame to the caller, and the half-built scene must be gone by
    // then.
    EXPECT_THROW(world.frame(kFrame), std::runtime_error);
    EXPECT_EQ(world.find("Half"), nullptr);
    EXPECT_EQ(world.find("Child"), nullptr);
    EXPECT_EQ(loaded(), Names{"Menu"});
    auto& made = world.createObject("made");
    // While a builder runs, new objects go to the scene being built. This shows that the target is
    // Menu again after the throw.
    EXPECT_EQ(made.scene()->name(), "Menu");
}

}  // namespace
