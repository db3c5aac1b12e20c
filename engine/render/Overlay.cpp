/*
 * Runs the interface through Dear ImGui: the constructor loads the fonts and builds their texture,
 * and each draw() opens a frame, runs the drawers, and hands the finished draw data to the
 * painter. The pictures share the fonts' texture, so the end of one frame only notes that a repack
 * is due and the next draw() does it before anything is recorded. A backend or painter that fails
 * to start leaves its message in error_.
 */
#include "engine/render/Overlay.h"

#include <algorithm>
#include <filesystem>

#include <imgui.h>
#include <imgui_impl_sdl.h>

#include "engine/core/Log.h"
#include "engine/render/FontOutline.h"
#include "engine/render/gl/GlInterfaceRenderer.h"
#include "engine/render/ThreadTime.h"

namespace engine {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Latin-1 holds every letter of Portuguese; the rest are the marks its texts use.
const ImWchar kGlyphs[] = {
    0x0020, 0x00FF,  // Basic Latin and Latin-1
    0x2013, 0x2014,  // – —
    0x2018, 0x201E,  // ‘ ’ ‚ “ ” „
    0x2022, 0x2022,  // •
    0x2026, 0x2026,  // …
    0x20AC, 0x20AC,  // €
    0,
};

// Large glyphs are smooth enough alone, and so is a rim at any size.
ImFont* loadFont(const char* path, float pixels, int oversample) {
    ImFontConfig config;
    config.OversampleH = oversample;
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(path, pixels, &config, kGlyphs);
}

}  // namespace

Overlay::Overlay(SDL_Window* window, void* glContext, GlLifetime lifetime, int maxTextureSize) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the game
    io.LogFilename = nullptr;
    const char* paths[2] = {kRegularFont, kBoldFont};
    for (int style = 0; style < 2; ++style) {
        const bool present = std::filesystem::exists(paths[style]);
        if (!present)
            Log::error(std::string("font not found: ") + paths[style] +
                       " (install fonts-dejavu-core); the interface falls back to ImGui's own font");
        for (std::size_t size = 0; size < std::size(kFontPixels); ++size) {
            ImFont* font = present ? loadFont(paths[style], kFontPixels[size], kFontPixels[size] < 64.f ? 2 : 1) : nullptr;
            // Without its file the regular style takes ImGui's own font and the bold one takes the
            // regular of the same size, which the first pass has already filled in.
            if (!font) font = style == 0 ? io.Fonts->AddFontDefault() : fonts_[0][size];
            fonts_[style][size] = font;
        }
    }
    const bool regular = std::filesystem::exists(kRegularFont);
    for (std::size_t size = 0; size < std::size(kRimFontPixels); ++size) {
        ImFont* rim = regular ? loadFont(kRegularFont, kRimFontPixels[size], 1) : nullptr;
        rims_[size] = rim ? rim : io.Fonts->AddFontDefault();
        // Must come before reserve(), which subtracts this padding, and before Build(), which
        // packs the glyphs with it.
        io.Fonts->TexGlyphPadding = std::max(io.Fonts->TexGlyphPadding, paddingForRim(kRimPixels[size]));
    }
    io.FontDefault = fonts_[0][1];
    atlas_.reserve(*io.Fonts, maxTextureSize);
    // Built now rather than on the first frame, so text can be measured before one; and
    // only now, so that what is measured stays.
    io.Fonts->Build();
    for (std::size_t size = 0; size < std::size(kRimFontPixels); ++size) growIntoRim(*io.Fonts, *rims_[size], kRimPixels[size]);
    sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    if (!sdlBackend_) error_ = "Dear ImGui could not start its SDL backend";
    painter_ = std::make_unique<GlInterfaceRenderer>(std::move(lifetime));
    // The first failure is the one kept.
    if (error_.empty() && !painter_->error().empty()) error_ = painter_->error();
}

void Overlay::repackPictures() {
    const double start = threadCpuMilliseconds();
    // Pixels first, then the card's copy, which would otherwise still hold the layout being
    // replaced.
    atlas_.repack(*ImGui::GetIO().Fonts);
    painter_->refreshFontTexture();
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    Log::info("interface atlas: " + std::to_string(atlas_.packed()) + " pictures with the fonts on " +
              std::to_string(atlas.TexWidth) + " x " + std::to_string(atlas.TexHeight) + " pixels, packed in " +
              std::to_string(static_cast<int>(threadCpuMilliseconds() - start)) + " ms");
}

Overlay::~Overlay() {
    // The painter and the SDL backend go before the context is destroyed; a backend that never
    // started must not be shut down.
    painter_.reset();
    if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

std::size_t Overlay::sizeFor(float pixelSize) {
    // Sizes ascend, so the first match is the smallest that will do: 30 gives index 1, the 48
    // font, and 200 passes them all and gives the last, 96.
    for (std::size_t i = 0; i < std::size(kFontPixels); ++i)
        if (kFontPixels[i] >= pixelSize) return i;
    return std::size(kFontPixels) - 1;
}

ImFont* Overlay::font(FontStyle style, float pixelSize) const {
    return fonts_[style == FontStyle::Bold ? 1 : 0][sizeFor(pixelSize)];
}

ImFont* Overlay::rimFont(float pixelSize) const {
    // Text of 24 or less takes the smaller rim; text of 60 takes the 48 one and scales it up.
    return pixelSize <= kRimFontPixels[0] ? rims_[0] : rims_[1];
}

void Overlay::handle(const SDL_Event& event) {
    // ImGui works on one global current context, so it is set before the event is passed on.
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

OverlayFrame Overlay::draw(const std::vector<std::pair<int, std::function<void()>>>& drawers) {
    ImGui::SetCurrentContext(context_);
    // Before the new frame, since draw commands already recorded would keep texture coordinates
    // from the old layout.
    if (repackDue_) repackPictures();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // A drawer may remove drawers; run over a copy.
    const auto running = drawers;
    for (const auto& [id, drawer] : running) drawer();
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    OverlayFrame frame;
    const double start = threadCpuMilliseconds();
    frame.drawCalls = painter_->draw(*data);
    frame.driverMilliseconds = threadCpuMilliseconds() - start;
    frame.triangles = data->TotalIdxCount / 3;
    repackDue_ = atlas_.endFrame();
    return frame;
}

}  // namespace engine
