#pragma once
// What the interface asks of whatever draws it. Positions are screen pixels, origin
// bottom-left, y up; texture coordinates are the textures' own, (0, 0) at the bottom-left.
// The window's painter draws with Dear ImGui; headless runs draw nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/ui/Layout.h"

namespace engine {

class Texture;

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

class UiPainter {
public:
    virtual ~UiPainter() = default;

    // Triangles, three vertices each; plain colour without a texture.
    virtual void triangles(const std::vector<UiVertex>& vertices, const Texture* texture) = 0;
    // One line of text whose top-left corner is `topLeft`, with a rim of `outline`'s
    // colour round every letter (about a sixteenth of its height) unless that is clear.
    virtual void text(Vec2 topLeft, std::string_view text, float pixelSize, Color color, Color outline) = 0;
    virtual float textWidth(std::string_view text, float pixelSize) = 0;
    virtual float lineHeight(float pixelSize) = 0;

    // An editing box over `screenRect` while a text field has the focus. Returns true
    // when `text` changed; `finished` turns true when the player confirms.
    virtual bool editText(const void* id, const Rect& screenRect, float pixelSize, std::string& text,
                          bool& finished) = 0;
    // A colour chooser over `screenRect`; true when the player picked a colour.
    virtual bool editColor(const void* id, const Rect& screenRect, Color& color) = 0;
};

// Something an interface element draws of itself, in its placement. Edits the painter
// reports (typed text, a picked colour) reach the element at the next frame's input.
class Paintable {
public:
    virtual ~Paintable() = default;
    virtual void paint(UiPainter& painter, const Placement& placement) = 0;
};

}  // namespace engine
