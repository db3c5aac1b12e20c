/*
 * Connects the on-screen controls and readouts to the current truck and, on foot, to the player's
 * character. start finds both and picks the control group from the saved settings; update
 * refreshes speed and fuel, warns of low fuel and eases the pedal back. The button handlers write
 * into CaminhaoMove, such as throttle, gear, brake and indicators. EntrarVeiculo and SairVeiculo
 * swap the two modes and set ForaCaminhao, which update reads, while pausing and an empty tank
 * both stop time and sound through setTimeRunning.
 */
#include "game/UI/CanvasConfig.h"

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/Cameras/TrocaCam.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/Loader.h"
#include "game/Save/GameDatabase.h"
#include "game/Services/FirstAd.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Marchas.h"
#include "game/UI/Inputs/CharacterInputs.h"
#include "game/UI/ShowInfo.h"

namespace game {

namespace {
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr const char* kStartPrompt = "Ligue o Caminhão";
constexpr const char* kLowFuel = "Combustivel Baixo!";
constexpr float kLowFuelFill = 0.2f;
constexpr float kRunningVolume = 0.7f;
constexpr float kPedalReturnRate = 8.f;
constexpr float kEngineSoundDelay = 1.f;  // seconds after the start sound begins

void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}

void interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}
}  // namespace

bool CanvasConfig::ForaCaminhao = false;

void CanvasConfig::start() {
    gameData = GameDatabase::LoadGame();
    if (player) characterInputs = player->getComponentInChildren<CharacterInputs>(true);
    if (GameManager* manager = GameManager::instance.get()) EngineCaminhao = manager->currentCaminhaoMove;
    if (EngineCaminhao) {
        Caminhao = &EngineCaminhao->gameObject();
        trocaCam = Caminhao->getComponentInChildren<TrocaCam>(true);
    }
    if (Velocidade) {
        Velocidade->text = kStartPrompt;
        Velocidade->color = kRed;
    }
    interactable(SetaOff, false);
    for (const auto& object : gameData.GetKey("newAccel", 0) != 0 ? AcelNovos : AcelAntigos) show(object, true);
    VerificarControles();
}

// Settings without the key use 1, the Setas group; a value outside 0 to 2 turns no group on and
// leaves Acelerador as it was.
void CanvasConfig::VerificarControles() {
    engine::Ref<engine::GameObject> group;
    switch (gameData.GetKey("control", 1)) {
        case 0: group = Volante; break;
        case 1: group = Setas; break;
        case 2: group = Acelerometro; break;
        default: return;
    }
    if (!group) return;
    group->setActive(true);
    Acelerador = group->getComponentInChildren<engine::Slider>();
}

float CanvasConfig::fuelFill() const {
    // The gauge's own fill wins when there is one, so callers between updates see the value last
    // drawn.
    if (TanqueCombustivel) return TanqueCombustivel->fillAmount;
    if (!EngineCaminhao || EngineCaminhao->Capacidade <= 0) return 0.f;
    return EngineCaminhao->Combustivel / static_cast<float>(EngineCaminhao->Capacidade);
}

void CanvasConfig::lowFuelNotice() const {
    if (ShowInfo* info = ShowInfo::instance.get()) info->UpdatePrice(0, kLowFuel);
}

void CanvasConfig::setTimeRunning(bool running) {
    world().time().setTimeScale(running ? 1.f : 0.f);
    world().module<engine::Audio>().setListenerVolume(running ? kRunningVolume : 0.f);
}

void CanvasConfig::update() {
    if (ForaCaminhao && characterInputs && joyMove)
        characterInputs->move = {joyMove->horizontal(), joyMove->vertical()};
    if (!Caminhao || !EngineCaminhao) return;
    CaminhaoMove& truck = *EngineCaminhao;

    // The engine check keeps the red start prompt on the label while the engine is off; a speed of
    // 57.9 shows as 57.
    if (truck.EngineOn && Velocidade)
        Velocidade->text = truck.MarchasAtual + " - " +
                           std::to_string(static_cast<long>(std::floor(truck.Velocity))) + " KM/H";

    if (TanqueCombustivel)
        TanqueCombustivel->fillAmount =
            truck.Capacidade > 0 ? truck.Combustivel / static_cast<float>(truck.Capacidade) : 0.f;
    const float fill = fuelFill();
    // The flag limits the notice to once per drop: it fires at 0.2 or below and is armed again
    // only above 0.2.
    if (fill <= kLowFuelFill && !JaAvisouAcabando) {
        lowFuelNotice();
        JaAvisouAcabando = true;
    }
    if (fill > kLowFuelFill) JaAvisouAcabando = false;

    // Pausar hides Main, so the empty-tank notice doesn't come up over the pause menu.
    if (truck.Combustivel <= 0.f && Main && Main->activeInHierarchy()) {
        show(AvisoCombustivel, true);
        setTimeRunning(false);
    }

    // With the pedal released, each frame takes off a share of its value: at 0.02 s a value of 1
    // drops by 0.16 to 0.84.
    if (!acelerando && Acelerador) {
        const float v = Acelerador->value();
        Acelerador->setValue(v + (0.f - v) * (world().time().deltaTime() * kPedalReturnRate));
    }
}

