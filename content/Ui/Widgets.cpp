/*
 * Builds interface elements in layers: element() makes an object with its rectangle, image() and
 * label() add something to show, and button() assembles a face, a rim, a click handler and a
 * caption. Place values from at() and fill() carry the layout through them. icon() works on a
 * finished face and rearranges the caption it finds there, so it must come after the caption is
 * made.
 */
#include "content/Ui/Widgets.h"

#include <algorithm>

#include "content/Ui/Sprites.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace content::ui {

Place at(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    // Equal anchors make the size absolute, and the middle pivot makes the position that of the
    // element's centre.
    return {anchor, anchor, position, size, engine::Vec2(0.5f)};
}

Place fill(float margin) {
    // With the anchors at opposite corners the size is added to the parent's: a margin of 10 in a
    // 1920-wide parent leaves 1900.
    return {engine::Vec2(0.f), engine::Vec2(1.f), engine::Vec2(0.f), engine::Vec2(-2.f * margin),
            engine::Vec2(0.5f)};
}

engine::GameObject& canvas(engine::World& world, const std::string& name, int sortOrder) {
    engine::GameObject& object = world.createObject(name);
    object.addComponent<engine::Canvas>().sortOrder = sortOrder;
    return object;
}

engine::GameObject& element(engine::Transform& parent, const std::string& name, const Place& place) {
    engine::GameObject& object = parent.gameObject().world().createObject(name, &parent);
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    rect.pivot = place.pivot;
    return object;
}

engine::UiImage& image(engine::Transform& parent, const std::string& name, const Place& place,
                       engine::Color color) {
    auto& image = element(parent, name, place).addComponent<engine::UiImage>();
    image.color = color;
    return image;
}

engine::Label& label(engine::Transform& parent, const std::string& name, const Place& place,
                     const std::string& text, float fontSize, engine::TextAnchor alignment) {
    auto& label = element(parent, name, place).addComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = palette::text;
    label.outline = palette::outline;
    // Lets a touch on the letters reach the button face behind them.
    label.raycastTarget = false;
    return label;
}

void roundFace(engine::UiImage& face, float radius) {
    face.sprite = roundedSprite();
    face.sliceBorder = radius;
    // The rim is a new child, so calling this twice on one face would stack two.
    engine::UiImage& rim = image(face.transform(), "Contorno", fill(), palette::rim);
    rim.sprite = roundedRimSprite();
    rim.sliceBorder = radius;
    rim.raycastTarget = false;
}

engine::UiImage& icon(engine::UiImage& face, std::shared_ptr<engine::Texture> sprite, bool alone) {
    // This is the real height only for a face placed with at(); a stretched one holds a difference
    // here, zero or negative.
    const float height = face.getComponent<engine::RectTransform>()->sizeDelta.y;
    // On a 135-high face the captioned symbol is 62.1 wide, centred 83.7 up, so its foot at 52.6
    // clears the caption's strip, which ends at 48.6.
    const float side = alone ? height * 0.6f : height * 0.46f;
    engine::UiImage& symbol =
        image(face.transform(), "Icone", at({0.5f, alone ? 0.5f : 0.62f}, {0, 0}, {side, side}), palette::text);
    symbol.sprite = std::move(sprite);
    symbol.raycastTarget = false;
    // Looks at direct children only, where button() hangs its caption; the rim and the new symbol
    // carry no label and are passed over.
    for (engine::Transform* child : face.transform().children())
        if (auto* caption = child->gameObject().getComponent<engine::Label>()) {
            auto* rect = child->gameObject().getComponent<engine::RectTransform>();
            rect->anchorMin = {0.f, 0.f};
            rect->anchorMax = {1.f, 0.36f};
            rect->sizeDelta = {0.f, 0.f};
            rect->anchoredPosition = {0.f, 0.f};
            caption->fontSize = std::min(caption->fontSize, height * 0.24f);
        }
    return symbol;
}

engine::Button& button(engine::Transform& parent, const std::string& name, const Place& place,
                       const std::string& caption, engine::Color color, std::function<void()> onClick) {
    engine::UiImage& face = image(parent, name, place, color);
    roundFace(face, std::min(place.size.x, place.size.y) * 0.22f);
    auto& button = face.gameObject().addComponent<engine::Button>();
    button.onClick.addListener(button, std::move(onClick));
    // A 100-high button gets 42-point text, and from about 114 upwards the cap of 48 holds.
    label(face.transform(), "Texto", fill(), caption, std::min(48.f, place.size.y * 0.42f));
    return button;
}

}  // namespace content::ui
