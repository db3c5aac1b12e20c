/*
 * Lays out the truck shop under the menu's canvas and wires it to a game::Garage component on the
 * panel's root. That component receives pointers to the price, the capacity bar and the action
 * button, while the buttons call back into it to change truck, act on the one shown or leave.
 */
#include "content/Menu/GaragePanel.h"

#include "content/Ui/Sprites.h"
#include "content/Ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/Garage/Garage.h"
#include "game/Menu/Menu.h"

namespace content {
namespace {

using ui::at;

constexpr engine::Color kSeta{0.14f, 0.17f, 0.22f, 0.9f};

engine::Button& arrow(engine::Transform& parent, const char* name, float side, ui::Icon icon, std::function<void()> go) {
    // side picks both the edge and the inward offset: -1 anchors at the left and moves 140 right,
    // 1 anchors at the right and moves 140 left.
    engine::Button& button = ui::button(parent, name, at({side < 0 ? 0.f : 1.f, 0.5f}, {-side * 140.f, 0}, {170, 170}), "",
                                        kSeta, std::move(go));
    ui::icon(*button.getComponent<engine::UiImage>(), ui::iconSprite(icon), true);
    return button;
}

}  // namespace

engine::GameObject& buildGaragePanel(const Loja::Contexto& loja) {
    engine::GameObject& root = ui::element(loja.canvas, "Garage", ui::fill());
    auto& garage = root.addComponent<game::Garage>();
    // Only addresses are handed over here, so the menu and the stand must outlive the panel.
    garage.menu = &loja.menu;
    garage.spawnTruck = &loja.stand;
    engine::Transform& r = root.transform();

    // The callbacks hold the component by reference, so it must live as long as the buttons, which
    // hang under the same root.
    arrow(r, "Anterior", -1.f, ui::Icon::Left, [&garage] { garage.TrocarVeiculo(-1); });
    arrow(r, "Proximo", 1.f, ui::Icon::Right, [&garage] { garage.TrocarVeiculo(1); });

    engine::UiImage& box = ui::image(r, "Ficha", at({0.5f, 0.f}, {0, 130}, {1180, 230}), ui::palette::panel);
    ui::roundFace(box, 40.f);
    engine::Transform& b = box.transform();
    garage.price = &ui::label(b, "Preco", at({0.f, 1.f}, {250, -55}, {440, 80}), "", 60.f);
    ui::label(b, "TextoCapacidade", at({0.f, 0.f}, {250, 100}, {440, 50}), "Capacidade", 34.f);
    engine::GameObject& bar = ui::element(b, "Capacidade", at({0.f, 0.f}, {250, 50}, {420, 36}));
    engine::UiImage& track = ui::image(bar.transform(), "Trilho", ui::fill(), {0.30f, 0.33f, 0.38f, 1.f});
    track.sprite = ui::roundedSprite();
    track.sliceBorder = 18.f;
    // Neither the track nor its fill takes touches, as the bar is for display only.
    track.raycastTarget = false;
    engine::UiImage& fill = ui::image(track.transform(), "Preenchimento", ui::fill(), ui::palette::green);
    fill.sprite = ui::roundedSprite();
    fill.sliceBorder = 18.f;
    fill.raycastTarget = false;
    auto& capacity = bar.addComponent<engine::Slider>();
    capacity.setRange(0.f, game::Garage::kCapacidadeCheia);
    capacity.setFill(fill.getComponent<engine::RectTransform>());
    capacity.setInteractable(false);  // it shows; a finger does not set it
    garage.Capacidade = &capacity;
    garage.CapacidadeFill = &fill;

    engine::Button& action = ui::button(b, "AcaoLoja", at({1.f, 0.5f}, {-300, 0}, {500, 160}), "", ui::palette::green,
                                        [&garage] { garage.AcaoLoja(); });
    action.disabledColor = {0.4f, 0.4f, 0.4f, 0.85f};  // plainly out of reach: the money does not cover it
    garage.actionShop = &action;
    // The caption is looked up among the button's children because ui::button returns just the
    // button. If several carry a Label the last one wins; the null test below covers finding none.
    for (engine::Transform* child : action.transform().children())
        if (auto* caption = child->gameObject().getComponent<engine::Label>()) garage.actionText = caption;
    if (garage.actionText) garage.actionText->fontSize = 52.f;

    // voltar is copied into the callback because the context is only a reference and need not last
    // until the press. Exit runs before voltar, while the panel has yet to be hidden.
    ui::button(r, "VoltarLoja", at({1.f, 1.f}, {-180, -90}, {300, ui::kTouchTarget}), "Voltar", ui::palette::amber,
               [&garage, voltar = loja.voltar] {
                   garage.Exit();
                   voltar();
               });
    root.setActive(false);
    return root;
}

}  // namespace content
