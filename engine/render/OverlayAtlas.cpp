/*
 * Packs the interface's small pictures, with their mipmaps, into room set aside in the fonts'
 * texture. find() is the way in: a picture asked for in two successive frames becomes a waiting
 * entry, and until repack() has placed it the caller gets null. endFrame() advances the frame
 * count and tells when a repack is due; repack() then lays out every kept entry afresh. reserve()
 * has to run before the fonts are built, as it claims the room the rest depends on.
 */
#include "engine/render/OverlayAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The next level down, as the driver makes mipmaps: each pixel sampled bilinearly at
// its centre from the level above, which for even sizes averages two by two.
Image halved(const Image& above) {
    const int w = std::max(above.width / 2, 1), h = std::max(above.height / 2, 1);
    Image out(w, h, 0u);
    const auto texel = [&](int x, int y, int c) {
        x = std::clamp(x, 0, above.width - 1);
        y = std::clamp(y, 0, above.height - 1);
        return static_cast<float>(above.rgba[(static_cast<std::size_t>(y) * above.width + x) * 4 + c]);
    };
    // Going from 4 to 2 pixels, x = 0 samples at 0.5, halfway between pixels 0 and 1; from 5 to 2
    // it samples at 0.75, so odd sizes weigh their pixels unevenly.
    const float sx = static_cast<float>(above.width) / w, sy = static_cast<float>(above.height) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = (x + 0.5f) * sx - 0.5f, fy = (y + 0.5f) * sy - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            const float tx = fx - x0, ty = fy - y0;
            for (int c = 0; c < 4; ++c) {
                const float top = texel(x0, y0, c) + (texel(x0 + 1, y0, c) - texel(x0, y0, c)) * tx;
                const float bottom = texel(x0, y0 + 1, c) + (texel(x0 + 1, y0 + 1, c) - texel(x0, y0 + 1, c)) * tx;
                out.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    return out;
}

int bordered(int side) { return side + 2 * OverlayAtlas::kBorder; }

}  // namespace

Vec2 AtlasPicture::uv(int level, Vec2 uv) const {
    // Rows are packed from the top down while v runs upward, so v = 0 lands on the picture's
    // bottom edge.
    return {uvMin[level].x + uv.x * uvSize[level].x, uvMin[level].y + (1.f - uv.y) * uvSize[level].y};
}

int AtlasPicture::levelFor(const Vec2 pixels[3], const Vec2 uvs[3]) const {
    // Solves for how the texture moves a pixel across the screen, from two edges of the triangle
    // in both spaces. A triangle without area has no answer and takes the full picture.
    const Vec2 e1 = pixels[1] - pixels[0], e2 = pixels[2] - pixels[0];
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::abs(det) < 1e-6f) return 0;
    const Vec2 texels(size);
    const Vec2 t1 = (uvs[1] - uvs[0]) * texels, t2 = (uvs[2] - uvs[0]) * texels;
    // Texels a pixel moves across and down the screen.
    const Vec2 alongX = (t1 * e2.y - t2 * e1.y) / det, alongY = (t2 * e1.x - t1 * e2.x) / det;
    const float lod = std::log2(std::max(glm::length(alongX), glm::length(alongY)));
    if (!(lod > 0.5f)) return 0;
    // Rounds to the nearest level, halves going down: 64 texels over 16 pixels is 4 a pixel, so
    // lod 2 and level 2; a lod of 1.5 gives 1 and 1.6 gives 2.
    return std::min(static_cast<int>(std::ceil(lod + 0.5f)) - 1, levels - 1);
}

const AtlasPicture* OverlayAtlas::find(const Texture& texture) {
    const Image& image = texture.image();
    const bool fits = texture.filterMode() == FilterMode::Bilinear && !image.empty() &&
                      image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4 &&
                      image.width <= kMaxPicture && image.height <= kMaxPicture;
    if (!fits) return nullptr;
    // The version is the only key, so it must differ between textures as well as between states of
    // one.
    const std::uint64_t version = texture.version();
    if (auto it = entries_.find(version); it != entries_.end()) {
        it->second.lastDrawn = frame_;
        // The place sits inside the entry and repack() rewrites it, so the pointer is not to be
        // kept past a repack.
        return it->second.state == State::Packed ? &it->second.place : nullptr;
    }
    const auto [seen, first] = seen_.try_emplace(version, frame_);
    // First seen in frame 10, a picture asked for again in frame 10 still gets null; asked for in
    // frame 11 it becomes an entry.
    if (first || seen->second == frame_) return nullptr;
    seen_.erase(seen);
    Entry& entry = entries_[version];
    entry.repeat = texture.wrapMode() == WrapMode::Repeat;
    entry.lastDrawn = frame_;
    entry.levels.push_back(image);
    while (static_cast<int>(entry.levels.size()) < AtlasPicture::kMaxLevels &&
           (entry.levels.back().width > 1 || entry.levels.back().height > 1))
        entry.levels.push_back(halved(entry.levels.back()));
    entry.place.size = {image.width, image.height};
    entry.place.levels = static_cast<int>(entry.levels.size());
    waiting_ = true;
    return nullptr;
}

