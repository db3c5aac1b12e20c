#pragma once
// The small pictures the interface draws, packed into the overlay's font atlas so that
// text, shapes and pictures all sample one texture and draw in a few calls instead of
// one for every change of texture.
//
// A picture is taken in once the same version of it has been drawn in two frames (one
// whose image changes every frame keeps its own texture), and lands when the pictures
// are next packed, into room kept beside the glyphs; until then it draws from its own
// texture. Each picture is packed with its mipmaps, each level bordered by the pixels
// its own texture's wrap would sample, so that a picture drawn from the atlas shows
// what its own texture did.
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
    // The room kept for pictures in the fonts' texture, so that packing them again
    // leaves the glyphs alone: about twice what the HUD draws, and with the glyphs
    // (about 1440 rows of this width) still within the 2048 rows they had alone. (Their
    // rims need the rows a power-of-two height leaves below the last glyphs.)
    static constexpr glm::ivec2 kRoom{2048, 600};
    // Frames a picture stays packed undrawn: one not seen for longer is left out when the
    // pictures are next packed for another.
    static constexpr int kKeepFrames = 600;
    // Frames between packings, so that pictures appearing over a scene's first frames are
    // taken in together.
    static constexpr int kRepackGap = 10;

    // Its place once packed. Otherwise null, and the picture is noted for a later packing
    // if the atlas can take it: small, filtered bilinearly, its image on the CPU.
    const AtlasPicture* find(const Texture& texture);
    // A frame has ended; true when the pictures should be packed again before the next.
    bool endFrame();

    // Keeps the room for pictures in `fonts`, on a texture at most `maxSide` wide; before
    // its build.
    void reserve(ImFontAtlas& fonts, int maxSide);
    // Packs the pictures drawn lately into the room of the built `fonts`, on its RGBA
    // pixels, the tallest first, and sets their places. Those that do not fit keep their
    // own textures until a later packing finds them room.
    void repack(ImFontAtlas& fonts);

    int packed() const;

private:
    enum class State { Waiting, Packed, Refused };
    struct Entry {
        std::vector<Image> levels;  // the picture and its mipmaps
        bool repeat = true;         // how its borders wrap
        State state = State::Waiting;
        AtlasPicture place;
        int lastDrawn = 0;
    };

    void refuse(int count);

    std::map<std::uint64_t, Entry> entries_;  // by texture version
    std::map<std::uint64_t, int> seen_;       // drawn once, by version: the frame
    int room_ = -1;                           // the custom rectangle kept in the fonts' atlas
    int frame_ = 0;
    int lastRepack_ = -kRepackGap;
    bool waiting_ = false;
    bool overflowLogged_ = false;
};

}  // namespace engine
