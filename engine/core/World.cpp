/*
 * Runs the frame and the life cycle of objects and components. New objects enter objects_ and
 * either a parent or a scene's root list; components are then awakened, enabled into the phase
 * lists and queued for start, and only started ones get the phase calls. Active state flows down
 * the hierarchy through refreshActive(), which makes the enable and disable calls. destroy() only
 * marks, and destroyMarked() does the removal late in the frame. Callbacks may change the lists
 * being walked, so those are reread by index or get null holes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

constexpr int phaseIndex(unsigned phase) {
    return phase == Component::kUpdate ? 0 : phase == Component::kFixedUpdate ? 1 : 2;
}

}  // namespace

World::World(std::uint64_t seed)
    : random_(seed), scenes_(*this), scheduler_(std::make_unique<Scheduler>(time_)) {}

World::~World() {
    // Weak copies from weakSelf() expire before teardown starts, so late work finds no world.
    self_.reset();
    // Components go first: they may still talk to the scheduler and the modules.
    while (!objects_.empty()) destroyNow(objects_.back()->transform().root().gameObject());
    scheduler_.reset();
    for (std::unique_ptr<Module>& m : modules_) m.reset();
    services_.clear();
}

Scene* World::targetScene() const { return building_ ? building_ : scenes_.activeScene(); }

GameObject& World::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& object = *objects_.back();
    object.storeIndex_ = objects_.size() - 1;
    // constructing_ keeps refreshActive() from calling components until wakeCollected() clears it.
    if (!collecting_.empty()) {
        object.constructing_ = true;
        collecting_.back()->push_back(&object);
    }
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        addRoot(object, targetScene());
        object.activeInHierarchy_ = true;
    }
    return object;
}

void World::construct(const std::function<void()>& build) {
    std::vector<GameObject*> made;
    collecting_.push_back(&made);
    build();
    collecting_.pop_back();
    // An inner build hands its objects to the enclosing one, so they wake together when the
    // outermost build returns.
    if (collecting_.empty()) wakeCollected(made);
    else collecting_.back()->insert(collecting_.back()->end(), made.begin(), made.end());
}

GameObject& World::instantiate(const ObjectTemplate& templ, Transform* parent) {
    GameObject* root = nullptr;
    construct([&] {
        root = &templ.build(*this);
        if (parent) reparent(root->transform(), parent, false);
    });
    return *root;
}

GameObject& World::instantiate(const ObjectTemplate& templ, const Vec3& position,
                               const Quat& rotation, Transform* parent) {
    GameObject* root = nullptr;
    construct([&] {
        root = &templ.build(*this);
        if (parent) reparent(root->transform(), parent, false);
        // Position and rotation are world values, so the parent must be in place before they are
        // converted to local ones.
        root->transform().setPositionAndRotation(position, rotation);
    });
    return *root;
}

void World::wakeCollected(std::vector<GameObject*>& objects) {
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    // Every flag is cleared before the first callback, so an awake that switches a later object on
    // or off reaches its components normally.
    for (GameObject* object : objects) object->constructing_ = false;
    for (const Ref<GameObject>& ref : refs) {
        GameObject* object = ref.get();
        if (!object || !object->activeInHierarchy_) continue;
        // The size and the active flag are reread each round, because awake and onEnable may add
        // components or deactivate the object.
        for (std::size_t i = 0; i < object->components_.size() && object->activeInHierarchy_; ++i) {
            Component& c = *object->components_[i];
            wakeComponent(c);
            if (object->activeInHierarchy_) enableComponent(c);
        }
    }
}

void World::refreshActive(GameObject& object, bool parentActive) {
    const bool now = parentActive && object.activeSelf_;
    // An unchanged object ends the walk, since nothing its descendants inherit from it has
    // changed.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    if (!object.constructing_) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            if (object.activeInHierarchy_ != now) return;  // a callback flipped it back
            Component& c = *object.components_[i];
            if (now) {
                wakeComponent(c);
                if (object.activeInHierarchy_) enableComponent(c);
            } else {
                disableComponent(c);
                // Deactivation ends a component's routines but leaves its delayed calls, which are
                // cancelled here only on destruction.
                scheduler_->stopAll(c);
            }
        }
    }
    // Copied because callbacks below may reparent children while the loop runs.
    const std::vector<Transform*> children = object.transform_.children_;
    for (Transform* child : children) refreshActive(child->gameObject(), object.activeInHierarchy_);
}

void World::wakeComponent(Component& c) {
    if (c.awakened_ || c.destroyed_) return;
    // Set before the call, so re-entry through awake() cannot run it twice.
    c.awakened_ = true;
    c.awake();
}

void World::enableComponent(Component& c) {
    if (c.enableCalled_ || !c.enabled_ || c.destroyed_ || !c.owner_->activeInHierarchy_) return;
    c.enableCalled_ = true;
    // Registration precedes onEnable(), so a component that gets disabled there has slots to give
    // back.
    registerComponent(c);
    c.onEnable();
    if (!c.started_) queueStart(c);
}

void World::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    unregisterComponent(c);
    c.onDisable();
}

void World::registerComponent(Component& c) {
    for (unsigned phase : {Component::kUpdate, Component::kFixedUpdate, Component::kLateUpdate}) {
        if (!(c.phases_ & phase)) continue;
        auto& list = phaseLists_[phaseIndex(phase)];
        c.slots_[phaseIndex(phase)] = list.size();
        list.push_back(&c);
    }
}

void World::unregisterComponent(Component& c) {
    for (unsigned phase : {Component::kUpdate, Component::kFixedUpdate, Component::kLateUpdate}) {
        if (!(c.phases_ & phase)) continue;
        const int index = phaseIndex(phase);
        // A hole instead of an erase keeps the other slots_ valid and lets runPhase() go on
        // walking the list; it closes the gaps afterwards.
        phaseLists_[index][c.slots_[index]] = nullptr;
        phaseListHoles_[index] = true;
    }
}

void World::queueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void World::runStarts() {
    // Starts queued by a start() are appended and run in this same pass; entries nulled by
    // destruction are skipped.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        // Cleared before the test, so a component disabled while queued is dropped here and can be
        // queued again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_) continue;
        c->started_ = true;
        c->start();
    }
    startQueue_.clear();
}

template <unsigned Phase>
void World::runPhase() {
    constexpr int index = phaseIndex(Phase);
    auto& list = phaseLists_[index];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // A component first enabled during this pass may already be in the list, but waits until
        // runStarts() has started it.
        if (!c || !c->started_) continue;
        if constexpr (Phase == Component::kUpdate) c->update();
        else if constexpr (Phase == Component::kFixedUpdate) c->fixedUpdate();
        else c->lateUpdate();
    }
    if (!phaseListHoles_[index]) return;
    phaseListHoles_[index] = false;
    // Closes the gaps once the walk is over, keeping the order: A, null, C becomes A, C, and C's
    // slot drops from 2 to 1.
    std::size_t kept = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->slots_[index] = kept;
        list[kept++] = c;
    }
    list.resize(kept);
}

// The frame's order, which nothing else restates.
void World::frame(float realDelta) {
    const FrameClock clock = time_.beginFrame(realDelta);
    scenes_.processRequests();
    beginFrame(FrameStage::Input);      // this frame's touches, keys and tilt
    beginFrame(FrameStage::Interface);  // presses, drags and releases reach the widgets
    beginFrame(FrameStage::Downloads);  // finished downloads are handed over
    beginFrame(FrameStage::Adverts);    // the advertising service's answers and rewards
    for (int i = 0; i < clock.fixedSteps; ++i) runFixedStep();
    // Needed even though runFixedStep() does the same, since a frame may have no fixed step and
    // update() reaches only started components.
    runStarts();
    runPhase<Component::kUpdate>();
    scheduler_->resumeAfterUpdates();   // routines waiting for a frame or a timed wait
    scheduler_->runDelayedCalls();
    runPhase<Component::kLateUpdate>();
    // Objects marked before this point stay alive through the late updates and are gone before the
    // closing stages run.
    destroyMarked();
    endFrame(FrameStage::Interface);    // the interface asks to be drawn once there is a window
    endFrame(FrameStage::Audio);        // sources play what the frame left them
    endFrame(FrameStage::Rendering);    // drawn at clock.fixedStepFraction between two steps
}

void World::runFixedStep() {
    time_.beginFixedStep();
    runStarts();
    runPhase<Component::kFixedUpdate>();
    if (Module* physics = stage(FrameStage::Physics)) physics->fixedStep(time_.fixedDeltaTime());
    // Resumed after physics has stepped, so these routines see the results of this step.
    scheduler_->resumeAfterFixedStep();  // routines waiting for the fixed step
    time_.endFixedStep();
}

void World::beginFrame(FrameStage which) {
    if (Module* m = stage(which)) m->beginFrame();
}

void World::endFrame(FrameStage which) {
    if (Module* m = stage(which)) m->endFrame();
}

void World::addModule(FrameStage which, std::unique_ptr<Module> module) {
    std::unique_ptr<Module>& slot = modules_[static_cast<int>(which)];
    // An occupied stage ends the program. findModule() matches the exact type, so asking module()
    // for a different type of the same stage gets here.
    if (slot) {
        Log::error(std::string("two engine modules claim one stage of the frame: ") + typeid(*slot).name() +
                   " and " + typeid(*module).name());
        std::abort();
    }
    slot = std::move(module);
}

// --- hierarchy -------------------------------------------------------------------

Scene* World::sceneOf(const GameObject& object) const {
    // Only a root carries its scene, so a child's is found by climbing.
    const Transform* t = &object.transform_;
    while (t->parent_) t = t->parent_;
    return t->owner_->scene_;
}

void World::addRoot(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    if (scene) scene->roots_.push_back(&object);
}

void World::removeRoot(GameObject& object) {
    if (Scene* scene = object.scene_) std::erase(scene->roots_, &object);
    object.scene_ = nullptr;
}

void World::reparent(Transform& child, Transform* parent, bool keepWorldPose) {
    if (child.parent_ == parent) return;
    // isChildOf() counts the object itself, so parenting to itself is refused too.
    if (parent && parent->isChildOf(child)) {
        Log::error("cannot put " + child.gameObject().name() + " under its own descendant");
        return;
    }
    // World values and the scene are taken while the old parent is still linked. Reading the
    // position also cleans the cache, so markStale() below is sure to bump the version.
    const Vec3 position = child.position();
    const Quat rotation = child.rotation();
    const Vec3 scale = child.lossyScale();
    Scene* scene = sceneOf(child.gameObject());
    if (child.parent_) child.detachFromParent();
    else removeRoot(child.gameObject());
    if (parent) {
        child.parent_ = parent;
        parent->children_.push_back(&child);
    } else {
        addRoot(child.gameObject(), scene);
    }
    if (keepWorldPose) {
        if (parent) {
            const Vec3 parentScale = parent->lossyScale();
            child.localPosition_ = parent->inverseTransformPoint(position);
            child.localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * rotation);
            // A world scale of 2 under a parent scale of 4 becomes 0.5.
            child.localScale_ = scale / parentScale;
        } else {
            child.localPosition_ = position;
            child.localRotation_ = rotation;
            child.localScale_ = scale;
        }
    }
    child.markStale();
    // Comes last because it may run component callbacks, which then see the finished hierarchy.
    refreshActive(child.gameObject(), parent ? parent->gameObject().activeInHierarchy_ : true);
}

void World::keepAcrossLoads(GameObject& object) {
    GameObject& root = object.transform_.root().gameObject();
    removeRoot(root);
    addRoot(root, &scenes_.keptScene());
}

// --- finding ---------------------------------------------------------------------

std::vector<GameObject*> World::allObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    auto visit = [&](auto& self, GameObject& object) -> void {
        // An inactive object hides its whole subtree, as its descendants are inactive too.
        if (!includeInactive && !object.activeInHierarchy_) return;
        out.push_back(&object);
        for (Transform* c : object.transform_.children_) self(self, c->gameObject());
    };
    std::vector<Scene*> scenes = scenes_.loadedScenes();
    scenes.push_back(scenes_.kept_.get());
    for (Scene* scene : scenes)
        for (GameObject* root : scene->roots_) visit(visit, *root);
    return out;
}

GameObject* World::find(std::string_view pathOrName, bool includeInactive) const {
    const std::size_t slash = pathOrName.find('/');
    if (slash == std::string_view::npos) {
        for (GameObject* object : allObjects(includeInactive))
            if (object->name_ == pathOrName) return object;
        return nullptr;
    }
    const std::string_view rootName = pathOrName.substr(0, slash);
    for (GameObject* object : allObjects(includeInactive)) {
        // For "Canvas/Painel/Botao", each root named Canvas is searched for "Painel/Botao" until
        // one has it.
        if (object->transform_.parent_ || object->name_ != rootName) continue;
        Transform* found = object->transform_.find(pathOrName.substr(slash + 1));
        if (found && (includeInactive || found->gameObject().activeInHierarchy_))
            return &found->gameObject();
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (GameObject* object : allObjects(false))
        if (object->tag_ == tag) return object;
    return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* object : allObjects(false))
        if (object->tag_ == tag) out.push_back(object);
    return out;
}

// --- destruction -----------------------------------------------------------------

void World::destroy(GameObject& object, float delay) {
    // The delay runs in scaled time, so it stands still at time scale 0.
    if (delay > 0.f) {
        Ref<GameObject> ref(&object);
        // A delayed destruction is a delayed call owned by nothing: it runs even if
        // the object is inactive.
        delayedDestructions_.push_back({ref, time_.time() + delay});
        return;
    }
    if (object.doomed_) return;
    object.doomed_ = true;
    doomed_.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroyed_) return;
    // From here on waking and enabling are refused, yet an enabled component keeps its phase calls
    // until destroyMarked().
    component.destroyed_ = true;
    doomedComponents_.emplace_back(&component);
}

void World::destroyMarked() {
    std::erase_if(delayedDestructions_, [&](const DelayedDestruction& d) {
        if (time_.time() < d.at) return false;
        if (GameObject* object = d.object.get()) destroy(*object);
        return true;
    });
    while (!doomed_.empty() || !doomedComponents_.empty()) {
        // The lists are moved out because onDisable() and onDestroy() may mark more; the loop
        // repeats until none are left. A child marked along with its parent may already be gone,
        // hence the check on each ref.
        auto components = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.get()) destroyComponentNow(*c);
        auto objects = std::move(doomed_);
        doomed_.clear();
        for (auto& ref : objects)
            if (GameObject* object = ref.get()) destroyNow(*object);
    }
}

void World::destroyComponentNow(Component& c) {
    c.destroyed_ = true;
    disableComponent(c);
    scheduler_->stopAll(c);
    scheduler_->cancelAll(c);
    // Nulling the entry keeps the others in place for runStarts(), which walks the queue by index.
    if (c.startQueued_) std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
    if (c.awakened_) c.onDestroy();
    c.lifetime_.end();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    // This frees c, so nothing may touch it afterwards.
    if (it != list.end()) list.erase(it);
}

void World::destroyNow(GameObject& object) {
    // Takes the whole subtree through onDisable() while it is still intact, before the first
    // onDestroy() below.
    refreshActive(object, false);
    // Children first, so a parent's onDestroy still finds nothing half-gone above it.
    while (!object.transform_.children_.empty())
        destroyNow(object.transform_.children_.back()->gameObject());
    for (auto& c : object.components_) {
        c->destroyed_ = true;
        scheduler_->stopAll(*c);
        scheduler_->cancelAll(*c);
        if (c->startQueued_)
            std::replace(startQueue_.begin(), startQueue_.end(), c.get(), static_cast<Component*>(nullptr));
        if (c->awakened_) c->onDestroy();
        c->lifetime_.end();
    }
    if (object.transform_.parent_) object.transform_.detachFromParent();
    else removeRoot(object);
    const std::size_t index = object.storeIndex_;
    // Constant-time removal: taking B out of A, B, C moves C into slot 1 and updates its
    // storeIndex_ to match.
    std::swap(objects_[index], objects_.back());
    objects_[index]->storeIndex_ = index;
    objects_.pop_back();
}

// Destroys at once, without marking. Each destroyNow() takes its root off roots_, which is what
// ends the loop.
void World::destroyScene(Scene& scene) {
    while (!scene.roots_.empty()) destroyNow(*scene.roots_.back());
}

}  // namespace engine
