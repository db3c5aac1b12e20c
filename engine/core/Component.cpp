/*
 * Passes a component's requests on to its object, the world and the world's scheduler. All of them
 * go through owner_, which is set on attaching, so none can be used in a component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the object is inactive or still being built, or the component is destroyed, only the
    // flag changes and the world is not told.
    if (!owner_->activeInHierarchy() || owner_->constructing_ || destroyed_) return;
    if (enabled) owner_->world().enableComponent(*this);
    else owner_->world().disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy() && !destroyed_;
}

RoutineId Component::startRoutine(Routine routine) {
    // From here the handle has no owner until the scheduler is given it, so the early return must
    // destroy it.
    Routine::Handle handle = routine.release();
    // A disabled component may still start routines, as long as its object is active.
    if (!owner_->activeInHierarchy() || destroyed_) {
        // An inactive object runs no routines.
        handle.destroy();
        return 0;
    }
    return world().scheduler().start(*this, handle);
}

void Component::stopRoutine(RoutineId id) { world().scheduler().stop(id); }
void Component::stopAllRoutines() { world().scheduler().stopAll(*this); }

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
    // A single call passes -1 where a repeating one passes its period.
    world().scheduler().invoke(*this, std::move(name), delay, -1.0, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float period,
                                std::function<void()> fn) {
    world().scheduler().invoke(*this, std::move(name), delay, period, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) { world().scheduler().cancel(*this, name); }
void Component::cancelAllInvokes() { world().scheduler().cancelAll(*this); }
bool Component::isInvoking(std::string_view name) const {
    return world().scheduler().invoking(*this, name);
}

}  // namespace engine
