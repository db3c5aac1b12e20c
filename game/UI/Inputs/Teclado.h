#pragma once
// Desktop keys for the driving interface. Keys never reach the truck directly: each
// one puts a finger of its own on the widget a player would touch (held while the key
// is held, or a tap), so every rule of the interface still applies: the pedal springs
// back once W lifts, a hidden or disabled widget ignores its key, the wheel turns only
// as far as a finger could turn it. The arrow keys drive whichever steering scheme is
// shown: they circle a finger round the steering wheel, hold an arrow button, or tilt
// the device. On foot the same keys walk the joystick. A controller's right stick drags a
// finger across the open middle of the screen, as a thumb turns the view.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Types.h"

namespace game {

class CanvasConfig;
class SteeringWheel;

class Teclado : public engine::Component {
public:
    engine::Ref<CanvasConfig> canvasConfig;  // the pedal, engine, signal and gear widgets are its own
    engine::Ref<engine::GameObject> Freio;        // brake widget, held
    engine::Ref<engine::GameObject> TrocarCam;    // camera button
    engine::Ref<engine::GameObject> Pausar;       // pause button
    engine::Ref<engine::GameObject> Continuar;    // resume button of the pause panel
    engine::Ref<engine::GameObject> SairVeiculo;  // leave-the-cab button
    engine::Ref<engine::GameObject> Esquerda;     // arrow buttons of the arrow scheme
    engine::Ref<engine::GameObject> Direita;
    engine::Ref<engine::GameObject> Pular;        // on-foot jump button, held
    engine::Ref<engine::GameObject> Correr;       // on-foot sprint button, held
    engine::Ref<engine::GameObject> DetachTrailer;  // uncouple button, shown while a trailer is coupled
    engine::Ref<engine::GameObject> PedalAcelerador;  // the newer layout's pedal button, held
    engine::Ref<engine::GameObject> AbrirMapa;   // the minimap, which a tap opens into the full map
    engine::Ref<engine::GameObject> FecharMapa;  // the full map's close button
    float voltaVolante = 400.f;  // how fast a key circles the finger round the wheel, degrees per second
    float zonaMorta = 0.2f;      // how far a stick or trigger moves before it counts, of its travel
    float olharVelocidade = 1200.f;  // how fast the right stick drags the view's finger, pixels per second

    void update() override;
    void onDisable() override;

private:
    // One finger a key holds on a widget.
    struct Dedo {
        int id;
        bool down = false;
        engine::Vec2 at{0.f};
    };

    engine::Input& input() const;
    // Puts the finger down at `at` while `wanted`, moves it there while it stays down,
    // lifts it once not wanted.
    void hold(Dedo& finger, bool wanted, engine::Vec2 at);
    void tap(int id, engine::GameObject* widget);
    void tapAt(int id, engine::Vec2 at);
    bool held(std::initializer_list<engine::Input::Key> keys) const;
    bool pressed(engine::Input::Key key) const;
    // The controller's, unless it has none or a menu has it: a button, and a stick or
    // trigger past the dead zone, rescaled so the dead zone's edge reads 0.
    bool padPressed(engine::PadButton button) const;
    bool padHeld(engine::PadButton button) const;
    float padAxis(engine::PadAxis axis) const;
    // The steering wheel under the HUD's Volante, looked up again only when that changes.
    SteeringWheel* wheel();

    void pedal();
    void steering();
    void gears();
    void walking();
    void look();
    void signal(int side);  // a controller's signal button: on, or off when already on that side

    Dedo pedal_{1001}, freio_{1002}, esquerda_{1003}, direita_{1004}, volante_{1005},
        joystick_{1006}, pular_{1007}, correr_{1008}, olhar_{1009};
    float wheelTurn_ = 0.f;  // where the finger is on the wheel, degrees clockwise from the top
    float tilt_ = 0.f;       // the tilt the keys last set
    engine::Ref<engine::GameObject> wheelOf_;  // the Volante wheel_ was found under
    engine::Ref<SteeringWheel> wheel_;
    bool padDriving_ = false;  // the controller works the HUD this frame
};

}  // namespace game
