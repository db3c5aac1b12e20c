#pragma once
// Draws the interface with Dear ImGui inside the window's overlay frame: shapes and text
// on the background draw list, and an ImGui window over a text field being edited or a
// colour picker. Screen positions flip from the interface's bottom-left origin to
// ImGui's top-left one. Pictures packed into the font atlas are drawn from it, at the
// mipmap their own texture would have been sampled at, so that text and pictures merge
// into a few draw calls.
#include "engine/ui/UiPainter.h"

struct ImFont;

namespace engine {

class Input;
class Window;

class ImGuiPainter : public UiPainter {
public:
    ImGuiPainter(const Input& input, const Window& window) : input_(input), window_(window) {}

    void triangles(const std::vector<UiVertex>& vertices, const Texture* texture) override;
    void text(Vec2 topLeft, std::string_view text, float pixelSize, Color color, Color outline) override;
    float textWidth(std::string_view text, float pixelSize) override;
    float lineHeight(float pixelSize) override { return pixelSize; }
    bool editText(const void* id, const Rect& screenRect, float pixelSize, std::string& text,
                  bool& finished) override;
    bool editColor(const void* id, const Rect& screenRect, Color& color) override;

private:
    float flip(float y) const;
    // The font rasterised nearest above `pixelSize`, so large text stays sharp.
    ImFont* fontFor(float pixelSize) const;

    const Input& input_;
    const Window& window_;
    const void* editing_ = nullptr;  // the field being edited, and the ImGui frame it last was
    int editedFrame_ = -1;
};

}  // namespace engine
