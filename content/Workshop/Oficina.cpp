/*
 * Assembles the workshop under one root that starts hidden: the hub's column, the four shops'
 * columns, and the buttons that lead between them. The shops are built first because the hub's
 * buttons hold pointers to their panels. Opening a shop swaps its column with the hub's.
 */
#include "content/Workshop/Oficina.h"

#include "content/Workshop/Lojas.h"
#include "content/Workshop/OficinaWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Menu/Menu.h"
#include "game/Trucks/Tuning/MainOficina.h"

namespace content {

using namespace oficina;

engine::GameObject& buildOficina(const Loja::Contexto& c) {
    engine::GameObject& root = ui::element(c.canvas, "Oficina", ui::fill());
    root.setActive(false);  // the hub's button shows it, and each showing reloads the record
    auto& hub = root.addComponent<game::MainOficina>();
    hub.menu = &c.menu;
    hub.camExt = &c.camExt;

    engine::GameObject& principal = coluna(root.transform(), "OficinaPrincipal", "Oficina", true);
    engine::Transform& p = principal.transform();
    // This bundle dies when the function returns, so callbacks made by the shops must capture the
    // objects it refers to, not the bundle.
    const Bancada bancada{root.transform(), hub, principal, c.catalogue};
    engine::GameObject& cor = pintura(bancada);
    engine::GameObject& partes = pecas(bancada);
    engine::GameObject& loja = rodas(bancada);
    engine::GameObject& ajustes = regulagens(bancada);

    struct Entrada {
        const char* nome;
        const char* legenda;
        engine::GameObject* painel;
    };
    const Entrada entradas[] = {{"Pintura", "Pintura", &cor},
                                {"Pecas", "Peças", &partes},
                                {"Rodas", "Rodas e suspensão", &loja},
                                {"Regulagens", "Regulagens", &ajustes}};
    int i = 0;
    for (const Entrada& e : entradas) {
        engine::GameObject* painel = e.painel;
        // The panel pointer is captured by value, since the loop variable is gone when the click
        // comes.
        engine::Button& botao = ui::button(p, std::string("Abrir") + e.nome, linha(i++), e.legenda, ui::palette::amber,
                                           [&principal, painel] { trocar(principal, *painel); });
        hub.botoesLojas.push_back(&botao);
        if (painel == &loja) hub.wheelsBtn = &botao;
    }
    // Row 4 follows the four entries on rows 0 to 3; a fifth entry would need this moved down. The
    // way back is copied into the callback, so it doesn't depend on the context surviving.
    ui::button(p, "SairOficina", linha(4), "Voltar", ui::palette::road, [&hub, voltar = c.voltar] {
        hub.TrocarCamera(false);
        voltar();
    });

    // The cab view, at the right edge clear of the truck: shown when the scene has one.
    engine::Button& camera = ui::button(root.transform(), "CameraOficina", ui::at({1.f, 0.f}, {-170.f, 110.f}, {260.f, 135.f}),
                                        "Câmera", ui::palette::road, [&hub] { hub.TrocarCamera(); });
    hub.CameraBtn = &camera.gameObject();
    return root;
}

}  // namespace content
