/*
 * Draws the interface with ImGui. Shapes and text go to the background draw list, behind all ImGui
 * windows, while text fields and colour choosers are undecorated ImGui windows laid over their
 * rectangles. The interface measures y upwards and ImGui downwards, so positions pass through
 * flip() on the way. Calls belong inside an ImGui frame. The text fields share editing_ and
 * editedFrame_, which remember the field edited last and when.
 */
#include "engine/ui/ImGuiPainter.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

ImU32 packed(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// The address keeps the windows of different elements apart, so the widgets inside can use fixed
// labels. ImGui does not display what follows "##".
std::string windowName(const char* kind, const void* id) {
    return std::string("##") + kind + std::to_string(reinterpret_cast<std::uintptr_t>(id));
}

constexpr ImGuiWindowFlags kOverlayWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                            ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;

// An ImGui window exactly over a screen rectangle of the interface.
bool beginOver(const std::string& name, const Rect& r, float top) {
    ImGui::SetNextWindowPos(ImVec2(r.min.x, top));
    ImGui::SetNextWindowSize(ImVec2(r.size.x, r.size.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.f, 0.f));
    const bool open = ImGui::Begin(name.c_str(), nullptr, kOverlayWindow);
    ImGui::PopStyleVar();
    return open;
}

}  // namespace

// On a screen 1080 high, y = 1000 becomes 80.
float ImGuiPainter::flip(float y) const { return input_.screenSize().y - y; }

ImFont* ImGuiPainter::fontFor(float pixelSize) const {
    ImFont* font = window_.font(FontStyle::Regular, pixelSize);
    return font ? font : ImGui::GetFont();
}

void ImGuiPainter::triangles(const std::vector<UiVertex>& vertices, const Texture* texture) {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    // A picture in the font atlas draws in the same call as the text and shapes around it;
    // one repeated across its quad cannot.
    const bool once = std::all_of(vertices.begin(), vertices.end(), [](const UiVertex& v) {
        return v.uv.x >= 0.f && v.uv.x <= 1.f && v.uv.y >= 0.f && v.uv.y <= 1.f;
    });
    const AtlasPicture* picture = texture && once ? window_.atlasPicture(*texture) : nullptr;
    const std::uintptr_t handle = texture && !picture ? texture->nativeHandle() : 0;
    // Plain shapes sample the white pixel of the font atlas.
    const ImTextureID id = handle ? reinterpret_cast<ImTextureID>(handle) : ImGui::GetIO().Fonts->TexID;
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    const ImVec2 framebufferScale = ImGui::GetIO().DisplayFramebufferScale;
    const Vec2 pixelScale(framebufferScale.x, framebufferScale.y);
    list->PushTextureID(id);
    // Drops an incomplete last triangle: 7 vertices give 6. The loop must write exactly the count
    // reserved here.
    const int count = static_cast<int>(vertices.size() / 3 * 3);
    list->PrimReserve(count, count);
    for (int i = 0; i < count; i += 3) {
        const UiVertex* t = &vertices[i];
        int level = 0;
        if (picture) {
            const Vec2 pixels[3] = {t[0].position * pixelScale, t[1].position * pixelScale, t[2].position * pixelScale};
            const Vec2 uvs[3] = {t[0].uv, t[1].uv, t[2].uv};
            // One level is chosen for the whole triangle, so its corners sample the same copy of
            // the picture. Positions are scaled to framebuffer pixels first: at a scale of 2, an
            // edge 50 long counts as 100.
            level = picture->levelFor(pixels, uvs);
        }
        for (int k = 0; k < 3; ++k) {
            const Vec2 uv = picture ? picture->uv(level, t[k].uv) : t[k].uv;
            list->PrimVtx(ImVec2(t[k].position.x, flip(t[k].position.y)),
                          picture || handle ? ImVec2(uv.x, uv.y) : white, packed(t[k].color));
        }
    }
    list->PopTextureID();
}

void ImGuiPainter::text(Vec2 topLeft, std::string_view text, float pixelSize, Color color, Color outline) {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    const ImVec2 at(topLeft.x, flip(topLeft.y));
    // The rim is drawn first so that the text covers its inner part. It is left out when the
    // outline is fully transparent or there is no rim font.
    if (outline.a > 0.f)
        if (ImFont* rim = window_.rimFont(pixelSize))
            list->AddText(rim, pixelSize, at, packed(outline), text.data(), text.data() + text.size());
    list->AddText(fontFor(pixelSize), pixelSize, at, packed(color), text.data(), text.data() + text.size());
}

float ImGuiPainter::textWidth(std::string_view text, float pixelSize) {
    return fontFor(pixelSize)->CalcTextSizeA(pixelSize, FLT_MAX, 0.f, text.data(), text.data() + text.size()).x;
}

bool ImGuiPainter::editText(const void* id, const Rect& r, float pixelSize, std::string& text, bool& finished) {
    // With EnterReturnsTrue, InputText reports only the Enter key, so edits are found by comparing
    // with this copy. `finished` is written only when the window is open.
    const std::string before = text;
    if (beginOver(windowName("campo", id), r, flip(r.max().y))) {
        // Scales the current font to the size asked for: 30 pixels with a 20 pixel font gives 1.5.
        ImGui::SetWindowFontScale(pixelSize / ImGui::GetFont()->FontSize);
        // A field that was not being edited last frame has just taken the focus.
        const int frame = ImGui::GetFrameCount();
        // A field last edited in frame 10 keeps its focus in frame 11, but takes it anew if it
        // returns in frame 13. Asking for focus every frame would disturb the editing.
        if (editing_ != id || editedFrame_ != frame - 1) ImGui::SetKeyboardFocusHere();
        editing_ = id;
        editedFrame_ = frame;
        ImGui::SetNextItemWidth(r.size.x);
        finished = ImGui::InputText("##texto", &text, ImGuiInputTextFlags_EnterReturnsTrue);
    }
    ImGui::End();
    return text != before;
}

bool ImGuiPainter::editColor(const void* id, const Rect& r, Color& color) {
    float rgb[3] = {color.r, color.g, color.b};
    bool picked = false;
    if (beginOver(windowName("cor", id), r, flip(r.max().y))) {
        ImGui::SetNextItemWidth(r.size.x);
        picked = ImGui::ColorPicker3("##cor", rgb,
                                     ImGuiColorEditFlags_NoSidePreview | ImGuiColorEditFlags_NoInputs |
                                         ImGuiColorEditFlags_NoLabel | ImGuiColorEditFlags_NoAlpha);
    }
    ImGui::End();
    // The chooser handles only red, green and blue, so the alpha passed in is kept.
    if (picked) color = {rgb[0], rgb[1], rgb[2], color.a};
    return picked;
}

}  // namespace engine
