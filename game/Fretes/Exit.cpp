#include "game/Fretes/Exit.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Manager/GameManager.h"

namespace game {

engine::Ref<Exit> Exit::running_;

namespace {

// The truck's colliders sit on children of its tagged root, which holds the body.
bool isPlayer(const engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) return true;
    const engine::Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject().compareTag("Player");
}

}  // namespace

void Exit::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other) || changing()) return;
    running_ = engine::Ref<Exit>(this);
    startRoutine(LoadScene());
}

engine::Routine Exit::LoadScene() {
    running_ = engine::Ref<Exit>(this);
    GameManager* manager = GameManager::instance.get();
    fadeOutScreen = manager ? manager->fadeOutScreen : engine::Ref<engine::GameObject>();
    if (fadeOutScreen) fadeOutScreen->setActive(true);
    engine::Log::info("crossing from region " + std::to_string(static_cast<int>(currentScene)) + " into " +
                      std::to_string(static_cast<int>(nextScene)));
    world().scenes().loadScene(static_cast<int>(nextScene), engine::LoadSceneMode::Additive);
    co_await engine::nextFrame();
    world().scenes().unloadSceneAsync(static_cast<int>(currentScene));
    if (manager = GameManager::instance.get(); manager) {
        manager->FadeOut();
        manager->SetLastSceneMap(static_cast<int>(nextScene));
        // Kept at once: a game left before the next periodic save would otherwise start
        // in the region behind, with the truck beyond its end.
        manager->Save();
    }
    // This exit goes with its region at the start of the next frame, before any physics
    // step could see the truck in a trigger again.
    running_ = nullptr;
}

}  // namespace game