void CanvasConfig::EngineStart() {
    if (!EngineCaminhao) return;
    CaminhaoMove& truck = *EngineCaminhao;
    engine::AudioSource* source = sounds.audioSource.get();
    // A press is ignored while this source still plays, so the engine can't be switched again
    // during its start or stop sound.
    if (source && source->isPlaying()) return;

    if (truck.EngineOn) {
        truck.EngineOn = false;
        truck.Freiando(true);
        // A stop right after a start must not let the pending engine sound begin.
        cancelInvoke("SomDoMotor");
        if (truck.SomDoMotor) truck.SomDoMotor->stop();
        if (source) source->playOneShot(sounds.Stop);
        if (BotaoEngine) BotaoEngine->color = kRed;
        if (Velocidade) {
            Velocidade->text = kStartPrompt;
            Velocidade->color = kRed;
        }
    } else {
        const float fill = fuelFill();
        // The draw runs from 0 to fill + 0.12 and fails below 0.1, so starts get less reliable as
        // fuel drops: about 9% fail on a full tank, 31% at 0.2 and 83% when empty.
        if (world().random().range(0.f, fill + 0.12f) < 0.1f) {
            if (source) source->playOneShot(sounds.StartBad);
            return;
        }
        truck.EngineOn = true;
        truck.Freiando(false);
        invoke("SomDoMotor", kEngineSoundDelay, [this] {
            // Checked again because the call comes a second later, when the truck or its sound may
            // be gone.
            if (EngineCaminhao && EngineCaminhao->SomDoMotor) EngineCaminhao->SomDoMotor->play();
        });
        if (source) source->playOneShot(sounds.Start);
        if (BotaoEngine) BotaoEngine->color = kGreen;
        if (fill <= kLowFuelFill) lowFuelNotice();
        if (Velocidade) Velocidade->color = engine::Color::white();
    }
    // Both starting and stopping end in neutral, and the lever is moved to match; a failed start
    // has returned earlier and keeps its gear. The game:: prefix is needed because the member
    // Marchas hides the type's name.
    truck.MarchaAtual = game::Marchas::Neutro;
    if (Marchas) Marchas->setValue(static_cast<float>(game::Marchas::Neutro));
}

void CanvasConfig::EntrarVeiculo() {
    show(canvasMain, true);
    show(canvasJogador, false);
    if (EngineCaminhao) EngineCaminhao->Freiando(false);
    if (trocaCam) trocaCam->Iniciar();
    show(player, false);
    if (EngineCaminhao) show(EngineCaminhao->Motorista, true);
    ForaCaminhao = false;
    if (fuelFill() <= kLowFuelFill) lowFuelNotice();
    // Reset on entry so that the first TrocarCam press sets it to true; the mirror stays hidden
    // until then.
    camInterna = false;
    show(RetrovisorD, false);
}

void CanvasConfig::SairVeiculo() {
    show(canvasJogador, true);
    show(canvasMain, false);
    if (!EngineCaminhao) return;
    CaminhaoMove& truck = *EngineCaminhao;
    truck.Freiando(true);
    // Clears the last pedal value, which would otherwise stay in the truck after the driver has
    // left.
    truck.ComandosMoveY = 0.f;
    if (player) {
        engine::Transform& body = player->transform();
        if (truck.localSair) {
            const engine::Transform& exit = truck.localSair->transform();
            body.setPositionAndRotation(exit.position(), exit.rotation());
        }
        // Zeroes each child's offset and turn, so the children line up with the body placed at the
        // exit.
        for (engine::Transform* child : body.children()) {
            child->setLocalPosition(engine::Vec3(0.f));
            child->setLocalRotation(engine::kIdentity);
        }
        player->setActive(true);
    }
    if (Caminhao)
        if (auto* views = Caminhao->getComponent<TrocaCam>()) views->DesativarTodas();
    show(truck.Motorista, false);
    ForaCaminhao = true;
    truck.TrocarSom(true);
    show(truck.retrovisores, false);
}

