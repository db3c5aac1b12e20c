#include "engine/animation/Tweener.h"

#include "engine/core/World.h"

namespace engine {

void Tweener::play(Tween tween, TimeMode mode, std::function<void()> done) {
    tween.sample(0.f);
    running_.push_back({std::move(tween), mode, std::move(done), 0.f, world().time().frameCount()});
}

void Tweener::stopAll() { running_.clear(); }

void Tweener::update() {
    const Time& time = world().time();
    // A `done` may play or stop tweens: run them once this pass is over.
    std::vector<std::function<void()>> finished;
    std::erase_if(running_, [&](Running& r) {
        // A tween played this frame has shown its start; its time runs from the next.
        if (r.startFrame == time.frameCount()) return false;
        r.elapsed += frameDelta(time, r.mode);
        r.tween.sample(r.elapsed);
        if (r.elapsed < r.tween.end()) return false;
        if (r.done) finished.push_back(std::move(r.done));
        return true;
    });
    for (auto& done : finished) done();
}

}  // namespace engine
