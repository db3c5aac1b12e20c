/*
 * Assembles a whole truck model from primitive shapes under one root: chassis, cab with dashboard
 * and driver, the body for its type, lamps, bumper, mud flaps and attachment points. buildTruckArt
 * runs first to last and works out the rear end from the axles before anything else, because the
 * chassis, body and lamps are all laid out from it. The helpers share a TruckArt, in which they
 * leave pointers to the pieces that later get turned, scaled, shown or hidden. Coordinates are the
 * truck's own: x across, y up, z forward, with the nose at 2.3.
 */
#include "content/Trucks/Art/TruckArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/Data/Layers.h"
#include "content/Player/DriverOnFoot.h"
#include "content/Trucks/Art/DialFaces.h"
#include "content/Trucks/Art/MirrorModels.h"
#include "content/Trucks/Art/Pivots.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/Trucks/VisorDigital.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::World;
using MaterialPtr = std::shared_ptr<engine::Material>;

// The cab: x within ±1.2, floor at 1.1, roof at 3.3, from z 0 to its nose at 2.3.
constexpr float kCabWidth = 2.4f, kCabFloor = 1.1f, kCabRoof = 3.3f, kCabNose = 2.3f;

// What sits inside the cab casts no shadow: the shell and its glass around it already
// shade all of the inside from the sun, so its shadow could never show.
void semSombra(GameObject& object) {
    // This reaches only the renderers that exist at the time of the call, so call it once the
    // object's pieces are all in place.
    for (engine::MeshRenderer* r : object.getComponentsInChildren<engine::MeshRenderer>(true)) r->setCastShadows(false);
}

