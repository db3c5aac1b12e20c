#pragma once
// The driving interface's controller: picks the steering scheme and pedal layout the
// menu chose, shows gear, speed and fuel, gives the low-fuel notice once each time the
// tank falls to a fifth, freezes the game when it runs dry, starts and stops the engine
// (a start may fail, likelier on an empty tank), works brake, throttle, gear, turn
// signals and the cab camera, pauses, and lets the driver leave the cab and walk.
// The truck calls Crash(); every other operation is bound to a widget by the scene.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/Save/GameData.h"

namespace game {

class CaminhaoMove;
class CharacterInputs;
class TrocaCam;

class CanvasConfig : public engine::Component {
public:
    // The HUD's sounds.
    struct SoundManager {
        engine::Ref<engine::AudioSource> audioSource;
        std::shared_ptr<const engine::AudioClip> BrakeSound;
        std::shared_ptr<const engine::AudioClip> CrashSound;
        std::shared_ptr<const engine::AudioClip> StartBad;  // a failed start
        std::shared_ptr<const engine::AudioClip> Start;
        std::shared_ptr<const engine::AudioClip> Stop;
    };

    engine::Ref<engine::GameObject> Caminhao;   // the truck's object, taken at start
    engine::Ref<CaminhaoMove> EngineCaminhao;   // taken at start
    engine::Ref<TrocaCam> trocaCam;             // taken at start
    bool Pausado = false;
    engine::Ref<engine::Label> ShowLastPos;     // pause panel: last depot visited
    engine::Ref<engine::Label> ShowPrice;       // pause panel: value of the cargo
    engine::Ref<engine::Label> ShowDestiny;     // pause panel: destination
    engine::Ref<engine::Label> Velocidade;      // gear and speed, or the start prompt
    engine::Ref<engine::UiImage> TanqueCombustivel;  // fill = fuel fraction
    bool JaAvisouAcabando = false;              // the low-fuel notice was given
    engine::Ref<engine::GameObject> Volante;       // steering-wheel group
    engine::Ref<engine::GameObject> Setas;         // arrow-button group
    engine::Ref<engine::GameObject> Acelerometro;  // tilt group
    engine::Ref<engine::Slider> Acelerador;     // the shown group's pedal, taken at start
    bool acelerando = false;                    // the pedal is held
    engine::Ref<engine::GameObject> RetrovisorD;  // right-hand mirror view, cab only
    std::vector<engine::Ref<engine::GameObject>> AcelAntigos;  // older pedal layout
    std::vector<engine::Ref<engine::GameObject>> AcelNovos;    // newer pedal layout
    engine::Ref<engine::GameObject> Pause;
    engine::Ref<engine::GameObject> Main;
    engine::Ref<engine::GameObject> AvisoCombustivel;  // out-of-fuel panel
    engine::Ref<engine::UiImage> BotaoEngine;   // red off, green on
    SoundManager sounds;
    engine::Ref<engine::Button> SetaE;
    engine::Ref<engine::Button> SetaOff;
    engine::Ref<engine::Button> SetaD;
    engine::Ref<engine::Slider> Marchas;        // gear lever: 0 forward, 1 neutral, 2 reverse
    engine::Ref<engine::GameObject> player;     // the driver on foot
    engine::Ref<CharacterInputs> characterInputs;  // found under `player` at start
    engine::Ref<engine::Joystick> joyMove;
    engine::Ref<engine::GameObject> canvasMain;
    engine::Ref<engine::GameObject> canvasJogador;
    engine::Ref<engine::GameObject> botaoEntrar;  // shown and hidden by the truck
    static bool ForaCaminhao;                   // the driver is on foot
    bool camInterna = false;
    GameData gameData;                          // its own copy of the store, read only

    void VerificarControles();
    void EngineStart();
    void EntrarVeiculo();
    void SairVeiculo();
    void Freio(bool on);
    void Crash();
    void Acelerar();
    void Acelerar(int Y);
    void Acelerando(bool value);
    void TrocarMarcha();
    void TrocarCam();
    void Pausar(bool pause);
    void ShowInfoDestiny();
    void PararTempo(bool value);
    void LuzSetas(int Dir);
    void OnDrag(const engine::PointerEvent& event);
    void VirtualJumpInput(bool value);
    void VirtualSprintInput(bool value);
    void MenuInicial();

    void start() override;
    void update() override;

private:
    float fuelFill() const;
    void lowFuelNotice() const;
    void setTimeRunning(bool running);
};

}  // namespace game
