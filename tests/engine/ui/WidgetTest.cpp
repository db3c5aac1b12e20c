/*
 * Drives real widgets with simulated fingers and checks their values, their events and their
 * effect on other elements. The canvas maps one reference pixel to one screen pixel, so expected
 * values follow from an element's centre and size. The fixture's press, move and lift each send
 * one input and run a frame, which is when the widgets react; where two fingers must land in the
 * same frame, the tests write to the input directly and run the frame themselves. Setters, by
 * contrast, are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using boleia::testing::UiFixture;
using engine::Vec2;

// Hears the press and lift of its object as a game component would (a pedal that
// springs back, a steering wheel).
class PressProbe : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    // Presses and lifts share one list, so a test can check their order as well as their number.
    std::vector<std::string> heard;
    void onPointerDown(const engine::PointerEvent& e) override { heard.push_back("down " + at(e)); }
    void onPointerUp(const engine::PointerEvent& e) override { heard.push_back("up " + at(e)); }

private:
    // Cuts the coordinates to whole numbers, so that an event can be compared as plain text such
    // as "down 500,600".
    static std::string at(const engine::PointerEvent& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," + std::to_string(static_cast<int>(e.position.y));
    }
};

// GoogleTest makes a new fixture object for each test, so every test starts with its own world,
// canvas and input.
struct WidgetTest : UiFixture, ::testing::Test {};

TEST_F(WidgetTest, AButtonClicksOnlyWhenTheFingerLiftsOverIt) {
    // With the default size of 200x100 the button covers x 400 to 600 and y 450 to 550, so x 900
    // is well clear of it.
    auto& button = widget<engine::Button>("Jogar", {500.f, 500.f});
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });

    tap({500.f, 500.f});
    EXPECT_EQ(clicks, 1);
    press({500.f, 500.f});
    lift({900.f, 500.f});  // slid off before lifting
    EXPECT_EQ(clicks, 1);
    press({900.f, 500.f});
    lift({500.f, 500.f});  // slid on from beside
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ADisabledOrHiddenButtonIgnoresFingers) {
    auto& button = widget<engine::Button>("Comprar", {500.f, 500.f});
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    auto& heard = button.gameObject().addComponent<PressProbe>();

    button.setInteractable(false);
    tap({500.f, 500.f});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(heard.heard.empty()) << "a disabled widget's object hears nothing";

    // Enabled again before it is hidden, so that hiding alone has to stop the next tap.
    button.setInteractable(true);
    button.gameObject().setActive(false);
    tap({500.f, 500.f});
    EXPECT_EQ(clicks, 0);

    button.gameObject().setActive(true);
    tap({500.f, 500.f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, APressOnALabelInsideAButtonClicksTheButtonButACoverOnTopTakesIt) {
    auto& button = widget<engine::Button>("Motor", {500.f, 500.f});
    // Positions count from the parent's bottom-left, so (100, 50) in a 200x100 button is its
    // centre. The tap at (500, 500) therefore lands on the caption as well as on the button.
    auto& caption = element("Texto", {100.f, 50.f}, {150.f, 60.f}, &button.gameObject());
    caption.addComponent<engine::Label>().text = "Ligar";
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    tap({500.f, 500.f});
    EXPECT_EQ(clicks, 1);

    // Made after the button and under the same parent, so it lies on top. It has an image but no
    // handler of its own, and still the press must not fall through to the button.
    auto& cover = element("Cortina", {500.f, 500.f}, {1000.f, 1000.f});
    cover.addComponent<engine::UiImage>();
    tap({500.f, 500.f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ATogglesEventFiresOnChangeAndItsQuietSetterStaysSilent) {
    auto& toggle = widget<engine::Toggle>("AI", {500.f, 500.f});
    auto& mark = element("Marca", {100.f, 50.f}, {50.f, 50.f}, &toggle.gameObject()).addComponent<engine::UiImage>();
    toggle.setCheckmark(&mark);
    std::vector<bool> heard;
    toggle.onValueChanged.addListener([&](bool on) { heard.push_back(on); });

    // The toggle starts off, and handing it the checkmark has already brought the mark into line
    // with that.
    EXPECT_FALSE(mark.enabled());
    toggle.setIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    toggle.setIsOn(true);  // no change, no event
    EXPECT_TRUE(heard.empty());
    // The tap turns the toggle from on to off, which is the first event. The setIsOn(true) further
    // down is the second.
    tap({500.f, 500.f});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    toggle.setIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(WidgetTest, ASlidersValueStaysInItsRangeAndItsQuietSetterStaysSilent) {
    auto& slider = widget<engine::Slider>("Distancia", {500.f, 500.f});
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    // The starting value lies below 1, so the new range moves it to 1, and that counts as a change
    // with an event of its own.
    slider.setRange(1.f, 10.f);
    EXPECT_EQ(heard, std::vector<float>{1.f}) << "the value was pulled into the new range";

    // The quiet setter puts the value at 5, so setValue(5) changes nothing and stays silent. The
    // 12 after it is cut to 10 and is heard as 10.
    slider.setValueWithoutNotify(5.f);
    slider.setValue(5.f);
    slider.setValue(12.f);
    slider.setWholeNumbers(true);
    // The quiet setter rounds as well: 7.8 becomes 8. The loud one then turns 2.4 into 2, and
    // listeners get the rounded number, not the one passed in.
    slider.setValueWithoutNotify(7.8f);
    EXPECT_EQ(slider.value(), 8.f);
    slider.setValue(2.4f);
    EXPECT_EQ(heard, (std::vector<float>{1.f, 10.f, 2.f}));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerAndItsPressAndLiftReachItsObjectsHandlers) {
    auto& pedal = widget<engine::Slider>("Pedal", {500.f, 500.f}, {40.f, 400.f});  // 300..700 high
    pedal.direction = engine::Slider::Direction::BottomToTop;
    auto& probe = pedal.gameObject().addComponent<PressProbe>();

    press({500.f, 600.f});
    // The finger is 300 pixels above the slider's bottom edge at 300, and 300 of 400 is 0.75.
    EXPECT_FLOAT_EQ(pedal.value(), 0.75f);
    EXPECT_TRUE(pedal.isPressed());
    move({520.f, 900.f});  // dragged beyond the top, and off the slider
    EXPECT_FLOAT_EQ(pedal.value(), 1.f);
    lift({520.f, 900.f});
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"down 500,600", "up 520,900"}));
    EXPECT_FALSE(pedal.isPressed());

    pedal.setInteractable(false);
    // On an enabled slider this press would give 50 of 400, or 0.125. The value staying at 1 and
    // the probe still holding two entries show that neither part heard it.
    press({500.f, 350.f});
    lift({500.f, 350.f});
    EXPECT_FLOAT_EQ(pedal.value(), 1.f);
    EXPECT_EQ(probe.heard.size(), 2u);
}

TEST_F(WidgetTest, ASliderShowsItsValueInItsFillAndHandle) {
    auto& slider = widget<engine::Slider>("Marchas", {500.f, 500.f});
    // The fill has no size of its own, so its extent comes from the anchors the slider sets.
    auto* fill = element("Fill", {0.f, 0.f}, {0.f, 0.f}, &slider.gameObject()).getComponent<engine::RectTransform>();
    auto* handle = element("Handle", {0.f, 0.f}, {20.f, 20.f}, &slider.gameObject()).getComponent<engine::RectTransform>();
    slider.setFill(fill);
    slider.setHandle(handle);
    slider.setRange(0.f, 2.f);
    slider.setValue(0.5f);
    // 0.5 in a range of 0 to 2 is a quarter of the way. The fill's upper anchor stops at a quarter
    // of the width and keeps the full height.
    EXPECT_EQ(fill->anchorMax, Vec2(0.25f, 1.f));
    EXPECT_EQ(handle->anchorMin.x, 0.25f);
    // The slider spans x 400 to 600, so a quarter of the way along is 450.
    EXPECT_NEAR(engine::place(handle->gameObject())->screenCenter().x, 450.f, 1e-3f);
}

TEST_F(WidgetTest, AFieldTakesTheFocusOnAClickAndEndsItsEditOnAPressElsewhereOrWhenHidden) {
    auto& field = widget<engine::InputField>("Url", {500.f, 500.f});
    std::vector<std::string> changed, ended;
    field.onValueChanged.addListener([&](const std::string& t) { changed.push_back(t); });
    field.onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });

    field.setTextWithoutNotify("http://a");
    tap({500.f, 500.f});
    EXPECT_TRUE(field.focused());
    EXPECT_EQ(ui.focusedField(), &field);
    // The second call sets the same text again and must not raise onValueChanged again.
    field.setText("http://b");
    field.setText("http://b");
    tap({1500.f, 900.f});
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(changed, std::vector<std::string>{"http://b"});
    EXPECT_EQ(ended, std::vector<std::string>{"http://b"});

    // Focus is taken once more so that hiding the field, rather than a press elsewhere, ends the
    // edit. That end must raise the event too and leave no field focused.
    tap({500.f, 500.f});
    field.gameObject().setActive(false);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(ui.focusedField(), nullptr);
}

TEST_F(WidgetTest, APickerRaisesItsEventWithTheStartingColourAndWithEveryPick) {
    // The picker is driven by calls alone, so it needs no image for a finger to find.
    auto& picker = element("Picker", {500.f, 500.f}, {400.f, 400.f}).addComponent<engine::ColorPicker>();
    std::vector<engine::Color> heard;
    picker.onColorChanged.addListener([&](engine::Color c) { heard.push_back(c); });
    picker.startingColor = {1.f, 0.f, 0.f, 1.f};
    picker.applyStartingColor();
    picker.pick({0.f, 0.f, 1.f, 1.f});
    EXPECT_EQ(heard, (std::vector<engine::Color>{{1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}}));
    EXPECT_EQ(picker.color(), (engine::Color{0.f, 0.f, 1.f, 1.f}));
}

TEST_F(WidgetTest, AJoystickReadsTheFingersOffsetClampedToTheCircleAndZeroOnceLifted) {
    auto& stick = widget<engine::Joystick>("Joy", {300.f, 300.f}, {200.f, 200.f});
    auto* handle = element("Alca", {0.f, 0.f}, {60.f, 60.f}, &stick.gameObject()).getComponent<engine::RectTransform>();
    // With both anchors at the centre, the handle's anchoredPosition is its offset from the middle
    // of the stick, which is what the check on 100 reads.
    handle->anchorMin = handle->anchorMax = Vec2(0.5f);
    stick.setHandle(handle);

    press({350.f, 300.f});
    // The stick is 200 wide, so its circle has a radius of 100, and a finger 50 to the right reads
    // 0.5.
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick.vertical(), 0.f);
    move({300.f, 600.f});  // far above: full up
    EXPECT_NEAR(stick.vertical(), 1.f, 1e-6f);
    EXPECT_NEAR(handle->anchoredPosition.y, 100.f, 1e-4f);
    lift({300.f, 600.f});
    EXPECT_EQ(stick.direction(), Vec2(0.f));

    press({250.f, 300.f});
    EXPECT_FLOAT_EQ(stick.horizontal(), -0.5f);
    // The finger is still down here: hiding has to reset the direction by itself, without a lift.
    stick.gameObject().setActive(false);
    EXPECT_EQ(stick.direction(), Vec2(0.f)) << "a hidden stick does not keep walking";
}

TEST_F(WidgetTest, DragsGoToTheObjectThePressFoundWithTheirMovementUntilTheLift) {
    auto& area = element("Arrasto", {500.f, 500.f}, {400.f, 400.f});
    area.addComponent<engine::UiImage>();
    auto& events = area.addComponent<engine::PointerEvents>();
    std::vector<Vec2> deltas;
    Vec2 pressedAt{0.f};
    int ended = 0;
    events.onDragged.addListener([&](const engine::PointerEvent& e) {
        deltas.push_back(e.delta);
        pressedAt = e.pressPosition;
    });
    events.onDragEnded.addListener([&](const engine::PointerEvent&) { ++ended; });

    press({500.f, 500.f});
    move({600.f, 520.f});
    move({1500.f, 520.f});  // off the area: still its drag
    lift({1500.f, 520.f});
    // Each delta is measured from the previous position, not from the press: (600, 520) to (1500,
    // 520) gives (900, 0). The press position stays at (500, 500) throughout.
    EXPECT_EQ(deltas, (std::vector<Vec2>{{100.f, 20.f}, {900.f, 0.f}}));
    EXPECT_EQ(pressedAt, Vec2(500.f, 500.f));
    EXPECT_EQ(ended, 1);
}

// A panel that covers the arrow buttons (the freight board, the pause) hides them under
// the finger; the lift must still come, once, or the steering stays at full lock.
TEST_F(WidgetTest, AHeldWidgetHiddenHearsItsFingerLiftOnceAsItHides) {
    auto& group = element("Setas", {500.f, 500.f}, {400.f, 400.f});
    auto& arrow = element("SetaEsquerda", {200.f, 200.f}, {200.f, 200.f}, &group);  // centred in it
    arrow.addComponent<engine::UiImage>();
    auto& events = arrow.addComponent<engine::PointerEvents>();
    std::vector<std::string> heard;
    events.onDown.addListener([&](const engine::PointerEvent& e) { heard.push_back("down " + std::to_string(e.fingerId)); });
    events.onUp.addListener([&](const engine::PointerEvent& e) { heard.push_back("up " + std::to_string(e.fingerId)); });

    // Both fingers go down before a single frame. The arrow covers x 400 to 600, so 450 and 550
    // both hit it, and each needs a lift of its own later.
    input.press(0, {450.f, 500.f});
    input.press(1, {550.f, 500.f});
    frame();
    // Hides the parent, as a covering panel would, so the arrow has to notice that it went out of
    // sight through its group.
    group.setActive(false);
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0", "down 1", "up 0", "up 1"})) << "both lift once it is hidden";
    group.setActive(true);
    lift({450.f, 500.f}, 0);
    lift({550.f, 500.f}, 1);
    EXPECT_EQ(heard.size(), 4u) << "the real lifts later are not heard twice";

    press({500.f, 500.f});
    lift({500.f, 500.f});
    EXPECT_EQ(heard.back(), "up 0") << "a press after that works as ever";
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(WidgetTest, TwoFingersWorkTwoWidgetsAtOnce) {
    auto& gas = widget<engine::Slider>("Gas", {1700.f, 300.f}, {400.f, 40.f});
    auto& brake = widget<engine::Button>("Freio", {200.f, 300.f});
    auto& held = brake.gameObject().addComponent<PressProbe>();
    input.press(0, {1800.f, 300.f});
    input.press(1, {200.f, 300.f});
    frame();
    // Gas spans x 1500 to 1900, and 1800 is three quarters of the way along.
    EXPECT_FLOAT_EQ(gas.value(), 0.75f);
    EXPECT_EQ(held.heard, std::vector<std::string>{"down 200,300"});
    lift({1800.f, 300.f}, 0);
    // Lifting finger 0 must end the press on its own widget and leave the brake, held by finger 1,
    // alone.
    EXPECT_TRUE(brake.isPressed());
    EXPECT_FALSE(gas.isPressed());
}

TEST_F(WidgetTest, AListenerBoundToAComponentIsNotCalledOnceItIsDestroyed) {
    auto& button = widget<engine::Button>("Pausa", {500.f, 500.f});
    auto& panel = world.createObject("Painel");
    auto& owner = panel.addComponent<PressProbe>();
    int calls = 0;
    // The owner passed beside the callback ties the listener to that component's life, though the
    // callback itself does not use it.
    button.onClick.addListener(owner, [&] { ++calls; });
    button.onClick.invoke();
    world.destroy(panel);
    // A whole frame passes between the destroy and the second invoke, so the test makes no promise
    // about a call made straight after destroy.
    frame();
    button.onClick.invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
