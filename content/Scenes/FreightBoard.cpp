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
// Six rows at a thumb's height do not fit one column under the header at 16:9: two
// columns of three, read down the left one first, each row a whole job on one line.
constexpr int kRowsPerColumn = 3;
constexpr float kRowHeight = 160.f;  // above ui::kTouchTarget, with room for a wrapped name
constexpr float kRowWidth = 880.f;
constexpr float kRowGap = 32.f;
constexpr float kColumnX = 460.f;    // each column's centre either side of the middle
constexpr float kTopRowY = 196.f;    // above the middle, clear of the title and the money
constexpr Color kRow{0.16f, 0.20f, 0.27f, 0.95f};

int longestJobList(const FreightCatalogue& fretes) {
    std::size_t rows = 0;
    for (int id = 1; id <= fretes.depotCount(); ++id) rows = std::max(rows, fretes.missoes(id).size());
    return static_cast<int>(rows);
}

// Within a row, from its left edge: the cargo, the city and the pay.
constexpr float kCargoX = 24.f, kCargoWidth = 360.f;
constexpr float kCityX = 522.f, kCityWidth = 264.f;
constexpr float kPayX = 770.f, kPayWidth = 200.f;

void buildRows(game::CentralCargas& board, engine::Transform& panel, int rows) {
    const int columns = (rows + kRowsPerColumn - 1) / kRowsPerColumn;
    for (int column = 0; column < columns; ++column) {
        const float left = (column == 0 ? -kColumnX : kColumnX) - kRowWidth / 2.f;
        const float y = kTopRowY + kRowHeight / 2.f + 32.f;
        const std::string suffix = std::to_string(column);
        auto header = [&](const char* text, float x, float width, engine::TextAnchor alignment) {
            ui::label(panel, std::string("Cabecalho") + text + suffix, at({0.5f, 0.5f}, {left + x, y}, {width, 44}),
                      text, 34.f, alignment)
                .color = palette::amber;
        };
        header("Carga", kCargoX + kCargoWidth / 2.f, kCargoWidth, engine::TextAnchor::MiddleLeft);
        header("Destino", kCityX, kCityWidth, engine::TextAnchor::MiddleCenter);
        header("Pagamento", kPayX, kPayWidth, engine::TextAnchor::MiddleCenter);
    }
    for (int i = 0; i < rows; ++i) {
        const float x = i / kRowsPerColumn == 0 ? -kColumnX : kColumnX;
        const float y = kTopRowY - static_cast<float>(i % kRowsPerColumn) * (kRowHeight + kRowGap);
        engine::UiImage& face =
            ui::image(panel, "Frete" + std::to_string(i), at({0.5f, 0.5f}, {x, y}, {kRowWidth, kRowHeight}), kRow);
        ui::roundFace(face, 18.f);
        auto& button = face.gameObject().addComponent<engine::Button>();
        button.onClick.addListener(board, [&board, i] { board.Missao(i); });
        auto& row = face.gameObject().addComponent<game::FreteButton>();
        engine::Transform& t = face.transform();
        row.nomeCarga = &ui::label(t, "NomeCarga", at({0.f, 0.5f}, {kCargoX + kCargoWidth / 2.f, 0}, {kCargoWidth, 120}),
                                   "", 38.f, engine::TextAnchor::MiddleLeft);
        row.nomeDestino = &ui::label(t, "NomeDestino", at({0.f, 0.5f}, {kCityX, 0}, {kCityWidth, 120}), "", 38.f);
        row.lucro = &ui::label(t, "Lucro", at({0.f, 0.5f}, {kPayX, 0}, {kPayWidth, 80}), "", 46.f);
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
    ui::button(c, "Voltar", at({0.5f, 0.f}, {0, 100}, {420, 140}), "Voltar", palette::green, [&board] { board.Voltar(); });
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
