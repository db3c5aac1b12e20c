#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// One line of text the player types. A click gives it the focus; the edit ends (raising
// `onEndEdit`) when the player confirms, presses anywhere else, or the field is hidden.
// In a window the typing itself is Dear ImGui's.
class InputField : public Selectable, public PointerClickHandler, public Paintable {
public:
    std::string placeholder;  // shown while the text is empty
    float fontSize = 32.f;    // reference pixels
    Color textColor = Color::black();
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Raises `onValueChanged` when the text changes.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text) { text_ = std::move(text); }

    bool focused() const { return focused_; }
    void focus();
    void endEdit();

    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override;
    void paint(UiPainter& painter, const Placement& placement) override;

private:
    std::string text_;
    std::string editing_;  // the painter's copy while focused
    bool focused_ = false;
};

}  // namespace engine
