#pragma once
// The Dear ImGui context of the window: its fonts (DejaVu Sans, regular and bold, with
// the letters Portuguese needs and the typographic marks “ ” – … €), ImGui's SDL input
// backend and our OpenGL drawing. Each drawn frame: begin, run the renderer's drawers, draw.
// Text scaled up from a small rasterisation blurs, so each style is rasterised at a few
// sizes and a caller takes the one for the size it draws at. The regular style also has
// a rim font at each size (see FontOutline.h) for outlined text. The interface's small
// pictures share the fonts' texture (see OverlayAtlas.h).
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/OverlayAtlas.h"
#include "engine/render/gl/GlResource.h"

struct ImFont;
struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace engine {

class GlInterfaceRenderer;

enum class FontStyle { Regular, Bold };

// What drawing the interface cost in a frame.
struct OverlayFrame {
    int drawCalls = 0;
    int triangles = 0;
    double driverMilliseconds = 0.0;  // this thread's CPU time in the interface's OpenGL drawing
};

class Overlay {
public:
    static constexpr float kFontPixels[] = {24.f, 48.f, 96.f};
    // Rim fonts are rasterised at the two smaller sizes only: a rim is a soft edge and
    // scales up without showing it, so larger text takes the larger rim. Its width in
    // font pixels at each: about a sixteenth of the letters' height, and 2 at the
    // smallest so that small text keeps a rim.
    static constexpr float kRimFontPixels[] = {24.f, 48.f};
    static constexpr float kRimPixels[] = {2.f, 2.88f};

    // `maxTextureSize`: the widest texture the card takes, which bounds the fonts' atlas.
    Overlay(SDL_Window* window, void* glContext, GlLifetime lifetime, int maxTextureSize);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    const std::string& error() const { return error_; }
    // The smallest rasterisation at least `pixelSize` high (the largest beyond them);
    // drawing it at `pixelSize` only ever scales it down. The regular 48 is ImGui's default.
    ImFont* font(FontStyle style, float pixelSize) const;
    // The rim to draw under regular text of `pixelSize`, in the outline's colour.
    ImFont* rimFont(float pixelSize) const;
    // Where `texture` lies in the fonts' texture, once packed there (see OverlayAtlas::find).
    const AtlasPicture* picture(const Texture& texture) { return atlas_.find(texture); }
    void handle(const SDL_Event& event);
    OverlayFrame draw(const std::vector<std::pair<int, std::function<void()>>>& drawers);

private:
    // Which rasterisation draws text `pixelSize` high.
    static std::size_t sizeFor(float pixelSize);
    // The pictures drawn lately packed again with those waiting, and the card's copy replaced.
    void repackPictures();

    ImGuiContext* context_ = nullptr;
    ImFont* fonts_[2][std::size(kFontPixels)] = {};
    ImFont* rims_[std::size(kRimFontPixels)] = {};
    OverlayAtlas atlas_;
    bool repackDue_ = false;
    bool sdlBackend_ = false;
    std::unique_ptr<GlInterfaceRenderer> painter_;
    std::string error_;
};

}  // namespace engine
