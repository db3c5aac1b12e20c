/*
 * Turns lines of text into a picture of dotted white capitals on green, and hangs that picture on
 * a flat upright board. Each line is decoded from UTF-8 to one code point a letter, the longest
 * line sets the picture's width, and the letters are painted dot by dot from a built-in face. The
 * board then makes its own quad, material and texture from its lines, so two boards with the same
 * words share nothing. The quad's corners are already in map coordinates, which is why the board's
 * transform stays at the origin.
 */
#include "content/Map/SignText.h"

#include <algorithm>
#include <array>

#include "content/Map/MeshBuilder.h"
#include "engine/core/World.h"
#include "engine/platform/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Vec3;

namespace {

constexpr int kDot = 4;             // pixels a dot
constexpr int kCell = 6 * kDot;     // pixels a letter, with its gap
constexpr int kLine = 10 * kDot;    // pixels a line, with its gap
constexpr std::uint32_t kGreen = 0x0b6b3aff, kWhite = 0xf2f2f2ff;

using Glyph = std::array<const char*, 7>;

// Capitals, digits and the accented letters of the names; anything else is a space.
Glyph glyph(char32_t c) {
    // A new letter needs a case with seven strings of five characters: the painter reads rows 0 to
    // 6 and columns 0 to 4 without asking for lengths. A '#' is painted, and anything else leaves
    // the green showing.
    switch (c) {
        case 'A': return {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
        case 'B': return {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
        case 'C': return {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."};
        case 'D': return {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
        case 'E': return {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
        case 'F': return {"#####", "#....", "#....", "####.", "#....", "#....", "#...."};
        case 'G': return {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."};
        case 'H': return {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
        case 'I': return {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."};
        case 'J': return {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."};
        case 'K': return {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
        case 'L': return {"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
        case 'M': return {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
        case 'N': return {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"};
        case 'O': return {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
        case 'P': return {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
        case 'Q': return {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"};
        case 'R': return {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
        case 'S': return {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
        case 'T': return {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
        case 'U': return {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
        case 'V': return {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."};
        case 'X': return {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"};
        case 'Z': return {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"};
        // Accents take the top two rows and the letter is squeezed into the five below, so an
        // accented capital still fits the same cell and needs no extra line height.
        case U'Í': return {"...#.", "..#..", ".###.", "..#..", "..#..", "..#..", ".###."};
        case U'Á': return {"...#.", "..#..", ".###.", "#...#", "#####", "#...#", "#...#"};
        case U'Ã': return {".#.#.", "#.#..", ".###.", "#...#", "#####", "#...#", "#...#"};
        case U'É': return {"...#.", "..#..", "#####", "#....", "####.", "#....", "#####"};
        case U'Ó': return {"...#.", "..#..", ".###.", "#...#", "#...#", "#...#", ".###."};
        // Here the bottom row is the cedilla, so the C above it is one row shorter.
        case U'Ç': return {".###.", "#...#", "#....", "#....", "#...#", ".###.", "..#.."};
        case '0': return {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."};
        case '1': return {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
        case '2': return {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
        case '3': return {"####.", "....#", "....#", ".###.", "....#", "....#", "####."};
        case '4': return {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."};
        case '5': return {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."};
        case '6': return {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."};
        case '7': return {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."};
        case '8': return {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."};
        case '9': return {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."};
        default: return {".....", ".....", ".....", ".....", ".....", ".....", "....."};
    }
}

// The text's letters as capitals, read from UTF-8.
std::u32string capitals(const std::string& text) {
    // Holds one entry a letter, not a byte, so its size can be used for widths: "São" is four
    // bytes but three letters.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t code = c;
        // A lead byte of 0xc0 to 0xdf starts a two-byte letter: five bits from it, six from the
        // next. 'ã' is c3 a3, giving 3 << 6 | 0x23 = 0xe3. The check on i + 1 keeps a text cut off
        // after its lead byte from being read past its end.
        if (c >= 0xc0 && c < 0xe0 && i + 1 < text.size()) {
            code = ((c & 0x1fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3fu);
            i += 2;
        } else {
            i += 1;
        }
        if (code >= 'a' && code <= 'z') code -= 32;
        // 0xe3 becomes 0xc3, the 'Ã' that has a glyph. 0xf7 is the division sign, which lies among
        // the letters but has no capital.
        if (code >= 0xe0 && code <= 0xfe && code != 0xf7) code -= 32;  // Latin-1 lower to upper
        out.push_back(code);
    }
    return out;
}

}  // namespace

// Lays out and paints the whole picture, its size in pixels following from the text. The board
// stretches it to its own size, so letters keep their proportions only if the board has about the
// same ratio of width to height.
std::shared_ptr<engine::Texture> signTexture(const std::vector<std::string>& lines) {
    std::vector<std::u32string> text;
    // Starting at 1 keeps the picture at least one letter wide when there are no lines or they are
    // all empty.
    std::size_t longest = 1;
    for (const std::string& line : lines) {
        text.push_back(capitals(line));
        longest = std::max(longest, text.back().size());
    }
    const int border = 3 * kDot;
    const int width = static_cast<int>(longest) * kCell + 2 * border;
    // A line's 40 pixels include a 12 pixel gap below it, and the last line's gap is taken off so
    // that top and bottom borders match. Two lines with nine letters in the longer give 240 x 92:
    // the second line starts at 52, ends at 80 and leaves 12.
    const int height = static_cast<int>(text.size()) * kLine + 2 * border - 3 * kDot;
    engine::Image image(width, height, kGreen);
    // A white rim, as on the road.
    for (int x = 0; x < width; ++x)
        for (int k = kDot / 2; k < kDot; ++k) image.setPixel(x, k, kWhite), image.setPixel(x, height - 1 - k, kWhite);
    // The rim is two pixels thick, at 2 and 3 from the edge, well inside the 12 pixel border where
    // no letter reaches.
    for (int y = 0; y < height; ++y)
        for (int k = kDot / 2; k < kDot; ++k) image.setPixel(k, y, kWhite), image.setPixel(width - 1 - k, y, kWhite);
    for (std::size_t l = 0; l < text.size(); ++l) {
        // Each cell has its gap on the right, so centring the cells alone would leave the ink half
        // a dot too far left. Five letters in 240 pixels start at 60 + 2 = 62 and their ink ends
        // at 178, again 62 from the edge.
        const int left = (width - static_cast<int>(text[l].size()) * kCell) / 2 + kDot / 2;
        const int top = border + static_cast<int>(l) * kLine;
        for (std::size_t n = 0; n < text[l].size(); ++n) {
            const Glyph g = glyph(text[l][n]);
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g[static_cast<std::size_t>(row)][col] == '#')
                        for (int a = 0; a < kDot; ++a)
                            for (int b = 0; b < kDot; ++b)
                                image.setPixel(left + static_cast<int>(n) * kCell + col * kDot + a, top + row * kDot + b, kWhite);
        }
    }
    auto texture = std::make_shared<engine::Texture>(std::move(image), "placa");
    // Clamping keeps filtering at the board's edge from mixing in the opposite edge of the
    // picture.
    texture->setWrapMode(engine::WrapMode::Clamp);
    return texture;
}

// Only the horizontal part of `facing` counts, so the board stands upright even if given a sloping
// direction. That part must not be zero, or there is nothing to normalise.
engine::GameObject& signBoard(engine::World& world, engine::Transform& parent, const Vec3& centre, const Vec3& facing,
                              const engine::Vec2& size, const std::vector<std::string>& lines) {
    const Vec3 out = glm::normalize(Vec3(facing.x, 0.f, facing.z));
    // With `out` along +z this gives -x, which is the right hand of someone looking towards -z in
    // these left-handed axes. The opposite sign would mirror the lettering.
    const Vec3 right{-out.z, 0.f, out.x};  // to the reader's right
    const Vec3 up{0.f, 1.f, 0.f};
    MeshBuilder b;
    // The reader's bottom-left corner, with the face 6 cm in front of `centre` so that it does not
    // lie in the same plane as something standing there.
    const Vec3 corner = centre - right * (size.x * 0.5f) - up * (size.y * 0.5f) + out * 0.06f;
    // Texture coordinate (0, 0) is the picture's bottom-left, the reader's bottom-left.
    const std::uint32_t a = b.vertex(corner, out, {0.f, 0.f});
    const std::uint32_t c = b.vertex(corner + up * size.y, out, {0.f, 1.f});
    const std::uint32_t d = b.vertex(corner + up * size.y + right * size.x, out, {1.f, 1.f});
    const std::uint32_t e = b.vertex(corner + right * size.x, out, {1.f, 0.f});
    // Bottom-left, top-left, top-right, bottom-right: clockwise as the reader sees it, the same
    // winding the terrain uses for its upper side.
    b.quad(0, a, c, d, e);
    auto material = std::make_shared<engine::Material>("placa");
    material->setMainTexture(signTexture(lines));
    engine::GameObject& board = world.createObject("Placa", &parent);
    // Putting `centre` here as well would move the board twice.
    board.transform().setPositionAndRotation(Vec3(0.f), engine::kIdentity);  // the mesh is in the map frame
    board.addComponent<engine::MeshRenderer>(b.finish("Placa"), material);
    return board;
}

}  // namespace content
