#pragma once
// The Dear ImGui context of the window: its fonts (DejaVu Sans, regular and bold, with
// the letters Portuguese needs and the typographic marks “ ” – … €) and the SDL and
// OpenGL backends. Each drawn frame: begin, run the renderer's drawers, draw.
// Text scaled up from a small rasterisation blurs, so each style is rasterised at a few
// sizes and a caller takes the one for the size it draws at.
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

struct ImFont;
struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace engine {

enum class FontStyle { Regular, Bold };

// What drawing the interface cost in a frame.
struct OverlayFrame {
    int drawCalls = 0;
    int triangles = 0;
    double driverMilliseconds = 0.0;  // this thread's CPU time in ImGui's OpenGL drawing
};

class Overlay {
public:
    static constexpr float kFontPixels[] = {24.f, 48.f, 96.f};

    Overlay(SDL_Window* window, void* glContext);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    const std::string& error() const { return error_; }
    // The smallest rasterisation at least `pixelSize` high (the largest beyond them);
    // drawing it at `pixelSize` only ever scales it down. The regular 48 is ImGui's default.
    ImFont* font(FontStyle style, float pixelSize) const;
    void handle(const SDL_Event& event);
    OverlayFrame draw(const std::vector<std::pair<int, std::function<void()>>>& drawers);

private:
    ImGuiContext* context_ = nullptr;
    ImFont* fonts_[2][std::size(kFontPixels)] = {};
    bool sdlBackend_ = false;
    bool glBackend_ = false;
    std::string error_;
};

}  // namespace engine
