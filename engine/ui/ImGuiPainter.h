#pragma once
// Draws the interface with Dear ImGui inside the window's overlay frame: shapes and text
// on the background draw list, and an ImGui window over a text field being edited or a
// colour picker. Screen positions flip from the interface's bottom-left origin to
// ImGui's top-left one.
#include "engine/ui/UiPainter.h"

namespace engine {

class Input;

class ImGuiPainter : public UiPainter {
public:
    explicit ImGuiPainter(const Input& input) : input_(input) {}

    void triangles(const std::vector<UiVertex>& vertices, const Texture* texture) override;
    void text(Vec2 topLeft, std::string_view text, float pixelSize, Color color) override;
    float textWidth(std::string_view text, float pixelSize) override;
    float lineHeight(float pixelSize) override { return pixelSize; }
    bool editText(const void* id, const Rect& screenRect, float pixelSize, std::string& text,
                  bool& finished) override;
    bool editColor(const void* id, const Rect& screenRect, Color& color) override;

private:
    float flip(float y) const;

    const Input& input_;
    const void* editing_ = nullptr;  // the field being edited, and the ImGui frame it last was
    int editedFrame_ = -1;
};

}  // namespace engine
