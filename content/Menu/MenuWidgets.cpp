/*
 * Assembles the two settings rows from plain images and labels, then attaches the engine's
 * `Toggle` or `Slider` to the object that takes the touches. The decorative images on top have
 * `raycastTarget` off, so that they do not take touches meant for that object. The rows come back
 * without a starting value or a listener, which are left to the caller.
 */
#include "content/Menu/MenuWidgets.h"

#include "content/Ui/Sprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace content::ui {

namespace {
constexpr engine::Color kLinha{0.14f, 0.17f, 0.22f, 0.95f};
constexpr engine::Color kTrilho{0.30f, 0.33f, 0.38f, 1.f};
}  // namespace

engine::Toggle& toggleRow(engine::Transform& parent, const std::string& name, const Place& place,
                          const std::string& caption) {
    engine::UiImage& row = image(parent, name, place, kLinha);
    roundFace(row, 30.f);
    // Stretched across the row: 140 narrower and shifted 50 left, so the text starts 20 in from
    // the left edge.
    label(row.transform(), "Texto", {{0.f, 0.f}, {1.f, 1.f}, {-50.f, 0.f}, {-140.f, 0.f}, {0.5f, 0.5f}}, caption,
          42.f, engine::TextAnchor::MiddleLeft);
    // The switch at the right end: its track, and the lit knob shown while it is on.
    engine::UiImage& track = image(row.transform(), "Chave", at({1.f, 0.5f}, {-85.f, 0.f}, {120.f, 64.f}), kTrilho);
    ui::roundFace(track, 32.f);
    track.raycastTarget = false;
    engine::UiImage& on = image(track.transform(), "Ligado", fill(), palette::green);
    on.sprite = roundedSprite();
    // Half the track's height of 64, which makes the ends full half circles.
    on.sliceBorder = 32.f;
    on.raycastTarget = false;
    // A child of the green fill, so it belongs to the lit state. At 54 wide and centred 32 from
    // the end, it keeps a margin of 5 inside the track.
    engine::UiImage& knob = image(on.transform(), "Botao", at({1.f, 0.5f}, {-32.f, 0.f}, {54.f, 54.f}), palette::text);
    knob.sprite = discSprite();
    knob.raycastTarget = false;
    auto& toggle = row.gameObject().addComponent<engine::Toggle>();
    toggle.setCheckmark(&on);
    return toggle;
}

engine::Slider& sliderRow(engine::Transform& parent, const std::string& name, const Place& place,
                          const std::string& caption, float min, float max) {
    // The plain `name` is kept for the area below, which carries the `Slider`; the row round it
    // gets the prefix.
    engine::UiImage& row = image(parent, "Linha" + name, place, kLinha);
    roundFace(row, 30.f);
    row.raycastTarget = false;
    label(row.transform(), "Texto", {{0.f, 1.f}, {1.f, 1.f}, {0.f, -38.f}, {-60.f, 56.f}, {0.5f, 0.5f}}, caption, 40.f,
          engine::TextAnchor::MiddleLeft);
    // The part a finger works: the lower part of the row, its ends inset by the handle's half.
    engine::GameObject& area = element(row.transform(), name, {{0.f, 0.f}, {1.f, 0.f}, {0.f, 45.f}, {-100.f, 90.f}, {0.5f, 0.5f}});
    // Invisible, but it gives the area a surface to touch. The area ends 50 short of the row on
    // each side, more than the 38 of half a handle.
    auto& hit = area.addComponent<engine::UiImage>();
    hit.color = engine::Color::clear();
    engine::UiImage& track = image(area.transform(), "Trilho", {{0.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.f}, {0.f, 18.f}, {0.5f, 0.5f}},
                                   kTrilho);
    track.sprite = roundedSprite();
    // Half the bar's height of 18, for round ends; the fill uses the same value to match.
    track.sliceBorder = 9.f;
    track.raycastTarget = false;
    engine::UiImage& fillImage = image(track.transform(), "Preenchimento", fill(), palette::green);
    fillImage.sprite = roundedSprite();
    fillImage.sliceBorder = 9.f;
    fillImage.raycastTarget = false;
    engine::UiImage& handle = image(track.transform(), "Alca", at({0.f, 0.5f}, {0.f, 0.f}, {76.f, 76.f}), palette::text);
    handle.sprite = discSprite();
    handle.raycastTarget = false;
    auto& slider = area.addComponent<engine::Slider>();
    slider.setRange(min, max);
    slider.setFill(fillImage.getComponent<engine::RectTransform>());
    slider.setHandle(handle.getComponent<engine::RectTransform>());
    return slider;
}

}  // namespace content::ui