// Seats, and the dashboard: three back-lit dials with their needles, the digital speed
// and the steering wheel. The dials face the driver, so the driver sees local -x as his
// right; the needles' pivots sit in a mirrored frame so that the drive model's turn
// reads clockwise on the dial, and each rests where its dial's scale starts.
void painel(World& w, Transform& c, const game::TruckDatabase& db, const ArtMaterials& m, TruckArt& art) {
    semSombra(caixa(w, c, "Banco", {-0.55f, 2.0f, 0.7f}, {0.6f, 0.25f, 0.6f}, db.CorInterior));
    semSombra(caixa(w, c, "Encosto", {-0.55f, 2.45f, 0.4f}, {0.6f, 0.7f, 0.15f}, db.CorInterior));
    semSombra(caixa(w, c, "Banco", {0.55f, 2.0f, 0.7f}, {0.6f, 0.25f, 0.6f}, db.CorInterior));
    semSombra(caixa(w, c, "Painel", {0, 2.2f, 1.95f}, {kCabWidth - 0.3f, 0.35f, 0.3f}, m.painel));
    GameObject& face = grupo(w, c, "Mostradores", {-0.55f, 2.3f, 1.74f});
    face.transform().setLocalEulerAngles({-20.f, 180.f, 0});  // facing the driver
    GameObject& frente = grupo(w, face.transform(), "Frente");
    frente.transform().setLocalEulerAngles({0, 180.f, 0});  // back to the truck's axes: faces read upright
    GameObject& espelho = grupo(w, face.transform(), "Giro");
    // Mirroring x reverses the sense of every turn made inside this frame, which is what lets a
    // positive or negative angle on a pivot read the other way on the dial.
    espelho.transform().setLocalScale({-1.f, 1.f, 1.f});
    const std::array<std::pair<const char*, Dial>, 3> dials{{{"PonteiroRPM", Dial::Rpm},
                                                            {"PonteiroKMH", Dial::Kmh},
                                                            {"PonteiroCombustivel", Dial::Fuel}}};
    // Filled in the order of the dials table, and read back by index below; reordering that table
    // means changing those three assignments too.
    std::array<GameObject*, 3> pivots{};
    for (std::size_t i = 0; i < dials.size(); ++i) {
        const float x = -0.2f + 0.2f * static_cast<float>(i);  // face frame: +x on the driver's left
        // The half turn of this frame flips x and z, so -x lands at x on the face and -0.008 comes
        // out 0.008 towards the driver, behind the needles at 0.02.
        caixa(w, frente.transform(), "Mostrador", {-x, 0, -0.008f}, {0.19f, 0.19f, 0.004f},
              m.mostradores[static_cast<std::size_t>(dials[i].second)]);
        // Mirrored: -x in the mirror is x on the face.
        GameObject& pivot = grupo(w, espelho.transform(), dials[i].first, {-x, 0, 0.02f});
        // The angle is negated because the mirror negates it again: for a scale starting at 120
        // degrees the pivot holds -120 and the needle shows at 120.
        pivot.transform().setLocalEulerAngles({0, 0, -dialScale(dials[i].second).sweepStart});
        // A second mirror inside the first. The two cancel for the needle's shape, so its faces
        // aren't turned inside out, while the pivot between them still turns the mirrored way.
        GameObject& upright = grupo(w, pivot.transform(), "Agulha");
        upright.transform().setLocalScale({-1.f, 1.f, 1.f});
        // Centred 0.035 above the pivot and 0.08 long, the needle has a 0.005 tail below it and a
        // tip at 0.075, inside the dial plate's 0.095 half height.
        caixa(w, upright.transform(), "Agulha", {0, 0.035f, 0}, {0.01f, 0.08f, 0.004f}, m.ponteiro);
        cilindro(w, upright.transform(), "Eixo", {0, 0, 0.003f}, 0.012f, 0.006f, Eixo::Z, m.cromado);
        pivots[i] = &pivot;
    }
    art.ponteiroRPM = pivots[0];
    art.ponteiroKMH = pivots[1];
    art.ponteiroCombustivel = pivots[2];
    GameObject& digital = grupo(w, face.transform(), "KMHDigital", {0, -0.12f, 0});
    caixa(w, digital.transform(), "Visor", {0, 0, 0.005f}, {0.12f, 0.05f, 0.005f}, m.preto);
    auto& label = digital.addComponent<engine::Label>();
    label.text = "0";
    // Three seven-segment places; the driver sees local -x as his right.
    constexpr float kPlace = 0.034f, kW = 0.022f, kH = 0.034f, kT = 0.004f, kZ = 0.009f;
    // Each entry is a centre and a size. As the driver sees them the order is top, upper right,
    // lower right, bottom, lower left, upper left, middle, the usual a to g of seven-segment
    // displays; lit[s] keeps this index, so the order matters.
    const std::array<std::pair<engine::Vec2, engine::Vec2>, 7> segments{{
        {{0, kH / 2}, {kW, kT}},       {{-kW / 2, kH / 4}, {kT, kH / 2}}, {{-kW / 2, -kH / 4}, {kT, kH / 2}},
        {{0, -kH / 2}, {kW, kT}},      {{kW / 2, -kH / 4}, {kT, kH / 2}}, {{kW / 2, kH / 4}, {kT, kH / 2}},
        {{0, 0}, {kW, kT}}}};
    auto& visor = digital.addComponent<game::VisorDigital>();
    // Place 0 goes to x +0.034, the driver's left, then 0, then -0.034, so digitos runs from the
    // leftmost digit to the rightmost.
    for (int place = 0; place < 3; ++place) {
        // The reference is used only within this pass, since adding the next digit may move the
        // ones already stored.
        game::VisorDigital::Segmentos& lit = visor.digitos.emplace_back();
        for (std::size_t s = 0; s < segments.size(); ++s) {
            const auto& [at, size] = segments[s];
            // At z 0.009 and 0.002 thick, a segment's back is at 0.008, just clear of the black
            // screen's front at 0.0075, so the two surfaces don't flicker.
            lit[s] = &caixa(w, digital.transform(), "Segmento", {kPlace * (1 - place) + at.x, at.y, kZ},
                            {size.x, size.y, 0.002f}, m.ponteiro);
        }
    }
    art.kmhDigital = &digital;

    // The wheel: a rim of short pieces round the hub, three spokes; the drive model turns
    // it about its column.
    GameObject& volante = grupo(w, c, "Volante", {-0.55f, 2.35f, 1.55f});
    volante.transform().setLocalEulerAngles({-30.f, 0, 0});  // its column leans back to the driver
    constexpr int kPieces = 18;
    constexpr float kRim = 0.21f;
    for (int i = 0; i < kPieces; ++i) {
        const float a = 360.f * static_cast<float>(i) / kPieces;
        const float rad = glm::radians(a);
        // One eighteenth of the rim is about 0.073 long; the extra tenth makes each piece about
        // 0.081, so neighbours overlap and hide the gaps at the corners.
        GameObject& piece = caixa(w, volante.transform(), "Aro", {std::cos(rad) * kRim, std::sin(rad) * kRim, 0},
                                  {0.035f, 2.f * kRim * 3.1416f / kPieces * 1.1f, 0.035f}, m.preto);
        // A piece's long side is y, which is already tangent to the rim at angle 0; turning it by
        // its own angle keeps it tangent all the way round.
        piece.transform().setLocalEulerAngles({0, 0, a});
    }
    cilindro(w, volante.transform(), "Centro", {0, 0, -0.02f}, 0.065f, 0.05f, Eixo::Z, db.CorInterior);
    // The driver looks at the wheel from its -z side. The hub ends at -0.045, and the badge
    // reaches -0.048 to stand just in front of it.
    caixa(w, volante.transform(), "Emblema", {0, 0, -0.046f}, {0.05f, 0.03f, 0.004f}, m.cromado);
    // Spokes to both sides and straight down leave the upper half of the wheel open to the dials
    // behind. Each is one radius long and centred half a radius out, so it runs from the hub's
    // centre to the rim.
    for (const float a : {0.f, 180.f, 270.f}) {
        const float rad = glm::radians(a);
        GameObject& spoke = caixa(w, volante.transform(), "Raio", {std::cos(rad) * kRim / 2, std::sin(rad) * kRim / 2, -0.01f},
                                  {kRim, 0.03f, 0.02f}, m.preto);
        spoke.transform().setLocalEulerAngles({0, 0, a});
    }
    GameObject& coluna = cilindro(w, c, "Coluna", {-0.55f, 2.2f, 1.72f}, 0.04f, 0.4f, Eixo::Z, m.preto);
    coluna.transform().setLocalEulerAngles({60.f, 0, 0});
    // The column is a sibling of the wheel, so that it stays still when the wheel turns; the calls
    // for the face and the wheel don't reach it, and it needs its own.
    semSombra(coluna);
    semSombra(face);
    semSombra(volante);
    art.volante = &volante;
}

