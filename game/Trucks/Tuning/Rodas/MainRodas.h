#pragma once
// The wheels shop: front and rear wheel models from the truck's wheel catalogue.
// Choosing one puts it on every axle of its kind at once; it is bought for money, fitted,
// and leaving the list puts the fitted model back on the axles and saves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Trucks/SO/TiposRodas.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace game {

class ControleDeAltura;
class MainOficina;

class MainRodas : public engine::Component {
public:
    engine::Ref<MainOficina> mainOficina;
    const TruckDatabase* truckDb = nullptr;
    TiposRodas tipoAtual = TiposRodas::Frente;
    engine::Ref<engine::GameObject> CanvasTipo;
    engine::Ref<engine::GameObject> CanvasRodas;
    std::vector<engine::Ref<engine::Button>> botoesRodas;  // by wheel index
    engine::Ref<engine::GameObject> ComprarPanel;
    engine::Ref<engine::GameObject> SelecionarPanel;
    engine::Ref<engine::GameObject> SelecionadoPanel;
    engine::Ref<engine::Button> ComprarBtn;
    engine::Ref<engine::Label> precoTxt;
    int indexAtual = 0;
    int preco = 0;
    std::vector<engine::Ref<ControleDeAltura>> paresRodas;
    std::vector<engine::Ref<ControleDeAltura>> paresFrente;
    std::vector<engine::Ref<ControleDeAltura>> paresTras;

    void onEnable() override;

    void SelecionarTipo(int tipo);
    void SelecionarRoda(int index);
    void Comprar();
    void Selecionar();
    void Voltar();

private:
    const std::vector<Roda>* lista() const;
    const std::vector<engine::Ref<ControleDeAltura>>& paresDoTipo() const;
    void colocar(int index) const;
};

}  // namespace game
