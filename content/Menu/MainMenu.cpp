/*
 * Builds the menu scene in one pass: the showroom, then the menu controller that works on the
 * showroom's stands, then the canvas with its panels. The buttons either call the controller or go
 * through one shared `Paineis`, whose `mostrar` picks the visible panel and the camera behind it.
 * The showroom has to come first because the controller and the shops are given its objects, and
 * the main panel has to exist before the shops because their buttons hang on it.
 */
#include "content/Menu/MainMenu.h"

#include <memory>
#include <vector>

#include "content/Menu/Lojas.h"
#include "content/Menu/Motoristas.h"
#include "content/Menu/QualityPanel.h"
#include "content/Menu/SettingsPanel.h"
#include "content/Menu/Showroom.h"
#include "content/Trucks/TruckCatalogue.h"
#include "content/Ui/Sprites.h"
#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Cameras/MenuMoviment.h"
#include "game/Menu/Menu.h"

namespace content {
namespace {

using ui::at;

constexpr engine::Color kLoja{0.14f, 0.17f, 0.22f, 0.92f};

// Shown while nothing covers the showroom; hidden under the settings and the shops.
struct Paineis {
    engine::Ref<engine::GameObject> principal;
    engine::Ref<engine::GameObject> configuracoes;
    std::vector<engine::Ref<engine::GameObject>> lojas;
    engine::Ref<engine::GameObject> camExt, passeio;

