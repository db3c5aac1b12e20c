#pragma once
// The small pictures the interface draws, packed into the overlay's font atlas so that
// text, shapes and pictures all sample one texture and draw in a few calls instead of
// one for every change of texture.
//
// A picture is taken in once the same version of it has been drawn in two frames (one
// whose image changes every frame keeps its own texture), and lands with the next
// rebuild of the atlas; until then it draws from its own texture. Each picture is
// packed with its mipmaps, each level bordered by the pixels its own texture's wrap
// would sample, so that a picture drawn from the atlas shows what its own texture did.
// Pictures are known by their texture's version, which no other picture ever has: a
// texture changed or freed leaves a place no other picture can be given.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Types.h"
#include "engine/platform/Image.h"

struct ImFontAtlas;

namespace engine {

class Texture;

// Where a picture lies in the atlas, level by level.
struct AtlasPicture {
    static constexpr int kMaxLevels = 10;

    glm::ivec2 size{0};  // the picture's own, in pixels
    int levels = 0;
    // Each level's rectangle in the atlas's texture coordinates (top-left origin).
    std::array<Vec2, kMaxLevels> uvMin{}, uvSize{};

    // The atlas coordinates of the picture's own texture coordinates `uv` (bottom-left
    // origin) at `level`.
    Vec2 uv(int level, Vec2 uv) const;
    // The level a mipmapped texture would be sampled at on a triangle with screen pixels
    // `pixels` and texture coordinates `uvs`: nearest to the texels a pixel spans.
    int levelFor(const Vec2 pixels[3], const Vec2 uvs[3]) const;
};

class OverlayAtlas {
public:
    // Pixels of border round each level, repeating its edge as its wrap would.
    static constexpr int kBorder = 1;
    // The largest picture taken in, a side: larger ones are drawn at their size rarely
    // enough that a call of their own costs little.
    static constexpr int kMaxPicture = 512;
    // Frames a picture stays packed undrawn: one not seen for longer is left out when the
    // atlas is next rebuilt for another.
    static constexpr int kKeepFrames = 600;
    // Frames between rebuilds, so that pictures appearing over a scene's first frames are
    // taken in together.
    static constexpr int kRebuildGap = 10;

    // Its place once packed. Otherwise null, and the picture is noted for a later rebuild
    // if the atlas can take it: small, filtered bilinearly, its image on the CPU.
    const AtlasPicture* find(const Texture& texture);
    // A frame has ended; true when the atlas should be rebuilt before the next.
    bool endFrame();

    // Rebuilding, in steps around ImGui's build of the fonts: the pictures' rectangles
    // added before it (clearing the last build's), with a texture width fitting
    // `fontArea` pixels of glyphs besides them on a texture at most `maxSide` square;
    // then, on the built atlas's RGBA pixels, the pictures painted and their places set.
    // False when the new pictures did not fit after all: they keep their own textures
    // and the atlas is to be built again, with the others alone.
    void addRects(ImFontAtlas& fonts, int fontArea, int maxSide);
    bool paint(ImFontAtlas& fonts, int maxSide);

    int packed() const;

private:
    enum class State { Waiting, Packed, Refused };
    struct Entry {
        std::vector<Image> levels;  // the picture and its mipmaps
        bool repeat = true;         // how its borders wrap
        State state = State::Waiting;
        std::vector<int> rects;     // each level's custom rectangle in the font atlas
        AtlasPicture place;
        int lastDrawn = 0;
    };

    void refuse(int count);

    std::map<std::uint64_t, Entry> entries_;  // by texture version
    std::map<std::uint64_t, int> seen_;       // drawn once, by version: the frame
    int frame_ = 0;
    int lastRebuild_ = -kRebuildGap;
    bool waiting_ = false;
    bool overflowLogged_ = false;
};

}  // namespace engine