void CanvasConfig::Freio(bool on) {
    if (EngineCaminhao) EngineCaminhao->Freiando(on);
    if (!on && sounds.audioSource) sounds.audioSource->playOneShot(sounds.BrakeSound);
}

void CanvasConfig::Crash() {
    engine::AudioSource* source = sounds.audioSource.get();
    if (source && !source->isPlaying()) source->playOneShot(sounds.CrashSound, 0.5f);
}

void CanvasConfig::Acelerar() {
    if (EngineCaminhao && Acelerador) EngineCaminhao->ComandosMoveY = Acelerador->value();
}

void CanvasConfig::Acelerar(int Y) {
    if (EngineCaminhao) EngineCaminhao->ComandosMoveY = static_cast<float>(Y);
}

void CanvasConfig::Acelerando(bool value) { acelerando = value; }

void CanvasConfig::TrocarMarcha() {
    // The slider's fraction is cut off, so 2.9 selects gear value 2.
    if (EngineCaminhao && Marchas)
        EngineCaminhao->MarchaAtual = static_cast<game::Marchas>(static_cast<int>(std::trunc(Marchas->value())));
}

void CanvasConfig::TrocarCam() {
    if (trocaCam) trocaCam->Trocar();
    camInterna = !camInterna;
    // The mirror needs both the setting at 1 and camInterna; a missing setting counts as off.
    show(RetrovisorD, gameData.GetKey("showMirror", 0) == 1 && camInterna);
}

void CanvasConfig::Pausar(bool pause) {
    Pausado = pause;
    show(Pause, pause);
    show(Main, !pause);
    if (pause) ShowInfoDestiny();
    setTimeRunning(!pause);
    if (FirstAd* ads = FirstAd::instance.get()) pause ? ads->HideBanner() : ads->ShowBanner();  // never over a menu
}

// City ids are stored plus one so that 0 can mean none: a Destino of 3 asks for city 2.
void CanvasConfig::ShowInfoDestiny() {
    if (!EngineCaminhao) return;
    const CaminhaoMove& truck = *EngineCaminhao;
    const GameManager* manager = GameManager::instance.get();
    auto city = [&](int id) { return manager ? manager->GetCityName(id) : std::string(); };
    if (ShowLastPos)
        ShowLastPos->text = truck.UltimoLugar <= 0
                                ? "Ainda não passou em nenhuma transportadora"
                                : "Localização da última transportadora: " + city(truck.UltimoLugar - 1);
    if (ShowPrice)
        ShowPrice->text = truck.Lucro == 0 ? "Atualmente sem carga" : "Valor da carga: " + std::to_string(truck.Lucro);
    if (ShowDestiny)
        ShowDestiny->text = truck.Destino == 0 ? "Dirija para a transportadora mais próxima!"
                                               : "Destino atual: " + city(truck.Destino - 1);
}

// Stops time as Pausar does, but leaves the menus, the info texts and the banner alone.
void CanvasConfig::PararTempo(bool value) {
    setTimeRunning(!value);
    Pausado = value;
}

void CanvasConfig::LuzSetas(int Dir) {
    if (EngineCaminhao) EngineCaminhao->Setas(Dir);
    // The button for the current state is disabled: Dir -1 locks SetaE, 0 SetaOff and 1 SetaD.
    interactable(SetaE, Dir != -1);
    interactable(SetaOff, Dir != 0);
    interactable(SetaD, Dir != 1);
}

void CanvasConfig::OnDrag(const engine::PointerEvent& event) {
    if (characterInputs) characterInputs->Drag(event);
}

void CanvasConfig::VirtualJumpInput(bool value) {
    if (characterInputs) characterInputs->jump = value;
}

void CanvasConfig::VirtualSprintInput(bool value) {
    if (characterInputs) characterInputs->sprint = value;
}

void CanvasConfig::MenuInicial() { Loader::Load(world(), Loader::Scene::Menu); }

}  // namespace game
