#include "content/Trucks/Art/TruckArt.h"

#include <algorithm>
#include <array>

#include "content/Data/Layers.h"
#include "content/Trucks/Art/Pivots.h"
#include "engine/core/World.h"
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

void cabine(World& w, Transform& root, const game::TruckDatabase& db, const ArtMaterials& m, TruckArt& art) {
    GameObject& cab = grupo(w, root, "Cabine");
    Transform& c = cab.transform();
    // The cab's shell is solid: the cab view leaves it out and sees the dashboard.
    caixa(w, c, "Lataria", {0, 1.85f, 1.15f}, {kCabWidth, 1.5f, 2.3f}, db.CorPrincipal).setLayer(layer::kCabShell);
    caixa(w, c, "Teto", {0, 2.95f, 1.05f}, {kCabWidth - 0.06f, 0.7f, 2.1f}, db.CorPrincipal).setLayer(layer::kCabShell);
    caixa(w, c, "ParaBrisa", {0, 2.75f, 2.12f}, {kCabWidth - 0.2f, 0.8f, 0.06f}, m.vidro).setLayer(layer::kCabShell);
    for (float side : {-1.f, 1.f}) {
        caixa(w, c, "Janela", {side * 1.2f, 2.75f, 1.55f}, {0.04f, 0.6f, 0.9f}, m.vidro).setLayer(layer::kCabShell);
        caixa(w, c, "Farol", {side * 0.85f, 1.35f, 2.31f}, {0.35f, 0.2f, 0.04f}, m.farol);
        caixa(w, c, "Degrau", {side * 1.15f, 0.85f, 1.7f}, {0.2f, 0.05f, 0.5f}, m.preto);
    }
    // Interior: seats, the dashboard with its three needles and the digital speed.
    caixa(w, c, "Banco", {-0.55f, 2.0f, 0.7f}, {0.6f, 0.25f, 0.6f}, db.CorInterior);
    caixa(w, c, "Encosto", {-0.55f, 2.45f, 0.4f}, {0.6f, 0.7f, 0.15f}, db.CorInterior);
    caixa(w, c, "Banco", {0.55f, 2.0f, 0.7f}, {0.6f, 0.25f, 0.6f}, db.CorInterior);
    caixa(w, c, "Painel", {0, 2.2f, 1.95f}, {kCabWidth - 0.3f, 0.35f, 0.3f}, m.painel);
    GameObject& face = grupo(w, c, "Mostradores", {-0.55f, 2.3f, 1.79f});
    face.transform().setLocalEulerAngles({-20.f, 180.f, 0});  // facing the driver
    auto needle = [&](const char* name, float x) -> GameObject* {
        cilindro(w, face.transform(), "Mostrador", {x, 0, 0.01f}, 0.09f, 0.01f, Eixo::Z, m.preto);
        GameObject& pivot = grupo(w, face.transform(), name, {x, 0, 0.02f});  // over the dial, on the driver's side
        caixa(w, pivot.transform(), "Agulha", {0, 0.04f, 0}, {0.012f, 0.08f, 0.005f}, m.ponteiro);
        return &pivot;
    };
    art.ponteiroRPM = needle("PonteiroRPM", -0.2f);
    art.ponteiroKMH = needle("PonteiroKMH", 0.f);
    art.ponteiroCombustivel = needle("PonteiroCombustivel", 0.2f);
    GameObject& digital = grupo(w, face.transform(), "KMHDigital", {0, -0.12f, 0});
    caixa(w, digital.transform(), "Visor", {0, 0, 0.005f}, {0.12f, 0.05f, 0.005f}, m.preto);
    auto& label = digital.addComponent<engine::Label>();
    label.text = "0";
    // Three seven-segment places; the driver sees local -x as his right.
    constexpr float kPlace = 0.034f, kW = 0.022f, kH = 0.034f, kT = 0.004f, kZ = 0.009f;
    const std::array<std::pair<engine::Vec2, engine::Vec2>, 7> segments{{
        {{0, kH / 2}, {kW, kT}},       {{-kW / 2, kH / 4}, {kT, kH / 2}}, {{-kW / 2, -kH / 4}, {kT, kH / 2}},
        {{0, -kH / 2}, {kW, kT}},      {{kW / 2, -kH / 4}, {kT, kH / 2}}, {{kW / 2, kH / 4}, {kT, kH / 2}},
        {{0, 0}, {kW, kT}}}};
    auto& visor = digital.addComponent<game::VisorDigital>();
    for (int place = 0; place < 3; ++place) {
        game::VisorDigital::Segmentos& lit = visor.digitos.emplace_back();
        for (std::size_t s = 0; s < segments.size(); ++s) {
            const auto& [at, size] = segments[s];
            lit[s] = &caixa(w, digital.transform(), "Segmento", {kPlace * (1 - place) + at.x, at.y, kZ},
                            {size.x, size.y, 0.002f}, m.ponteiro);
        }
    }
    art.kmhDigital = &digital;

    GameObject& volante = grupo(w, c, "Volante", {-0.55f, 2.35f, 1.55f});
    volante.transform().setLocalEulerAngles({-30.f, 0, 0});  // its column leans back to the driver
    cilindro(w, volante.transform(), "Aro", {0, 0, 0}, 0.22f, 0.03f, Eixo::Z, m.preto);
    cilindro(w, volante.transform(), "Centro", {0, 0, -0.02f}, 0.06f, 0.04f, Eixo::Z, db.CorInterior);
    caixa(w, volante.transform(), "Raio", {0, 0, -0.01f}, {0.42f, 0.03f, 0.02f}, m.preto);
    art.volante = &volante;

    GameObject& motorista = grupo(w, c, "Motorista", {-0.55f, 2.1f, 0.75f});
    caixa(w, motorista.transform(), "Tronco", {0, 0.45f, -0.05f}, {0.42f, 0.6f, 0.25f}, m.camisa);
    esfera(w, motorista.transform(), "Cabeca", {0, 0.92f, -0.02f}, 0.13f, m.pele);
    for (float side : {-1.f, 1.f}) {
        GameObject& braco = caixa(w, motorista.transform(), "Braco", {side * 0.2f, 0.5f, 0.3f},
                                  {0.09f, 0.09f, 0.5f}, m.camisa);
        braco.transform().setLocalEulerAngles({-25.f, 0, 0});
        caixa(w, motorista.transform(), "Perna", {side * 0.11f, 0.12f, 0.3f}, {0.14f, 0.14f, 0.55f}, m.preto);
    }
    motorista.setActive(false);  // the drive model seats him when it starts
    art.motorista = &motorista;

    GameObject& espelhos = grupo(w, c, "Retrovisores");
    for (float side : {-1.f, 1.f}) {
        caixa(w, espelhos.transform(), "Haste", {side * 1.35f, 2.6f, 2.0f}, {0.3f, 0.04f, 0.04f}, m.preto);
        caixa(w, espelhos.transform(), "Espelho", {side * 1.5f, 2.55f, 2.0f}, {0.06f, 0.45f, 0.22f}, m.cromado);
    }
    art.retrovisores = &espelhos;

    GameObject& sair = grupo(w, root, "LocalSair", {-2.2f, 0.1f, 1.5f});
    art.localSair = &sair;
}