bool OverlayAtlas::endFrame() {
    // A picture drawn in one frame only is forgotten by the next but one.
    std::erase_if(seen_, [&](const auto& s) { return s.second < frame_; });
    ++frame_;
    return waiting_ && frame_ - lastRepack_ >= kRepackGap;
}

int OverlayAtlas::packed() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return e.second.state == State::Packed; }));
}

void OverlayAtlas::reserve(ImFontAtlas& fonts, int maxSide) {
    const int width = std::min(kRoom.x, maxSide);
    // ImGui's packing keeps its glyph padding off the texture's right edge.
    room_ = fonts.AddCustomRectRegular(width - fonts.TexGlyphPadding, kRoom.y);
    fonts.TexDesiredWidth = std::max(fonts.TexDesiredWidth, width);
}

void OverlayAtlas::repack(ImFontAtlas& fonts) {
    // Both are reset before the early return below, so a repack that finds no room is not tried
    // again until another picture starts waiting.
    lastRepack_ = frame_;
    waiting_ = false;
    std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastDrawn > kKeepFrames; });
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    const ImFontAtlasCustomRect* room = room_ >= 0 ? fonts.GetCustomRectByIndex(room_) : nullptr;
    if (!pixels || !room || !room->IsPacked()) return;
    auto* rgba = reinterpret_cast<std::uint8_t*>(pixels);
    // The whole room is cleared, as pictures that moved or were dropped would leave their pixels
    // between the new ones.
    for (int y = 0; y < room->Height; ++y)
        std::fill_n(&rgba[(static_cast<std::size_t>(room->Y + y) * width + room->X) * 4], room->Width * 4, std::uint8_t{0});

    // Each picture in a block: the picture on the left, its mipmaps down a column on the
    // right; the blocks in rows, the tallest first.
    struct Block {
        Entry* entry;
        glm::ivec2 size;
    };
    std::vector<Block> blocks;
    for (auto& [version, entry] : entries_) {
        // With a border of 1, an 8 x 8 picture and levels of 4, 2 and 1 need a column 6 wide and 6
        // + 4 + 3 = 13 high, so the block is 16 x 13.
        int column = 0, columnWidth = 0;
        for (std::size_t k = 1; k < entry.levels.size(); ++k) {
            column += bordered(entry.levels[k].height);
            columnWidth = std::max(columnWidth, bordered(entry.levels[k].width));
        }
        blocks.push_back({&entry, {bordered(entry.levels[0].width) + columnWidth,
                                   std::max(bordered(entry.levels[0].height), column)}});
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.size.y > b.size.y; });
    glm::ivec2 at(0);
    int rowHeight = 0, refused = 0;
    for (const Block& block : blocks) {
        if (at.x + block.size.x > room->Width) {
            at = {0, at.y + rowHeight};
            rowHeight = 0;
        }
        Entry& entry = *block.entry;
        // A refused block takes no space, so smaller ones after it may still fit, and it is tried
        // again at the next repack while its entry is kept.
        if (block.size.x > room->Width || at.y + block.size.y > room->Height) {
            if (entry.state == State::Waiting) ++refused;
            entry.state = State::Refused;
            continue;
        }
        glm::ivec2 corner(room->X + at.x, room->Y + at.y);
        for (std::size_t k = 0; k < entry.levels.size(); ++k) {
            const Image& level = entry.levels[k];
            // Bilinear sampling at an edge reaches into the border, which therefore repeats what
            // the texture's own wrapping would give: for a side of 4, index -1 reads 3 when
            // repeating and 0 when clamped.
            const auto source = [&](int i, int side) {
                return entry.repeat ? ((i % side) + side) % side : std::clamp(i, 0, side - 1);
            };
            for (int y = -kBorder; y < level.height + kBorder; ++y)
                for (int x = -kBorder; x < level.width + kBorder; ++x) {
                    const std::uint8_t* from =
                        &level.rgba[(static_cast<std::size_t>(source(y, level.height)) * level.width + source(x, level.width)) * 4];
                    std::copy_n(from, 4, &rgba[(static_cast<std::size_t>(corner.y + kBorder + y) * width + corner.x + kBorder + x) * 4]);
                }
            entry.place.uvMin[k] = {static_cast<float>(corner.x + kBorder) / width, static_cast<float>(corner.y + kBorder) / height};
            entry.place.uvSize[k] = {static_cast<float>(level.width) / width, static_cast<float>(level.height) / height};
            // The mipmaps go down the column right of the picture.
            if (k == 0) corner = {corner.x + bordered(level.width), room->Y + at.y};
            else corner.y += bordered(level.height);
        }
        entry.state = State::Packed;
        at.x += block.size.x;
        rowHeight = std::max(rowHeight, block.size.y);
    }
    refuse(refused);
}

void OverlayAtlas::refuse(int count) {
    if (count == 0 || overflowLogged_) return;
    overflowLogged_ = true;
    Log::info("the interface's atlas is full: " + std::to_string(count) +
                 " more pictures are drawn from their own textures, a draw call each");
}

}  // namespace engine
