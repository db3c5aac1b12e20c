/*
 * Turns a station object into a working filling station by adding its controller, its trigger
 * logic and a hidden panel. The panel's bill and fill control both refer to the one CentralPostos
 * on the station, which in turn holds the canvas. The canvas is a child of the station.
 */
#include "content/Postos/PostoPainel.h"

#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiImage.h"
#include "game/Services/CanPreviewAd.h"
#include "game/Trucks/Combustivel/CentralPostos.h"
#include "game/Trucks/Combustivel/PainelPosto.h"
#include "game/Trucks/Combustivel/Posto.h"

namespace content {

namespace {

using ui::at;
namespace palette = ui::palette;

constexpr int kOverHud = 2;  // over the driving panel and the money line

}  // namespace

void equiparPosto(engine::GameObject& station) {
    engine::World& world = station.world();
    auto& central = station.addComponent<game::CentralPostos>();
    // The controller is added first because the trigger component, the bill and the button
    // listeners below all need its address.
    station.addComponent<game::Posto>().centralPostos = &central;

    engine::GameObject& canvas = world.createObject("PostoCanvas", &station.transform());
    canvas.addComponent<engine::Canvas>().sortOrder = kOverHud;
    // Below the top row (fuel gauge, speed, signals), between the arrows and the gear lever.
    engine::UiImage& face = ui::image(canvas.transform(), "Painel", at({0.5f, 0.5f}, {0, -60}, {620, 640}), palette::panel);
    ui::roundFace(face);
    engine::Transform& panel = face.transform();
    ui::label(panel, "Titulo", at({0.5f, 1.f}, {0, -60}, {580, 70}), "Posto de combustível", 44.f);
    auto& bill = panel.gameObject().addComponent<game::PainelPosto>();
    bill.centralPostos = &central;
    bill.Conta = &ui::label(panel, "Conta", at({0.5f, 1.f}, {0, -150}, {560, 70}), "Total: 0", 54.f);

    engine::UiImage& fill = ui::image(panel, "Abastecer", at({0.5f, 0.f}, {0, 200}, {460, ui::kTouchTarget + 15.f}), palette::green);
    ui::roundFace(fill);
    ui::label(fill.transform(), "Texto", ui::fill(), "Abastecer", 52.f);
    // Filling lasts as long as the press, so this needs separate down and up events where a button
    // gives a single click: down passes true to AbastecerBtn and up passes false.
    auto& events = fill.gameObject().addComponent<engine::PointerEvents>();
    events.onDown.addListener(central, [&central](const engine::PointerEvent&) { central.AbastecerBtn(true); });
    events.onUp.addListener(central, [&central](const engine::PointerEvent&) { central.AbastecerBtn(false); });
    ui::label(panel, "Dica", at({0.5f, 0.f}, {0, 60}, {580, 50}), "Segure para abastecer. Freio: seguir viagem", 27.f);

    // The rewarded advert's prize: a full tank, pressable while an advert is ready.
    engine::Button& full = ui::button(panel, "Completar", at({0.5f, 1.f}, {0, -270}, {300, ui::kTouchTarget}), "Completar",
                                      palette::amber, [] {});
    // The button's own click action is empty; the advert component is given the button and the
    // kind of reward, fuel.
    auto& advert = full.gameObject().addComponent<game::CanPreviewAd>();
    advert.button = &full;
    full.setInteractable(false);  // until an advert is ready
    advert.tipo = game::RewardType::fuel;

    // The controller gets the canvas before it is switched off, so it holds a reference with which
    // to show the panel later.
    central.postoCanvas = &canvas;
    canvas.setActive(false);
}

}  // namespace content
