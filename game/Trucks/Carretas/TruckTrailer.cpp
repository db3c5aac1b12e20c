/*
 * Couples a trailer to a truck and frees it again by connecting or clearing the joint's body and
 * restoring or freeing its motions. start() saves the authored motions first, then either couples
 * to a truck already on the joint or frees the trailer. AttachTrailer and DetachTrailer keep the
 * references on both sides in step and start the lock-out that update() counts down. fixedUpdate()
 * reads the coupling back from the joint and sets wheel torque and brakes from it.
 */
#include "game/Trucks/Carretas/TruckTrailer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "game/Fretes/Cargas.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TrailerAttachPoint.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"

namespace game {

namespace {

constexpr float kLockOut = 1.f;          // s without coupling after a coupling or an uncoupling
constexpr float kParkingBrake = 5000.f;  // N·m on every wheel while free
constexpr float kTruckThrottleShare = 1.f;  // N·m of wheel torque per unit of the truck's throttle
constexpr float kAtRest = 0.01f;         // m/s and rad/s

CentralCargas* board() {
    GameManager* manager = GameManager::instance.get();
    return manager ? manager->centralCargas.get() : nullptr;
}

}  // namespace

void TruckTrailer::start() {
    rigid = getComponent<engine::Rigidbody>();
    joint = gameObject().getComponentInParent<engine::ConfigurableJoint>(true);
    if (!joint) {
        engine::Log::error(gameObject().name() + " has no coupling joint");
        setEnabled(false);
        return;
    }
    // Has to precede both AttachTrailer, which writes these motions back, and Reset, which
    // overwrites them on the joint.
    jointRestrictions.Get(*joint);
    if (rigid) rigid->setInterpolation(engine::Rigidbody::Interpolation::Interpolate);
    // The joint's axes stay the trailer's own: its authored limits are pitch, yaw and roll
    // of the trailer, whatever way the truck faces when it couples.
    joint->setConfiguredInWorldSpace(false);
    engine::Rigidbody* connected = joint->connectedBody();
    CaminhaoMove* truck = connected ? connected->gameObject().getComponent<CaminhaoMove>() : nullptr;
    if (truck) {
        AttachTrailer(*truck);
        return;
    }
    caminhaoMove = nullptr;
    joint->setConnectedBody(nullptr);
    jointRestrictions.Reset(*joint);
}

void TruckTrailer::AttachTrailer(CaminhaoMove& vehicle) {
    if (attached || timer > 0.f || !joint) return;
    caminhaoMove = &vehicle;
    LoadPartes* loader = vehicle.gameObject().getComponentInChildren<LoadPartes>(true);
    // Only a change of loader renumbers the axles. DetachTrailer clears currentLoadParts, so
    // coupling again to the same truck counts as a change. Passing null leaves the job alone.
    if (loader && currentLoadParts.get() != loader) {
        currentLoadParts = loader;
        Setup(nullptr);
    }
    timer = kLockOut;
    // The trailer is moved before the joint is connected and limited, so the limits take hold with
    // it already on the hitch.
    placeOnHitch(vehicle);
    // The truck fills corpoRigido in its own start(), which may not have run when this is called
    // from the trailer's start(), hence the lookup.
    joint->setConnectedBody(vehicle.corpoRigido ? vehicle.corpoRigido.get()
                                                : vehicle.getComponent<engine::Rigidbody>());
    jointRestrictions.Set(*joint);
    attached = true;
    if (legs) legs->setActive(false);
    vehicle.cargaCarreta = this;
    if (rigid) rigid->setIsKinematic(false);

    // The trailer's own job wins and overwrites the truck's. Only when it has none, as with
    // Destino 0 against the truck's 7, does it copy the truck's destination, pay and template
    // index.
    if (Destino != 0) {
        SetDelivery();
    } else if (vehicle.Destino != 0) {
        Destino = vehicle.Destino;
        Lucro = vehicle.Lucro;
        idCarga = vehicle.varCarreta;
    }
}

// On the fifth wheel, tilted with the truck. The trailer keeps its heading against the
// truck: turning it straight would swing its tail sideways across the road.
void TruckTrailer::placeOnHitch(const CaminhaoMove& vehicle) {
    // A truck without an attach point is coupled at its own origin.
    const auto* hitch = vehicle.gameObject().getComponentInChildren<TrailerAttachPoint>(true);
    const engine::Transform& at = hitch ? hitch->transform() : vehicle.transform();
    const engine::Quat hitchRotation = at.rotation();
    const engine::Vec3 up = hitchRotation * engine::axis::up;
    engine::Vec3 ahead = transform().forward();
    // Removes the part along the hitch's up axis, leaving the trailer's heading in the hitch
    // plane. If almost nothing is left, there is no heading to keep and the hitch's rotation is
    // used as it is.
    ahead -= up * glm::dot(ahead, up);
    engine::Quat rotation = hitchRotation;
    if (glm::length(ahead) > 1e-4f) {
        const engine::Vec3 hitchAhead = hitchRotation * engine::axis::forward;
        // Signed angle from the hitch's heading to the trailer's: 0 when aligned, 90 or -90 for a
        // quarter turn. atan2 needs only the ratio, so ahead need not be normalized.
        const float yaw = std::atan2(glm::dot(glm::cross(hitchAhead, ahead), up), glm::dot(hitchAhead, ahead));
        // Multiplied on the left because up is a world-space axis; turning about it keeps the
        // hitch's tilt.
        rotation = engine::angleAxis(glm::degrees(yaw), up) * hitchRotation;
    }
    transform().setPositionAndRotation(at.position(), rotation);
    if (rigid && vehicle.corpoRigido) {
        // Matching the truck's speed spares the joint a sudden difference to absorb when coupling
        // on the move.
        rigid->setVelocity(vehicle.corpoRigido->velocity());
        rigid->setAngularVelocity(engine::Vec3(0.f));
    }
}

void TruckTrailer::DetachTrailer() {
    // The truck's reference is cleared only if it still names this trailer, so another one coupled
    // since is not dropped.
    if (CaminhaoMove* truck = caminhaoMove.get())
        if (truck->cargaCarreta.get() == this) truck->cargaCarreta = nullptr;
    caminhaoMove = nullptr;
    currentLoadParts = nullptr;
    timer = kLockOut;
    if (joint) {
        joint->setConnectedBody(nullptr);
        jointRestrictions.Reset(*joint);
    }
    attached = false;
    // Braked at once: a free trailer must not roll away before the next step.
    for (const TrailerWheel& wheel : trailerWheels) {
        wheel.Torque(0.f);
        wheel.Brake(kParkingBrake);
    }
    if (legs) legs->setActive(true);
    if (CentralCargas* central = board()) central->carretaNaCena = true;
}

void TruckTrailer::Setup(const Cargas* carga) {
    if (carga) {
        Lucro = carga->lucroReal;
        Destino = carga->idDestino;
    }
    if (GameManager* manager = GameManager::instance.get())
        if (CaminhaoMove* truck = manager->currentCaminhaoMove.get()) {
            caminhaoMove = truck;
            currentLoadParts = truck->gameObject().getComponentInChildren<LoadPartes>(true);
        }
    LoadPartes* loader = currentLoadParts.get();
    if (!loader) return;
    // Trailer axles are numbered from 2, or from 3 when the truck has extra wheels. Wheels without
    // a collider or ControleDeAltura use up no number: three wheels with the middle one lacking it
    // get 2 and 3.
    int pair = caminhaoMove && caminhaoMove->hasExtraWheels ? 3 : 2;
    for (const TrailerWheel& wheel : trailerWheels) {
        if (!wheel.wheelCollider) continue;
        auto* axle = wheel.wheelCollider->gameObject().getComponent<ControleDeAltura>();
        if (!axle) continue;
        axle->IndexPar = pair++;
        axle->Setup(*loader);
    }
}

void TruckTrailer::SetDelivery() {
    CaminhaoMove* truck = caminhaoMove.get();
    if (!truck) return;
    truck->Destino = Destino;
    truck->Lucro = Lucro;
    truck->varCarreta = idCarga;
    if (CentralCargas* central = board()) central->FadeAnim(false);
}

void TruckTrailer::fixedUpdate() {
    // Taken from the joint on each physics step, so the flag follows the connection however it was
    // changed.
    attached = joint && joint->connectedBody() != nullptr;
    // The marker's world position is converted to the trailer's local space each step, so moving
    // the marker shifts the centre of mass.
    if (rigid && COM) rigid->setCenterOfMass(transform().inverseTransformPoint(COM->transform().position()));
    const CaminhaoMove* truck = caminhaoMove.get();
    const float throttle = attached && truck ? truck->ComandosMoveY * kTruckThrottleShare : 0.f;
    for (const TrailerWheel& wheel : trailerWheels) {
        wheel.Torque(throttle);
        wheel.Brake(attached ? 0.f : kParkingBrake);
    }
}

void TruckTrailer::update() {
    // Both linear and angular speed must be under the threshold. Without a body the trailer counts
    // as asleep, and WheelAlign then leaves the models where they are.
    isSleeping = !rigid || (glm::length(rigid->velocity()) < kAtRest && glm::length(rigid->angularVelocity()) < kAtRest);
    if (timer > 0.f) timer -= world().time().deltaTime();
    // The last subtraction can pass zero; the clamp brings the timer back to 0.
    timer = std::clamp(timer, 0.f, kLockOut);
    WheelAlign();
}

void TruckTrailer::WheelAlign() {
    if (isSleeping) return;
    for (const TrailerWheel& wheel : trailerWheels) {
        if (!wheel.wheelModel) {
            const std::string& name = gameObject().name();
            engine::Log::error(name + " wheel of the " + name + " is missing wheel model. This wheel is disabled");
            // Switches off the whole component at the first missing model; wheels earlier in the
            // list have already been placed in this pass.
            setEnabled(false);
            return;
        }
        if (!wheel.wheelCollider) continue;
        engine::Vec3 position;
        engine::Quat rotation;
        wheel.wheelCollider->getWorldPose(position, rotation);
        wheel.wheelModel->transform().setPositionAndRotation(position, rotation);
    }
}

}  // namespace game