    // Sets every panel on each call, so a caller never has to close the previous one. Null brings
    // back the main panel; the address of a registered panel shows that panel and hides the rest.
    void mostrar(engine::GameObject* aberto) {
        if (principal) principal->setActive(aberto == nullptr);
        if (configuracoes) configuracoes->setActive(aberto == configuracoes.get());
        for (auto& loja : lojas)
            if (loja) loja->setActive(aberto == loja.get());
        // Behind the settings the view drifts round the yard; everywhere else it orbits the truck.
        const bool drifting = aberto && aberto == configuracoes.get();
        if (camExt) camExt->setActive(!drifting);
        if (passeio) passeio->setActive(drifting);
    }
};

void moneyBox(engine::Transform& canvas, game::Menu& menu) {
    engine::UiImage& box = ui::image(canvas, "CaixaDinheiro", at({0.f, 1.f}, {250, -80}, {440, 110}), ui::palette::panel);
    ui::roundFace(box, 36.f);
    // The box is only a display, so it must not catch touches.
    box.raycastTarget = false;
    ui::label(box.transform(), "Moeda", at({0.f, 0.5f}, {60, 0}, {90, 80}), "R$", 46.f);
    menu.money = &ui::label(box.transform(), "Dinheiro", at({0.f, 0.5f}, {255, 0}, {300, 80}), "", 52.f,
                            engine::TextAnchor::MiddleLeft);
    menu.money->color = ui::palette::amber;
}

// Above "Jogar", by the driver's place: the arrows put the other drivers on the stand.
void motoristaSwitcher(engine::Transform& principal, game::Menu& menu) {
    // Spans 250 to 500 above the bottom edge (centre 375, height 250), clear of "Jogar", which
    // ends at 205 (120 + 85).
    engine::UiImage& box = ui::image(principal, "EscolhaMotorista", at({1.f, 0.f}, {-260, 375}, {480, 250}),
                                     ui::palette::panel);
    ui::roundFace(box, 30.f);
    engine::Transform& b = box.transform();
    ui::label(b, "TituloMotorista", at({0.5f, 1.f}, {0, -45}, {440, 60}), "Motorista", 40.f);
    menu.nomeMotorista = &ui::label(b, "NomeMotorista", at({0.5f, 0.f}, {0, 90}, {180, 100}), "", 52.f);
    menu.nomeMotorista->color = ui::palette::amber;
    auto arrow = [&](const char* name, float side, ui::Icon icon, int passo) {
        // The sign of `side` picks the edge and turns the offset inwards: -1 gives the left edge
        // and +87, 1 gives the right edge and -87.
        engine::Button& button = ui::button(b, name, at({side < 0 ? 0.f : 1.f, 0.f}, {-side * 87.f, 90}, {ui::kTouchTarget, ui::kTouchTarget}),
                                            "", kLoja, [&menu, passo] { menu.TrocarMotorista(passo); });
        ui::icon(*button.getComponent<engine::UiImage>(), ui::iconSprite(icon), true);
    };
    arrow("MotoristaAnterior", -1.f, ui::Icon::Left, -1);
    arrow("MotoristaProximo", 1.f, ui::Icon::Right, 1);
}

}  // namespace

game::Menu& buildMainMenu(engine::World& world, const TruckCatalogue& catalogue) {
    const Showroom room = buildShowroom(world);
    auto& menu = world.createObject("Menu").addComponent<game::Menu>();
    menu.trucks = catalogue.trucks();
    menu.players = motoristas();
    // Runs parallel to `players`: entry i is the name of driver i, so both lists must keep the
    // same order.
    menu.nomesMotoristas = nomesMotoristas();
    menu.instantiateTruck = room.stand;
    menu.instantiatePlayer = room.motorista;
    // The repeating call takes its own copy of the material pointers, so it does not depend on
    // `room`, which ends with this function.
    room.vestirQuandoPronto(menu);

    engine::Transform& canvas = ui::canvas(world, "Canvas").transform();
    // Hangs on the canvas and not on "Principal", so `mostrar` does not hide it with the main
    // panel.
    moneyBox(canvas, menu);
    // Shared by the button callbacks, which are still in use after this function returns. It is
    // filled in step by step below.
    auto paineis = std::make_shared<Paineis>();
    paineis->camExt = &room.camExt->gameObject();
    paineis->passeio = &room.passeio->gameObject();
    const auto voltar = [paineis] { paineis->mostrar(nullptr); };

    engine::GameObject& principal = ui::element(canvas, "Principal", ui::fill());
    paineis->principal = &principal;
    engine::Transform& p = principal.transform();
    ui::button(p, "Jogar", at({1.f, 0.f}, {-260, 120}, {420, 170}), "Jogar", ui::palette::green, [&menu] { menu.Play(); });
    motoristaSwitcher(p, menu);
    ui::button(p, "FecharJogo", at({1.f, 1.f}, {-130, -80}, {200, ui::kTouchTarget}), "Sair", {0.55f, 0.12f, 0.1f, 0.95f},
               [&menu] { menu.FecharJogo(); });
    // The top row keeps gaps of 20: "Sair" covers 30 to 230 from the right edge, this button 250
    // to 570 and "Novidades" 590 to 910.
    ui::button(p, "AbrirConfiguracoes", at({1.f, 1.f}, {-410, -80}, {320, ui::kTouchTarget}), "Ajustes", kLoja,
               [&menu, paineis] {
                   menu.HideBanner();
                   // Read at the tap and not when the callback is made: the settings panel is
                   // built further down, and a null taken here would show the main panel instead.
                   paineis->mostrar(paineis->configuracoes.get());
               });
    ui::button(p, "Novidades", at({1.f, 1.f}, {-750, -80}, {320, ui::kTouchTarget}), "Novidades", kLoja,
               [&menu] { menu.AbrirLink(BOLEIA_LINK_NOVIDADES); });

    const Loja::Contexto contexto{world,   menu, catalogue, canvas, *room.stand, *room.camExt, *room.camInterna,
                                  voltar};
    // Centre of the next shop button. The first covers 30 to 390 and the next, 390 further on, 420
    // to 780, which leaves a gap of 30.
    float x = 210.f;
    for (const Loja& loja : lojas()) {
        engine::GameObject& panel = loja.build(contexto);
        // `mostrar` is not called during the build, so each covering panel has to start hidden by
        // itself.
        panel.setActive(false);
        paineis->lojas.emplace_back(&panel);
        engine::Ref<engine::GameObject> aberto(&panel);
        ui::button(p, std::string("Loja") + loja.nome, at({0.f, 0.f}, {x, 120}, {360, 170}), loja.legenda, kLoja,
                   [&menu, paineis, aberto] {
                       menu.HideBanner();
                       paineis->mostrar(aberto.get());
                   });
        x += 390.f;
    }
    // Built last, so it draws over the settings it opens from.
    engine::GameObject& graficos = buildQualityPanel(canvas);
    paineis->configuracoes = &buildSettingsPanel(canvas, menu, graficos, voltar);
    // The settings need a reference to `graficos`, so it is created before them; moving it to the
    // last index is what puts it on top.
    graficos.transform().setSiblingIndex(canvas.childCount() - 1);
    return menu;
}

}  // namespace content
