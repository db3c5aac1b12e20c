/*
 * Keeps the committed text apart from the copy being typed. Gaining the focus copies the text for
 * the painter to edit, and painting queues what the player changed instead of applying it at once.
 * The queued edit then goes through the ordinary setters, which raise the signals.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InputField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.invoke(text_);
}

void InputField::focus() {
    if (focused_ || !isInteractable()) return;
    world().module<UiSystem>().takeFocus(*this);
    focused_ = true;
    editing_ = text_;
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the calls below, so a listener that calls back in here returns at the check
    // above.
    focused_ = false;
    if (UiSystem* ui = world().findModule<UiSystem>()) ui->dropFocus(*this);
    onEndEdit.invoke(text_);
}

void InputField::onDisable() {
    Selectable::onDisable();
    endEdit();
}

void InputField::onPointerClick(const PointerEvent&) { focus(); }

void InputField::paint(UiPainter& painter, const Placement& placement) {
    const float pixelSize = fontSize * placement.scale();
    const auto corners = placement.screenCorners();
    const Rect box{corners[0], corners[2] - corners[0]};
    if (focused_) {
        bool finished = false;
        const bool changed = painter.editText(this, box, pixelSize, editing_, finished);
        if (changed || finished) {
            // The edit runs later, when the field may be gone or `editing_` changed, hence the
            // reference and the copied text.
            Ref<InputField> self(this);
            world().module<UiSystem>().queueEdit([self, changed, finished, typed = editing_] {
                if (InputField* field = self.get()) {
                    // Text before end, so `onEndEdit` hands over what was just typed.
                    if (changed) field->setText(typed);
                    if (finished) field->endEdit();
                }
            });
        }
        return;
    }
    const bool empty = text_.empty();
    Color color = textColor;
    if (empty) color.a *= 0.5f;
    const float top = box.center().y + painter.lineHeight(pixelSize) * 0.5f;
    painter.text({box.min.x + pixelSize * 0.25f, top}, empty ? placeholder : text_, pixelSize, color, Color::clear());
}

}  // namespace engine
