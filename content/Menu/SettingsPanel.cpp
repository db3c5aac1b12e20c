/*
 * Builds the settings panel as a tree of widgets and ties it to the menu. The switches, sliders
 * and scheme pictures are stored in the menu's own members, and a change or a scheme tap calls a
 * menu method, so the panel keeps no settings itself. The two buttons at the bottom lead to the
 * graphics panel and back out through the caller's callback. The tree is hidden once it is
 * complete.
 */
#include "content/Menu/SettingsPanel.h"

#include <string>

#include "content/Menu/EsquemasArte.h"
#include "content/Menu/MenuWidgets.h"
#include "content/Ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/Menu/Menu.h"

namespace content {
namespace {

using ui::at;

constexpr float kDistanciaMin = 1.f, kDistanciaMax = 10.f;       // "camDistance": a tenth of the farthest view each
constexpr float kSensibilidadeMin = 1.f, kSensibilidadeMax = 20.f;
constexpr engine::Color kEsquema{0.14f, 0.17f, 0.22f, 0.95f};

// The position here is the scheme's number: the loop below uses the same index for the label, the
// picture and SelectControl, so reordering this list alone would mislabel the schemes.
const char* const kEsquemas[] = {"Volante", "Setas", "Inclinar"};

}  // namespace

engine::GameObject& buildSettingsPanel(engine::Transform& canvas, game::Menu& menu, engine::GameObject& graficos,
                                       std::function<void()> fechar) {
    engine::GameObject& root = ui::element(canvas, "Configuracoes", ui::fill());
    // Takes the taps that miss the panel, so nothing behind it moves.
    ui::image(root.transform(), "Sombra", ui::fill(), {0.f, 0.f, 0.f, 0.35f});
    engine::UiImage& panel = ui::image(root.transform(), "Painel", at({0.5f, 0.5f}, {0, 0}, {1700, 960}), ui::palette::panel);
    ui::roundFace(panel, 48.f);
    engine::Transform& p = panel.transform();
    ui::label(p, "Titulo", at({0.5f, 1.f}, {0, -70}, {1200, 90}), "Configurações", 64.f);

    // The switches and sliders down the left.
    constexpr float kX = -400.f;
    menu.AI = &ui::toggleRow(p, "AI", at({0.5f, 1.f}, {kX, -200}, {780, 116}), "Trânsito");
    menu.showMirror = &ui::toggleRow(p, "showMirror", at({0.5f, 1.f}, {kX, -336}, {780, 116}), "Retrovisores");
    menu.newAccel = &ui::toggleRow(p, "newAccel", at({0.5f, 1.f}, {kX, -472}, {780, 116}), "Pedal novo");
    menu.distanciaCam = &ui::sliderRow(p, "distanciaCam", at({0.5f, 1.f}, {kX, -640}, {780, 170}),
                                       "Distância de visão", kDistanciaMin, kDistanciaMax);
    menu.sliderSensibility = &ui::sliderRow(p, "sliderSensibility", at({0.5f, 1.f}, {kX, -830}, {780, 170}),
                                            "Sensibilidade da câmera", kSensibilidadeMin, kSensibilidadeMax);
    // The new value is not passed on: each lambda only calls a menu method without arguments. The
    // menu is captured by reference, so it has to be alive whenever a callback runs.
    menu.AI->onValueChanged.addListener(menu, [&menu](bool) { menu.TrafficOn(); });
    menu.showMirror->onValueChanged.addListener(menu, [&menu](bool) { menu.ShowMirrorsOn(); });
    menu.newAccel->onValueChanged.addListener(menu, [&menu](bool) { menu.NewAccelOn(); });
    menu.distanciaCam->onValueChanged.addListener(menu, [&menu](float) { menu.SetCamFar(); });
    menu.sliderSensibility->onValueChanged.addListener(menu, [&menu](float) { menu.ChangeSensibility(); });

    // The steering schemes on the right, each a button with its picture.
    ui::label(p, "TituloDirecao", at({0.5f, 1.f}, {420, -200}, {760, 70}), "Direção", 48.f);
    for (int i = 0; i < 3; ++i) {
        // Centres the three buttons on 420: x is 160, 420 and 680, and the 240-wide buttons keep
        // 20 between them.
        const float x = 420.f + (static_cast<float>(i) - 1.f) * 260.f;
        engine::Button& button = ui::button(p, "Controle" + std::to_string(i), at({0.5f, 1.f}, {x, -420}, {240, 300}),
                                            kEsquemas[i], kEsquema, [&menu, i] { menu.SelectControl(i); });
        // The picture is built from the button's own UiImage, which must exist. The pictures are
        // appended in scheme order, so a second build with the same menu would add three more.
        engine::UiImage& picture = ui::icon(*button.getComponent<engine::UiImage>(), esquemaSprite(i));
        menu.controllers.emplace_back(&picture);
    }
    ui::label(p, "Dica", at({0.5f, 1.f}, {420, -640}, {760, 140}),
              "A direção escolhida fica em verde.", 34.f);

    // Captured by value and tested on each tap, so a tap with no panel behind it does nothing.
    engine::Ref<engine::GameObject> quality(&graficos);
    ui::button(p, "AbrirGraficos", at({0.5f, 0.f}, {200, 110}, {380, ui::kTouchTarget}), "Gráficos", kEsquema,
               [quality] { if (quality) quality->setActive(true); });
    // Save runs before the callback, so the settings are stored before anything the callback does.
    ui::button(p, "FecharConfiguracoes", at({0.5f, 0.f}, {620, 110}, {380, ui::kTouchTarget}), "Voltar", ui::palette::green,
               [&menu, fechar = std::move(fechar)] {
                   menu.Save();
                   fechar();
               });
    root.setActive(false);
    return root;
}

}  // namespace content
