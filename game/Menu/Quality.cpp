/*
 * Keeps the renderer's setting, the stored choice and the lit button of each graphics row in step.
 * InitializeSettings settles the native size, captions the resolution buttons and then calls
 * LoadConfig, which restores the preset first and the single settings over it. The btn_ methods
 * take a button's index, apply it, store it and light it; btn_FrameRate only stores its cap and
 * lights the button, and frameRateCap reads the cap back.
 */
#include "game/Menu/Quality.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

using engine::Settings;

// Indices, not values: resolution 2 divides by 1.5, so a 1920 x 1080 screen draws at 1280 x 720.
constexpr int kDefaultQuality = 2;
constexpr int kDefaultResolution = 2;

bool inRange(int value, std::size_t count) { return value >= 0 && static_cast<std::size_t>(value) < count; }

// A stored choice of a row of `count`, if the store holds one it can be; a value from
// another version or a hand edit is logged and left out, never used as an index.
std::optional<int> storedChoice(const char* key, std::size_t count) {
    // A missing key is normal and stays silent; only a value out of range is logged.
    if (!Settings::hasKey(key)) return std::nullopt;
    const int value = Settings::getInt(key, -1);
    if (inRange(value, count)) return value;
    engine::Log::error(std::string("graphics setting \"") + key + "\" holds " + std::to_string(value) +
                       ", which no button offers; left as it is");
    return std::nullopt;
}

// Drops the fraction: 1366 / 1.5 is 910.67 and gives 910.
int size(float native, float divisor) { return static_cast<int>(native / divisor); }

}  // namespace

// A stored number that is no listed cap, such as 45, counts as 60.
int Quality::frameRateCap() {
    const int stored = Settings::getInt(kFrameRateKey, kFrameRates.back());
    for (int rate : kFrameRates)
        if (rate == stored) return rate;
    return kFrameRates.back();
}

engine::QualitySettings& Quality::settings() const { return world().module<engine::Renderer>().quality(); }

void Quality::InitializeSettings() {
    const glm::ivec2 screen = world().module<engine::Renderer>().screenSize();
    // Recorded only while the key is missing, so later runs divide the same size.
    if (!Settings::hasKey("ResDefaultX")) {
        Settings::setInt("ResDefaultX", screen.x);
        Settings::setInt("ResDefaultY", screen.y);
    }
    defaultResolution = {static_cast<float>(Settings::getInt("ResDefaultX", screen.x)),
                         static_cast<float>(Settings::getInt("ResDefaultY", screen.y))};
    // Replaced for this run only; the stored numbers stay.
    if (defaultResolution.x < 1.f || defaultResolution.y < 1.f) {
        engine::Log::error("the recorded native screen size is no size; using the screen's own");
        defaultResolution = engine::Vec2(screen);
    }
    for (std::size_t i = 0; i < btns_resolucao.size() && i < setLArr.size(); ++i) {
        engine::Button* button = btns_resolucao[i].get();
        engine::Label* caption = button ? button->gameObject().getComponentInChildren<engine::Label>(true) : nullptr;
        if (!caption) continue;
        // The same size() as in btn_Resolucao, so the caption shows what the choice will draw at.
        caption->text = std::to_string(size(defaultResolution.x, setLArr[i])) + " X " +
                        std::to_string(size(defaultResolution.y, setLArr[i]));
    }
    // Last, because btn_Resolucao divides defaultResolution.
    LoadConfig();
}

void Quality::LoadConfig() {
    const int preset = storedChoice("quality", btns_quality.size()).value_or(kDefaultQuality);
    // Set directly and not through btn_Quality, which would store the preset's shadow,
    // anti-aliasing and anisotropic modes over the player's own before they are read below.
    settings().setQualityLevel(preset);
    setBtnColor(btns_quality, preset);
    btn_Resolucao(storedChoice("resolution", setLArr.size()).value_or(kDefaultResolution));

    // A stored choice overrides the preset; without one the row only lights what the preset set,
    // and stores nothing.
    if (auto shadow = storedChoice("shadow", 3)) btn_Sombra(*shadow);
    else setBtnColor(btns_shadow, static_cast<int>(settings().shadows()));
    if (auto antialiasing = storedChoice("antialiasing", antLArr.size())) btn_Antialiasing(*antialiasing);
    else setBtnColor(btns_antialiasing, antialiasingIndex());
    if (auto anisotropic = storedChoice("anisotropic", 3)) btn_AntrostopicFilter(*anisotropic);
    else setBtnColor(btns_anisotropic, static_cast<int>(settings().anisotropicFiltering()));

    setBtnColor(btns_frameRate, frameRateCap() == kFrameRates.front() ? 0 : 1);
}

