#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Text in the element's rectangle, wrapped at word boundaries to its width and placed by
// `alignment`. With `richText` the colour tags colour their runs (see RichText.h).
class Label : public Graphic {
public:
    std::string text;
    float fontSize = 32.f;  // reference pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // A rim of this colour round every letter, so the text reads on any background;
    // none while its alpha is 0.
    Color outline = Color::clear();

    // The text as it draws, in runs of one colour.
    std::vector<TextRun> runs() const;

    void paint(UiPainter& painter, const Placement& placement) override;
};

}  // namespace engine