// The windows and pillars of the cab above its waist, all of its shell: the cab view
// leaves the shell out and sees the dashboard.
void cabineSuperior(World& w, Transform& c, const game::TruckDatabase& db, const ArtMaterials& m) {
    // Pieces made through this helper go on the cab shell layer. A new window or pillar made with
    // caixa alone would stay in the cab view.
    auto shell = [&](const char* name, const Vec3& at, const Vec3& size, const MaterialPtr& mat) {
        caixa(w, c, name, at, size, mat).setLayer(layer::kCabShell);
    };
    const float half = kCabWidth / 2;
    shell("Teto", {0, 3.2f, 1.1f}, {kCabWidth, 0.2f, 2.3f}, db.CorPrincipal);
    shell("Traseira", {0, 2.9f, 0.04f}, {kCabWidth, 0.6f, 0.08f}, db.CorPrincipal);
    shell("ParaBrisa", {0, 2.85f, 2.2f}, {kCabWidth - 0.24f, 0.56f, 0.03f}, m.vidro);
    shell("Moldura", {0, 3.11f, 2.21f}, {kCabWidth - 0.2f, 0.04f, 0.05f}, m.preto);
    shell("Moldura", {0, 2.59f, 2.21f}, {kCabWidth - 0.2f, 0.04f, 0.05f}, m.preto);
    for (float side : {-1.f, 1.f}) {
        // Pillars run from 2.55 to 3.15, sinking 0.05 into the body below, which ends at 2.6, and
        // into the roof slab, which starts at 3.1, so no slit opens at either joint.
        shell("ColunaA", {side * (half - 0.06f), 2.85f, 2.19f}, {0.12f, 0.6f, 0.12f}, db.CorPrincipal);
        // Spans z 0.68 to 0.82, exactly the gap between the rear window's front edge and the side
        // window's back edge; move one and the others must follow.
        shell("ColunaB", {side * (half - 0.05f), 2.85f, 0.75f}, {0.1f, 0.6f, 0.14f}, db.CorPrincipal);
        shell("ColunaC", {side * (half - 0.06f), 2.85f, 0.1f}, {0.12f, 0.6f, 0.2f}, db.CorPrincipal);
        // The outer face comes to 0.005 inside the cab's side, so the glass looks set into the
        // frame instead of lying in the same plane as the pillars.
        shell("Janela", {side * (half - 0.02f), 2.86f, 1.47f}, {0.03f, 0.5f, 1.3f}, m.vidro);
        shell("JanelaTraseira", {side * (half - 0.02f), 2.86f, 0.43f}, {0.03f, 0.5f, 0.5f}, m.vidro);
    }
}

void cabine(World& w, Transform& root, const game::TruckDatabase& db, const ArtMaterials& m, TruckArt& art) {
    GameObject& cab = grupo(w, root, "Cabine");
    Transform& c = cab.transform();
    // The lower shell is one solid block from the floor at 1.1 up to 2.6, so the dashboard is
    // inside it and can be seen from the seat only when this layer is left out.
    caixa(w, c, "Lataria", {0, 1.85f, 1.15f}, {kCabWidth, 1.5f, 2.3f}, db.CorPrincipal).setLayer(layer::kCabShell);
    cabineSuperior(w, c, db, m);
    // The nose: a badge above the grille, the headlamps either side of it.
    caixa(w, c, "Emblema", {0, 2.3f, 2.31f}, {0.5f, 0.1f, 0.03f}, m.cromado).setLayer(layer::kCabShell);
    caixa(w, c, "Friso", {0, 2.45f, 2.31f}, {kCabWidth - 0.1f, 0.05f, 0.03f}, m.preto).setLayer(layer::kCabShell);
    for (float side : {-1.f, 1.f}) {
        caixa(w, c, "CaixaFarol", {side * 0.85f, 1.35f, 2.31f}, {0.48f, 0.28f, 0.05f}, m.preto);
        // The lamp parts are stacked in depth: the housing's front is at 2.335, the lamps reach
        // 2.345 and the lens begins there, so none is hidden inside another. They stay off the
        // shell layer.
        caixa(w, c, "Farol", {side * 0.92f, 1.35f, 2.335f}, {0.2f, 0.16f, 0.02f}, m.farol);
        caixa(w, c, "FarolBaixo", {side * 0.7f, 1.35f, 2.335f}, {0.12f, 0.12f, 0.02f}, m.farol);
        caixa(w, c, "LenteFarol", {side * 0.85f, 1.35f, 2.355f}, {0.44f, 0.24f, 0.02f}, m.lenteFarol);
        // Doors: their seams, a handle, and the steps and grab handle up to them.
        const float x = side * (kCabWidth / 2 + 0.005f);
        caixa(w, c, "Junta", {x, 1.85f, 0.62f}, {0.01f, 1.4f, 0.02f}, m.preto).setLayer(layer::kCabShell);
        caixa(w, c, "Junta", {x, 1.85f, 2.05f}, {0.01f, 1.4f, 0.02f}, m.preto).setLayer(layer::kCabShell);
        caixa(w, c, "Macaneta", {x + side * 0.02f, 2.3f, 0.85f}, {0.03f, 0.05f, 0.2f}, m.cromado).setLayer(layer::kCabShell);
        cilindro(w, c, "PegaMao", {x + side * 0.04f, 2.05f, 2.12f}, 0.02f, 0.7f, Eixo::Y, m.cromado);
        for (const float y : {0.85f, 0.5f}) {
            caixa(w, c, "Degrau", {side * 1.08f, y, 1.45f}, {0.26f, 0.05f, 0.55f}, m.preto);
            caixa(w, c, "BordaDegrau", {side * 1.21f, y, 1.45f}, {0.02f, 0.07f, 0.55f}, m.cromado);
        }
        caixa(w, c, "Suporte", {side * 1.1f, 0.68f, 1.45f}, {0.04f, 0.4f, 0.5f}, m.metal);
    }
    painel(w, c, db, m, art);

    // The driver stands in a group of his own, so that seating or removing him is one switch on
    // the group. His look comes from the saved character at the time the model is built.
    GameObject& motorista = grupo(w, c, "Motorista", {-0.55f, 2.1f, 0.75f});
    buildSeatedDriver(w, motorista.transform(), savedCharacter());
    semSombra(motorista);
    motorista.setActive(false);  // the drive model seats him when it starts
    art.motorista = &motorista;

    art.retrovisores = &buildMirrors(w, c, db.CorPrincipal, m);

    // Hung from the truck's root, 1.0 beyond the cab's left side and 0.1 above the ground line.
    GameObject& sair = grupo(w, root, "LocalSair", {-2.2f, 0.1f, 1.5f});
    art.localSair = &sair;
}

