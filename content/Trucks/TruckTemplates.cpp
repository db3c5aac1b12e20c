/*
 * Builds a truck as a tree of objects under one rigid body, in a driving and a showroom version.
 * Both share the art, the body colliders, the part loader and the axles, and the showroom version
 * ends there. The driving version goes on to the centre of mass, the drive component, sounds, cab
 * camera, door volume and, where the art has a fifth wheel, the hitch. Components are joined by
 * pointers set during the build, so an object has to exist before it is wired. The record, setup
 * and materials are held by reference and must outlive the templates.
 */
#include "content/Trucks/TruckTemplates.h"

#include <cmath>

#include "content/Art/Daylight.h"
#include "content/Data/Layers.h"
#include "content/Sounds/SoundBank.h"
#include "content/Trucks/Art/PaineisAmassaveis.h"
#include "content/Trucks/Art/TruckArt.h"
#include "content/Trucks/Art/WheelModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Label.h"
#include "game/Cameras/CamInterna.h"
#include "game/Cameras/CameraFar.h"
#include "game/Cameras/TrocaCam.h"
#include "game/Trucks/COM.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TrailerAttachPoint.h"
#include "game/Trucks/RuidosDoCaminhao.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/ParesAux.h"
#include "game/Trucks/Tuning/Partes/RodaAux.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;

constexpr float kGravity = 9.81f;   // m/s²
constexpr float kTarget = 0.5f;     // the spring's rest point, as a share of the travel
constexpr float kNewTravel = 1.0f;  // m, the travel of a new record
constexpr float kSag = 0.15f;       // m the load presses the spring past its rest
constexpr float kDamping = 0.6f;    // share of critical damping
constexpr float kWheelMass = 60.f;  // kg
constexpr float kParkedBrake = 1e6f;  // N·m: the showroom model never rolls off its stand
constexpr float kSlidingGrip = 0.7f;  // share of a tyre's grip left once it slides wide

// Keeps the two colliders of an axle from the time they are made until the drive component sorts
// them by role.
struct Axle {
    engine::WheelCollider* esquerda;
    engine::WheelCollider* direita;
};

engine::WheelCollider& wheelCollider(World& world, GameObject& root, const std::string& name, const Vec3& mount,
                                     const TruckSetup& setup) {
    GameObject& go = world.createObject(name, &root.transform());
    go.transform().setLocalPosition(mount);
    auto& wheel = go.addComponent<engine::WheelCollider>();
    // An even share of the weight: 12,000 kg on three axles is 19,620 N on each of six wheels.
    // There must be at least one axle, which the catalogue ensures by asking for a driven one.
    const float load = setup.massa * kGravity / static_cast<float>(setup.eixos.size() * 2);  // N on each wheel
    // The rate at which that share presses the spring in by kSag: 19,620 N over 0.15 m gives
    // 130,800 N/m. A heavier truck gets stiffer springs and so stands at the same height.
    const float spring = load / kSag;
    wheel.setRadius(setup.raioRoda);
    wheel.setMass(kWheelMass);
    wheel.setSpring(spring);
    // Critical damping is 2·sqrt(rate · mass), and load / g is the mass on the wheel. With 130,800
    // N/m and 2,000 kg, 0.6 of it is about 19,400 N·s/m.
    wheel.setDamper(kDamping * 2.f * std::sqrt(spring * load / kGravity));
    wheel.setTargetPosition(kTarget);
    wheel.setSlidingGrip(kSlidingGrip);
    return wheel;
}

