#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// A point of the rectangle given in [-1, 1] across it, with its picture coordinates.
UiVertex at(const Placement& p, Vec2 unit, Color color) {
    const Vec2 local = p.rect.center() + unit * p.rect.size * 0.5f;
    return {p.screenPoint(local), (unit + 1.f) * 0.5f, color};
}

void addQuad(std::vector<UiVertex>& out, const Placement& p, Vec2 lo, Vec2 hi, Color color) {
    const UiVertex a = at(p, lo, color), b = at(p, {hi.x, lo.y}, color), c = at(p, hi, color),
                   d = at(p, {lo.x, hi.y}, color);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The sector swept clockwise from straight up by `fraction` of a turn, as a fan of
// triangles from the centre to the rectangle's edge.
void addRadial(std::vector<UiVertex>& out, const Placement& p, float fraction, Color color) {
    const auto edge = [](float turns) {
        const float a = turns * 2.f * std::numbers::pi_v<float>;
        const Vec2 d{std::sin(a), std::cos(a)};
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    // Edge points: the start, every corner passed, the end.
    std::vector<float> turns{0.f};
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < fraction) turns.push_back(corner);
    turns.push_back(fraction);
    const UiVertex centre = at(p, Vec2(0.f), color);
    for (std::size_t i = 1; i < turns.size(); ++i)
        out.insert(out.end(), {centre, at(p, edge(turns[i - 1]), color), at(p, edge(turns[i]), color)});
}

// Nine pieces: corners `border` reference units square from the picture's outer
// quarters, edges stretched one way, the middle both.
void addSliced(std::vector<UiVertex>& out, const Placement& p, float border, Color color) {
    const Vec2 half = p.rect.size * 0.5f;
    const Vec2 b = glm::min(Vec2(border), half);
    const float xs[4] = {-1.f, -1.f + b.x / half.x, 1.f - b.x / half.x, 1.f};
    const float ys[4] = {-1.f, -1.f + b.y / half.y, 1.f - b.y / half.y, 1.f};
    const float uvs[4] = {0.f, 0.25f, 0.75f, 1.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            UiVertex q[4] = {at(p, {xs[i], ys[j]}, color), at(p, {xs[i + 1], ys[j]}, color),
                             at(p, {xs[i + 1], ys[j + 1]}, color), at(p, {xs[i], ys[j + 1]}, color)};
            q[0].uv = {uvs[i], uvs[j]};
            q[1].uv = {uvs[i + 1], uvs[j]};
            q[2].uv = {uvs[i + 1], uvs[j + 1]};
            q[3].uv = {uvs[i], uvs[j + 1]};
            out.insert(out.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        }
}

}  // namespace

void UiImage::paint(UiPainter& painter, const Placement& placement) {
    const float fill = std::clamp(fillAmount, 0.f, 1.f);
    std::vector<UiVertex> vertices;
    switch (fillMethod) {
        case FillMethod::None:
            if (sliceBorder > 0.f && sprite) addSliced(vertices, placement, sliceBorder, drawnColor());
            else addQuad(vertices, placement, Vec2(-1.f), Vec2(1.f), drawnColor());
            break;
        case FillMethod::Horizontal:
            if (fill > 0.f) addQuad(vertices, placement, Vec2(-1.f), {2.f * fill - 1.f, 1.f}, drawnColor());
            break;
        case FillMethod::Radial:
            if (fill > 0.f) addRadial(vertices, placement, fill, drawnColor());
            break;
    }
    if (keepAspect && sprite && sprite->height() > 0 && placement.rect.size.y > 0.f) {
        const float picture = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
        const float shown = placement.rect.size.x / placement.rect.size.y;
        // The share of the picture kept across and down, centred.
        const Vec2 kept = shown > picture ? Vec2(1.f, picture / shown) : Vec2(shown / picture, 1.f);
        for (UiVertex& v : vertices) v.uv = 0.5f + (v.uv - 0.5f) * kept;
    }
    if (!vertices.empty()) painter.triangles(vertices, sprite.get());
}

}  // namespace engine