// Chassis rails and cross members, the fuel tank on the left, the battery box and air
// tanks on the right, the under-run bar and the plate at the back.
void chassi(World& w, Transform& root, float rear, const TruckSetup& setup, const ArtMaterials& m) {
    GameObject& chassi = grupo(w, root, "Chassi");
    Transform& t = chassi.transform();
    // rear is negative, so this is the full distance from nose to tail: a rear of -5.9 gives 8.2,
    // with the rails centred at z -1.8.
    const float length = kCabNose - rear;
    for (float side : {-1.f, 1.f})
        caixa(w, t, "Longarina", {side * 0.45f, 0.95f, rear + length / 2}, {0.12f, 0.28f, length}, m.preto);
    // Counted forwards from the tail, so a longer truck gets more cross members at the same 1.6
    // spacing, and the space left over falls at the nose.
    for (float z = rear + 0.3f; z < kCabNose; z += 1.6f) caixa(w, t, "Travessa", {0, 0.95f, z}, {0.9f, 0.12f, 0.12f}, m.preto);
    cilindro(w, t, "Tanque", {-0.88f, 0.78f, -0.55f}, 0.3f, 1.2f, Eixo::Z, m.cromado);
    for (float z : {-1.0f, -0.1f}) cilindro(w, t, "Cinta", {-0.88f, 0.78f, z}, 0.31f, 0.05f, Eixo::Z, m.preto);
    cilindro(w, t, "Tampa", {-0.88f, 1.02f, -0.3f}, 0.06f, 0.06f, Eixo::Y, m.preto);
    caixa(w, t, "Baterias", {0.88f, 0.8f, -0.4f}, {0.5f, 0.45f, 0.7f}, m.preto);
    cilindro(w, t, "Ar", {0.75f, 0.7f, -1.3f}, 0.13f, 0.8f, Eixo::Z, m.metal);
    caixa(w, t, "ParaChoqueTraseiro", {0, 0.55f, rear + 0.1f}, {2.3f, 0.14f, 0.1f}, m.preto);
    caixa(w, t, "Placa", {0, 0.75f, rear + 0.02f}, {0.4f, 0.13f, 0.02f}, m.placa);
    // Front wings over the steered wheels.
    for (const EixoSetup& e : setup.eixos) {
        // An axle that doesn't steer gets no wing here, and a setup without a steered axle gets
        // none at all.
        if (!e.direcao) continue;
        for (float side : {-1.f, 1.f}) {
            // bitola is the distance between the two sides' wheels, hence the half. With wheels
            // resting at y 0, a radius of 0.5 puts the wing at 1.08, leaving 0.08 above the tyre.
            const float x = side * (setup.bitola / 2), top = setup.raioRoda * 2.f + 0.08f;
            caixa(w, t, "Paralama", {x, top, e.z}, {0.5f, 0.05f, setup.raioRoda * 1.5f}, m.preto);
            GameObject& front = caixa(w, t, "Paralama", {x, top - 0.2f, e.z + setup.raioRoda * 0.9f},
                                      {0.5f, 0.05f, 0.45f}, m.preto);
            front.transform().setLocalEulerAngles({-50.f, 0, 0});
        }
    }
}

