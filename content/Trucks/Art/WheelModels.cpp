/*
 * Builds wheel models out of cylinders and boxes and finds the function for a model by its
 * catalogue name. Each model starts from the same base of tyre, rim, hub and nuts, which also
 * carries the RodaAux, and then adds its own spokes, cap or bolts as further children. The lookup
 * returns a plain function pointer, so nothing is created until the caller runs it with a world
 * and a WheelLook.
 */
#include "content/Trucks/Art/WheelModels.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/Trucks/Tuning/Partes/RodaAux.h"

namespace content {

namespace {

using engine::GameObject;
using engine::World;

// The tyre, and the rim whose colour the paint shop sets; `aro` is the rim's share of
// the radius.
GameObject& wheel(World& w, const WheelLook& l, const char* name, float aro) {
    GameObject& g = w.createObject(name);
    // The discs share one centre, so width alone decides what is seen: each smaller disc is a
    // little wider (1.02, 1.03, 1.04, then 1.16 tyre widths) and stands out of the one around it.
    cilindro(w, g.transform(), "Pneu", {0, 0, 0}, l.raio, l.largura, Eixo::X, l.comum.borracha);
    // The sidewalls' shoulder, a shade lighter than the tread, and the rim's lip.
    cilindro(w, g.transform(), "Flanco", {0, 0, 0}, l.raio * 0.93f, l.largura * 1.02f, Eixo::X, l.comum.preto);
    cilindro(w, g.transform(), "Aba", {0, 0, 0}, l.raio * (aro + 0.05f), l.largura * 1.03f, Eixo::X, l.comum.metal);
    GameObject& rim = cilindro(w, g.transform(), "Aro", {0, 0, 0}, l.raio * aro, l.largura * 1.04f, Eixo::X,
                               l.comum.cromado);
    // The hub and its nuts, standing out of the rim.
    cilindro(w, g.transform(), "Cubo", {0, 0, 0}, l.raio * 0.22f, l.largura * 1.16f, Eixo::X, l.comum.metal);
    // Eight nuts, 45 degrees apart, on a circle inside the hub's edge (0.15 against 0.22 of the
    // radius). They show only because they are wider than the hub, 1.2 against 1.16.
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 8.f;
        cilindro(w, g.transform(), "Porca", {0, std::sin(a) * l.raio * 0.15f, std::cos(a) * l.raio * 0.15f}, 0.018f,
                 l.largura * 1.2f, Eixo::X, l.comum.cromado);
    }
    auto& aux = g.addComponent<game::RodaAux>();
    aux.render = rim.getComponent<engine::MeshRenderer>();
    aux.index = 0;
    return g;
}

void spokes(World& w, GameObject& g, const WheelLook& l, int count, float length,
            const std::shared_ptr<engine::Material>& material) {
    // A box is centred on the axle and reaches out both ways, so a count of 5 turns in steps of 72
    // degrees and shows ten arms. Its length is a diameter: 1.3 radii end at 0.65, inside that
    // model's rim at 0.74.
    for (int i = 0; i < count; ++i) {
        GameObject& s = caixa(w, g.transform(), "Raio", {0, 0, 0}, {l.largura * 1.1f, length, 0.05f}, material);
        s.transform().setLocalEulerAngles({360.f * static_cast<float>(i) / static_cast<float>(count), 0, 0});
    }
}

GameObject& rodaAco(World& w, const WheelLook& l) {
    return wheel(w, l, "Roda de aco", 0.62f);
}

GameObject& rodaRaiada(World& w, const WheelLook& l) {
    GameObject& g = wheel(w, l, "Roda raiada", 0.66f);
    spokes(w, g, l, 8, l.raio * 1.2f, l.comum.preto);
    return g;
}

GameObject& rodaCromada(World& w, const WheelLook& l) {
    GameObject& g = wheel(w, l, "Roda cromada", 0.7f);
    // Narrower than the hub (1.12 against 1.16), so the hub and nuts still stand out of the cap.
    cilindro(w, g.transform(), "Calota", {0, 0, 0}, l.raio * 0.45f, l.largura * 1.12f, Eixo::X, l.comum.cromado);
    return g;
}

GameObject& rodaEsportiva(World& w, const WheelLook& l) {
    GameObject& g = wheel(w, l, "Roda esportiva", 0.74f);
    spokes(w, g, l, 5, l.raio * 1.3f, l.comum.cromado);
    return g;
}

GameObject& rodaParafusos(World& w, const WheelLook& l) {
    GameObject& g = wheel(w, l, "Roda de parafusos", 0.6f);
    for (int i = 0; i < 10; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 10.f;
        cilindro(w, g.transform(), "Parafuso", {0, std::sin(a) * l.raio * 0.3f, std::cos(a) * l.raio * 0.3f},
                 0.025f, l.largura * 1.15f, Eixo::X, l.comum.cromado);
    }
    return g;
}

constexpr std::array<std::pair<std::string_view, WheelModel>, 5> kModels{{
    {"roda_aco", rodaAco},
    {"roda_raiada", rodaRaiada},
    {"roda_cromada", rodaCromada},
    {"roda_esportiva", rodaEsportiva},
    {"roda_parafusos", rodaParafusos},
}};

}  // namespace

WheelModel findWheelModel(std::string_view name) {
    // The match is exact, case included. An unknown name gives null, which the caller must test
    // before calling the result.
    for (const auto& [key, model] : kModels)
        if (key == name) return model;
    return nullptr;
}

}  // namespace content
