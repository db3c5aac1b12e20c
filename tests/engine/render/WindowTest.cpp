/*
 * Runs a real 160 by 120 window and checks what comes out of it: captured pixels, fonts, a PNG
 * file, SDL events and OpenGL errors. Many tests first queue something, such as an overlay drawer,
 * a screenshot or a bad GL call, and then run a frame, because the result exists only once that
 * frame has been drawn. The last test opens its own windows instead of using the fixture, since
 * the environment must be set before a window opens.
 */
#include <SDL.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/engine/render/WindowFixture.h"

namespace {

using namespace testing_render;

// The limit of 200 on each channel leaves out both the red box and the background, whose blue is
// about 153, so in these scenes only white overlay pixels count.
bool isLight(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// x1 and y1 are exclusive, so regions that share an edge never count a pixel twice.
int lightPixels(const engine::Image& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (isLight(at(image, x, y))) ++count;
    return count;
}

TEST_F(RenderWindow, AnOverlayDrawerWritesTextOverTheScene) {
    box({0, 0, 5}, paint({1, 0, 0, 1}));
    const int id = renderer().addOverlayDrawer([this] {
        ImGui::GetForegroundDrawList()->AddText(window->font(engine::FontStyle::Bold, 24.f), 24.f, ImVec2(8, 4),
                                                IM_COL32_WHITE, "Caminhão");
    });
    engine::Image image = frame();
    // The text starts at y = 4 and is 24 pixels high, so the top 34 rows hold it. Asking for more
    // than 40 light pixels proves glyphs were drawn without depending on their exact shapes.
    EXPECT_GT(lightPixels(image, 0, 0, kWidth, 34), 40);
    EXPECT_EQ(lightPixels(image, 0, 40, kWidth, kHeight), 0);
    EXPECT_TRUE(isRed(at(image, kWidth / 2, kHeight / 2)));  // the scene is still under it
    EXPECT_GT(renderer().lastFrame().overlayDrawCalls, 0);

    renderer().removeOverlayDrawer(id);
    image = frame();
    EXPECT_EQ(lightPixels(image, 0, 0, kWidth, 34), 0);
}

// The interface is clipped to the rectangles ImGui gives, top-left origin, and leaves
// nothing set that would clip or blend the next frame's scene.
TEST_F(RenderWindow, TheInterfaceKeepsToItsClipRectanglesAndLeavesTheSceneWhole) {
    box({0, 0, 5}, paint({1, 0, 0, 1}));
    const int id = renderer().addOverlayDrawer([] {
        ImDrawList* list = ImGui::GetForegroundDrawList();
        list->PushClipRect(ImVec2(0, 0), ImVec2(kWidth / 4.f, kHeight / 4.f));
        // The fill asks for the whole window, so only the clip rectangle can hold it to 40 by 30
        // pixels.
        list->AddRectFilled(ImVec2(0, 0), ImVec2(kWidth, kHeight), IM_COL32_WHITE);
        list->PopClipRect();
    });
    engine::Image image = frame();
    // All 40 * 30 = 1200 pixels must be white, so a clip that is a row short or measured from the
    // bottom fails here. The next two checks cover the columns to the right and the rows below.
    EXPECT_EQ(lightPixels(image, 0, 0, kWidth / 4, kHeight / 4), kWidth / 4 * (kHeight / 4));
    EXPECT_EQ(lightPixels(image, kWidth / 4, 0, kWidth, kHeight), 0);
    EXPECT_EQ(lightPixels(image, 0, kHeight / 4, kWidth / 4, kHeight), 0);
    EXPECT_TRUE(isRed(at(image, kWidth / 2, kHeight / 2)));

    renderer().removeOverlayDrawer(id);
    image = frame();
    EXPECT_EQ(lightPixels(image, 0, 0, kWidth, kHeight), 0);
    EXPECT_TRUE(isRed(at(image, kWidth / 2, kHeight / 2)));
    // This pixel was white while the drawer was installed, so it also shows that the frame was
    // cleared there.
    EXPECT_TRUE(isBackground(at(image, 4, 4)));
}

TEST_F(RenderWindow, TheFontsHoldEveryLetterThePortugueseInterfaceUses) {
    for (engine::FontStyle style : {engine::FontStyle::Regular, engine::FontStyle::Bold})
        for (float size : engine::Overlay::kFontPixels) {
            ImFont* font = window->font(style, size);
            ASSERT_NE(font, nullptr);
            // The lookup without fallback returns null for a missing letter; the ordinary one
            // would return a substitute glyph and hide the gap.
            for (ImWchar c : {u'ã', u'õ', u'ç', u'é', u'ê', u'á', u'à', u'ó', u'ô', u'ú', u'í', u'Ç', u'Ã',
                              u'“', u'”', u'–', u'…', u'€'})
                EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << "U+" << std::hex << c << " at " << size;
        }
    EXPECT_NE(window->font(engine::FontStyle::Bold, 24.f), window->font(engine::FontStyle::Regular, 24.f));
}

TEST_F(RenderWindow, TextIsDrawnFromARasterisationNoSmallerThanItsSize) {
    // Pairs of asked and baked size: 30 takes the next size up, 48, while 300 is beyond the
    // largest and gets 96.
    const std::pair<float, float> cases[] = {{10.f, 24.f}, {24.f, 24.f}, {30.f, 48.f}, {80.f, 96.f}, {300.f, 96.f}};
    for (auto [asked, baked] : cases)
        EXPECT_FLOAT_EQ(window->font(engine::FontStyle::Regular, asked)->FontSize, baked) << asked;
    EXPECT_FLOAT_EQ(ImGui::GetIO().FontDefault->FontSize, 48.f);  // for plain ImGui calls
}

TEST_F(RenderWindow, AScreenshotIsAPngOfTheFrameAsShown) {
    box({0, 0, 5}, paint({1, 0, 0, 1}));
    const auto dir = std::filesystem::temp_directory_path() / "boleia-screenshot-test";
    std::filesystem::create_directories(dir);
    bool written = false;
    // The callback runs during the later frame() call, so the locals it captures by reference must
    // still be alive then.
    window->screenshot(dir / "tela.png", [&](bool ok, const std::string& error) {
        written = ok;
        EXPECT_EQ(error, "");
    });
    EXPECT_FALSE(written);  // the next frame
    frame();
    ASSERT_TRUE(written);
    std::string error;
    const auto bytes = engine::readFile(dir / "tela.png");
    ASSERT_TRUE(bytes);
    const auto image = engine::decodeImage(*bytes, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, kWidth);
    EXPECT_EQ(image->height, kHeight);
    EXPECT_TRUE(isRed(at(*image, kWidth / 2, kHeight / 2)));
    EXPECT_TRUE(isBackground(at(*image, 1, 1)));

    engine::LogCapture log;
    bool failed = false;
    // The parent directory does not exist, so the write fails; the callback must still run, with
    // false and a reason.
    window->screenshot(dir / "nao-existe" / "tela.png", [&](bool ok, const std::string& why) {
        failed = !ok && !why.empty();
    });
    frame();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log.contains("could not be written"));
    std::filesystem::remove_all(dir);
}

TEST_F(RenderWindow, EventsReachTheListenersAndClosingEndsTheLoop) {
    std::vector<Uint32> seen;
    window->addEventListener([&](const SDL_Event& e) { seen.push_back(e.type); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    SDL_PushEvent(&key);
    EXPECT_TRUE(window->pollEvents());
    // The whole list is searched because opening the window may have queued events of its own
    // ahead of the key.
    EXPECT_NE(std::find(seen.begin(), seen.end(), static_cast<Uint32>(SDL_KEYDOWN)), seen.end());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->pollEvents());
    // The quit event reaches the listeners too, even though the same pollEvents call returns
    // false.
    EXPECT_EQ(seen.back(), static_cast<Uint32>(SDL_QUIT));
}

TEST_F(RenderWindow, TheScreenIsTheWindowAndASecondWindowIsRefused) {
    EXPECT_EQ(renderer().screenSize(), glm::ivec2(kWidth, kHeight));
    EXPECT_EQ(renderer().window(), window.get());
    std::string error;
    EXPECT_EQ(engine::Window::open(world, {}, &error), nullptr);
    EXPECT_NE(error.find("already"), std::string::npos);
    // Destroying the window detaches it from the renderer, which then reports a fixed 1280 by 720
    // as the screen size.
    window.reset();
    EXPECT_EQ(renderer().window(), nullptr);
    EXPECT_EQ(renderer().screenSize(), glm::ivec2(1280, 720));
    world.frame(1.f / 60.f);  // and the world goes on without drawing
}

// Reading an error back makes a threaded driver catch up, so it is read on a captured
// frame, and otherwise on the first frame and one in thirty after it.
TEST_F(RenderWindow, AnOpenGlErrorIsReportedOnTheNextCapturedFrameOrEveryThirtiethFrame) {
    using Enable = void (*)(unsigned);
    // The function is looked up through SDL, which needs the GL context that the fixture's window
    // created.
    const auto enable = reinterpret_cast<Enable>(SDL_GL_GetProcAddress("glEnable"));
    ASSERT_NE(enable, nullptr);
    constexpr unsigned kInvalidEnum = 0x0500, kNotACapability = 0xFFFF;
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    enable(kNotACapability);
    // world.frame is called directly because the fixture's frame() captures the image and expects
    // no error.
    world.frame(1.f / 60.f);  // the first frame reads
    EXPECT_EQ(renderer().lastFrame().openGlError, kInvalidEnum);
    // OpenGL holds an error until it is read, so this one waits unseen through frames 2 to 30 and
    // appears on frame 31, thirty after the first.
    enable(kNotACapability);
    for (int f = 2; f <= 30; ++f) {
        world.frame(1.f / 60.f);
        EXPECT_EQ(renderer().lastFrame().openGlError, 0u) << "frame " << f;
    }
    world.frame(1.f / 60.f);
    EXPECT_EQ(renderer().lastFrame().openGlError, kInvalidEnum) << "frame 31";
    enable(kNotACapability);
    engine::Log::setSink(nullptr);
    // Frame 32 is not due for a reading, so only the capture can bring this error out.
    window->captureNextFrame([](const engine::Image&) {});
    world.frame(1.f / 60.f);
    EXPECT_EQ(renderer().lastFrame().openGlError, kInvalidEnum) << "a captured frame";
}

// Mesa's drivers are asked to run their work on their own thread, unless the player
// has already said otherwise.
TEST(WindowDriverThread, TheThreadedDriverIsAskedForUnlessAlreadySet) {
    const char* before = std::getenv("mesa_glthread");
    // The value is copied because setenv may invalidate the pointer getenv returned; afterwards
    // `before` only tells whether the variable was set.
    const std::string saved = before ? before : "";
    // A null entry stands for an unset variable, which must become "true", while "false" must be
    // left as it is.
    for (const char* given : {static_cast<const char*>(nullptr), "false"}) {
        if (given) setenv("mesa_glthread", given, 1);
        else unsetenv("mesa_glthread");
        engine::World world;
        std::string error;
        auto window = engine::Window::open(world, {kWidth, kHeight, "driver thread", false}, &error);
        ASSERT_TRUE(window) << error;
        EXPECT_STREQ(std::getenv("mesa_glthread"), given ? given : "true");
    }
    // The environment belongs to the whole process, so it is put back for the tests that run
    // later.
    if (before) setenv("mesa_glthread", saved.c_str(), 1);
    else unsetenv("mesa_glthread");
}

}  // namespace