// Side-marker lamps along a body's lower edge, always lit.
void marcadores(World& w, Transform& b, float front, float rear, float y, float halfWidth, const ArtMaterials& m) {
    // With front -0.3 and rear -5.9 the lamps are at z -0.7, -2.5 and -4.3; the next, -6.1, would
    // be past the end. A body too short for the margins gets none.
    for (float z = front - 0.4f; z > rear + 0.2f; z -= 1.8f)
        for (float side : {-1.f, 1.f}) caixa(w, b, "Marcador", {side * halfWidth, y, z}, {0.03f, 0.06f, 0.12f}, m.marcador);
}

// The body behind the cab, by type; the load it shows, if any, goes in art.cargaLona.
void carroceria(World& w, Transform& root, const game::TruckDatabase& db, float rear, const ArtMaterials& m,
                TruckArt& art) {
    GameObject& body = grupo(w, root, "Carroceria");
    Transform& b = body.transform();
    const float front = -0.3f, length = front - rear, mid = (front + rear) / 2;
    // Builds the load hidden and records its group, so one switch shows both goods and tarpaulin.
    // Only the body types that call this set art.cargaLona; the others leave it as it came.
    auto carga = [&](const Vec3& centre, const Vec3& size) {
        GameObject& c = grupo(w, b, "CargaLona");
        caixa(w, c.transform(), "Volumes", centre, size, db.CorExtra);
        // The tarpaulin lies directly on the goods and overhangs them by 0.03 on each side: goods
        // centred at 1.9 and 1.0 tall end at 2.4, and the cover takes 2.4 to 2.46.
        caixa(w, c.transform(), "Lona", centre + Vec3(0, size.y / 2 + 0.03f, 0), {size.x + 0.06f, 0.06f, size.z + 0.06f},
              m.lona);
        c.setActive(false);
        art.cargaLona = &c;
    };
    // Upright ribs every `step` along both sides, from `y0` to `y1`, standing out of `x`.
    auto ribs = [&](float x, float y0, float y1, float step, const MaterialPtr& mat) {
        for (float z = front - 0.05f; z >= rear; z -= step)
            for (float side : {-1.f, 1.f})
                caixa(w, b, "Nervura", {side * x, (y0 + y1) / 2, z}, {0.05f, y1 - y0, 0.07f}, mat);
    };
    // There is no default case, so a type without one here ends up with an empty body group.
    switch (db.truckType) {
        case game::TruckType::Baus:
            caixa(w, b, "Bau", {0, 2.4f, mid}, {2.5f, 2.5f, length}, db.CorPrincipal);
            ribs(1.26f, 1.2f, 3.6f, 0.6f, db.CorPrincipal);
            for (float y : {1.15f, 3.64f})
                for (float side : {-1.f, 1.f})
                    caixa(w, b, "Friso", {side * 1.26f, y, mid}, {0.08f, 0.1f, length + 0.04f}, m.cromado);
            caixa(w, b, "Portal", {0, 2.4f, rear - 0.03f}, {2.56f, 2.56f, 0.06f}, m.preto);
            for (float side : {-1.f, 1.f}) {
                // Each leaf spans x 0.015 to 1.215, leaving a 0.03 line between the two. Frame,
                // leaves and then bolts and hinges are set further back in turn, so each shows
                // over the last.
                caixa(w, b, "Porta", {side * 0.615f, 2.4f, rear - 0.07f}, {1.2f, 2.35f, 0.04f}, db.CorPrincipal);
                for (float x : {0.3f, 0.9f})
                    cilindro(w, b, "Tranca", {side * x, 2.4f, rear - 0.1f}, 0.02f, 2.3f, Eixo::Y, m.cromado);
                for (float y : {1.5f, 2.4f, 3.3f})
                    caixa(w, b, "Dobradica", {side * 1.2f, y, rear - 0.1f}, {0.1f, 0.12f, 0.04f}, m.cromado);
            }
            marcadores(w, b, front, rear, 1.3f, 1.27f, m);
            break;
        case game::TruckType::Cacambas: {
            caixa(w, b, "Fundo", {0, 1.25f, mid}, {2.4f, 0.15f, length}, db.CorPrincipal);
            for (float side : {-1.f, 1.f})
                caixa(w, b, "Lateral", {side * 1.17f, 1.85f, mid}, {0.08f, 1.1f, length}, db.CorPrincipal);
            ribs(1.23f, 1.3f, 2.4f, 0.8f, db.CorPrincipal);
            for (float side : {-1.f, 1.f})
                caixa(w, b, "Borda", {side * 1.2f, 2.42f, mid}, {0.14f, 0.08f, length}, m.metal);
            caixa(w, b, "Frente", {0, 2.1f, front - 0.05f}, {2.4f, 1.6f, 0.1f}, db.CorPrincipal);
            // The canopy that shields the cab's roof from falling stones.
            caixa(w, b, "Protetor", {0, 3.45f, front + 0.35f}, {2.3f, 0.06f, 0.9f}, db.CorPrincipal);
            for (float side : {-1.f, 1.f})
                caixa(w, b, "Apoio", {side * 1.1f, 3.15f, front + 0.05f}, {0.08f, 0.6f, 0.3f}, db.CorPrincipal);
            caixa(w, b, "Tampa", {0, 1.85f, rear + 0.05f}, {2.4f, 1.1f, 0.1f}, db.CorPrincipal);
            cilindro(w, b, "Pistao", {0, 0.95f, front - 0.5f}, 0.1f, 0.7f, Eixo::Y, m.cromado);
            // The cover is 2.26 wide, exactly the space between the side walls' inner faces at
            // 1.13, so a wider load would poke through them.
            carga({0, 1.9f, mid}, {2.2f, 1.0f, length - 0.3f});
            break;
        }
        case game::TruckType::Tanque: {
            cilindro(w, b, "Tanque", {0, 2.25f, mid}, 1.1f, length - 0.4f, Eixo::Z, db.CorPrincipal);
            // The cylinder is 0.4 shorter than the body, so its ends are at these two places, and
            // each dome is centred on one with its inner half hidden in the tank.
            for (float z : {front - 0.2f, rear + 0.2f}) {
                GameObject& dome = esfera(w, b, "Tampo", {0, 2.25f, z}, 1.1f, db.CorPrincipal);
                dome.transform().setLocalScale({2.2f, 2.2f, 0.6f});
            }
            // Bands are spaced along the cylinder's own length and not the body's, which keeps
            // them off the domes; their radius is 0.02 larger so that they show.
            for (float t : {0.2f, 0.5f, 0.8f})
                cilindro(w, b, "Cinta", {0, 2.25f, rear + 0.2f + (length - 0.4f) * t}, 1.12f, 0.08f, Eixo::Z, m.cromado);
            for (float t : {0.25f, 0.5f, 0.75f})
                cilindro(w, b, "BocaDeVisita", {0, 3.36f, rear + length * t}, 0.22f, 0.1f, Eixo::Y, m.cromado);
            caixa(w, b, "Passarela", {0, 3.4f, mid}, {0.5f, 0.04f, length * 0.8f}, m.metal);
            // Posts run from the walkway at 3.4 up to 3.8, the height of the rails laid along them
            // next.
            for (float z = rear + 0.4f; z < front - 0.3f; z += 1.2f)
                for (float side : {-1.f, 1.f})
                    cilindro(w, b, "Corrimao", {side * 0.3f, 3.6f, z}, 0.015f, 0.4f, Eixo::Y, m.cromado);
            for (float side : {-1.f, 1.f})
                cilindro(w, b, "Corrimao", {side * 0.3f, 3.8f, mid}, 0.015f, length * 0.75f, Eixo::Z, m.cromado);
            // Seven rungs, from 1.4 to 3.2, hung behind the rear dome.
            for (float y = 1.4f; y < 3.3f; y += 0.3f)
                caixa(w, b, "Degrau", {0.7f, y, rear - 0.12f}, {0.4f, 0.03f, 0.05f}, m.cromado);
            caixa(w, b, "Berco", {0, 1.15f, mid}, {1.6f, 0.2f, length}, m.preto);
            for (float t : {0.3f, 0.7f}) {
                cilindro(w, b, "Valvula", {0.6f, 1.05f, rear + length * t}, 0.08f, 0.25f, Eixo::Y, m.metal);
                cilindro(w, b, "Volante", {0.6f, 0.93f, rear + length * t}, 0.1f, 0.02f, Eixo::Y, m.lenteSeta);
            }
            // The tank curves away at this height, so the lamps go on the edge of the cradle,
            // whose half width is 0.8.
            marcadores(w, b, front, rear, 1.2f, 0.82f, m);
            break;
        }
        case game::TruckType::Carrocerias:
            caixa(w, b, "Assoalho", {0, 1.2f, mid}, {2.5f, 0.12f, length}, m.preto);
            // Board sides: three planks on posts, the gaps between them showing the load.
            for (float side : {-1.f, 1.f}) {
                // Planks are 0.18 tall at a spacing of 0.23, which leaves gaps of 0.05.
                for (float y : {1.35f, 1.58f, 1.81f})
                    caixa(w, b, "Tabua", {side * 1.22f, y, mid}, {0.06f, 0.18f, length}, db.CorPrincipal);
                for (float z = front - 0.1f; z >= rear; z -= 1.2f)
                    caixa(w, b, "Fueiro", {side * 1.26f, 1.6f, z}, {0.06f, 0.75f, 0.08f}, m.metal);
            }
            caixa(w, b, "Cabeceira", {0, 1.8f, front - 0.05f}, {2.5f, 1.1f, 0.1f}, db.CorPrincipal);
            caixa(w, b, "Tampa", {0, 1.55f, rear + 0.03f}, {2.5f, 0.6f, 0.06f}, db.CorPrincipal);
            marcadores(w, b, front, rear, 1.12f, 1.26f, m);
            carga({0, 1.8f, mid}, {2.2f, 1.1f, length - 0.4f});
            break;
        case game::TruckType::Carretas: {
            caixa(w, b, "Plataforma", {0, 1.15f, mid}, {2.2f, 0.08f, length}, m.preto);
            // The coupling is a group of its own because art.quintaRoda points at it; its plate,
            // slot and ramp are placed from the plate's centre and move with it.
            GameObject& quinta = grupo(w, b, "QuintaRoda", {0, 1.25f, mid + 0.2f});
            cilindro(w, quinta.transform(), "Prato", {0, 0, 0}, 0.7f, 0.12f, Eixo::Y, m.metal);
            art.quintaRoda = &quinta;
            // The slot runs from z -0.7, the plate's rear edge, to -0.2, opening towards the
            // trailer. It is 0.015 proud of the plate so that it can be seen.
            caixa(w, quinta.transform(), "Fenda", {0, 0.065f, -0.45f}, {0.25f, 0.02f, 0.5f}, m.preto);
            caixa(w, quinta.transform(), "Rampa", {0, -0.02f, -0.85f}, {1.2f, 0.06f, 0.3f}, m.metal);
            caixa(w, b, "Protetor", {0, 1.6f, front - 0.05f}, {2.2f, 0.8f, 0.06f}, db.CorPrincipal);
            // The trailer's air and power lines, coiled on the protector.
            const std::array<MaterialPtr, 3> lines{m.luzFreio, m.lenteSeta, m.preto};
            // The coils borrow lamp materials for their colours, so changing the look of the brake
            // lamp or the indicator lens changes them too.
            for (std::size_t i = 0; i < lines.size(); ++i)
                cilindro(w, b, "Linha", {-0.4f + 0.4f * static_cast<float>(i), 1.75f, front - 0.12f}, 0.12f, 0.04f, Eixo::Z,
                         lines[i]);
            for (float side : {-1.f, 1.f})
                caixa(w, b, "Paralama", {side * 1.05f, 1.3f, mid - 0.3f}, {0.55f, 0.05f, length * 0.8f}, m.preto);
            break;
        }
        case game::TruckType::Outros:
            caixa(w, b, "Prancha", {0, 1.2f, mid}, {2.6f, 0.15f, length}, db.CorPrincipal);
            for (float side : {-1.f, 1.f}) {
                caixa(w, b, "Friso", {side * 1.31f, 1.2f, mid}, {0.04f, 0.1f, length}, m.cromado);
                for (float z = front - 0.3f; z > rear; z -= 0.9f)
                    caixa(w, b, "Amarracao", {side * 1.28f, 1.3f, z}, {0.06f, 0.06f, 0.12f}, m.metal);
            }
            // Five beams from -1 to 1; the bound is slightly over 1 so that the last one is kept.
            for (float x = -1.f; x <= 1.01f; x += 0.5f)
                caixa(w, b, "Viga", {x, 1.08f, mid}, {0.1f, 0.12f, length}, m.preto);
            for (float side : {-0.75f, 0.75f}) {
                // After the tilt the ramp's upper end comes to about 1.09, just under the deck's
                // rear edge, and its lower end hangs near 0.41.
                GameObject& rampa = caixa(w, b, "Rampa", {side, 0.75f, rear - 0.7f}, {0.5f, 0.06f, 1.6f}, m.metal);
                rampa.transform().setLocalEulerAngles({-25.f, 0, 0});
            }
            marcadores(w, b, front, rear, 1.2f, 1.32f, m);
            carga({0, 1.95f, mid}, {2.0f, 1.3f, length * 0.5f});
            break;
    }
}

