#pragma once
// One axle of a truck or trailer model: puts the chosen wheel model on both wheels,
// applies the axle's saved suspension travel, and each physics step moves the wheel
// models to where their colliders hold the hubs. A slider value v stands for a travel
// of v + 0.5, so the default travel 1.0 shows as 0.5.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/Trucks/SO/TiposRodas.h"

namespace game {

class LoadPartes;

class ControleDeAltura : public engine::Component {
public:
    engine::Ref<engine::GameObject> roda1;  // holders; the current model is the first child
    engine::Ref<engine::GameObject> roda2;
    engine::Ref<engine::WheelCollider> colider1;
    engine::Ref<engine::WheelCollider> colider2;
    engine::Ref<engine::Slider> slider;  // the suspension panel's, in the workshop only
    TiposRodas tipoRoda = TiposRodas::Frente;
    engine::Ref<LoadPartes> loadPartes;  // authored on trucks, given by Setup on trailers
    int IndexPar = 0;                    // index into the record's Suspensao
    int LoadF = 0;                       // the record's RodaFOn and RodaTOn at Setup
    int LoadT = 0;

    void start() override;
    void fixedUpdate() override;

    void Setup(LoadPartes& _loadPartes);
    void LoadAlturas();
    void UpdateManual();
    void LoadRodas(int index);

private:
    void replaceModel(engine::GameObject& holder, const engine::ObjectTemplate& model);
};

}  // namespace game
