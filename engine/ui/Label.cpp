/*
 * Breaks coloured runs into lines of measured pieces and draws them piece by piece. Painting asks
 * for the runs, wraps them to the width of the element's screen bounds, then places the block by
 * the alignment and steps down a line at a time. All measuring is done in screen pixels at the
 * scaled font size, the same size the pieces are drawn at.
 */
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
    // Nothing but spaces: the whole piece counts as trailing.
    if (end == std::string::npos) return piece.width;
    return piece.width - painter.textWidth(std::string_view(piece.text).substr(0, end + 1), pixelSize);
}

// Words (each with the spaces after it) of every run, broken into lines no wider than
// `maxWidth` where a word boundary allows it; '\n' always breaks.
std::vector<Line> layout(UiPainter& painter, const std::vector<TextRun>& runs, float pixelSize, float maxWidth) {
    // Starts with one line, so empty text still has the height of a line.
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
            // Takes in the spaces after the word but stops at a newline: "go  on" gives "go  " and
            // then "on". A search that finds nothing returns npos, the largest value, so the
            // minimum picks the other one.
            end = std::min(run.text.find_first_not_of(' ', end), run.text.find('\n', i));
            if (end == std::string::npos) end = run.text.size();
            Piece piece{run.text.substr(i, end - i), run.color, 0.f};
            piece.width = painter.textWidth(piece.text, pixelSize);
            Line* line = &lines.back();
            const float inked = piece.width - trailingSpaceWidth(painter, piece, pixelSize);
            // Only the visible part must fit: with 60 used of 100, a piece 45 wide that ends in 5
            // of space stays, since 60 + 40 is not over 100. A word too wide for any line goes on
            // an empty one whole.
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
    // The bounds of all four corners, since a rotated or mirrored element need not have its first
    // corner lowest and leftmost.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const float pixelSize = fontSize * placement.scale();
    const std::vector<Line> lines = layout(painter, runs(), pixelSize, hi.x - lo.x);
    const float lineHeight = painter.lineHeight(pixelSize);
    const float height = lineHeight * static_cast<float>(lines.size());
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
    // row 1.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = hi.y;
    // With y up, the block's top is half its height above the middle.
    if (row == 1) top = (lo.y + hi.y + height) * 0.5f;
    if (row == 2) top = lo.y + height;
    for (const Line& line : lines) {
        float x = lo.x;
        if (column == 1) x = (lo.x + hi.x - line.width) * 0.5f;
        if (column == 2) x = hi.x - line.width;
        for (const Piece& piece : line.pieces) {
            // A fading run fades its rim with it.
            const Color rim{outline.r, outline.g, outline.b, outline.a * piece.color.a};
            painter.text({x, top}, piece.text, pixelSize, piece.color, rim);
            x += piece.width;
        }
        top -= lineHeight;
    }
}

}  // namespace engine
