/*
 * Opens a real SDL window, runs the interface in it and checks the pixels that come out, along
 * with the events that go in. SetUp wires window, input, camera and canvas together; frame() then
 * pumps the SDL events, advances the world and returns the picture that was drawn. Layout is
 * written in reference pixels with y going up, while pictures are read in window pixels with y
 * going down, a third of the size. The atlas tests build on the same fixture and compare frames
 * drawn before and after pictures are packed, using the renderer's count of draw calls to tell
 * which way they were drawn.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Files.h"
#include "engine/platform/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptActions.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec2;

// A 640x360 window, a third of the reference layout, wired as the game wires it.
class UiWindowTest : public ::testing::Test {
protected:
    // 640x360 keeps the 16:9 shape of the 1920x1080 reference, so one division by 3 converts both
    // axes.
    static constexpr int kWidth = 640, kHeight = 360;

    // The order matters: the window must be open before SdlInput can be given its size, and
    // SdlInput must exist before an event reaches the listener. The black camera background lets
    // later checks treat any pixel that is not black as drawn by the interface.
    void SetUp() override {
        std::string error;
        window = engine::Window::open(world, {kWidth, kHeight, "interface test", false}, &error);
        ASSERT_TRUE(window) << error;
        sdl = std::make_unique<engine::SdlInput>(world.module<engine::Input>(), Vec2(window->size()));
        window->addEventListener([this](const SDL_Event& e) { sdl->handleEvent(e); });
        world.module<engine::UiSystem>();
        world.createObject("camera").addComponent<engine::Camera>().setBackgroundColor(engine::Color::black());
        world.createObject("Canvas").addComponent<engine::Canvas>();
    }

    // Centred at `center` in reference pixels.
    engine::GameObject& element(const char* name, Vec2 center, Vec2 size) {
        // Finds the canvas by name, so SetUp must have made it and no other object may be called
        // Canvas.
        auto& object = world.createObject(name, &world.find("Canvas")->transform());
        object.addComponent<engine::RectTransform>().pin(Vec2(0.f), center, size);
        return object;
    }

    // The capture is requested before the frame it is to record, and events are polled before the
    // world advances, so an event pushed by a test takes effect in this very frame. The callback
    // writes to a local variable, so the picture has to arrive before world.frame returns.
    engine::Image frame() {
        engine::Image out;
        window->captureNextFrame([&](const engine::Image& image) { out = image; });
        window->pollEvents();
        world.frame(1.f / 60.f);
        return out;
    }

    struct Rgb {
        int r, g, b;
    };
    // Pixels are packed as red, green, blue and alpha from the highest byte down: 0xff0000ff is
    // opaque red. The shift binds tighter than the mask, so each channel is moved down first and
    // masked after.
    static Rgb at(const engine::Image& image, int x, int y) {
        const std::uint32_t p = image.pixel(x, y);
        return {static_cast<int>(p >> 24), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
    }
    // Counts pixels in rows [top, bottom) and columns [left, right) that `test` accepts.
    template <class Test>
    static int count(const engine::Image& image, int left, int top, int right, int bottom, Test test) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += test(at(image, x, y)) ? 1 : 0;
        return n;
    }
    // These three tests use limits instead of exact colours, because the edges of letters are
    // blended. They leave gaps on purpose: a mid grey is neither white, red nor black.
    static bool white(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static bool red(Rgb c) { return c.r > 150 && c.g < 80 && c.b < 80; }
    static bool black(Rgb c) { return c.r < 20 && c.g < 20 && c.b < 20; }

    // Members are destroyed in reverse order: first the input adapter, then the window, and last
    // the world that both were built from.
    engine::World world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::SdlInput> sdl;
};

TEST_F(UiWindowTest, ALabelDrawsItsTextAndItsColourTagsInColour) {
    // 1500x300 reference pixels at the centre: columns 70..570, rows 130..230 on screen.
    auto& label = element("Texto", {960.f, 540.f}, {1500.f, 300.f}).addComponent<engine::Label>();
    label.text = "Carregando... <color=red>Atenção</color>";
    label.fontSize = 150.f;
    label.alignment = engine::TextAnchor::MiddleLeft;
    const engine::Image image = frame();
    // The regions below are fixed in window pixels, so a picture of another width would make the
    // counts meaningless; the test stops here instead.
    ASSERT_EQ(image.width, kWidth);
    // The counts are low minimums, since strokes cover just part of the box. The empty zones start
    // ten rows away from it, at 120 and 240, to leave room for a soft edge.
    EXPECT_GT(count(image, 70, 130, 570, 230, white), 300);
    EXPECT_GT(count(image, 70, 130, 570, 230, red), 100);
    EXPECT_EQ(count(image, 0, 0, kWidth, 120, [](Rgb c) { return !black(c); }), 0) << "nothing above the box";
    EXPECT_EQ(count(image, 0, 240, kWidth, kHeight, [](Rgb c) { return !black(c); }), 0) << "nothing below it";
}

// White letters on a white panel show only by their rim: a dark band a few pixels wide
// round every stroke. The rim costs one more drawing of the letters, not eight.
TEST_F(UiWindowTest, AnOutlinedLabelShowsADarkRimAndCostsOneMoreDrawingOfItsLetters) {
    // The panel covers columns 20 to 620 and about 133 rows on screen, more than the region
    // counted below, so the black background cannot be mistaken for a rim.
    element("Fundo", {960.f, 540.f}, {1800.f, 400.f}).addComponent<engine::UiImage>().color = engine::Color::white();
    auto& label = element("Texto", {960.f, 540.f}, {1500.f, 300.f}).addComponent<engine::Label>();
    label.text = "Combustível";
    label.fontSize = 150.f;  // 50 pixels high here
    label.alignment = engine::TextAnchor::MiddleCenter;
    const auto& renderer = world.module<engine::Renderer>();
    // The triangle count describes the last frame drawn, so a frame must run before the figure
    // without an outline is taken.
    frame();
    const int plain = renderer.lastFrame().triangles;
    const auto dark = [](Rgb c) { return c.r < 60 && c.g < 60 && c.b < 80; };
    EXPECT_LT(count(frame(), 70, 130, 570, 230, dark), 20);

    label.outline = {0.03f, 0.04f, 0.06f, 1.f};
    const engine::Image image = frame();
    // Counts letters, not bytes: the í takes two bytes in UTF-8 but is one quad. The outline
    // therefore adds 22 triangles.
    constexpr int kLetters = 11;  // each a quad of two triangles
    EXPECT_EQ(renderer.lastFrame().triangles - plain, 2 * kLetters);
    EXPECT_GT(count(image, 70, 130, 570, 230, dark), 1500);
    // Along the middle row, the dark runs between letter and panel: about 3 pixels (a
    // sixteenth of 50), none missing, none swallowing the letters.
    std::vector<int> runs;
    int run = 0;
    for (int x = 60; x < 580; ++x) {
        // The exchange stores the finished run and sets the counter back to 0 in one step. The
        // loop ends at column 580, on the white panel beyond the text box, so the last run is
        // closed as well.
        if (dark(at(image, x, 180))) ++run;
        else if (run > 0) runs.push_back(std::exchange(run, 0));
    }
    ASSERT_GT(runs.size(), 10u);
    std::sort(runs.begin(), runs.end());
    // The middle of the sorted runs is checked, so a few odd ones, such as where strokes meet, do
    // not decide the result.
    EXPECT_GE(runs[runs.size() / 2], 2);
    EXPECT_LE(runs[runs.size() / 2], 5);
}

TEST_F(UiWindowTest, ImagesLandWhereTheLayoutPutsThemWithTheirPicturesUpright) {
    // The centre (480, 270) is low in the layout, where y goes up, so on screen this panel fills
    // columns 0 to 320 and rows 180 to 360.
    element("Fundo", {480.f, 270.f}, {960.f, 540.f}).addComponent<engine::UiImage>().color = {1.f, 0.f, 0.f, 1.f};
    // A 2x2 picture, top row red and green, bottom row blue and white, on the top-right quarter.
    engine::Image picture(2, 2);
    picture.setPixel(0, 0, 0xff0000ff);
    picture.setPixel(1, 0, 0x00ff00ff);
    picture.setPixel(0, 1, 0x0000ffff);
    picture.setPixel(1, 1, 0xffffffff);
    auto texture = std::make_shared<engine::Texture>(picture, "quadros");
    // Without blending, each of the four pixels becomes a flat block of 160x90 on screen, and any
    // point inside a block shows its exact colour.
    texture->setFilterMode(engine::FilterMode::Point);
    element("Quadro", {1440.f, 810.f}, {960.f, 540.f}).addComponent<engine::UiImage>().sprite = texture;

    const engine::Image image = frame();
    EXPECT_TRUE(red(at(image, 160, 270))) << "the bottom-left quarter";
    EXPECT_TRUE(black(at(image, 160, 90))) << "the top-left quarter";
    EXPECT_TRUE(red(at(image, 400, 45)));
    // The picture fills columns 320 to 640 and rows 0 to 180, so its blocks meet at column 480 and
    // row 90. The four points read lie one in each block, which shows up a picture that is flipped
    // either way.
    const Rgb topRight = at(image, 600, 45), bottomLeft = at(image, 400, 135);
    EXPECT_TRUE(topRight.g > 200 && topRight.r < 50) << topRight.r << "," << topRight.g << "," << topRight.b;
    EXPECT_TRUE(bottomLeft.b > 200 && bottomLeft.r < 50);
    EXPECT_TRUE(white(at(image, 600, 135)));
}

// SDL copies the event into its queue, so passing a local is fine. The event waits there until
// frame() polls. A failed assertion leaves this helper alone, and the calling test goes on.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// Takes window pixels counted from the top left, as SDL does, not reference pixels.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(UiWindowTest, AFieldClickedInTheWindowTakesTypingAndEndsItsEditOnReturn) {
    auto& object = element("Url", {960.f, 540.f}, {1200.f, 150.f});
    object.addComponent<engine::UiImage>().color = {0.2f, 0.2f, 0.2f, 1.f};
    auto& field = object.addComponent<engine::InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    // A frame is drawn before the click, so the field has been laid out and shown by the time the
    // mouse goes down.
    frame();
    push(mouse(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2));
    frame();
    push(mouse(SDL_MOUSEBUTTONUP, kWidth / 2, kHeight / 2));
    frame();
    ASSERT_TRUE(field.focused());
    frame();  // the edit box takes the keyboard
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL's text event holds a small fixed buffer, so the copy is bounded by its size. The text is
    // UTF-8, ten bytes for its eight characters, and must come back whole.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "pele ção");
    push(typed);
    frame();
    // Down and up go into separate frames, so the key is seen held for one frame before it is let
    // go.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event key{};
        key.type = type;
        key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        key.key.keysym.sym = SDLK_RETURN;
        key.key.keysym.scancode = SDL_SCANCODE_RETURN;
        push(key);
        frame();
    }
    frame();
    EXPECT_EQ(field.text(), "pele ção");
    // One entry, not two: Return ends the edit, and losing the focus as a result must not report
    // it again.
    EXPECT_EQ(ended, std::vector<std::string>{"pele ção"});
    EXPECT_FALSE(field.focused());
}

// The 3D view drawn at an eighth of the window each way is scaled up blurred; the
// interface is drawn afterwards at the window's own size, so its edges stay sharp.
TEST_F(UiWindowTest, ALowRenderingResolutionLeavesTheInterfaceSharp) {
    world.module<engine::Renderer>().quality().setResolution(kWidth / 8, kHeight / 8);
    // On screen the box is 101x51 pixels, 5151 in all, so more than 4000 must be white. Centred at
    // (320, 180), its edges fall halfway across a pixel, where blending would show as grey.
    element("Branco", {960.f, 540.f}, {303.f, 153.f}).addComponent<engine::UiImage>().color = engine::Color::white();
    frame();
    const engine::Image image = frame();
    auto grey = [](Rgb c) { return c.r > 40 && c.r < 200; };
    EXPECT_EQ(count(image, 250, 140, 390, 220, grey), 0) << "no blended edge round the white box";
    EXPECT_GT(count(image, 250, 140, 390, 220, white), 4000);
}

TEST_F(UiWindowTest, AMouseClickInTheWindowReachesTheButtonUnderIt) {
    auto& object = element("Jogar", {960.f, 540.f}, {300.f, 150.f});
    object.addComponent<engine::UiImage>();
    int clicks = 0;
    object.addComponent<engine::Button>().onClick.addListener([&] { ++clicks; });
    frame();
    // Each half of the click gets its own frame. The middle of the window is reference (960, 540),
    // the button's centre.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        push(mouse(type, kWidth / 2, kHeight / 2));
        frame();
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWindowTest, AScriptScreenshotIsThePngOfTheFrameAsShown) {
    element("Fundo", {480.f, 270.f}, {960.f, 540.f}).addComponent<engine::UiImage>().color = {1.f, 0.f, 0.f, 1.f};
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("boleia-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ostringstream out;
    engine::ScriptRunner runner(world, out);
    engine::addWidgetCommands(runner, world);
    // The folder "nada" is never made, so the second screenshot has to fail. Its failure ends the
    // loop below, and the number 2 in the message shows that the first one went through.
    runner.loadText("screenshot " + (folder / "menu.png").string() + "\nscreenshot " + (folder / "nada/x.png").string());
    auto status = engine::ScriptRunner::Status::Running;
    for (int i = 0; i < 10 && status == engine::ScriptRunner::Status::Running; ++i) {
        status = runner.beforeFrame();
        // The frame has to follow the runner's step, since the screenshot asked for there is of a
        // frame that is drawn afterwards.
        frame();
    }
    EXPECT_EQ(status, engine::ScriptRunner::Status::Failed);
    EXPECT_NE(runner.failure().find("script:2: screenshot: there is no folder"), std::string::npos) << runner.failure();
    const auto bytes = engine::readFile(folder / "menu.png");
    ASSERT_TRUE(bytes);
    std::string error;
    const auto shot = engine::decodeImage(*bytes, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, kWidth);
    // Both points are in the left half: row 300 is inside the red panel, which starts at row 180,
    // and row 60 is above it.
    EXPECT_TRUE(red(at(*shot, 100, 300)));
    EXPECT_TRUE(black(at(*shot, 100, 60)));
    std::filesystem::remove_all(folder);
}

// Pictures drawn from the font atlas look as they did from their own textures, whatever
// their wrap, magnified, shrunk to a mipmap, sliced or filled round.
class UiAtlasTest : public UiWindowTest {
protected:
    // Every pixel its own colour, opaque, so that what a border samples shows.
    static std::shared_ptr<engine::Texture> gradient(int side, engine::WrapMode wrap) {
        // Dividing by side - 1 makes red and green run the full 0 to 255 from edge to edge, so
        // side must be at least 2. Opposite borders then differ as much as they can, and a border
        // that wraps where it should hold, or the reverse, stands out.
        engine::Image image(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.setPixel(x, y, static_cast<std::uint32_t>(x * 255 / (side - 1)) << 24 |
                                         static_cast<std::uint32_t>(y * 255 / (side - 1)) << 16 |
                                         static_cast<std::uint32_t>((x + y) % 3 * 100) << 8 | 0xffu);
        auto texture = std::make_shared<engine::Texture>(std::move(image), "degradê");
        texture->setWrapMode(wrap);
        return texture;
    }
    static std::shared_ptr<engine::Texture> plain(std::uint32_t rgba) {
        return std::make_shared<engine::Texture>(engine::Image(16, 16, rgba), "liso");
    }

    engine::UiImage& picture(Vec2 center, Vec2 size, std::shared_ptr<const engine::Texture> sprite) {
        auto& image = element("Quadro", center, size).addComponent<engine::UiImage>();
        image.sprite = std::move(sprite);
        // Text between pictures: with a texture each, every picture is a draw call of its own.
        auto& label = element("Nome", center + Vec2(0.f, size.y * 0.5f + 30.f), {300.f, 60.f}).addComponent<engine::Label>();
        // The label's centre is 30 reference pixels above the picture's top edge. Its letters come
        // from the font atlas, so while a picture uses its own texture the two cannot share a draw
        // call.
        label.text = "Atlas";
        label.fontSize = 40.f;
        return image;
    }

    // Describes the last frame drawn, so a test calls it straight after the frame it asks about.
    int overlayDraws() { return world.module<engine::Renderer>().lastFrame().overlayDrawCalls; }

    // Long enough for the pictures drawn to be packed.
    engine::Image settled() {
        // The wait follows the atlas's own constant, so it grows if repacking is made rarer. One
        // further frame is then drawn and returned.
        for (int i = 0; i < engine::OverlayAtlas::kRepackGap + 2; ++i) frame();
        return frame();
    }

    // Pixels of two frames more than `tolerance` apart in a channel.
    static int differing(const engine::Image& a, const engine::Image& b, int tolerance) {
        // A pixel counts once, by its worst channel, so a shift in blue alone is caught. Both
        // pictures must have the same size, as the loops follow the first.
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const Rgb p = at(a, x, y), q = at(b, x, y);
                n += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > tolerance ? 1 : 0;
            }
        return n;
    }
    // The picture's middle pixel on the screen, (0, 0) at the top left of the window.
    static Rgb middle(const engine::Image& image, Vec2 center) {
        // Divides by 3 and turns y over: reference (960, 540) becomes column 320, row 359 - 180 =
        // 179.
        return at(image, static_cast<int>(center.x / 3.f), kHeight - 1 - static_cast<int>(center.y / 3.f));
    }
};

TEST_F(UiAtlasTest, PicturesDrawnFromTheAtlasLookAsFromTheirOwnTexturesInOneDrawCall) {
    const auto repeat = gradient(32, engine::WrapMode::Repeat), clamp = gradient(32, engine::WrapMode::Clamp);
    const auto big = gradient(64, engine::WrapMode::Repeat);
    picture({200.f, 850.f}, {300.f, 300.f}, repeat);  // magnified, borders wrapping round
    picture({600.f, 850.f}, {300.f, 300.f}, clamp);   // magnified, borders held
    // 96 reference pixels are 32 on screen, half of the 64 in the picture. The 48 gives 16, a
    // quarter, and the 72 gives 24, a shrink of about 2.7 that falls between two mipmaps.
    picture({1000.f, 850.f}, {96.f, 96.f}, big);      // shrunk by two: the first mipmap
    picture({1300.f, 850.f}, {48.f, 48.f}, big);      // by four
    picture({1600.f, 850.f}, {72.f, 72.f}, big);      // in between, nearer the first
    picture({300.f, 350.f}, {500.f, 240.f}, big).sliceBorder = 40.f;
    auto& round = picture({900.f, 350.f}, {300.f, 300.f}, repeat);
    round.fillMethod = engine::FillMethod::Radial;
    round.fillAmount = 0.6f;
    auto& aspect = picture({1500.f, 350.f}, {450.f, 200.f}, big);
    aspect.keepAspect = true;

    // This must be the very first frame: the pictures have not been packed yet, so it shows each
    // one drawn from its own texture and serves as the reference.
    const engine::Image own = frame();
    EXPECT_GE(overlayDraws(), 16) << "a picture, then its text, eight times";
    const engine::Image packed = settled();
    // One call for pictures and letters together is the proof that everything came from the atlas;
    // without it the comparison below might set two unpacked frames side by side.
    EXPECT_EQ(overlayDraws(), 1);
    EXPECT_EQ(differing(own, packed, 3), 0);
}

TEST_F(UiAtlasTest, APictureChangedIsDrawnAsItIsNowAndPackedAgain) {
    auto texture = std::make_shared<engine::Texture>(engine::Image(16, 16, 0xff0000ffu), "muda");
    picture({960.f, 540.f}, {300.f, 300.f}, texture);
    ASSERT_TRUE(red(middle(settled(), {960.f, 540.f})));
    ASSERT_EQ(overlayDraws(), 1);

    // The packed copy now holds the old red. The next frame must pass it over and draw from the
    // texture itself, which costs two calls, the picture and then its text, until it is packed
    // again.
    texture->setImage(engine::Image(16, 16, 0x00ff00ffu));
    const Rgb now = middle(frame(), {960.f, 540.f});
    EXPECT_TRUE(now.g > 200 && now.r < 50) << "the new picture at once, from its own texture";
    EXPECT_EQ(overlayDraws(), 2);
    const Rgb later = middle(settled(), {960.f, 540.f});
    EXPECT_TRUE(later.g > 200 && later.r < 50);
    EXPECT_EQ(overlayDraws(), 1);
}

TEST_F(UiAtlasTest, ATextureMadeWhereAFreedOneWasShowsItsOwnPicture) {
    // An optional keeps its value inside itself, so a texture built after a reset sits at the same
    // address as the one before. Anything that knew textures by address alone would go on showing
    // the first picture.
    std::optional<engine::Texture> slot;
    slot.emplace(engine::Image(16, 16, 0xff0000ffu), "primeira");
    const engine::Texture* first = &*slot;
    // The deleter does nothing because slot owns the texture; the shared pointer merely lends it
    // to the image.
    auto& image = picture({960.f, 540.f}, {300.f, 300.f}, std::shared_ptr<const engine::Texture>(first, [](const engine::Texture*) {}));
    ASSERT_TRUE(red(middle(settled(), {960.f, 540.f})));
    ASSERT_EQ(overlayDraws(), 1);

    // The image lets go before the texture is destroyed, so it never holds a pointer to a dead
    // one. No frame runs between the reset and the new texture, so nothing drawn in between can
    // reveal the swap.
    image.sprite.reset();
    slot.reset();
    slot.emplace(engine::Image(16, 16, 0x00ff00ffu), "segunda");
    // The test means something only if the address really is the same, so that is checked first.
    ASSERT_EQ(&*slot, first);
    image.sprite = std::shared_ptr<const engine::Texture>(&*slot, [](const engine::Texture*) {});
    // A braced list is evaluated from left to right: first the frame straight after the swap, then
    // one taken once packing has had time to happen.
    for (const engine::Image& shown : {frame(), settled()}) {
        const Rgb now = middle(shown, {960.f, 540.f});
        EXPECT_TRUE(now.g > 200 && now.r < 50) << now.r << "," << now.g << "," << now.b;
    }
    EXPECT_EQ(overlayDraws(), 1);
}

TEST_F(UiAtlasTest, PicturesBeyondWhatTheAtlasHoldsKeepTheirOwnTexturesAndSaySoOnce) {
    int notices = 0;
    // The sink writes to a local counter, so it has to be taken off before the test ends. That is
    // done before the checks, right after the last frame.
    engine::Log::setSink([&](engine::LogLevel, std::string_view line) {
        notices += line.find("atlas is full") != std::string_view::npos ? 1 : 0;
    });
    // 48 pictures of 512 x 512 with their mipmaps: more than the largest atlas holds.
    std::vector<Vec2> centres;
    for (int i = 0; i < 48; ++i) {
        // Lays the pictures out in eight columns and six rows: number 9 goes to column 1, row 1,
        // at (360, 270). Cells of 240x180 leave gaps round pictures of 200x150.
        centres.push_back({120.f + 240.f * static_cast<float>(i % 8), 90.f + 180.f * static_cast<float>(i / 8)});
        auto& image = element("Grande", centres.back(), {200.f, 150.f}).addComponent<engine::UiImage>();
        // Colours alternate along a row, so a picture drawn from its neighbour's place would show
        // the wrong one. The pixels come to about 12.6 million, and mipmaps add a third.
        image.sprite = std::make_shared<engine::Texture>(engine::Image(512, 512, i % 2 ? 0xff0000ffu : 0x00ff00ffu), "grande");
    }
    settled();
    const engine::Image shown = frame();
    engine::Log::setSink(nullptr);
    // The pictures stay too many for frame after frame, and still the notice must come once, not
    // with each attempt.
    EXPECT_EQ(notices, 1);
    EXPECT_GT(overlayDraws(), 1);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const Rgb c = middle(shown, centres[i]);
        // Every picture is checked, whether it was packed or left on its own texture: odd ones are
        // red, even ones green.
        EXPECT_TRUE(i % 2 ? red(c) : c.g > 200 && c.r < 50) << i;
    }
}

}  // namespace