// Splits every lamp in two: fixed housings and lenses go straight on the root, and the glowing
// parts go in three groups that start hidden. Switching a group on or off therefore never removes
// the lamp itself.
void luzes(World& w, Transform& root, float rear, const ArtMaterials& m, TruckArt& art) {
    GameObject& setasL = grupo(w, root, "SetasL");
    GameObject& setasR = grupo(w, root, "SetasR");
    GameObject& freio = grupo(w, root, "LuzesFreio");
    for (float side : {-1.f, 1.f}) {
        Transform& lit = (side < 0 ? setasL : setasR).transform();
        const Vec3 front{side * 1.1f, 1.35f, kCabNose + 0.02f};
        const Vec3 back{side * 1.05f, 1.0f, rear - 0.05f};
        // Housings and lenses always show; the lit lamp over each lens blinks.
        for (const Vec3& at : {front, back}) {
            caixa(w, root, "CaixaSeta", at, {0.22f, 0.16f, 0.06f}, m.preto);
            // The sign of z tells front from back. That holds because the front lamps are at 2.32
            // and the rear end is negative, and it pushes each layer outwards, away from the
            // truck.
            caixa(w, root, "LenteSeta", at + Vec3(0, 0, at.z > 0 ? 0.02f : -0.02f), {0.18f, 0.12f, 0.04f}, m.lenteSeta);
            // Reaches 0.045 out against the lens's 0.04, so when shown it covers the lens and
            // doesn't flicker with it.
            caixa(w, lit, "Seta", at + Vec3(0, 0, at.z > 0 ? 0.035f : -0.035f), {0.17f, 0.11f, 0.02f}, m.lampadaSeta);
        }
        const Vec3 lamp{side * 0.75f, 1.0f, rear - 0.05f};
        caixa(w, root, "CaixaLanterna", lamp + Vec3(side * 0.06f, 0, 0.03f), {0.5f, 0.22f, 0.05f}, m.preto);
        caixa(w, root, "Lanterna", lamp, {0.3f, 0.16f, 0.05f}, m.lanterna);
        caixa(w, root, "LuzRe", lamp + Vec3(side * 0.2f, 0, -0.01f), {0.08f, 0.12f, 0.04f}, m.lenteFarol);
        caixa(w, freio.transform(), "LuzFreio", lamp + Vec3(0, 0, -0.03f), {0.28f, 0.14f, 0.02f}, m.luzFreio);
    }
    setasL.setActive(false);
    setasR.setActive(false);
    freio.setActive(false);
    art.setasL = &setasL;
    art.setasR = &setasR;
    art.luzesFreio = &freio;
}

