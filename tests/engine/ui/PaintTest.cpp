/*
 * Paints the interface into a RecordingPainter and checks the texts and triangles it collected:
 * position, size, colour and the area covered. Each test sets up widgets, calls ui.paint and reads
 * painter.texts or painter.vertices. The painter keeps adding to its lists, so a test that paints
 * more than once clears them in between. The last test goes the other way and feeds typing and a
 * picked colour back through the painter, to be delivered at the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace {

using boleia::testing::RecordingPainter;
using boleia::testing::UiFixture;
using engine::Color;
using engine::Vec2;

// Also lent to the painter by address as the picked colour, so it has to outlive the calls that
// read it.
constexpr Color kRed{1.f, 0.f, 0.f, 1.f};

struct PaintTest : UiFixture, ::testing::Test {
    RecordingPainter painter;

    // A 250x200 label centred at (500, 500): x 375..625, y 400..600.
    engine::Label& label(const std::string& text, float fontSize = 20.f) {
        auto& l = element("Texto", {500.f, 500.f}, {250.f, 200.f}).addComponent<engine::Label>();
        l.text = text;
        l.fontSize = fontSize;
        return l;
    }
    // Finds the first run with exactly this text, trailing space included, or null. Labels are
    // drawn in pieces that end after a space, so "Abasteca " matches where "Abasteca" would not.
    const RecordingPainter::Text* drawn(const std::string& text) const {
        for (const auto& t : painter.texts)
            if (t.text == text) return &t;
        return nullptr;
    }
};

TEST_F(PaintTest, ALabelWrapsAtWordsAndDrawsItsColourRunsInTheirColours) {
    label("Combustivel <color=red>Baixo!</color> Abasteca ja");
    ui.paint(painter);
    const auto* first = drawn("Combustivel ");
    const auto* warning = drawn("Baixo!");
    const auto* next = drawn("Abasteca ");
    ASSERT_TRUE(first && warning && next);
    EXPECT_EQ(first->topLeft, Vec2(375.f, 600.f));
    EXPECT_EQ(first->color, Color::white());
    EXPECT_EQ(warning->topLeft, Vec2(495.f, 600.f));
    EXPECT_EQ(warning->color, kRed);
    EXPECT_EQ(next->topLeft, Vec2(375.f, 580.f)) << "the word that did not fit starts the second line";
    EXPECT_EQ(drawn("ja")->topLeft, Vec2(465.f, 580.f));
}

TEST_F(PaintTest, ALabelPlacesItsLinesByItsAlignment) {
    struct Case {
        engine::TextAnchor alignment;
        Vec2 topLeft;
    };
    // "Ok" is 20 wide and 20 high. Against the right edge it starts at 625 - 20 = 605, centred at
    // 500 - 10 = 490. Its top is at 600, at 510 in the middle, and at 400 + 20 = 420 at the
    // bottom.
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, {375.f, 600.f}},   {engine::TextAnchor::UpperRight, {605.f, 600.f}},
        {engine::TextAnchor::MiddleCenter, {490.f, 510.f}}, {engine::TextAnchor::LowerCenter, {490.f, 420.f}},
        {engine::TextAnchor::LowerRight, {605.f, 420.f}},
    };
    auto& l = label("Ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        painter.texts.clear();
        l.alignment = c.alignment;
        ui.paint(painter);
        ASSERT_EQ(painter.texts.size(), 1u);
        EXPECT_EQ(painter.texts[0].topLeft, c.topLeft);
    }
    // Both lines begin with the same word, and drawn() returns the first match, which is the one
    // on the upper line. The text after the line break starts lower although it would have fitted.
    l.text = "linha um\nlinha dois";
    l.alignment = engine::TextAnchor::UpperLeft;
    painter.texts.clear();
    ui.paint(painter);
    EXPECT_EQ(drawn("linha ")->topLeft.y, 600.f);
    EXPECT_EQ(drawn("dois")->topLeft.y, 580.f);
}

TEST_F(PaintTest, TextScalesWithTheCanvas) {
    label("Carregando...", 40.f);
    // Half of the 1920x1080 layout, so the font goes from 40 to 20 pixels and the label's top-left
    // corner from 375, 600 to 187.5, 300. The word is a little wider than the label, yet it is
    // still drawn in one piece.
    input.setScreenSize({960.f, 540.f});
    frame();
    ui.paint(painter);
    ASSERT_EQ(painter.texts.size(), 1u);
    EXPECT_FLOAT_EQ(painter.texts[0].pixelSize, 20.f);
    EXPECT_EQ(painter.texts[0].topLeft, Vec2(187.5f, 300.f));
}

TEST_F(PaintTest, AnImageFillsHorizontallyOrRadiallyClockwiseFromTheTop) {
    // 200x200 centred at (500, 500): 400..600 both ways.
    auto& image = element("Tanque", {500.f, 500.f}, {200.f, 200.f}).addComponent<engine::UiImage>();
    struct Case {
        engine::FillMethod method;
        float amount;
        std::vector<Vec2> covered, bare;
    };
    // Without a fill method the amount is ignored, so 0 still draws the whole image. A horizontal
    // 0.25 covers x 400..450. A radial 0.6 sweeps 216 degrees clockwise from the top: 490, 420
    // lies at about 187 degrees and is covered, 420, 490 at about 263 and is not.
    const Case cases[] = {
        {engine::FillMethod::None, 0.f, {{401.f, 401.f}, {599.f, 599.f}}, {{399.f, 500.f}}},
        {engine::FillMethod::Horizontal, 0.25f, {{420.f, 500.f}, {401.f, 599.f}}, {{460.f, 500.f}}},
        {engine::FillMethod::Horizontal, 0.f, {}, {{401.f, 500.f}}},
        {engine::FillMethod::Radial, 0.25f, {{550.f, 550.f}, {599.f, 501.f}}, {{450.f, 550.f}, {550.f, 450.f}}},
        {engine::FillMethod::Radial, 0.6f, {{490.f, 420.f}, {550.f, 450.f}}, {{420.f, 490.f}, {450.f, 550.f}}},
        {engine::FillMethod::Radial, 1.f, {{401.f, 401.f}, {450.f, 599.f}, {599.f, 599.f}}, {}},
        {engine::FillMethod::Radial, 0.f, {}, {{550.f, 550.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " " + std::to_string(c.amount));
        painter.vertices.clear();
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        ui.paint(painter);
        for (Vec2 p : c.covered) EXPECT_TRUE(painter.covers(p)) << p.x << "," << p.y;
        for (Vec2 p : c.bare) EXPECT_FALSE(painter.covers(p)) << p.x << "," << p.y;
    }
}

// Rounded panels: the picture's outer quarters stay `sliceBorder` wide whatever the size;
// a picture that keeps its aspect is cropped, not stretched.
TEST_F(PaintTest, ASlicedImageKeepsItsCornersAndAnAspectKeepingOneCropsItsPicture) {
    auto& image = element("Painel", {500.f, 500.f}, {400.f, 100.f}).addComponent<engine::UiImage>();  // x 300..700
    image.sprite = std::make_shared<engine::Texture>(engine::Image(64, 64));
    image.sliceBorder = 20.f;
    ui.paint(painter);
    // Nine pieces, each of two triangles with three vertices.
    ASSERT_EQ(painter.vertices.size(), 9u * 6u);
    // A quarter of the picture at each side goes into the border of 20, so texture position 0.25
    // falls at x 300 + 20 and 0.75 at 700 - 20. Upwards from the bottom edge at 450, 0.25 falls at
    // 470.
    for (const engine::UiVertex& v : painter.vertices) {
        if (v.uv.x == 0.25f) EXPECT_FLOAT_EQ(v.position.x, 320.f);
        if (v.uv.x == 0.75f) EXPECT_FLOAT_EQ(v.position.x, 680.f);
        if (v.uv.y == 0.25f) EXPECT_FLOAT_EQ(v.position.y, 470.f);
    }

    painter.vertices.clear();
    image.sliceBorder = 0.f;
    image.sprite = std::make_shared<engine::Texture>(engine::Image(100, 100));  // square on a 4:1 rectangle
    image.keepAspect = true;
    ui.paint(painter);
    ASSERT_EQ(painter.vertices.size(), 6u);
    // A square picture over the full width of a 4:1 rectangle can show only a quarter of its
    // height, from 0.375 to 0.625, which is 0.125 to either side of the middle.
    for (const engine::UiVertex& v : painter.vertices) {
        EXPECT_NEAR(std::abs(v.uv.x - 0.5f), 0.5f, 1e-5f);  // all of it across
        EXPECT_NEAR(std::abs(v.uv.y - 0.5f), 0.125f, 1e-5f);  // a quarter of it down
    }
}

TEST_F(PaintTest, AnOutlinedLabelDrawsEachRunOnceWithItsRimColour) {
    auto& l = label("Motor <color=red>ligado</color>");
    ui.paint(painter);
    ASSERT_EQ(painter.texts.size(), 2u);
    // An alpha of zero is how a run without a rim is reported.
    for (const auto& t : painter.texts) EXPECT_EQ(t.outline.a, 0.f);
    painter.texts.clear();
    l.outline = {0.f, 0.f, 0.1f, 1.f};
    ui.paint(painter);
    ASSERT_EQ(painter.texts.size(), 2u);  // the rim comes with the letters, not as copies
    EXPECT_EQ(painter.texts[0].color, l.color);
    EXPECT_EQ(painter.texts[1].color, Color(1.f, 0.f, 0.f, 1.f));
    for (const auto& t : painter.texts) EXPECT_EQ(t.outline, l.outline);
    // A fading label fades its rim with its letters.
    l.color.a = 0.5f;
    painter.texts.clear();
    ui.paint(painter);
    EXPECT_FLOAT_EQ(painter.texts.at(0).outline.a, 0.5f);
}

TEST_F(PaintTest, AButtonTintsItsImageWhileHeldAndWhileDisabled) {
    auto& button = widget<engine::Button>("Motor", {500.f, 500.f});
    auto& image = *button.getComponent<engine::UiImage>();
    image.color = {0.f, 1.f, 0.f, 1.f};
    // Paints anew and reads the first vertex; the button's image is the only thing that draws
    // triangles here, so that is its tinted colour.
    const auto tint = [&] {
        painter.vertices.clear();
        ui.paint(painter);
        return painter.vertices.at(0).color;
    };
    EXPECT_EQ(tint(), (Color{0.f, 1.f, 0.f, 1.f}));
    press({500.f, 500.f});
    // The tint multiplies the image's own colour: green 1 becomes 0.78, while red and blue stay 0.
    // Disabled, the alpha is halved as well.
    EXPECT_EQ(tint(), (Color{0.f, 0.78f, 0.f, 1.f}));
    // Lifted first, so that the next colour comes from the disabled state and not from a press
    // still going on.
    lift({500.f, 500.f});
    button.setInteractable(false);
    EXPECT_EQ(tint(), (Color{0.f, 0.78f, 0.f, 0.5f}));
}

TEST_F(PaintTest, HiddenElementsAndDisabledGraphicsDrawNothing) {
    auto& panel = element("Pause", {500.f, 500.f}, {200.f, 200.f});
    panel.addComponent<engine::UiImage>();
    auto& caption = element("Titulo", {100.f, 100.f}, {200.f, 50.f}, &panel).addComponent<engine::Label>();
    caption.text = "Pausado";
    ui.paint(painter);
    EXPECT_EQ(painter.texts.size(), 1u);
    EXPECT_FALSE(painter.vertices.empty());

    painter = {};
    // Switching the component off removes the caption's text alone; the panel still draws until
    // its object is made inactive.
    caption.setEnabled(false);
    ui.paint(painter);
    EXPECT_TRUE(painter.texts.empty());
    painter = {};
    panel.setActive(false);
    ui.paint(painter);
    EXPECT_TRUE(painter.vertices.empty());
}

TEST_F(PaintTest, TypingAndPickingInTheWindowReachTheWidgetsAtTheNextFrame) {
    auto& field = widget<engine::InputField>("Url", {500.f, 500.f});
    auto& picker = element("Cor", {1200.f, 500.f}, {300.f, 300.f}).addComponent<engine::ColorPicker>();
    // One list for all three events, so that their order across the widgets is checked as well.
    std::vector<std::string> heard;
    field.onValueChanged.addListener([&](const std::string& t) { heard.push_back("changed " + t); });
    field.onEndEdit.addListener([&](const std::string& t) { heard.push_back("ended " + t); });
    picker.onColorChanged.addListener([&](Color) { heard.push_back("colour"); });

    // Gives the field the focus, so that the typed text goes to it.
    tap({500.f, 500.f});
    painter.typed = "http://skin.png";
    painter.confirm = true;
    painter.picked = &kRed;
    // The widgets must not change while they are being drawn, so painting only takes the input in
    // and the listeners hear of it in the frame that follows: the new text, the end of the edit,
    // then the colour.
    ui.paint(painter);
    EXPECT_TRUE(heard.empty()) << "nothing changes while drawing";
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"changed http://skin.png", "ended http://skin.png", "colour"}));
    EXPECT_EQ(picker.color(), kRed);
    // Confirming ended the edit, and with it the focus.
    EXPECT_FALSE(field.focused());
}

}  // namespace
