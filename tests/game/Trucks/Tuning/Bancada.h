#pragma once
// A workshop on a small test truck, with every shop's widgets made in code: a showroom
// model with two attachment points, mud flaps, a bumper and its bar, and two axles (front,
// rear) on wheel colliders; the menu holding the money; the hub and its four shops.
#include <deque>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "game/Menu/Menu.h"
#include "game/Trucks/SO/TruckDatabase.h"
#include "game/Trucks/Tuning/Cor/Cor.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"
#include "game/Trucks/Tuning/Partes/MainPartes.h"
#include "game/Trucks/Tuning/Regulagens/MainRegulagens.h"
#include "game/Trucks/Tuning/Rodas/ComandosDeAltura.h"
#include "game/Trucks/Tuning/Rodas/MainRodas.h"
#include "tests/support/TempDataFolder.h"

namespace game::testing {

inline constexpr int kId = 7;
inline constexpr float kLameiroAutorado = 1.2f;    // the model's own mud-flap height scale
inline constexpr float kParachoqueAutorado = 1.2f;  // and bumper depth scale

// Slot 0 "Grade" always-one (2 parts, 300 and 500) on the front point; slot 1 "Farol"
// optional on the root, its parts unnamed (250, 400); slot 2 with no parts; two extras
// (the first also for an advert); 3 front and 3 rear wheels at 1000, 2000, 3000.
struct CaminhaoTeste {
    CaminhaoTeste();
    std::deque<engine::ObjectTemplate> templates;
    RodasDatabase rodas;
    TruckDatabase db;

private:
    const engine::ObjectTemplate* keep(engine::ObjectTemplate t);
};

class Bancada {
public:
    // Opens nothing yet: `abrir` shows the workshop as its button would.
    explicit Bancada(int dinheiro);

    void abrir();
    void fechar();
    void frame() { world.frame(1.f / 60.f); }
    // A new showroom model, as when the menu is entered again.
    void remontar();

    int dinheiro() const { return menu->GetMoney(); }
    // The record file as it is now.
    PartsData salvo() const;
    // The names of the parts under `objeto`, in order.
    static std::vector<std::string> partes(const engine::GameObject& objeto);
    engine::GameObject& ponto(const char* name) const;
    std::string rodaEm(const char* holder) const;
    engine::WheelCollider& colisor(const char* name) const;

    boleia::testing::TempDataFolder folder;
    CaminhaoTeste caminhao;
    engine::World world;
    Menu* menu = nullptr;
    engine::GameObject* modelo = nullptr;
    engine::GameObject* raiz = nullptr;  // the workshop root
    MainOficina* hub = nullptr;
    Cor* cor = nullptr;
    MainPartes* lojaPartes = nullptr;
    MainRodas* lojaRodas = nullptr;
    ComandosDeAltura* altura = nullptr;
    MainRegulagens* regulagens = nullptr;
    engine::GameObject* camInterna = nullptr;

    // The widgets a test reads: by the field names of the shop that holds them.
    engine::Button& botao(const std::string& name) const;
    engine::GameObject& painel(const std::string& name) const;

private:
    engine::GameObject& novoPainel(engine::GameObject& parent, const std::string& name, bool ativo);
    engine::Button& novoBotao(engine::GameObject& parent, const std::string& name);
    engine::Slider& novoSlider(engine::GameObject& parent, const std::string& name);
    void montar();
    engine::ObjectTemplate modeloTemplate();
    engine::ObjectTemplate modelo_;
};

}  // namespace game::testing