// Bumper and bumper bar at the nose; the bar is counter-scaled in depth, so it is drawn
// at 1/100 of its depth and keeps a scale of 100 / the bumper's.
void parachoque(World& w, Transform& root, const ArtMaterials& m, const game::TruckDatabase& db, TruckArt& art) {
    GameObject& bumper = grupo(w, root, "Parachoque", {0, 0.8f, kCabNose});
    caixa(w, bumper.transform(), "Corpo", {0, 0, 0.1f}, {2.5f, 0.4f, 0.2f}, db.CorPrincipal);
    GameObject& bar = grupo(w, bumper.transform(), "BarraParachoque", {0, -0.05f, 0.2f});
    bar.transform().setLocalScale({1.f, 1.f, 100.f});
    // In the group's frame stretched by 100, 0.0004 becomes 0.04 and 0.0008 becomes 0.08, so with
    // the bumper unscaled the bar stands 0.08 out of its front face.
    caixa(w, bar.transform(), "Barra", {0, 0, 0.0004f}, {2.3f, 0.12f, 0.0008f}, m.cromado);
    art.parachoque = &bumper;
    art.barraParachoque = &bar;
}

void lameiros(World& w, Transform& root, const TruckSetup& setup, const ArtMaterials& m, TruckArt& art) {
    float last = 0.f;
    // Finds the rearmost axle, the one with the lowest z. Starting from 0 means that with no
    // axles, or with none behind the origin, the flaps are placed from z 0.
    for (const EixoSetup& e : setup.eixos) last = std::min(last, e.z);
    // Hung from their top edge, so a taller scale lengthens them downwards.
    GameObject& flaps = grupo(w, root, "Lameiros", {0, setup.raioRoda + 0.35f, last - setup.raioRoda - 0.15f});
    // The flap is centred 0.3 below the group and 0.6 tall, which puts its top edge on the group's
    // origin. With a radius of 0.5 it covers y 0.25 to 0.85.
    for (float side : {-1.f, 1.f})
        caixa(w, flaps.transform(), "Lameiro", {side * setup.bitola / 2, -0.3f, 0}, {0.55f, 0.6f, 0.03f}, m.borracha);
    art.lameiros = &flaps;
}

}  // namespace

