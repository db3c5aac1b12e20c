#pragma once
// The settings' widgets in the menu's look: a row that flips a switch wherever a finger
// taps it, and a slider with a thumb-sized handle under its caption.
#include <string>

#include "content/Ui/Widgets.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace content::ui {

engine::Toggle& toggleRow(engine::Transform& parent, const std::string& name, const Place& place,
                          const std::string& caption);
engine::Slider& sliderRow(engine::Transform& parent, const std::string& name, const Place& place,
                          const std::string& caption, float min, float max);

}  // namespace content::ui
