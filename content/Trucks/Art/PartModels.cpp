/*
 * Builds the add-on models a truck can wear, each one a root object with boxes, cylinders and
 * spheres hung under it, and finds the right builder by name. findPartModel scans the kModels
 * table and hands back a function pointer; its caller then runs that with a world and a PartLook.
 * The builders keep no state between calls, so running one twice makes two separate parts. Slot
 * parts are drawn around their own origin, while the extras use coordinates measured on the whole
 * truck.
 */
#include "content/Trucks/Art/PartModels.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/World.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;

GameObject& root(World& world, const char* name) { return world.createObject(name); }

// Front grilles, on the cab's nose.
GameObject& gradeBarras(World& w, const PartLook& l) {
    GameObject& g = root(w, "Grade de barras");
    caixa(w, g.transform(), "Fundo", {0, 0, -0.02f}, {1.3f, 0.8f, 0.04f}, l.comum.preto);
    // Bars sit at y -0.32, -0.16, 0, 0.16 and 0.32; at 0.06 tall they leave 0.10 gaps through
    // which the dark backing shows.
    for (int i = 0; i < 5; ++i)
        caixa(w, g.transform(), "Barra", {0, -0.32f + 0.16f * i, 0.02f}, {1.3f, 0.06f, 0.05f}, l.comum.cromado);
    return g;
}

GameObject& gradeColmeia(World& w, const PartLook& l) {
    GameObject& g = root(w, "Grade colmeia");
    caixa(w, g.transform(), "Moldura", {0, 0, 0}, {1.36f, 0.86f, 0.05f}, l.comum.cromado);
    // The 6 by 4 dark cells are 0.06 apart both ways, and they reach z 0.045 against the frame's
    // 0.025, so the chrome shows between them as the mesh.
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y)
            caixa(w, g.transform(), "Favo", {-0.55f + 0.22f * x, -0.3f + 0.2f * y, 0.03f},
                  {0.16f, 0.14f, 0.03f}, l.comum.preto);
    return g;
}

GameObject& gradeCromada(World& w, const PartLook& l) {
    GameObject& g = root(w, "Grade cromada");
    caixa(w, g.transform(), "Placa", {0, 0, 0}, {1.4f, 0.9f, 0.06f}, l.comum.cromado);
    caixa(w, g.transform(), "Friso", {0, 0.2f, 0.04f}, {1.2f, 0.05f, 0.03f}, l.comum.preto);
    caixa(w, g.transform(), "Friso", {0, -0.2f, 0.04f}, {1.2f, 0.05f, 0.03f}, l.comum.preto);
    return g;
}

// On the cab roof.
GameObject& defletor(World& w, const PartLook& l) {
    GameObject& g = root(w, "Defletor");
    GameObject& placa = caixa(w, g.transform(), "Placa", {0, 0.35f, 0}, {2.1f, 0.05f, 1.1f}, l.extra);
    // Tilted about its centre, the 1.1 deep plate has its edges about 0.26 above and below y 0.35,
    // so it spans roughly 0.09 to 0.61 over the roof.
    placa.transform().setLocalEulerAngles({-28.f, 0, 0});
    caixa(w, g.transform(), "Apoio", {-0.8f, 0.15f, -0.2f}, {0.05f, 0.3f, 0.05f}, l.comum.preto);
    caixa(w, g.transform(), "Apoio", {0.8f, 0.15f, -0.2f}, {0.05f, 0.3f, 0.05f}, l.comum.preto);
    return g;
}

GameObject& faroisTeto(World& w, const PartLook& l) {
    GameObject& g = root(w, "Farois de teto");
    caixa(w, g.transform(), "Barra", {0, 0.1f, 0.3f}, {1.9f, 0.06f, 0.06f}, l.comum.cromado);
    for (int i = 0; i < 4; ++i)
        cilindro(w, g.transform(), "Farol", {-0.75f + 0.5f * i, 0.22f, 0.34f}, 0.1f, 0.08f, Eixo::Z, l.comum.farol);
    return g;
}

GameObject& buzinaAr(World& w, const PartLook& l) {
    GameObject& g = root(w, "Buzina a ar");
    cilindro(w, g.transform(), "Corneta", {-0.15f, 0.1f, 0}, 0.05f, 0.7f, Eixo::Z, l.comum.cromado);
    cilindro(w, g.transform(), "Corneta", {0.15f, 0.1f, 0.05f}, 0.06f, 0.9f, Eixo::Z, l.comum.cromado);
    return g;
}

// Behind the cab, on the right side.
GameObject& escapeSimples(World& w, const PartLook& l) {
    GameObject& g = root(w, "Escape simples");
    // Half the length is the centre height, so the pipe starts at the attachment point and rises
    // from it; keep the two in step when changing either.
    cilindro(w, g.transform(), "Cano", {0, 0.9f, 0}, 0.07f, 1.8f, Eixo::Y, l.comum.preto);
    return g;
}

GameObject& escapeDuplo(World& w, const PartLook& l) {
    GameObject& g = root(w, "Escape duplo");
    cilindro(w, g.transform(), "Cano", {0, 0.9f, 0}, 0.07f, 1.8f, Eixo::Y, l.comum.cromado);
    // The attachment point is on the right at x 1.05, so -2.3 carries the second pipe across to x
    // -1.25, just outside the cab's left side.
    cilindro(w, g.transform(), "Cano", {-2.3f, 0.9f, 0}, 0.07f, 1.8f, Eixo::Y, l.comum.cromado);
    return g;
}

