#pragma once
// A trailer: a body of its own on wheel colliders, tied to a tractor unit by the
// configurable joint on its root. Free, the joint holds nothing, the legs stand and the
// wheels are braked; coupled, it is connected to the truck's body with the motion limits
// it was authored with. Coupling happens by itself when the kingpin touches a truck's
// fifth wheel (TrailerAttachPoint), but not within a second of the last coupling or
// uncoupling, so two points still touching do not couple again at once.
//
// A trailer may carry a job: coupling one that has a job hands it to the truck (and the
// board starts the route); a trailer without one takes the truck's. Uncoupling leaves
// the job on both.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/Trucks/Carretas/JointRestrictions.h"
#include "game/Trucks/Carretas/TrailerWheel.h"

namespace game {

class CaminhaoMove;
class LoadPartes;
struct Cargas;

class TruckTrailer : public engine::Component {
public:
    engine::Ref<CaminhaoMove> caminhaoMove;  // the truck it is coupled to
    engine::Ref<engine::Rigidbody> rigid;    // taken at start
    engine::Ref<engine::ConfigurableJoint> joint;  // taken at start
    engine::Ref<LoadPartes> currentLoadParts;      // the coupled truck's, for wheels and ride heights
    std::vector<TrailerWheel> trailerWheels;       // authored
    engine::Ref<engine::GameObject> COM;           // authored centre of mass marker
    engine::Ref<engine::GameObject> legs;          // authored, optional; shown while free
    bool isSleeping = false;
    float timer = 0.f;       // coupling lock-out, s, 0 to 1
    bool attached = false;   // the joint has a connected body, as of the last physics step
    int Destino = 0;         // the trailer's job: destination depot, 0 = none
    int Lucro = 0;           // and its pay
    int idCarga = 0;         // authored: this template's index among the board's trailers
    JointRestrictions jointRestrictions;  // the joint's authored motions

    void AttachTrailer(CaminhaoMove& vehicle);
    void DetachTrailer();
    // Takes the job, if one is given, and numbers the axles after the truck's.
    void Setup(const Cargas* carga);
    void SetDelivery();
    void WheelAlign();

    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void placeOnHitch(const CaminhaoMove& vehicle);
};

}  // namespace game
