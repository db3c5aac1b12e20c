#include "engine/ui/Label.h"

#include <algorithm>

namespace engine {
namespace {

struct Piece {
    std::string text;
    Color color;
    float width;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.f;
};

float trailingSpaceWidth(UiPainter& painter, const Piece& piece, float pixelSize) {
    const std::size_t end = piece.text.find_last_not_of(' ');
    if (end == std::string::npos) return piece.width;
    return piece.width - painter.textWidth(std::string_view(piece.text).substr(0, end + 1), pixelSize);
}

// Words (each with the spaces after it) of every run, broken into lines no wider than
// `maxWidth` where a word boundary allows it; '\n' always breaks.
std::vector<Line> layout(UiPainter& painter, const std::vector<TextRun>& runs, float pixelSize, float maxWidth) {
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            std::size_t end = run.text.find_first_of(" \n", i);
            if (end == std::string::npos) end = run.text.size();
            end = std::min(run.text.find_first_not_of(' ', end), run.text.find('\n', i));
            if (end == std::string::npos) end = run.text.size();
            Piece piece{run.text.substr(i, end - i), run.color, 0.f};
            piece.width = painter.textWidth(piece.text, pixelSize);
            Line* line = &lines.back();
            const float inked = piece.width - trailingSpaceWidth(painter, piece, pixelSize);
            if (!line->pieces.empty() && line->width + inked > maxWidth) line = &lines.emplace_back();
            line->width += piece.width;
            line->pieces.push_back(std::move(piece));
            i = end;
        }
    }
    // Trailing spaces take no room when placing a line.
    for (Line& line : lines)
        if (!line.pieces.empty()) line.width -= trailingSpaceWidth(painter, line.pieces.back(), pixelSize);
    return lines;
}

}  // namespace

std::vector<TextRun> Label::runs() const {
    if (!richText) return {{text, drawnColor()}};
    return parseRichText(text, drawnColor());
}

void Label::paint(UiPainter& painter, const Placement& placement) {
    const auto corners = placement.screenCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const float pixelSize = fontSize * placement.scale();
    const std::vector<Line> lines = layout(painter, runs(), pixelSize, hi.x - lo.x);
    const float lineHeight = painter.lineHeight(pixelSize);
    const float height = lineHeight * static_cast<float>(lines.size());
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = hi.y;
    if (row == 1) top = (lo.y + hi.y + height) * 0.5f;
    if (row == 2) top = lo.y + height;
    for (const Line& line : lines) {
        float x = lo.x;
        if (column == 1) x = (lo.x + hi.x - line.width) * 0.5f;
        if (column == 2) x = hi.x - line.width;
        for (const Piece& piece : line.pieces) {
            if (outline.a > 0.f) {
                const float r = std::max(1.5f, pixelSize * 0.06f);
                const Color rim{outline.r, outline.g, outline.b, outline.a * piece.color.a};
                for (const Vec2 d : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1), Vec2(-0.7f, -0.7f),
                                     Vec2(0.7f, -0.7f), Vec2(-0.7f, 0.7f), Vec2(0.7f, 0.7f)})
                    painter.text(Vec2(x, top) + d * r, piece.text, pixelSize, rim);
            }
            painter.text({x, top}, piece.text, pixelSize, piece.color);
            x += piece.width;
        }
        top -= lineHeight;
    }
}

}  // namespace engine