void chassi(World& w, Transform& root, float rear, const ArtMaterials& m) {
    GameObject& chassi = grupo(w, root, "Chassi");
    const float length = kCabNose - rear;
    for (float side : {-1.f, 1.f})
        caixa(w, chassi.transform(), "Longarina", {side * 0.45f, 0.95f, rear + length / 2}, {0.12f, 0.28f, length},
              m.preto);
    for (float z = rear + 0.3f; z < kCabNose; z += 1.6f)
        caixa(w, chassi.transform(), "Travessa", {0, 0.95f, z}, {0.9f, 0.12f, 0.12f}, m.preto);
    caixa(w, chassi.transform(), "Tanque", {-0.85f, 0.85f, -0.6f}, {0.5f, 0.5f, 1.1f}, m.cromado);
}

// The body behind the cab, by type; the load it shows, if any, goes in art.cargaLona.
void carroceria(World& w, Transform& root, const game::TruckDatabase& db, float rear, const ArtMaterials& m,
                TruckArt& art) {
    GameObject& body = grupo(w, root, "Carroceria");
    Transform& b = body.transform();
    const float front = -0.3f, length = front - rear, mid = (front + rear) / 2;
    auto carga = [&](const Vec3& centre, const Vec3& size) {
        GameObject& c = grupo(w, b, "CargaLona");
        caixa(w, c.transform(), "Volumes", centre, size, db.CorExtra);
        caixa(w, c.transform(), "Lona", centre + Vec3(0, size.y / 2 + 0.03f, 0), {size.x + 0.06f, 0.06f, size.z + 0.06f},
              m.lona);
        c.setActive(false);
        art.cargaLona = &c;
    };
    switch (db.truckType) {
        case game::TruckType::Baus:
            caixa(w, b, "Bau", {0, 2.4f, mid}, {2.5f, 2.5f, length}, db.CorPrincipal);
            caixa(w, b, "Portas", {0, 2.4f, rear - 0.02f}, {2.4f, 2.4f, 0.04f}, m.cromado);
            break;
        case game::TruckType::Cacambas:
            caixa(w, b, "Fundo", {0, 1.25f, mid}, {2.4f, 0.15f, length}, db.CorPrincipal);
            for (float side : {-1.f, 1.f})
                caixa(w, b, "Lateral", {side * 1.17f, 1.85f, mid}, {0.08f, 1.1f, length}, db.CorPrincipal);
            caixa(w, b, "Frente", {0, 2.1f, front - 0.05f}, {2.4f, 1.6f, 0.1f}, db.CorPrincipal);
            caixa(w, b, "Tampa", {0, 1.85f, rear + 0.05f}, {2.4f, 1.1f, 0.1f}, db.CorPrincipal);
            carga({0, 1.9f, mid}, {2.2f, 1.0f, length - 0.3f});
            break;
        case game::TruckType::Tanque:
            cilindro(w, b, "Tanque", {0, 2.25f, mid}, 1.1f, length, Eixo::Z, db.CorPrincipal);
            for (float z : {front, rear})
                cilindro(w, b, "Tampo", {0, 2.25f, z}, 1.05f, 0.08f, Eixo::Z, m.cromado);
            caixa(w, b, "Passarela", {0, 3.38f, mid}, {0.5f, 0.05f, length * 0.8f}, m.preto);
            caixa(w, b, "Berco", {0, 1.15f, mid}, {1.6f, 0.2f, length}, m.preto);
            break;
        case game::TruckType::Carrocerias:
            caixa(w, b, "Assoalho", {0, 1.2f, mid}, {2.5f, 0.12f, length}, m.preto);
            for (float side : {-1.f, 1.f})
                caixa(w, b, "Guarda", {side * 1.22f, 1.55f, mid}, {0.06f, 0.6f, length}, db.CorPrincipal);
            caixa(w, b, "Cabeceira", {0, 1.8f, front - 0.05f}, {2.5f, 1.1f, 0.1f}, db.CorPrincipal);
            caixa(w, b, "Tampa", {0, 1.55f, rear + 0.03f}, {2.5f, 0.6f, 0.06f}, db.CorPrincipal);
            carga({0, 1.8f, mid}, {2.2f, 1.1f, length - 0.4f});
            break;
        case game::TruckType::Carretas: {
            caixa(w, b, "Plataforma", {0, 1.15f, mid}, {2.2f, 0.08f, length}, m.preto);
            GameObject& quinta = grupo(w, b, "QuintaRoda", {0, 1.25f, mid + 0.2f});
            cilindro(w, quinta.transform(), "Prato", {0, 0, 0}, 0.7f, 0.12f, Eixo::Y, m.preto);
            caixa(w, quinta.transform(), "Fenda", {0, 0.065f, -0.45f}, {0.25f, 0.02f, 0.5f}, m.cromado);
            caixa(w, b, "Protetor", {0, 1.6f, front - 0.05f}, {2.2f, 0.8f, 0.06f}, db.CorPrincipal);
            break;
        }
        case game::TruckType::Outros:
            caixa(w, b, "Prancha", {0, 1.2f, mid}, {2.6f, 0.15f, length}, db.CorPrincipal);
            for (float side : {-0.75f, 0.75f}) {
                GameObject& rampa = caixa(w, b, "Rampa", {side, 0.75f, rear - 0.7f}, {0.5f, 0.06f, 1.6f}, m.preto);
                rampa.transform().setLocalEulerAngles({-25.f, 0, 0});
            }
            carga({0, 1.95f, mid}, {2.0f, 1.3f, length * 0.5f});
            break;
    }
}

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
            caixa(w, root, "LenteSeta", at + Vec3(0, 0, at.z > 0 ? 0.02f : -0.02f), {0.18f, 0.12f, 0.04f}, m.lenteSeta);
            caixa(w, lit, "Seta", at + Vec3(0, 0, at.z > 0 ? 0.035f : -0.035f), {0.17f, 0.11f, 0.02f}, m.lampadaSeta);
        }
        const Vec3 lamp{side * 0.75f, 1.0f, rear - 0.05f};
        caixa(w, root, "Lanterna", lamp, {0.3f, 0.16f, 0.05f}, m.lanterna);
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
    caixa(w, bar.transform(), "Barra", {0, 0, 0.0004f}, {2.3f, 0.12f, 0.0008f}, m.cromado);
    art.parachoque = &bumper;
    art.barraParachoque = &bar;
}

