#pragma once
// A trigger volume just past a border between two map regions. The truck crossing it
// loads the region ahead, then unloads this one behind a fade and records the new
// region for the next start. While one change runs, every exit ignores the truck.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerListener.h"
#include "game/Fretes/ScenesMap.h"

namespace game {

class Exit : public engine::Component, public engine::TriggerListener {
public:
    ScenesMap nextScene = ScenesMap::Verde_4;     // region loaded on crossing
    ScenesMap currentScene = ScenesMap::Verde_4;  // region this exit belongs to
    engine::Ref<engine::GameObject> fadeOutScreen;  // taken from the scene manager at each crossing

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine LoadScene();

    // Whether a region change is under way.
    static bool changing() { return static_cast<bool>(running_); }

private:
    static engine::Ref<Exit> running_;
};

}  // namespace game
