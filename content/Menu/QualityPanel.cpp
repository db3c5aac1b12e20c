#include "content/Menu/QualityPanel.h"

#include <string>

#include "content/Ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/Menu/Quality.h"

namespace content {
namespace {

using engine::AnisotropicFiltering;
using engine::ShadowQuality;

constexpr float kRowStep = 150.f;     // reference pixels from one row to the next
constexpr float kTopRow = 350.f;      // the first row's centre above the panel's
constexpr float kButtonWidth = 300.f;
constexpr float kButtonGap = 20.f;
constexpr float kCaptionLeft = -880.f;  // where the row captions start, from the centre
constexpr float kButtonsLeft = -360.f;  // the left edge of each row's first button

struct Row {
    const char* name;  // of its objects: the caption, and the buttons with their index after it
    const char* caption;
    std::vector<std::string> choices;
};

// A row of buttons, choice i calling `choose(i)`.
game::Quality::Buttons row(engine::Transform& panel, int index, const Row& r,
                           void (game::Quality::*choose)(int), game::Quality& quality) {
    const float y = kTopRow - kRowStep * static_cast<float>(index);
    ui::label(panel, std::string("Rotulo") + r.name,
              {engine::Vec2(0.5f), engine::Vec2(0.5f), {kCaptionLeft, y}, {500.f, 120.f}, {0.f, 0.5f}}, r.caption, 46.f,
              engine::TextAnchor::MiddleLeft);
    game::Quality::Buttons buttons;
    for (std::size_t i = 0; i < r.choices.size(); ++i) {
        const float x = kButtonsLeft + kButtonWidth * 0.5f + static_cast<float>(i) * (kButtonWidth + kButtonGap);
        const int choice = static_cast<int>(i);
        buttons.emplace_back(&ui::button(panel, r.name + std::to_string(i),
                                         ui::at({0.5f, 0.5f}, {x, y}, {kButtonWidth, ui::kTouchTarget}), r.choices[i],
                                         quality.unactive, [&quality, choose, choice] { (quality.*choose)(choice); }));
    }
    return buttons;
}

}  // namespace

std::vector<engine::QualityLevel> qualityLevels() {
    return {
        {"Baixa", ShadowQuality::Disable, 0, AnisotropicFiltering::Disable},
        {"Média", ShadowQuality::HardOnly, 0, AnisotropicFiltering::Enable},
        {"Alta", ShadowQuality::All, 0, AnisotropicFiltering::Enable},
        {"Ultra", ShadowQuality::All, 2, AnisotropicFiltering::ForceEnable},
    };
}

engine::GameObject& buildQualityPanel(engine::Transform& canvas) {
    engine::World& world = canvas.gameObject().world();
    engine::QualitySettings& settings = world.module<engine::Renderer>().quality();
    if (settings.levels().empty()) settings.setLevels(qualityLevels());

    // Woken only once its rows are there, inside a scene's construction or not.
    engine::GameObject& holder = ui::element(canvas, "Qualidade", ui::fill());
    holder.setActive(false);
    auto& quality = holder.addComponent<game::Quality>();

    // Opaque: the settings it opens from would read through.
    engine::UiImage& back = ui::image(canvas, "Graficos", ui::fill(), {0.04f, 0.05f, 0.07f, 1.f});
    engine::GameObject& panel = back.gameObject();
    engine::Transform& p = panel.transform();
    ui::label(p, "Titulo", ui::at({0.5f, 1.f}, {0.f, -80.f}, {1000.f, 110.f}), "Gráficos", 80.f);
    // In the last row's free place, bottom right, where the settings have theirs.
    const engine::Vec2 lastPlace{kButtonsLeft + kButtonWidth * 3.5f + kButtonGap * 3.f, kTopRow - kRowStep * 5.f};
    ui::button(p, "FecharGraficos", ui::at({0.5f, 0.5f}, lastPlace, {kButtonWidth, ui::kTouchTarget}),
               "Voltar", ui::palette::amber, [&panel] { panel.setActive(false); });

    std::vector<std::string> presets;
    for (const engine::QualityLevel& level : settings.levels()) presets.push_back(level.name);
    quality.btns_quality = row(p, 0, {"Qualidade", "Qualidade", presets}, &game::Quality::btn_Quality, quality);
    // The captions of the resolutions are the sizes, written when the panel is created.
    quality.btns_resolucao =
        row(p, 1, {"Resolucao", "Resolução", {"", "", "", ""}}, &game::Quality::btn_Resolucao, quality);
    quality.btns_shadow =
        row(p, 2, {"Sombras", "Sombras", {"Sem", "Simples", "Suaves"}}, &game::Quality::btn_Sombra, quality);
    quality.btns_antialiasing = row(p, 3, {"Antisserrilhado", "Antisserrilhado", {"Sem", "2x", "4x", "8x"}},
                                    &game::Quality::btn_Antialiasing, quality);
    quality.btns_anisotropic = row(p, 4, {"Anisotropico", "Filtro anisotrópico", {"Sem", "Ligado", "Forçado"}},
                                   &game::Quality::btn_AntrostopicFilter, quality);
    quality.btns_frameRate =
        row(p, 5, {"Quadros", "Quadros por segundo", {"30", "60"}}, &game::Quality::btn_FrameRate, quality);
    panel.setActive(false);
    holder.setActive(true);
    return panel;
}

}  // namespace content
