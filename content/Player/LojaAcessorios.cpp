#include "content/Player/LojaAcessorios.h"

#include <cmath>
#include <string>

#include "content/Art/Daylight.h"
#include "content/Data/Layers.h"
#include "content/Ui/Widgets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/Menu/Menu.h"
#include "game/Player/Shopping/MainAccessories.h"
#include "game/Player/Shopping/VistaMotorista.h"
#include "game/Services/CanPreviewAd.h"

namespace content {
namespace {

using ui::at;

constexpr int kSlotButtons = 8;
constexpr int kAccessoryButtons = 4;
constexpr float kRow = 150.f;  // px between list buttons

// The close view on the driver: degrees round to his right from straight in front, m
// from him, m up, the point it looks at (m to his right, which stands him a little right
// of the screen's middle, away from the truck; m up) and its vertical field in degrees
// (about 2.5 m of him in view, head to toe); turned to it, he keeps a slight
// three-quarter pose.
constexpr float kVistaAngulo = 35.f;
constexpr float kVistaTresQuartos = 10.f;
constexpr float kVistaDistancia = 4.5f;
constexpr float kVistaAltura = 1.2f;
constexpr float kVistaDesvio = 0.2f;
constexpr float kVistaAlvo = 0.92f;
constexpr float kVistaCampo = 31.f;

}  // namespace

engine::GameObject& buildAccessoryPanel(const Loja::Contexto& loja) {
    engine::GameObject& root = ui::element(loja.canvas, "Acessorios", ui::fill());
    engine::Transform& r = root.transform();
    auto& shop = root.addComponent<game::MainAccessories>();
    shop.menu = &loja.menu;
    if (engine::GameObject* place = loja.menu.instantiatePlayer.get()) {
        // He stands facing the truck a step from its side, so straight in front of him the
        // camera would be inside the truck. From his front right, a little way off, he is
        // seen whole against the open yard with the truck's cab at the edge, and he turns
        // to face that camera while the shop is open.
        const engine::Transform& stand = place->transform();
        const float side = glm::radians(kVistaAngulo);
        engine::GameObject& eye = loja.world.createObject("CameraAcessorios");
        eye.transform().setPosition(
            stand.transformPoint({std::sin(side) * kVistaDistancia, kVistaAltura, std::cos(side) * kVistaDistancia}));
        eye.transform().lookAt(stand.transformPoint({kVistaDesvio, kVistaAlvo, 0.f}));
        auto& view = eye.addComponent<engine::Camera>();
        art::showSky(view);
        view.setCullingMask(layer::kMundo);
        view.setDepth(5.f);
        view.setFieldOfView(kVistaCampo);
        eye.setActive(false);
        auto& vista = root.addComponent<game::VistaMotorista>();
        vista.camera = &eye;
        vista.motorista = place;
        vista.giro = kVistaAngulo - kVistaTresQuartos;
    }

    // The slots down the left, the driver on his stand in the middle of the screen.
    engine::GameObject& slots = ui::element(r, "CanvasSlots", ui::fill());
    shop.CanvasSlots = &slots;
    for (int i = 0; i < kSlotButtons; ++i) {
        const float x = i < 4 ? 210.f : 560.f, y = -250.f - kRow * static_cast<float>(i % 4);
        engine::Button& b = ui::button(slots.transform(), "Slot" + std::to_string(i), at({0.f, 1.f}, {x, y}, {320, ui::kTouchTarget}),
                                       "", ui::palette::road, [&shop, i] { shop.SelectSlot(i); });
        shop.botoesSlots.emplace_back(&b.gameObject());
    }
    ui::button(slots.transform(), "VoltarAcessorios", at({1.f, 1.f}, {-180, -90}, {300, ui::kTouchTarget}), "Voltar",
               ui::palette::amber, loja.voltar);

    engine::GameObject& items = ui::element(r, "CanvasAccessories", ui::fill());
    shop.CanvasAccessories = &items;
    engine::Transform& it = items.transform();
    for (int i = 0; i < kAccessoryButtons; ++i) {
        engine::Button& b = ui::button(it, "Item" + std::to_string(i), at({0.f, 1.f}, {260, -250.f - kRow * static_cast<float>(i)}, {420, ui::kTouchTarget}),
                                       "", ui::palette::road, [&shop, i] { shop.SelectAccessory(i); });
        shop.botoesAccessories.emplace_back(&b.gameObject());
    }
    ui::button(it, "VoltarSlots", at({1.f, 1.f}, {-180, -90}, {300, ui::kTouchTarget}), "Voltar", ui::palette::amber,
               [&shop] { shop.Back(); });

    // The panels of the previewed item, bottom right.
    auto panel = [&](const char* name) -> engine::Transform& {
        engine::UiImage& box = ui::image(it, name, at({1.f, 0.f}, {-360, 140}, {640, 230}), ui::palette::panel);
        ui::roundFace(box, 30.f);
        return box.transform();
    };
    engine::Transform& buy = panel("BuyPanel");
    shop.BuyPanel = &buy.gameObject();
    shop.priceTxt = &ui::label(buy, "Preco", at({0.f, 0.5f}, {130, 0}, {240, 90}), "", 56.f);
    shop.BuyBtn = &ui::button(buy, "Comprar", at({1.f, 0.5f}, {-315, 0}, {230, ui::kTouchTarget}), "Comprar",
                              ui::palette::green, [&shop] { shop.Pay(); });
    engine::Button& ad = ui::button(buy, "ComprarAnuncio", at({1.f, 0.5f}, {-100, 0}, {180, ui::kTouchTarget}), "Grátis",
                                    ui::palette::amber, [] {});
    auto& reward = ad.gameObject().addComponent<game::CanPreviewAd>();
    reward.button = &ad;
    reward.tipo = game::RewardType::accessory;
    shop.BuyAdBtn = &ad.gameObject();
    shop.AdButtons.emplace_back(&ad);

    engine::Transform& use = panel("UsePanel");
    shop.UsePanel = &use.gameObject();
    ui::button(use, "Usar", at({0.5f, 0.5f}, {0, 0}, {360, ui::kTouchTarget}), "Usar", ui::palette::green,
               [&shop] { shop.Use(); });
    engine::Transform& using_ = panel("UsingPanel");
    shop.UsingPanel = &using_.gameObject();
    ui::label(using_, "Usando", at({0.f, 0.5f}, {170, 0}, {320, 90}), "Usando", 48.f);
    shop.RemoveBtn = &ui::button(using_, "Tirar", at({1.f, 0.5f}, {-170, 0}, {280, ui::kTouchTarget}), "Tirar",
                                 ui::palette::road, [&shop] { shop.Remove(); }).gameObject();

    engine::UiImage& variant = ui::image(it, "VarPanel", at({1.f, 0.f}, {-360, 390}, {640, 170}), ui::palette::panel);
    ui::roundFace(variant, 30.f);
    shop.VarPanel = &variant.gameObject();
    ui::label(variant.transform(), "Cor", at({0.f, 0.5f}, {110, 0}, {200, 80}), "Cor", 44.f);
    shop.varTxt = &ui::label(variant.transform(), "Variante", at({0.5f, 0.5f}, {-40, 0}, {120, 80}), "1", 52.f);
    ui::button(variant.transform(), "TrocarCor", at({1.f, 0.5f}, {-150, 0}, {260, ui::kTouchTarget}), "Próxima",
               ui::palette::road, [&shop] { shop.SelectVar(); });

    items.setActive(false);
    for (engine::GameObject* p : {shop.BuyPanel.get(), shop.UsePanel.get(), shop.UsingPanel.get(), shop.VarPanel.get()})
        p->setActive(false);
    root.setActive(false);
    return root;
}

}  // namespace content
