/*
 * Supplies the workshop's columns, their row and cell positions, and the controls placed in them.
 * The position helpers measure down from the column's top, except metade(), which measures up from
 * its parent's bottom. List buttons and purchase areas start hidden and advert buttons start
 * disabled, so whoever builds with them must turn them on.
 */
#include "content/Workshop/OficinaWidgets.h"

#include "content/Ui/Sprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/Services/CanPreviewAd.h"

namespace content::oficina {

namespace {

constexpr engine::Color kBotao{0.18f, 0.22f, 0.30f, 1.f};
constexpr engine::Color kTrilho{0.30f, 0.33f, 0.38f, 1.f};

}  // namespace

engine::GameObject& coluna(engine::Transform& parent, const std::string& name, const std::string& titulo, bool ativo) {
    // Adding half the width keeps the left edge 30 from the parent's, however wide the column is.
    engine::UiImage& face = ui::image(parent, name, ui::at({0.f, 0.5f}, {30.f + kLarguraColuna / 2, -40.f},
                                                           {kLarguraColuna, 900.f}),
                                      ui::palette::panel);
    ui::roundFace(face, 36.f);
    ui::label(face.transform(), "Titulo", ui::at({0.5f, 1.f}, {0.f, -60.f}, {kLarguraColuna - 40.f, 90.f}), titulo,
              60.f);
    face.gameObject().setActive(ativo);
    return face.gameObject();
}

ui::Place linha(int i) {
    // Positions go negative because the anchor is the column's top edge; row 0 has its centre
    // kPrimeira below it.
    return ui::at({0.5f, 1.f}, {0.f, -kPrimeira - kPasso * static_cast<float>(i)}, {kLarguraColuna - 80.f, kAlturaBotao});
}

ui::Place celula(int i) {
    // Two cells and the gap of 20 between them add up to the width of a linha() row, so their
    // outer edges line up.
    const float largura = (kLarguraColuna - 100.f) / 2;
    const float x = (i % 2 == 0 ? -1.f : 1.f) * (largura / 2 + 10.f);
    // Fills left to right, then down: cell 5 is the right one of row 2, since 5 / 2 drops the
    // remainder.
    return ui::at({0.5f, 1.f}, {x, -kPrimeira - kPasso * static_cast<float>(i / 2)}, {largura, kAlturaBotao});
}

engine::Button& botaoLista(engine::Transform& parent, const std::string& name, int i, std::function<void()> onClick) {
    engine::Button& botao = ui::button(parent, name, celula(i), "", kBotao, std::move(onClick));
    // Part names run long: two lines of this size fit a half-width button.
    botao.gameObject().getComponentInChildren<engine::Label>(true)->fontSize = 38.f;
    botao.gameObject().setActive(false);
    return botao;
}

void trocar(engine::GameObject& from, engine::GameObject& panel) {
    // Hiding first means the two panels are never both active.
    from.setActive(false);
    panel.setActive(true);
}

engine::GameObject& areaCompra(engine::Transform& parent, const std::string& name, float y, engine::Label** preco) {
    engine::GameObject& area = ui::element(parent, name, faixa(y, kAlturaCompra));
    // A null pointer asks for an area without a price; otherwise the caller receives the label,
    // empty, to fill in later.
    if (preco) {
        engine::Label& texto = ui::label(area.transform(), "Preco", ui::at({0.5f, 1.f}, {0.f, -30.f}, {kLarguraColuna - 80.f, 60.f}),
                                         "", 52.f);
        texto.color = ui::palette::amber;
        *preco = &texto;
    }
    area.setActive(false);
    return area;
}

ui::Place metade(int lado) {
    // A negative lado takes the full width, 0 the left half and a positive one the right half.
    const float largura = lado < 0 ? kLarguraColuna - 80.f : (kLarguraColuna - 100.f) / 2;
    const float x = lado < 0 ? 0.f : (lado == 0 ? -1.f : 1.f) * (largura / 2 + 10.f);
    // Raising the centre by half the button's height rests its lower edge on the parent's bottom.
    return ui::at({0.5f, 0.f}, {x, kAlturaBotao / 2}, {largura, kAlturaBotao});
}

ui::Place faixa(float y, float altura) {
    // y is given as a positive distance down to the strip's middle, not to its top.
    return ui::at({0.5f, 1.f}, {0.f, -y}, {kLarguraColuna - 80.f, altura});
}

engine::Button& botaoAnuncio(engine::Transform& parent, const std::string& name, const ui::Place& place,
                             const std::string& caption, game::RewardType tipo) {
    // The click handler does nothing here; the component added next is given the button and the
    // reward type.
    engine::Button& botao = ui::button(parent, name, place, caption, ui::palette::green, [] {});
    auto& anuncio = botao.gameObject().addComponent<game::CanPreviewAd>();
    anuncio.button = &botao;
    anuncio.tipo = tipo;
    botao.setInteractable(false);  // until an advert is ready
    return botao;
}

engine::Slider& barra(engine::Transform& parent, const std::string& name, const ui::Place& place,
                      const std::string& caption, float min, float max) {
    engine::GameObject& row = ui::element(parent, "Linha" + name, place);
    // The part a finger works: the row right of its caption, its ends inset by the handle's
    // half. The caption hangs from it, so hiding the slider hides its caption too.
    engine::GameObject& area = ui::element(row.transform(), name, {{0.f, 0.f}, {1.f, 1.f}, {75.f, 0.f}, {-230.f, -10.f}, {0.5f, 0.5f}});
    // An invisible image over the whole area to catch the finger, as the track, fill and handle
    // all ignore touches.
    area.addComponent<engine::UiImage>().color = engine::Color::clear();
    ui::label(area.transform(), "Texto", {{0.f, 0.f}, {0.f, 1.f}, {-85.f, 0.f}, {150.f, 0.f}, {0.5f, 0.5f}}, caption, 36.f,
              engine::TextAnchor::MiddleLeft);
    engine::UiImage& track = ui::image(area.transform(), "Trilho", {{0.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.f}, {0.f, 18.f}, {0.5f, 0.5f}},
                                       kTrilho);
    track.sprite = ui::roundedSprite();
    // Half the track's height of 18, which makes its ends fully round.
    track.sliceBorder = 9.f;
    track.raycastTarget = false;
    engine::UiImage& fill = ui::image(track.transform(), "Preenchimento", ui::fill(), ui::palette::amber);
    fill.sprite = ui::roundedSprite();
    fill.sliceBorder = 9.f;
    fill.raycastTarget = false;
    // Shares the track as parent with the fill, so both are laid out along the same length.
    engine::UiImage& handle = ui::image(track.transform(), "Alca", ui::at({0.f, 0.5f}, {0.f, 0.f}, {76.f, 76.f}), ui::palette::text);
    handle.sprite = ui::discSprite();
    handle.raycastTarget = false;
    auto& slider = area.addComponent<engine::Slider>();
    slider.setRange(min, max);
    slider.setFill(fill.getComponent<engine::RectTransform>());
    slider.setHandle(handle.getComponent<engine::RectTransform>());
    // The slider sits on the area, so hiding its object leaves the empty row in place.
    return slider;
}

}  // namespace content::oficina
