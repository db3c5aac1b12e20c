#include "game/Trucks/VisorDigital.h"

#include <cstdint>
#include <string>

#include "engine/ui/Label.h"

namespace game {
namespace {

// Bits a..g (bit 0 = a: top, b: top right, c: bottom right, d: bottom, e: bottom left,
// f: top left, g: middle) lit for each digit.
constexpr std::uint8_t kDigits[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

}  // namespace

void VisorDigital::lateUpdate() {
    const auto* label = getComponent<engine::Label>();
    const std::string text = label ? label->text : std::string();
    const std::size_t places = digitos.size();
    for (std::size_t place = 0; place < places; ++place) {
        // Right-aligned: the last place shows the last character.
        const std::size_t fromEnd = places - 1 - place;
        const char c = fromEnd < text.size() ? text[text.size() - 1 - fromEnd] : ' ';
        const std::uint8_t lit = c >= '0' && c <= '9' ? kDigits[c - '0'] : 0;
        for (int segment = 0; segment < 7; ++segment)
            if (engine::GameObject* object = digitos[place][static_cast<std::size_t>(segment)].get())
                object->setActive((lit >> segment) & 1);
    }
}

}  // namespace game
