/*
 * Plays short scripts against a fresh world and compares the callbacks its probes record with the
 * exact list expected. The table covers waking, enabling, updating and destruction; two further
 * tests cover building objects from templates. Much of it turns on World::construct, which holds
 * back waking until its callback returns, whereas a component added to an active object outside it
 * wakes at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

using boleia::testing::Probe;
using Journal = std::vector<std::string>;

namespace {

// Short frames keep fixed steps out of the journal unless a case asks for one.
constexpr float kFrame = 0.005f;

// The play function may push "--" into the journal to separate what happened before a call from
// what it caused. The name also becomes part of the test name, so it must be unique and
// alphanumeric.
struct LifecycleCase {
    const char* name;
    std::function<void(engine::World&, Journal&)> play;
    Journal expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

// Outside construct the probe has already woken when this returns. A caller that wants to change
// the object or the probe before it wakes must call this inside construct.
engine::GameObject& probed(engine::World& world, Journal& journal, const char* name,
                           engine::Transform* parent = nullptr) {
    engine::GameObject& object = world.createObject(name, parent);
    object.addComponent<Probe>(journal, name);
    return object;
}

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallbacksFireInTheEnginesOrder) {
    // Declared before the world so that it is destroyed after it: probes keep a reference to the
    // journal and may still write while the world is torn down. Such late lines come after the
    // comparison and do not count.
    Journal journal;
    engine::World world;
    GetParam().play(world, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"BuiltObjectWakesThenStartsBeforeItsFirstUpdate",
     [](engine::World& w, Journal& j) {
         w.construct([&] { probed(w, j, "A"); });
         j.push_back("--");
         w.frame(kFrame);
     },
     {"A:awake", "A:enable", "--", "A:start", "A:update", "A:late"}},
    {"FixedStepRunsBeforeUpdateWhenDue",
     [](engine::World& w, Journal& j) {
         w.construct([&] { probed(w, j, "A"); });
         // Exactly one step is due, and start has to come before that first fixedUpdate, not
         // merely before update.
         w.frame(0.02f);
     },
     {"A:awake", "A:enable", "A:start", "A:fixed", "A:update", "A:late"}},
    {"ParentsWakeBeforeTheirChildren",
     [](engine::World& w, Journal& j) {
         // Waking goes object by object: the parent is both awake and enabled before the child's
         // awake runs.
         w.construct([&] {
             auto& parent = probed(w, j, "P");
             probed(w, j, "C", &parent.transform());
         });
     },
     {"P:awake", "P:enable", "C:awake", "C:enable"}},
    {"InactiveObjectWakesOnlyWhenFirstActivated",
     [](engine::World& w, Journal& j) {
         engine::GameObject* a = nullptr;
         w.construct([&] {
             a = &probed(w, j, "A");
             // Takes effect before construct would wake the object, so the frame that follows
             // leaves the journal empty.
             a->setActive(false);
         });
         w.frame(kFrame);
         j.push_back("--");
         a->setActive(true);
         w.frame(kFrame);
     },
     {"--", "A:awake", "A:enable", "A:start", "A:update", "A:late"}},
    {"ReactivationEnablesAgainWithoutASecondAwakeOrStart",
     [](engine::World& w, Journal& j) {
         auto& a = probed(w, j, "A");
         w.frame(kFrame);
         a.setActive(false);
         // Adds no line, as an inactive object is not updated.
         w.frame(kFrame);
         a.setActive(true);
         w.frame(kFrame);
     },
     {"A:awake", "A:enable", "A:start", "A:update", "A:late", "A:disable", "A:enable", "A:update",
      "A:late"}},
    {"DeactivatingAParentDisablesItsChildren",
     [](engine::World& w, Journal& j) {
         engine::GameObject* parent = nullptr;
         w.construct([&] {
             // The parent has no probe, so the lines come from the child alone. No frame follows
             // the deactivation, which shows that disabling happens inside setActive.
             parent = &w.createObject("P");
             probed(w, j, "C", &parent->transform());
         });
         j.push_back("--");
         parent->setActive(false);
     },
     {"C:awake", "C:enable", "--", "C:disable"}},
    {"DisabledComponentWakesButNeitherEnablesNorUpdates",
     [](engine::World& w, Journal& j) {
         Probe* probe = nullptr;
         w.construct([&] {
             probe = &w.createObject("A").addComponent<Probe>(j, "A");
             // Awake depends on the object being active, while enable, start and the updates also
             // need the component enabled. Start therefore waits until after the marker.
             probe->setEnabled(false);
         });
         w.frame(kFrame);
         j.push_back("--");
         probe->setEnabled(true);
         w.frame(kFrame);
     },
     {"A:awake", "--", "A:enable", "A:start", "A:update", "A:late"}},
    {"ComponentAddedToAnActiveObjectWakesAtOnce",
     [](engine::World& w, Journal& j) {
         auto& a = w.createObject("A");
         j.push_back("--");
         a.addComponent<Probe>(j, "A");
     },
     {"--", "A:awake", "A:enable"}},
    {"DestructionWaitsForTheEndOfTheFrame",
     [](engine::World& w, Journal& j) {
         auto& a = probed(w, j, "A");
         w.frame(kFrame);
         // Only marks the object: it still gets update and late in the coming frame, then disable
         // and destroy.
         w.destroy(a);
         j.push_back("--");
         w.frame(kFrame);
     },
     {"A:awake", "A:enable", "A:start", "A:update", "A:late", "--", "A:update", "A:late",
      "A:disable", "A:destroy"}},
    {"AnObjectThatNeverWokeIsDestroyedSilently",
     [](engine::World& w, Journal& j) {
         engine::GameObject* a = nullptr;
         w.construct([&] {
             a = &probed(w, j, "A");
             a->setActive(false);
         });
         // Since awake never ran, neither disable nor destroy is sent and the expected journal is
         // empty.
         w.destroy(*a);
         w.frame(kFrame);
     },
     {}},
    {"DestroyingOneComponentLeavesTheObject",
     [](engine::World& w, Journal& j) {
         auto& a = probed(w, j, "A");
         // With two probes on one object the callbacks go phase by phase, both starts, then both
         // updates, then both lates. The second probe still takes part in the frame after its
         // destroy call.
         auto& other = a.addComponent<Probe>(j, "B");
         w.frame(kFrame);
         w.destroy(other);
         j.push_back("--");
         w.frame(kFrame);
         EXPECT_EQ(a.getComponents<Probe>().size(), 1u);
     },
     {"A:awake", "A:enable", "B:awake", "B:enable", "A:start", "B:start", "A:update", "B:update",
      "A:late", "B:late", "--", "A:update", "B:update", "A:late", "B:late", "B:disable",
      "B:destroy"}},
};

INSTANTIATE_TEST_SUITE_P(Engine, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A component whose awake reads a field its builder sets after adding it.
class ReadsFieldOnAwake : public engine::Component {
public:
    int authored = 0;
    // Starts at -1 so that an awake that never ran (-1) can be told from one that ran too early
    // (0).
    int seenOnAwake = -1;
    void awake() override { seenOnAwake = authored; }
};

TEST(Construction, AwakeSeesTheFieldsTheBuilderSet) {
    engine::World world;
    engine::ObjectTemplate templ{"thing", [](engine::World& w) -> engine::GameObject& {
                                     auto& object = w.createObject("thing");
                                     // The field is set after addComponent returns, so this works
                                     // only because instantiate holds back waking until the
                                     // builder is done.
                                     object.addComponent<ReadsFieldOnAwake>().authored = 7;
                                     return object;
                                 }};
    engine::GameObject& made = world.instantiate(templ, {1.f, 2.f, 3.f}, engine::kIdentity);
    EXPECT_EQ(made.getComponent<ReadsFieldOnAwake>()->seenOnAwake, 7);
    EXPECT_EQ(made.transform().position(), engine::Vec3(1.f, 2.f, 3.f));
}

TEST(Construction, InstantiateUnderAParentKeepsTheTemplatesLocalPose) {
    engine::World world;
    auto& parent = world.createObject("parent");
    parent.transform().setPosition({10.f, 0.f, 0.f});
    engine::ObjectTemplate templ{"thing", [](engine::World& w) -> engine::GameObject& {
                                     auto& object = w.createObject("thing");
                                     object.transform().setLocalPosition({0.f, 1.f, 0.f});
                                     return object;
                                 }};
    auto& made = world.instantiate(templ, &parent.transform());
    EXPECT_EQ(made.transform().parent(), &parent.transform());
    // The local (0, 1, 0) is read relative to the parent at x = 10, giving (10, 1, 0). Keeping the
    // world pose instead would have left the object at (0, 1, 0).
    EXPECT_EQ(made.transform().position(), engine::Vec3(10.f, 1.f, 0.f));
}

}  // namespace
