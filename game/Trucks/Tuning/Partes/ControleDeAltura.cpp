/*
 * Carries one axle's saved values onto its two wheels: the travel to the colliders, the wheel
 * model to the holders. Setup runs both steps; LoadAlturas and LoadRodas use loadPartes unchecked,
 * so it must be set before they are called. UpdateManual takes the travel from the slider instead
 * and leaves the record unchanged.
 */
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/RodaAux.h"

namespace game {

namespace {

constexpr float kSliderToTravel = 0.5f;

void follow(engine::GameObject* holder, engine::WheelCollider* collider) {
    if (!holder || !collider) return;
    engine::Vec3 position;
    engine::Quat rotation;
    collider->getWorldPose(position, rotation);
    holder->transform().setPositionAndRotation(position, rotation);
}

void setTravel(engine::WheelCollider* collider, float travel) {
    if (collider) collider->setSuspensionDistance(travel);
}

}  // namespace

void ControleDeAltura::start() {
    // With no LoadPartes set yet, loading waits for a call to Setup.
    if (loadPartes) Setup(*loadPartes);
}

void ControleDeAltura::Setup(LoadPartes& _loadPartes) {
    loadPartes = &_loadPartes;
    LoadAlturas();
    // LoadPartes fills partesDb in its awake, so Setup has to come after that.
    LoadF = loadPartes->partesDb.RodaFOn;
    LoadT = loadPartes->partesDb.RodaTOn;
    // Without a wheel catalogue the holders keep their models, but the travel is already applied.
    if (loadPartes->database->rodasDatabase) LoadRodas(tipoRoda == TiposRodas::Tras ? LoadT : LoadF);
}

void ControleDeAltura::LoadAlturas() {
    if (IndexPar < 0 || IndexPar >= static_cast<int>(loadPartes->partesDb.Suspensao.size())) {
        engine::Log::error("axle " + std::to_string(IndexPar) + " is past the record's 16");
        return;
    }
    const float travel = loadPartes->partesDb.Suspensao[static_cast<std::size_t>(IndexPar)];
    // Set without notifying, so showing the saved value does not count as a change by the player.
    // A travel of 0.8 shows as 0.3.
    if (slider) slider->setValueWithoutNotify(travel - kSliderToTravel);
    setTravel(colider1.get(), travel);
    setTravel(colider2.get(), travel);
}

void ControleDeAltura::UpdateManual() {
    if (!slider) return;
    const float travel = slider->value() + kSliderToTravel;
    setTravel(colider1.get(), travel);
    setTravel(colider2.get(), travel);
}

void ControleDeAltura::LoadRodas(int index) {
    const RodasDatabase& wheels = *loadPartes->database->rodasDatabase;
    const std::vector<Roda>& list = tipoRoda == TiposRodas::Tras ? wheels.RodasTras : wheels.RodasFrente;
    // A bad index returns before anything is removed, so the current wheels stay on.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)].roda) {
        engine::Log::error("Truck " + std::to_string(loadPartes->database->ID) + " has no wheel model " +
                           std::to_string(index));
        return;
    }
    const engine::ObjectTemplate& model = *list[static_cast<std::size_t>(index)].roda;
    if (roda1) replaceModel(*roda1, model);
    if (roda2) replaceModel(*roda2, model);
}

void ControleDeAltura::replaceModel(engine::GameObject& holder, const engine::ObjectTemplate& model) {
    engine::Transform& t = holder.transform();
    // Only the first child is swapped; further children of the holder are left alone.
    if (t.childCount() > 0) {
        // Out of the holder at once, so the new model is its first child this very frame.
        engine::GameObject& old = t.child(0).gameObject();
        old.setActive(false);
        old.transform().setParent(nullptr, false);
        world().destroy(old);
    }
    engine::GameObject& wheel = world().instantiate(model, &t);
    if (auto* aux = wheel.getComponent<RodaAux>()) aux->SelecionarMat(loadPartes->database->CorRodas);
}

// The colliders are never children of this step: poses flow from collider to model, so moving a
// holder by hand lasts only until the next physics step.
void ControleDeAltura::fixedUpdate() {
    follow(roda1.get(), colider1.get());
    follow(roda2.get(), colider2.get());
}

}  // namespace game