// The model a holder shows before any wheel shop: the catalogue's first, else plain steel.
GameObject& authoredWheel(World& world, const game::TruckDatabase& db, const TruckSetup& setup, const ArtMaterials& m,
                          game::TiposRodas tipo) {
    GameObject* wheel = nullptr;
    if (db.rodasDatabase) {
        // Needs a list with at least one wheel, as front() is undefined on an empty one; the
        // catalogue refuses empty lists.
        const auto& list = tipo == game::TiposRodas::Tras ? db.rodasDatabase->RodasTras : db.rodasDatabase->RodasFrente;
        wheel = &world.instantiate(*list.front().roda);
    } else {
        // The result is called without a test, so "roda_aco" must stay among the wheel models.
        wheel = &findWheelModel("roda_aco")(world, {m, setup.raioRoda, setup.raioRoda * 0.6f});
    }
    // Gives the rim this truck's wheel material; until then it has the common chrome it was built
    // with.
    if (auto* aux = wheel->getComponent<game::RodaAux>()) aux->SelecionarMat(db.CorRodas);
    return *wheel;
}


std::shared_ptr<const engine::AudioClip> clip(std::string_view name) { return content::sounds().get(name); }

GameObject& buildTruck(World& world, const game::TruckDatabase& db, const TruckSetup& setup, const ArtMaterials& m,
                       bool drivable) {
    GameObject& root = world.createObject("Caminhao" + std::to_string(db.ID) + (drivable ? "" : "Garagem"));
    // The showroom copy goes without the tag, so a search for the player's truck does not find it.
    if (drivable) root.setTag("Player");
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(setup.massa);
    body.setInterpolation(engine::Rigidbody::Interpolation::Interpolate);

    // Comes before the colliders and components, which take their sizes and objects from it.
    const TruckArt art = buildTruckArt(world, root.transform(), db, setup, m);

    GameObject& cab = world.createObject("ColisorCabine", &root.transform());
    cab.addComponent<engine::BoxCollider>().setSize({2.4f, 2.3f, 2.6f});
    cab.transform().setLocalPosition({0, 2.1f, 1.2f});
    GameObject& rear = world.createObject("ColisorCarroceria", &root.transform());
    // From the rear end to 0.1 m behind the cab wall, where the cab's box begins (1.2 - 2.6 / 2 =
    // -0.1). A rear end at -6 gives a length of 5.9 and a centre at -3.05.
    const float rearLength = -0.1f - art.traseira;
    // A tractor unit gets a low box, 0.8 to 1.4 m above the ground, whose top stays below
    // kAlturaEngate at 1.45 so that a trailer can pass over it. The other bodies reach from 0.8 to
    // 3.2 m.
    rear.addComponent<engine::BoxCollider>().setSize({2.5f, db.truckType == game::TruckType::Carretas ? 0.6f : 2.4f,
                                                      rearLength});
    rear.transform().setLocalPosition({0, db.truckType == game::TruckType::Carretas ? 1.1f : 2.0f,
                                       art.traseira + rearLength / 2});

    auto& loader = root.addComponent<game::LoadPartes>();
    loader.database = &db;
    // The order must be kept, since a slot finds its pivot by indexPivot.
    for (GameObject* pivot : art.pivots) loader.pivot.push_back(pivot);
    loader.lameiro = art.lameiros;
    loader.parachoque = art.parachoque;
    loader.parachoqueBarra = art.barraParachoque;
    loader.MatBody = db.CorPrincipal;
    loader.MatInterior = db.CorInterior;
    loader.MatWheels = db.CorRodas;
    loader.MatExtra = db.CorExtra;

    auto& pares = root.addComponent<game::ParesAux>();
    // At rest the hub hangs (1 - target) of the travel, less the sag, below its mount.
    const float mountY = setup.raioRoda + (1.f - kTarget) * kNewTravel - kSag;
    std::vector<Axle> axles;
    for (std::size_t i = 0; i < setup.eixos.size(); ++i) {
        const EixoSetup& e = setup.eixos[i];
        const std::string n = std::to_string(i);
        const float x = setup.bitola / 2;
        // With a wheel radius of 0.5 m the mount lies at 0.5 + 0.5 - 0.15 = 0.85 m. The hub then
        // rests 0.35 m lower, at the wheel radius, which is the height the art is drawn for.
        Axle axle{&wheelCollider(world, root, "RodaE" + n, {-x, mountY, e.z}, setup),
                  &wheelCollider(world, root, "RodaD" + n, {x, mountY, e.z}, setup)};
        // Each wheel is told of its partner, with the same rate, so the bar is known from both
        // sides.
        axle.esquerda->setAntiRoll(axle.direita, e.estabilizadora);
        axle.direita->setAntiRoll(axle.esquerda, e.estabilizadora);
        if (!drivable) {
            // The showroom model has no drive component to hold it, so the brake is set here once.
            axle.esquerda->setBrakeTorque(kParkedBrake);
            axle.direita->setBrakeTorque(kParkedBrake);
        }
        axles.push_back(axle);
        // The holders are children of the root, not of the colliders; the axle's ControleDeAltura
        // gets both and joins what is seen to what is simulated.
        GameObject& holderL = world.createObject("ModeloRodaE" + n, &root.transform());
        GameObject& holderR = world.createObject("ModeloRodaD" + n, &root.transform());
        holderL.transform().setLocalPosition({-x, setup.raioRoda, e.z});
        holderR.transform().setLocalPosition({x, setup.raioRoda, e.z});
        // An object has one parent, so each side gets a wheel of its own. Passing false keeps the
        // wheel's local pose, which puts it at the holder's centre and not where it was created.
        authoredWheel(world, db, setup, m, e.tipoRoda).transform().setParent(&holderL.transform(), false);
        authoredWheel(world, db, setup, m, e.tipoRoda).transform().setParent(&holderR.transform(), false);

        GameObject& eixo = world.createObject("Eixo" + n, &root.transform());
        auto& controle = eixo.addComponent<game::ControleDeAltura>();
        controle.roda1 = &holderL;
        controle.roda2 = &holderR;
        controle.colider1 = axle.esquerda;
        controle.colider2 = axle.direita;
        controle.tipoRoda = e.tipoRoda;
        controle.loadPartes = &loader;
        // The same index as in setup.eixos, and the controls are added to pares in that order too.
        controle.IndexPar = static_cast<int>(i);
        pares.pares.push_back(&controle);
    }
    // What follows serves driving only: the showroom model gets no drive component, sound, camera
    // or trigger volume.
    if (!drivable) return root;
    amassavel(root);
    // Reaches the colliders that exist by now. The door and the hitch are made later and set their
    // layer themselves.
    for (engine::Collider* collider : root.getComponentsInChildren<engine::Collider>(true))
        collider->gameObject().setLayer(layer::kTruck);

    // Over the middle of the axles: every axle carries the same share, so springs of one
    // rate keep the body level. A pitched body would be pushed along by its own springs.
    // Its height, the load's, decides how far the body leans in a turn and how soon it
    // goes over.
    float meanZ = 0.f;
    // Axles at 1.5, -3 and -4.5 give a mean of -2.
    for (const EixoSetup& e : setup.eixos) meanZ += e.z / static_cast<float>(setup.eixos.size());
    GameObject& com = world.createObject("COM", &root.transform());
    com.transform().setLocalPosition({0, setup.alturaCentroDeMassa, meanZ});
    auto& centro = com.addComponent<game::COM>();
    // Left unset when the setup has no empty height, so COM keeps its own default for vazio.
    if (setup.alturaCentroDeMassaVazio > 0.f) centro.vazio = Vec3{0, setup.alturaCentroDeMassaVazio, meanZ};

    auto& truck = root.addComponent<game::CaminhaoMove>();
    // Steering and drive are sorted independently, so an axle that does both is in DirRodas and in
    // AcelRodas. OutRodas takes only axles that do neither: with a steered, a driven and a plain
    // axle, it holds the last one's two wheels. The index fits because axles was filled in the
    // order of setup.eixos.
    for (std::size_t i = 0; i < setup.eixos.size(); ++i) {
        const EixoSetup& e = setup.eixos[i];
        const Axle& a = axles[i];
        if (e.direcao) truck.DirRodas = {a.esquerda, a.direita};
        if (e.direcaoAlt) {
            truck.ColliderAltEsq = a.esquerda;
            truck.ColliderAltDir = a.direita;
        }
        if (e.tracao)
            truck.AcelRodas.insert(truck.AcelRodas.end(), {a.esquerda, a.direita});
        else if (!e.direcao && !e.direcaoAlt)
            truck.OutRodas.insert(truck.OutRodas.end(), {a.esquerda, a.direita});
    }
    truck.Freio = setup.Freio;
    truck.AnguloDirRodas = setup.AnguloDirRodas;
    truck.LimiteVelocidadeTras = setup.LimiteVelocidadeTras;
    truck.cambio = setup.cambio;
    truck.hasExtraWheels = setup.hasExtraWheels;
    truck.CargaLona = art.cargaLona;
    truck.VolanteMesh = art.volante;
    truck.localSair = art.localSair;
    truck.Motorista = art.motorista;
    truck.retrovisores = art.retrovisores;
    truck.luzesFreio = art.luzesFreio;
    truck.setasL = art.setasL;
    truck.setasR = art.setasR;
    truck.needleRotateAround = game::NeedleRotateAround::ZAxis;
    truck.KMHNeedle = art.ponteiroKMH;
    truck.RPMNeedle = art.ponteiroRPM;
    truck.FuelNeedle = art.ponteiroCombustivel;
    // kmhDigital is used here without a test, and so are motorista and localSair below: the art of
    // every drivable truck must provide them. Only quintaRoda may be missing.
    truck.KMHDigital = art.kmhDigital->getComponent<engine::Label>();

    GameObject& motor = world.createObject("Motor", &root.transform());
    motor.transform().setLocalPosition({0, 1.0f, 1.8f});
    auto& engineSound = motor.addComponent<engine::AudioSource>();
    engineSound.setLoop(true);
    // The source starts with the exterior sound; the truck also receives both engine clips further
    // down, so it has the interior one at hand.
    engineSound.setClip(clip(sound::EngineExterior));
    GameObject& turbo = world.createObject("Turbo", &motor.transform());
    turbo.addComponent<engine::AudioSource>().setClip(clip(sound::Turbo));
    truck.SomDoMotor = &engineSound;
    // The limit counts as heavy: 12,000 kg has the whistle and 11,999 does not.
    truck.PenteTurbina = setup.massa >= 12'000.f;  // the heavier trucks whistle between gears
    truck.SomExterno = clip(sound::EngineExterior);
    truck.SomInterno = clip(sound::EngineInterior);
    auto& ruidos = root.addComponent<game::RuidosDoCaminhao>();
    ruidos.caminhao = &truck;
    // Puts a source at its own place on the truck, so that load noise comes from the engine, tyre
    // noise from near the road and wind from the top of the cab. It returns a reference to the
    // component, whose address ruidos keeps.
    auto loopAt = [&](const char* name, const Vec3& at, std::string_view sound) -> engine::AudioSource& {
        GameObject& object = world.createObject(name, &root.transform());
        object.transform().setLocalPosition(at);
        auto& source = object.addComponent<engine::AudioSource>();
        source.setClip(clip(sound));
        return source;
    };
    ruidos.SomCarga = &loopAt("MotorCarga", {0, 1.0f, 1.8f}, sound::EngineLoad);
    ruidos.SomRodagem = &loopAt("Rodagem", {0, 0.5f, 0.f}, sound::TyreRoar);
    ruidos.SomVento = &loopAt("Vento", {0, 2.6f, 1.5f}, sound::Wind);
    // The cab view at the driver's eyes; the exterior rig lives in the driving scene.
    GameObject& cabView = world.createObject("CamInterna", &art.motorista->transform());
    // Measured from the driver, the parent object, and not from the truck's root.
    cabView.transform().setLocalPosition({0.f, 0.9f, 0.2f});
    cabView.transform().setLocalEulerAngles({18.f, 0.f, 0.f});  // the road ahead and the dashboard below it
    auto& cabCamera = cabView.addComponent<engine::Camera>();
    // The dashboard and wheel are close to the eyes and a larger near distance could cut them
    // away.
    cabCamera.setNearClipPlane(0.05f);
    // Clears the one bit of the cab shell's layer, so this camera leaves the shell out and still
    // draws the rest of kMundo.
    cabCamera.setCullingMask(layer::kMundo & ~(1u << layer::kCabShell));
    art::showSky(cabCamera);
    cabView.addComponent<game::CamInterna>();
    cabView.addComponent<game::CameraFar>();
    root.addComponent<game::TrocaCam>().Camera2 = &cabView;

    // Around the driver's door: a driver on foot inside it is offered the way back in.
    // It starts a little above the road, so it is not tested against the ground every step.
    GameObject& door = world.createObject("Porta", &root.transform());
    // Sets a world position, as localSair need not be a direct child of the root.
    door.transform().setPosition(art.localSair->transform().position());
    auto& doorVolume = door.addComponent<engine::BoxCollider>();
    doorVolume.setSize({3.f, 1.3f, 4.f});
    // With a height of 1.3 m this centre makes the box run from 0.2 to 1.5 m above the door's
    // origin.
    doorVolume.setCenter({0.f, 0.85f, 0.f});
    doorVolume.setTrigger(true);
    door.setLayer(layer::kTruck);

    if (art.quintaRoda) {
        // The hitch: a trailer's kingpin couples on touching this box, which starts right
        // at the coupling point and runs forward, so a reversing truck meets it there.
        GameObject& hitch = world.createObject("Engate", &root.transform());
        // The plate's place is brought into the root's frame, whatever it hangs under. Only its z
        // is used: the height is kAlturaEngate and the hitch stays on the truck's centre line.
        const Vec3 plate = root.transform().inverseTransformPoint(art.quintaRoda->transform().position());
        hitch.transform().setLocalPosition({0.f, kAlturaEngate, plate.z});
        auto& volume = hitch.addComponent<engine::BoxCollider>();
        volume.setSize({0.9f, 0.6f, 0.3f});
        // Half the depth of 0.3 m as an offset puts the rear face right at the coupling point. In
        // height the box spans 1.05 to 1.65 m, on both sides of the kingpin's 1.45.
        volume.setCenter({0.f, -0.1f, 0.15f});
        volume.setTrigger(true);
        hitch.addComponent<game::TrailerAttachPoint>();
        hitch.setLayer(layer::kTruck);
    }

    GameObject& seta = world.createObject("SomSeta", &root.transform());
    seta.transform().setLocalPosition({0, 2.2f, 1.9f});
    auto& signal = seta.addComponent<engine::AudioSource>();
    signal.setClip(clip(sound::TurnSignal));
    truck.SomDaSeta = &signal;
    return root;
}

}  // namespace

// The function runs at each instantiation and reads the record as it is then. Capturing by
// reference also means the truck's loader points at this very record, not at a copy.
engine::ObjectTemplate truckComplete(const game::TruckDatabase& db, const TruckSetup& setup, const ArtMaterials& m) {
    return {"truckComplete" + std::to_string(db.ID),
            [&db, &setup, &m](World& world) -> GameObject& { return buildTruck(world, db, setup, m, true); }};
}

// Takes the same record and setup as the driving version, so both show the same look and stand at
// the same height.
engine::ObjectTemplate truckGarage(const game::TruckDatabase& db, const TruckSetup& setup, const ArtMaterials& m) {
    return {"truckGarage" + std::to_string(db.ID),
            [&db, &setup, &m](World& world) -> GameObject& { return buildTruck(world, db, setup, m, false); }};
}

}  // namespace content
