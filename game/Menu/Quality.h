#pragma once
// The graphics settings panel: one row of buttons per setting, each choice applied to the
// renderer at once and kept in the settings store (not the game store), all of it
// restored when the panel is created. The resolution scales the 3D view only; the
// interface always draws at the screen's own size. Beyond the renderer's settings the
// panel holds the frame-rate cap the main loop keeps to.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"

namespace game {

class Quality : public engine::Component {
public:
    using Buttons = std::vector<engine::Ref<engine::Button>>;

    Buttons btns_quality;       // one per preset, in preset order
    Buttons btns_shadow;        // shadow modes 0, 1, 2
    Buttons btns_antialiasing;  // choices 0 to 3
    Buttons btns_anisotropic;   // modes 0, 1, 2
    Buttons btns_resolucao;     // choices 0 to 3
    engine::Vec2 defaultResolution{0.f};  // the screen's native size in pixels, as first recorded
    engine::Color activec{0.20f, 0.70f, 0.36f, 1.f};  // tint of the chosen button
    engine::Color unactive{0.16f, 0.17f, 0.19f, 1.f};  // tint of the others
    std::array<int, 4> antLArr{0, 2, 4, 8};             // samples per anti-aliasing choice
    std::array<float, 4> setLArr{4.f, 2.f, 1.5f, 1.f};  // native size divisor per resolution choice
    Buttons btns_frameRate;                             // one per cap of kFrameRates

    // Frames per second the main loop may draw, per choice.
    static constexpr std::array<int, 2> kFrameRates{30, 60};
    static constexpr const char* kFrameRateKey = "frameRate";
    // The cap the store holds, in frames per second (60 unless 30 was chosen).
    static int frameRateCap();

    void awake() override { InitializeSettings(); }

    void InitializeSettings();
    void LoadConfig();
    void setBtnColor(const Buttons& buttons, int active);
    void btn_Quality(int a);
    void btn_Resolucao(int a);
    void btn_Sombra(int a);
    void btn_Antialiasing(int a);
    void btn_AntrostopicFilter(int a);
    void btn_FrameRate(int a);
    int antialiasingIndex() const;

private:
    engine::QualitySettings& settings() const;
};

}  // namespace game
