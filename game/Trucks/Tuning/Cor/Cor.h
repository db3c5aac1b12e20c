#pragma once
// The paint shop: four colour zones (body, interior, wheels, extra) at 800 a zone, with
// the engine's colour picker and preset swatches, and a free body skin downloaded from an
// address the player types. Picking previews on the truck's shared materials; leaving
// without paying puts the zone back. The skin's address lives in the settings store under
// "Truck<ID>SkinBody", which exists exactly while the truck wears a skin.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "game/Services/PainelPremiado.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace game {

class MainOficina;

class Cor : public engine::Component, public PainelPremiado {
public:
    static constexpr int kPreco = 800;
    // A longer typed address is refused before anything is fetched.
    static constexpr std::size_t kMaxEndereco = 2048;

    engine::Color lastColor = engine::Color::white();
    engine::Ref<engine::GameObject> Main;
    engine::Ref<engine::GameObject> mainSkin;
    engine::Ref<engine::GameObject> MainCor;
    engine::Ref<MainOficina> mainOficina;
    const TruckDatabase* truckDb = nullptr;
    std::string NomeCaminhao;
    engine::Color corAtual = engine::Color::white();
    int currentType = 0;
    engine::Ref<engine::GameObject> buttonInterior;
    engine::Ref<engine::GameObject> buttonExtra;
    engine::Ref<engine::GameObject> PanelCompra;
    engine::Ref<engine::Button> AplicarCor;
    engine::Ref<engine::ColorPicker> colorPicker;
    engine::Ref<engine::RawImage> showSkin;
    engine::Ref<engine::InputField> inputUrl;
    engine::Ref<engine::Label> avisoSkin;  // tells the player how the download went
    std::shared_ptr<engine::Texture> tempSkin;
    std::string tempUrl;

    void onEnable() override;

    void Iniciar(int Type);
    void UpdateManual(engine::Color cor);
    void Voltar();
    void Cobrar();
    void Aplicar();
    void IniciarSkin();
    void LoadSkin();
    void DeleteSkin();
    void ApplySkin();

    // Whether a skin download is under way.
    bool baixando() const { return baixando_; }

    RewardType premio() const override { return RewardType::color; }
    void Premiar() override { Aplicar(); }

private:
    void SalvarUltimaCor();
    void CarregarUltimaCor();
    void Salvar();
    engine::Routine LoadTexture(std::string url);
    // The material of zone `type`, or none.
    std::shared_ptr<engine::Material> material(int type) const;
    void aviso(const std::string& texto);

    bool baixando_ = false;
};

}  // namespace game
