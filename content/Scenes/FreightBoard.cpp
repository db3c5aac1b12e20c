#include "content/Scenes/FreightBoard.h"

#include <algorithm>

#include "content/Fretes/FreightCatalogue.h"
#include "content/Fretes/FreightPictures.h"
#include "content/Ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Fretes/Utils/FreteButton.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using ui::at;
namespace palette = ui::palette;

constexpr float kFadeIn = 1.f;   // s to black: the board acts when it is dark
constexpr float kFadeOut = 1.f;  // s back to the road
constexpr float kRowHeight = 104.f;
constexpr Color kRow{0.16f, 0.20f, 0.27f, 0.95f};

int longestJobList(const FreightCatalogue& fretes) {
    std::size_t rows = 0;
    for (int id = 1; id <= fretes.depotCount(); ++id) rows = std::max(rows, fretes.missoes(id).size());
    return static_cast<int>(rows);
}

void buildRows(game::CentralCargas& board, engine::Transform& panel, int rows) {
    const float top = 250.f;
    for (const auto& [text, x] : {std::pair{"Carga", -430.f}, {"Destino", 150.f}, {"Pagamento", 520.f}})
        ui::label(panel, std::string("Cabecalho") + text, at({0.5f, 0.5f}, {x, top + 70.f}, {420, 50}), text, 34.f)
            .color = palette::amber;
    for (int i = 0; i < rows; ++i) {
        const float y = top - static_cast<float>(i) * (kRowHeight + 12.f);
        engine::UiImage& face = ui::image(panel, "Frete" + std::to_string(i), at({0.5f, 0.5f}, {0, y}, {1500, kRowHeight}), kRow);
        auto& button = face.gameObject().addComponent<engine::Button>();
        button.onClick.addListener(board, [&board, i] { board.Missao(i); });
        auto& row = face.gameObject().addComponent<game::FreteButton>();
        engine::Transform& t = face.transform();
        row.nomeCarga = &ui::label(t, "NomeCarga", at({0.f, 0.5f}, {330, 0}, {620, 80}), "", 40.f,
                                   engine::TextAnchor::MiddleLeft);
        row.nomeDestino = &ui::label(t, "NomeDestino", at({0.5f, 0.5f}, {150, 0}, {420, 80}), "", 40.f);
        row.lucro = &ui::label(t, "Lucro", at({1.f, 0.5f}, {-230, 0}, {380, 80}), "", 44.f);
        row.lucro->color = palette::green;
        board.freteButtons.emplace_back(&row);
    }
}

engine::Animator& fadeOverlay(engine::World& world) {
    GameObject& canvas = ui::canvas(world, "CanvasFade", 80);
    engine::UiImage& black = ui::image(canvas.transform(), "Preto", ui::fill(), Color{0.f, 0.f, 0.f, 0.f});
    black.raycastTarget = false;
    auto& animator = canvas.addComponent<engine::Animator>();
    engine::Ref<engine::UiImage> image(&black);
    auto set = [image](float a) { if (image) image->color.a = a; };
    animator.addState("Limpo");
    engine::Tween out = engine::Tween::alpha(set, 1.f, 0.f, kFadeOut);
    out.delay = kFadeIn;
    animator.addState("Fade", kFadeIn + kFadeOut).tween(engine::Tween::alpha(set, 0.f, 1.f, kFadeIn)).tween(out);
    animator.addTransition("Fade", "Limpo").atEnd();
    return animator;
}

// A card at the right, between the road ahead and the right-hand buttons, off the truck
// the player is backing: no HUD widget lies under it on any screen, and the banner's strip
// at the top is far above it.
GameObject& trailerNotice(engine::World& world) {
    GameObject& canvas = ui::canvas(world, "AvisoCarreta", 5);
    engine::Transform& t = canvas.transform();
    engine::UiImage& card = ui::image(t, "Fundo", at({1.f, 1.f}, {-468, -465}, {436, 230}), palette::panel);
    ui::roundFace(card, 30.f);
    card.raycastTarget = false;
    ui::label(t, "Titulo", at({1.f, 1.f}, {-468, -395}, {420, 60}), "Sua carreta está no pátio", 34.f).color =
        palette::amber;
    ui::label(t, "Texto", at({1.f, 1.f}, {-468, -505}, {400, 100}), "Dê ré com o cavalo até engatar a carreta", 32.f);
    canvas.setActive(false);
    return canvas;
}

}  // namespace

game::CentralCargas& buildFreightBoard(engine::World& world, const FreightCatalogue& fretes,
                                       GameObject& canvasPrincipal) {
    GameObject& root = world.createObject("CentralCargas");
    auto& board = root.addComponent<game::CentralCargas>();

    GameObject& canvas = ui::canvas(world, "CanvasMissoes", 20);
    engine::Transform& c = canvas.transform();
    ui::image(c, "Fundo", ui::fill(), {0.03f, 0.05f, 0.08f, 0.93f});
    // The top left stays clear: the money shows there over the board.
    ui::image(c, "IconeTransportadora", at({0.5f, 1.f}, {-420, -80}, {150, 75}), palette::text).sprite = depotPicture();
    ui::label(c, "Titulo", at({0.5f, 1.f}, {80, -95}, {800, 100}), "Central de Cargas", 72.f).color = palette::amber;
    engine::UiImage& icon = ui::image(c, "TipoCaminhao", at({1.f, 1.f}, {-250, -100}, {240, 120}), palette::text);
    board.iconeImage = &icon;
    ui::label(c, "Escolha", at({0.5f, 1.f}, {20, -172}, {680, 44}), "Escolha uma carga para levar", 36.f);
    buildRows(board, c, longestJobList(fretes));
    ui::button(c, "Voltar", at({0.5f, 0.f}, {0, 90}, {420, 110}), "Voltar", palette::green, [&board] { board.Voltar(); });
    canvas.setActive(false);

    board.CanvasMissoes = &canvas;
    board.CanvasPrincipal = &canvasPrincipal;
    board.CanvasFade = &fadeOverlay(world);
    board.AvisoCarreta = &trailerNotice(world);
    board.Nomes = fretes.nomes();
    board.cargas = fretes.carretas();
    board.IconesTipos = truckTypePictures();
    return board;
}

}  // namespace content
