/*
 * Opens an SDL window with an OpenGL context, feeds its events to the interface and listeners, and
 * ends each frame by serving captures and swapping buffers. Opening goes in stages: SDL's video,
 * the window, the context, then start, which builds the device and the overlay and attaches the
 * result to the world's Renderer. A failure at any stage is logged and gives null, with what was
 * already made released. Captures queue up until finishFrame, which reads the pixels once for all
 * of them.
 */
#include "engine/render/Window.h"

#include <cstdlib>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<Window> Window::open(World& world, const WindowSettings& settings, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<Window> {
        Log::error("the window could not open: " + why);
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Checked before SDL is touched, so a refusal has nothing to undo and the window already
    // attached stays in place.
    if (world.module<Renderer>().window()) return fail("the world already has a window");
    // Mesa's drivers can run their work on a thread of their own, leaving this one to
    // the game; other drivers ignore the variable, and a setting already made stands.
    setenv("mesa_glthread", "true", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* sdlWindow = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
        settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdlWindow) {
        // The message is copied before the clean-up, as later SDL calls may overwrite SDL's own
        // error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(why);
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context) {
        std::string why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(sdlWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(why);
    }
    // From here the Window owns both handles and the video subsystem: if start fails, its
    // destructor releases them, so no clean-up is repeated below.
    std::unique_ptr<Window> window(new Window(world, sdlWindow, context));
    std::string why;
    if (!window->start(settings, why)) return fail(why);
    Log::info(std::string("window open: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", video driver " +
              SDL_GetCurrentVideoDriver());
    return window;
}

Window::Window(World& world, SDL_Window* window, void* context)
    : renderer_(&world.module<Renderer>()), window_(window), context_(context) {}

bool Window::start(const WindowSettings& settings, std::string& error) {
    // epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33 and 2.1
    // is 21. It asks the current context, which SDL_GL_CreateContext has just set.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + " is older than 3.3";
        return false;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    device_ = std::make_unique<GlDevice>();
    if (!device_->error().empty()) {
        error = device_->error();
        return false;
    }
    overlay_ = std::make_unique<Overlay>(window_, context_, device_->lifetime(), device_->maxTextureSize());
    if (!overlay_->error().empty()) {
        error = overlay_->error();
        return false;
    }
    // Attaching comes last, so the renderer never holds a window whose device or overlay failed to
    // start.
    renderer_->attach(this);
    return true;
}

Window::~Window() {
    // A window that failed in start was never attached, and renderer_ is null after
    // detachFromRenderer; neither case touches the renderer.
    if (renderer_ && renderer_->window() == this) renderer_->attach(nullptr);
    // The overlay was built with the device's lifetime, so it goes first; both go while the
    // context still exists, and the context before its window.
    overlay_.reset();
    device_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Closing only sets a flag: this event and the rest of the queue still reach the overlay
        // and listeners, and later calls keep returning false.
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
            closed_ = true;
        overlay_->handle(event);
        for (const EventListener& listener : listeners_) listener(event);
    }
    return !closed_;
}

void Window::addEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    // At least 1 x 1, so that sizes and aspect ratios worked out from it never divide by zero.
    return glm::max(s, glm::ivec2(1));
}

bool Window::softwareRasteriser() const { return device_->softwareRasteriser(); }

void Window::captureNextFrame(CaptureReceiver receive) { captures_.push_back(std::move(receive)); }

void Window::screenshot(std::filesystem::path path, ScreenshotDone done) {
    // The path and callback move into the receiver, since the file is written later, inside
    // finishFrame. A failed write is logged as well as reported to the callback, which may be
    // empty.
    captureNextFrame([path = std::move(path), done = std::move(done)](const Image& image) {
        std::string error;
        const bool ok = writePng(image, path, error);
        if (ok) Log::info("screenshot written: " + path.string());
        else Log::error("screenshot " + path.string() + " could not be written: " + error);
        if (done) done(ok, error);
    });
}

OverlayFrame Window::drawOverlay(const std::vector<std::pair<int, std::function<void()>>>& drawers) {
    // Cameras may have left a texture's framebuffer bound; 0 is the window's own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 s = drawableSize();
    glViewport(0, 0, s.x, s.y);
    return overlay_->draw(drawers);
}

void Window::finishFrame() {
    if (!captures_.empty()) {
        // Read before the swap, because the back buffer's contents are undefined after it.
        const Image frame = device_->readPixels(0, drawableSize());
        // A receiver may ask for the next frame; that one waits for it.
        std::vector<CaptureReceiver> receivers = std::move(captures_);
        // A moved-from vector has no promised contents, so it is emptied before receivers can add
        // to it.
        captures_.clear();
        for (const CaptureReceiver& receive : receivers) receive(frame);
    }
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