GameObject& escapeCromado(World& w, const PartLook& l) {
    GameObject& g = root(w, "Escape cromado");
    cilindro(w, g.transform(), "Cano", {0, 1.1f, 0}, 0.09f, 2.2f, Eixo::Y, l.comum.cromado);
    cilindro(w, g.transform(), "Protetor", {0.04f, 0.9f, 0}, 0.11f, 0.8f, Eixo::Y, l.comum.preto);
    return g;
}

// Above the windscreen.
GameObject& quebraSolLiso(World& w, const PartLook& l) {
    GameObject& g = root(w, "Quebra-sol liso");
    caixa(w, g.transform(), "Aba", {0, 0, 0.15f}, {2.2f, 0.04f, 0.35f}, l.extra);
    return g;
}

GameObject& quebraSolLuzes(World& w, const PartLook& l) {
    // Starts from the plain visor and adds lamps under its front edge, so a change to
    // quebraSolLiso changes this part too. The root is renamed because it arrives with the plain
    // visor's name.
    GameObject& g = quebraSolLiso(w, l);
    g.setName("Quebra-sol com luzes");
    for (int i = 0; i < 5; ++i)
        esfera(w, g.transform(), "Luz", {-0.8f + 0.4f * i, -0.03f, 0.3f}, 0.04f, l.comum.lampadaSeta);
    return g;
}

GameObject& quebraSolViseira(World& w, const PartLook& l) {
    GameObject& g = root(w, "Viseira");
    GameObject& aba = caixa(w, g.transform(), "Aba", {0, -0.05f, 0.2f}, {2.2f, 0.04f, 0.45f}, l.comum.vidro);
    // The positive tilt lowers the front edge, by about 0.06 from the centre line.
    aba.transform().setLocalEulerAngles({15.f, 0, 0});
    return g;
}

// Extras, on the model's root.
GameObject& antena(World& w, const PartLook& l) {
    GameObject& g = root(w, "Antena");
    // Placed from the truck's origin: the rod is centred at 3.6 and 1.4 long, so it runs from 2.9
    // to 4.3, which is where the tip sphere goes.
    cilindro(w, g.transform(), "Haste", {-1.2f, 3.6f, 1.9f}, 0.012f, 1.4f, Eixo::Y, l.comum.preto);
    esfera(w, g.transform(), "Ponta", {-1.2f, 4.3f, 1.9f}, 0.03f, l.extra);
    return g;
}

GameObject& bandeira(World& w, const PartLook& l) {
    GameObject& g = root(w, "Bandeira");
    cilindro(w, g.transform(), "Mastro", {1.2f, 3.5f, 1.6f}, 0.015f, 1.2f, Eixo::Y, l.comum.cromado);
    // The cloth's top edge, 3.95 + 0.15, meets the mast's top at 4.1, and the cloth trails
    // backwards from the mast.
    caixa(w, g.transform(), "Pano", {1.2f, 3.95f, 1.35f}, {0.01f, 0.3f, 0.45f}, l.extra);
    return g;
}

GameObject& estriboCromado(World& w, const PartLook& l) {
    GameObject& g = root(w, "Estribo cromado");
    for (float side : {-1.f, 1.f})
        caixa(w, g.transform(), "Degrau", {side * 1.22f, 0.55f, 2.0f}, {0.25f, 0.05f, 0.8f}, l.comum.cromado);
    return g;
}

GameObject& luzesLaterais(World& w, const PartLook& l) {
    GameObject& g = root(w, "Luzes laterais");
    // Six lamps a side at fixed places from z 1.5 back to -4.5, whatever the length of the truck.
    for (float side : {-1.f, 1.f})
        for (int i = 0; i < 6; ++i)
            esfera(w, g.transform(), "Luz", {side * 1.26f, 0.9f, 1.5f - 1.2f * i}, 0.05f, l.extra);
    return g;
}

// The size is written out: a new row needs the count raised or the table won't compile, and a
// count above the rows leaves entries with an empty name and a null builder.
constexpr std::array<std::pair<std::string_view, PartModel>, 16> kModels{{
    {"grade_barras", gradeBarras},
    {"grade_colmeia", gradeColmeia},
    {"grade_cromada", gradeCromada},
    {"defletor", defletor},
    {"farois_teto", faroisTeto},
    {"buzina_ar", buzinaAr},
    {"escape_simples", escapeSimples},
    {"escape_duplo", escapeDuplo},
    {"escape_cromado", escapeCromado},
    {"quebra_sol_liso", quebraSolLiso},
    {"quebra_sol_luzes", quebraSolLuzes},
    {"quebra_sol_viseira", quebraSolViseira},
    {"antena", antena},
    {"bandeira", bandeira},
    {"estribo_cromado", estriboCromado},
    {"luzes_laterais", luzesLaterais},
}};

}  // namespace

PartModel findPartModel(std::string_view name) {
    // The match is exact, case included, and a miss gives a null pointer, so test the result
    // before calling it.
    for (const auto& [key, model] : kModels)
        if (key == name) return model;
    return nullptr;
}

}  // namespace content
