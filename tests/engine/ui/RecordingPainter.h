#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiPainter.h"

namespace boleia::testing {

// Keeps what the interface draws. Every glyph is half as wide as the text is tall and a
// line is as tall as the text, so layouts are easy to work out by hand.
class RecordingPainter : public engine::UiPainter {
public:
    struct Text {
        engine::Vec2 topLeft;
        std::string text;
        float pixelSize;
        engine::Color color;
        engine::Color outline;
    };
    std::vector<engine::UiVertex> vertices;
    std::vector<const engine::Texture*> textures;
    std::vector<Text> texts;

    void triangles(const std::vector<engine::UiVertex>& v, const engine::Texture* texture) override {
        vertices.insert(vertices.end(), v.begin(), v.end());
        textures.push_back(texture);
    }
    void text(engine::Vec2 topLeft, std::string_view t, float pixelSize, engine::Color color,
              engine::Color outline) override {
        texts.push_back({topLeft, std::string(t), pixelSize, color, outline});
    }
    float textWidth(std::string_view t, float pixelSize) override {
        return static_cast<float>(t.size()) * pixelSize * 0.5f;
    }
    float lineHeight(float pixelSize) override { return pixelSize; }
    bool editText(const void*, const engine::Rect&, float, std::string& text, bool& finished) override {
        if (typed.empty()) return false;
        text = typed;
        finished = confirm;
        return true;
    }
    bool editColor(const void*, const engine::Rect&, engine::Color& color) override {
        if (!picked) return false;
        color = *picked;
        return true;
    }

    // Whether a screen point is inside any triangle drawn.
    bool covers(engine::Vec2 p) const;

    // What the player does in the editing boxes on the next paint.
    std::string typed;
    bool confirm = false;
    const engine::Color* picked = nullptr;
};

inline bool RecordingPainter::covers(engine::Vec2 p) const {
    const auto side = [](engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const auto a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

}  // namespace boleia::testing
