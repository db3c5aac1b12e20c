#pragma once
// The Dear ImGui context of the window: its fonts (DejaVu Sans, regular and bold, with
// the letters Portuguese needs and the typographic marks “ ” – … €) and the SDL and
// OpenGL backends. Each drawn frame: begin, run the renderer's drawers, draw.
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct ImFont;
struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace engine {

enum class FontStyle { Regular, Bold };

class Overlay {
public:
    // Size the fonts are rasterised at; drawing text smaller scales them down cleanly.
    static constexpr float kFontPixels = 48.f;

    Overlay(SDL_Window* window, void* glContext);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    const std::string& error() const { return error_; }
    ImFont* font(FontStyle style) const;
    void handle(const SDL_Event& event);
    // Returns the draw calls it issued.
    int draw(const std::vector<std::pair<int, std::function<void()>>>& drawers);

private:
    ImGuiContext* context_ = nullptr;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    bool sdlBackend_ = false;
    bool glBackend_ = false;
    std::string error_;
};

}  // namespace engine
