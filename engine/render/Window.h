#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, and the renderer's output.
// Opening it installs it in the world's Renderer, which from then on draws every frame
// into it and shows the frame. Typical main loop:
//
//     auto window = engine::Window::open(world, {1280, 720, "Boleia"});
//     while (window->pollEvents() && !world.quitRequested()) world.frame(dt);
//
// The window must close before its world goes (declare it after the world).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/platform/Image.h"
#include "engine/render/Overlay.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class GlDevice;
class Renderer;
class World;

struct WindowSettings {
    int width = 1280;
    int height = 720;
    std::string title = "Boleia";
    bool vsync = true;
};

class Window {
public:
    using EventListener = std::function<void(const SDL_Event&)>;
    using CaptureReceiver = std::function<void(const Image&)>;
    using ScreenshotDone = std::function<void(bool ok, const std::string& error)>;

    // Null, with `error` saying why, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Window> open(World& world, const WindowSettings& settings,
                                        std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending SDL event to the interface and to the listeners, in the order
    // added; false once the player has closed the window.
    bool pollEvents();
    void addEventListener(EventListener listener);

    // In screen coordinates, and in pixels (they differ on high-density screens).
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;

    // The next frame drawn, interface included, as it goes to the screen.
    void captureNextFrame(CaptureReceiver receive);
    bool capturing() const { return !captures_.empty(); }
    // Writes the next frame drawn to a PNG at `path`; `done` hears whether it worked.
    void screenshot(std::filesystem::path path, ScreenshotDone done = {});

    // Whether the processor draws (Mesa's llvmpipe and the like), not a graphics card;
    // it is then given no anisotropic filtering.
    bool softwareRasteriser() const;

    // The font to draw text `pixelSize` high with (see Overlay::font).
    ImFont* font(FontStyle style, float pixelSize) const { return overlay_->font(style, pixelSize); }
    ImFont* rimFont(float pixelSize) const { return overlay_->rimFont(pixelSize); }
    // Where the interface finds `texture` among the fonts' pixels (see Overlay::picture).
    const AtlasPicture* atlasPicture(const Texture& texture) const { return overlay_->picture(texture); }

private:
    friend class Renderer;
    Window(World& world, SDL_Window* window, void* context);
    bool start(const WindowSettings& settings, std::string& error);
    GlDevice& device() { return *device_; }
    OverlayFrame drawOverlay(const std::vector<std::pair<int, std::function<void()>>>& drawers);
    // Hands the finished frame to the captures, then shows it.
    void finishFrame();
    void detachFromRenderer() { renderer_ = nullptr; }

    Renderer* renderer_;
    SDL_Window* window_;
    void* context_;
    std::unique_ptr<GlDevice> device_;
    std::unique_ptr<Overlay> overlay_;
    std::vector<EventListener> listeners_;
    std::vector<CaptureReceiver> captures_;
    bool closed_ = false;
};

}  // namespace engine