// Expects the axle positions, wheel radius and track in setup to be final, since the lengths and
// places are worked out once and not updated later. Every piece is created in world under root.
TruckArt buildTruckArt(World& world, Transform& root, const game::TruckDatabase& db, const TruckSetup& setup,
                       const ArtMaterials& m) {
    TruckArt art;
    float last = 0.f;
    for (const EixoSetup& e : setup.eixos) last = std::min(last, e.z);
    // The tail goes one wheel radius and 0.9 behind the last axle: an axle at -4.5 with a radius
    // of 0.5 gives -5.9, and a total length of 8.2. It must be set before the calls below that
    // take it.
    art.traseira = last - setup.raioRoda - 0.9f;
    art.comprimento = kCabNose - art.traseira;
    chassi(world, root, art.traseira, setup, m);
    cabine(world, root, db, m, art);
    carroceria(world, root, db, art.traseira, m, art);
    luzes(world, root, art.traseira, m, art);
    parachoque(world, root, m, db, art);
    lameiros(world, root, setup, m, art);
    // In the order of kPivots: grille, roof, exhaust, visor. The grille point is 0.03 ahead of the
    // nose, which leaves the backing of the bar grille sunk 0.01 into the cab.
    const Vec3 pivotAt[] = {{0, 1.55f, kCabNose + 0.03f}, {0, kCabRoof, 1.0f}, {1.05f, 1.0f, -0.2f},
                            {0, 3.1f, kCabNose}};
    // Checks only that the two lists are equally long; a swapped pair would still compile and put
    // parts in the wrong place.
    static_assert(std::size(pivotAt) == kPivots.size());
    // Appended in table order, so a slot's indexPivot is also the index into art.pivots.
    for (std::size_t i = 0; i < kPivots.size(); ++i)
        art.pivots.push_back(&grupo(world, root, std::string(kPivots[i]), pivotAt[i]));
    return art;
}

}  // namespace content