void lameiros(World& w, Transform& root, const TruckSetup& setup, const ArtMaterials& m, TruckArt& art) {
    float last = 0.f;
    for (const EixoSetup& e : setup.eixos) last = std::min(last, e.z);
    // Hung from their top edge, so a taller scale lengthens them downwards.
    GameObject& flaps = grupo(w, root, "Lameiros", {0, setup.raioRoda + 0.35f, last - setup.raioRoda - 0.15f});
    for (float side : {-1.f, 1.f})
        caixa(w, flaps.transform(), "Lameiro", {side * setup.bitola / 2, -0.3f, 0}, {0.55f, 0.6f, 0.03f}, m.borracha);
    art.lameiros = &flaps;
}

}  // namespace

TruckArt buildTruckArt(World& world, Transform& root, const game::TruckDatabase& db, const TruckSetup& setup,
                       const ArtMaterials& m) {
    TruckArt art;
    float last = 0.f;
    for (const EixoSetup& e : setup.eixos) last = std::min(last, e.z);
    art.traseira = last - setup.raioRoda - 0.9f;
    art.comprimento = kCabNose - art.traseira;
    chassi(world, root, art.traseira, m);
    cabine(world, root, db, m, art);
    carroceria(world, root, db, art.traseira, m, art);
    luzes(world, root, art.traseira, m, art);
    parachoque(world, root, m, db, art);
    lameiros(world, root, setup, m, art);
    const Vec3 pivotAt[] = {{0, 1.55f, kCabNose + 0.03f}, {0, kCabRoof, 1.0f}, {1.05f, 1.0f, -0.2f},
                            {0, 3.1f, kCabNose}};
    static_assert(std::size(pivotAt) == kPivots.size());
    for (std::size_t i = 0; i < kPivots.size(); ++i)
        art.pivots.push_back(&grupo(world, root, std::string(kPivots[i]), pivotAt[i]));
    return art;
}

}  // namespace content
