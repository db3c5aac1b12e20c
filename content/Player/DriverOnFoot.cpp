/*
 * Chooses a character's look and builds him either seated in the cab or ready to walk. Both
 * builders take the look by index, make the jointed model and dress it. The walking one also
 * creates target objects for hands and feet and wires three components on the model that share
 * them.
 */
#include "content/Player/DriverOnFoot.h"

#include "content/Player/DriverAccessories.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/RecordFile.h"
#include "game/Player/AlcancePorta.h"
#include "game/Player/AnimCallback.h"
#include "game/Player/PesNoChao.h"

namespace content {

// The position in this list is the character's index, which is also what the save holds, so
// reordering entries would change who a saved player gets.
const std::vector<DriverLook>& driverLooks() {
    using engine::Color;
    static const std::vector<DriverLook> looks{
        {"Zé", Color{0.80f, 0.60f, 0.46f, 1.f}, Color{0.20f, 0.13f, 0.08f, 1.f}, Color{0.16f, 0.34f, 0.62f, 1.f},
         Color{0.22f, 0.24f, 0.30f, 1.f}, Color{0.28f, 0.17f, 0.10f, 1.f}, false, 1.f},
        {"Tião", Color{0.47f, 0.31f, 0.22f, 1.f}, Color{0.06f, 0.05f, 0.05f, 1.f}, Color{0.70f, 0.20f, 0.16f, 1.f},
         Color{0.30f, 0.26f, 0.18f, 1.f}, Color{0.10f, 0.09f, 0.09f, 1.f}, false, 1.04f},
        {"Rita", Color{0.86f, 0.68f, 0.55f, 1.f}, Color{0.42f, 0.22f, 0.10f, 1.f}, Color{0.20f, 0.55f, 0.35f, 1.f},
         Color{0.18f, 0.22f, 0.38f, 1.f}, Color{0.55f, 0.52f, 0.50f, 1.f}, true, 0.95f},
    };
    return looks;
}

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
// With three looks, 3 and -1 both give the first.
const DriverLook& driverLook(int index) {
    const auto& looks = driverLooks();
    return index >= 0 && static_cast<std::size_t>(index) < looks.size() ? looks[static_cast<std::size_t>(index)]
                                                                         : looks.front();
}

// An unreadable file, a store that fails to parse and a missing key all end in 0. A stored value
// is returned unchecked, and driverLook handles one outside the list.
int savedCharacter() {
    const auto bytes = engine::readFile(game::GameDatabase::filePath());
    const auto store = bytes ? game::GameDataFile::read(*bytes) : std::nullopt;
    const std::int32_t* value = store ? store->data.find("CurrentPlayer") : nullptr;
    return value ? *value : 0;
}

engine::GameObject& buildSeatedDriver(engine::World& world, engine::Transform& seat, int id) {
    const DriverLook& look = driverLook(id);
    engine::GameObject& model = buildDriverModel(world, seat, look, true);
    dressDriver(world, model, look, id);
    return model;
}

engine::GameObject& buildWalkingDriver(engine::World& world, engine::Transform& body, int id) {
    const DriverLook& look = driverLook(id);
    engine::GameObject& model = buildDriverModel(world, body, look);
    dressDriver(world, model, look, id);
    // The targets hang from the body beside the model, not inside it, so animated joints don't
    // drag them along. Their names repeat joint names, but the lookups below start at the model
    // and don't reach them.
    engine::GameObject& targets = world.createObject("AlvosIK", &body);
    auto target = [&](const char* name) { return &world.createObject(name, &targets.transform()); };
    // The feet first: their pass runs before AnimCallback pins them.
    auto& feet = model.addComponent<game::PesNoChao>();
    feet.leftFoot = target("PeE");
    feet.rightFoot = target("PeD");
    feet.hips = &model.transform().find(joint::Quadril)->gameObject();
    auto& pins = model.addComponent<game::AnimCallback>();
    // The same foot objects go to both components, so what PesNoChao does to a target is what
    // AnimCallback sees.
    pins.leftFoot = feet.leftFoot;
    pins.rightFoot = feet.rightFoot;
    pins.leftHand = target("MaoE");
    pins.rightHand = target("MaoD");
    // Zero weight leaves the hands to the clips at the start.
    pins.leftHandWeight = pins.rightHandWeight = 0.f;
    auto& door = model.addComponent<game::AlcancePorta>();
    door.callback = &pins;
    door.leftHand = pins.leftHand;
    door.rightHand = pins.rightHand;
    // Each lookup here is dereferenced unchecked, so renaming or reparenting a joint in the model
    // must be matched in these paths.
    engine::Transform& spine = *model.transform().find(std::string(joint::Quadril) + "/" + joint::Tronco);
    auto arm = [&](const char* shoulder, const char* elbow, const char* wrist, engine::Ref<engine::GameObject>& top,
                   engine::Ref<engine::GameObject>& end) {
        engine::Transform& s = *spine.find(shoulder);
        top = &s.gameObject();
        end = &s.find(elbow)->find(wrist)->gameObject();
    };
    arm(joint::OmbroE, joint::CotoveloE, joint::MaoE, door.leftShoulder, door.leftWrist);
    arm(joint::OmbroD, joint::CotoveloD, joint::MaoD, door.rightShoulder, door.rightWrist);
    return model;
}

}  // namespace content