// An index that matches no button leaves the whole row in unactive.
void Quality::setBtnColor(const Buttons& buttons, int active) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].get();
        engine::Graphic* image = button ? button->targetGraphic() : nullptr;
        if (image) image->color = static_cast<int>(i) == active ? activec : unactive;
    }
}

void Quality::btn_Quality(int a) {
    if (!inRange(a, settings().levels().size())) return engine::Log::error("no quality preset " + std::to_string(a));
    settings().setQualityLevel(a);
    setBtnColor(btns_quality, a);
    Settings::setInt("quality", a);

    // The preset brings its own three modes; reading them back and storing them keeps the next
    // LoadConfig from putting older choices over it.
    const int shadow = static_cast<int>(settings().shadows());
    const int antialiasing = antialiasingIndex();
    const int anisotropic = static_cast<int>(settings().anisotropicFiltering());
    setBtnColor(btns_shadow, shadow);
    setBtnColor(btns_antialiasing, antialiasing);
    setBtnColor(btns_anisotropic, anisotropic);
    Settings::setInt("shadow", shadow);
    Settings::setInt("antialiasing", antialiasing);
    Settings::setInt("anisotropic", anisotropic);
}

void Quality::btn_Resolucao(int a) {
    if (!inRange(a, setLArr.size())) return engine::Log::error("no resolution choice " + std::to_string(a));
    Settings::setInt("resolution", a);
    const int width = size(defaultResolution.x, setLArr[a]), height = size(defaultResolution.y, setLArr[a]);
    settings().setResolution(width, height);
    engine::Log::info("the 3D view now draws at " + std::to_string(width) + " x " + std::to_string(height));
    setBtnColor(btns_resolucao, a);
}

void Quality::btn_Sombra(int a) {
    // LoadConfig and btn_Quality cast the mode back to a button index, so the enum values have to
    // run 0, 1, 2 in this order.
    settings().setShadows(a == 0 ? engine::ShadowQuality::Disable
                          : a == 1 ? engine::ShadowQuality::HardOnly
                                   : engine::ShadowQuality::All);
    Settings::setInt("shadow", a);
    setBtnColor(btns_shadow, a);
}

void Quality::btn_Antialiasing(int a) {
    if (!inRange(a, antLArr.size())) return engine::Log::error("no anti-aliasing choice " + std::to_string(a));
    // The argument is an index, not a sample count: choice 2 asks for 4 samples.
    settings().setAntiAliasing(antLArr[a]);
    Settings::setInt("antialiasing", a);
    setBtnColor(btns_antialiasing, a);
}

void Quality::btn_AntrostopicFilter(int a) {
    if (!inRange(a, 3)) return engine::Log::error("no anisotropic filtering mode " + std::to_string(a));
    settings().setAnisotropicFiltering(static_cast<engine::AnisotropicFiltering>(a));
    Settings::setInt("anisotropic", a);
    setBtnColor(btns_anisotropic, a);
}

void Quality::btn_FrameRate(int a) {
    if (!inRange(a, kFrameRates.size())) return engine::Log::error("no frame-rate choice " + std::to_string(a));
    // Stores the cap itself, 30 or 60, not the index.
    Settings::setInt(kFrameRateKey, kFrameRates[a]);
    setBtnColor(btns_frameRate, a);
}

// The reverse of antLArr, to be changed along with it; a count not listed lights choice 0.
int Quality::antialiasingIndex() const {
    switch (settings().antiAliasing()) {
        case 2: return 1;
        case 4: return 2;
        case 8: return 3;
        default: return 0;
    }
}

}  // namespace game
