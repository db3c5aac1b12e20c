// The wheels and suspension shop's panels: front or rear, the wheel list, the heights.
#include <algorithm>

#include "content/Trucks/TruckCatalogue.h"
#include "content/Workshop/Lojas.h"
#include "content/Workshop/OficinaWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Rodas/ComandosDeAltura.h"
#include "game/Trucks/Tuning/Rodas/MainRodas.h"

namespace content::oficina {

namespace {

// A slider value v stands for a travel of v + 0.5 m.
constexpr float kMinSlider = 0.1f, kMaxSlider = 0.9f;

// One list serves front and rear wheels, so the longer of the two counts: a truck with 6 front and
// 9 rear models asks for 9 buttons. Trucks without a wheel database are passed over.
int maisRodas(const TruckCatalogue& catalogue) {
    std::size_t n = 0;
    for (const game::TruckDatabase* db : catalogue.trucks())
        if (db->rodasDatabase) n = std::max({n, db->rodasDatabase->RodasFrente.size(), db->rodasDatabase->RodasTras.size()});
    // Models past the sixteenth get no button.
    return static_cast<int>(std::min<std::size_t>(n, 16));
}

// The axle count comes from each truck's setup, looked up by its ID. The largest is kept, at most
// 16, so one set of sliders serves the whole catalogue up to that limit.
int maisEixos(const TruckCatalogue& catalogue) {
    std::size_t n = 0;
    for (const game::TruckDatabase* db : catalogue.trucks()) n = std::max(n, catalogue.setup(db->ID).eixos.size());
    return static_cast<int>(std::min<std::size_t>(n, 16));
}

void altura(engine::GameObject& painel, game::ComandosDeAltura& comandos, int eixos) {
    engine::Transform& a = painel.transform();
    for (int i = 0; i < eixos; ++i) {
        // Sliders 100 high stand 105 apart, leaving 5 between them. The object name counts axles
        // from 0 and the caption from 1.
        engine::Slider& slider = barra(a, "AlturaEixo" + std::to_string(i), faixa(170.f + 105.f * static_cast<float>(i), 100.f),
                                       "Eixo " + std::to_string(i + 1), kMinSlider, kMaxSlider);
        // The callback sends the axle's index and drops the value, so the sliders must be pushed
        // in axle order for index i to match its own slider.
        slider.onValueChanged.addListener(comandos, [&comandos, i](float) { comandos.UpdateManual(i); });
        comandos.sliders.push_back(&slider);
    }
    // The sum up to -50 is the top edge of the place after the last slider; 10 more and half a
    // button give the row's centre. With 3 axles the last slider ends at 430 and the row's top is
    // at 170 + 315 - 50 + 10 = 445.
    const float y = 170.f + 105.f * static_cast<float>(eixos) - 50.f + 10.f + kAlturaBotao / 2;
    engine::GameObject& botoes = ui::element(a, "BotoesAltura", faixa(y, kAlturaBotao));
    ui::button(botoes.transform(), "PadraoAltura", metade(0), "Padrão", ui::palette::road, [&comandos] { comandos.Resetar(); });
    ui::button(botoes.transform(), "VoltarAltura", metade(1), "Voltar", ui::palette::road, [&comandos] { comandos.Voltar(); });
    engine::Label* preco = nullptr;
    engine::GameObject& compra = areaCompra(a, "CompraAltura", y + (kAlturaBotao + kAlturaCompra) / 2 + 10.f, &preco);
    preco->text = std::to_string(game::ComandosDeAltura::kPreco);
    comandos.AplicarAltura = &ui::button(compra.transform(), "AplicarAltura", metade(0), "Aplicar", ui::palette::amber,
                                         [&comandos] { comandos.Cobrar(); });
    botaoAnuncio(compra.transform(), "AnuncioAltura", metade(1), "Grátis (anúncio)", game::RewardType::suspension);
    comandos.PanelCompra = &compra;
}

}  // namespace

engine::GameObject& rodas(const Bancada& b) {
    engine::GameObject& root = ui::element(b.raiz, "Rodas", ui::fill());
    root.setActive(false);
    auto& loja = root.addComponent<game::MainRodas>();
    loja.mainOficina = &b.hub;

    engine::GameObject& tipo = coluna(root.transform(), "TipoRodas", "Rodas e suspensão", true);
    engine::GameObject& lista = coluna(root.transform(), "ListaRodas", "Rodas");
    engine::GameObject& suspensao = coluna(root.transform(), "Suspensao", "Suspensão");
    loja.CanvasTipo = &tipo;
    loja.CanvasRodas = &lista;
    // The height commands sit on the suspension column and not on the root, so they share that
    // column's active state.
    auto& comandos = suspensao.addComponent<game::ComandosDeAltura>();
    comandos.mainOficina = &b.hub;
    comandos.Main = &tipo;
    comandos.MainAltura = &suspensao;

    engine::Transform& t = tipo.transform();
    // Both wheel buttons call the same method; the enum value passed tells the shop which end of
    // the truck is meant.
    ui::button(t, "RodasDianteiras", linha(0), "Dianteiras", ui::palette::amber, [&loja] {
        loja.SelecionarTipo(static_cast<int>(game::TiposRodas::Frente));
    });
    ui::button(t, "RodasTraseiras", linha(1), "Traseiras", ui::palette::amber, [&loja] {
        loja.SelecionarTipo(static_cast<int>(game::TiposRodas::Tras));
    });
    // The suspension column is opened by a direct swap, without a call to loja or comandos.
    ui::button(t, "AbrirSuspensao", linha(2), "Suspensão", ui::palette::amber,
               [&tipo, &suspensao] { trocar(tipo, suspensao); });
    engine::GameObject& principal = b.principal;
    ui::button(t, "VoltarRodas", linha(3), "Voltar", ui::palette::road, [&root, &principal] { trocar(root, principal); });

    engine::Transform& l = lista.transform();
    const int modelos = maisRodas(b.catalogue);
    for (int i = 0; i < modelos; ++i)
        loja.botoesRodas.push_back(&botaoLista(l, "BotaoRoda" + std::to_string(i), i, [&loja, i] { loja.SelecionarRoda(i); }));
    // Nine models fill five rows, so this centre is 170 + 5 * 145 = 895, and the areas below are
    // placed from it.
    const float y = kPrimeira + kPasso * static_cast<float>((modelos + 1) / 2);
    ui::button(l, "VoltarListaRodas", faixa(y, kAlturaBotao), "Voltar", ui::palette::road, [&loja] { loja.Voltar(); });
    const float compra = y + (kAlturaBotao + kAlturaCompra) / 2 + 10.f;
    engine::Label* preco = nullptr;
    engine::GameObject& comprar = areaCompra(l, "ComprarRoda", compra, &preco);
    loja.precoTxt = preco;
    // The buy button takes the whole row, as no advert button is built for wheels.
    loja.ComprarBtn = &ui::button(comprar.transform(), "ComprarRodaBtn", metade(-1), "Comprar", ui::palette::amber,
                                  [&loja] { loja.Comprar(); });
    loja.ComprarPanel = &comprar;
    // This area and the next lie exactly over the buy area, so no more than one of the three
    // should be visible.
    engine::GameObject& selecionar = areaCompra(l, "ColocarRoda", compra, nullptr);
    ui::button(selecionar.transform(), "ColocarRodaBtn", metade(-1), "Colocar", ui::palette::green,
               [&loja] { loja.Selecionar(); });
    loja.SelecionarPanel = &selecionar;
    engine::GameObject& selecionado = areaCompra(l, "RodaColocada", compra, nullptr);
    ui::label(selecionado.transform(), "Colocada", metade(-1), "Colocada", 48.f).color = ui::palette::green;
    loja.SelecionadoPanel = &selecionado;

    altura(suspensao, comandos, maisEixos(b.catalogue));
    return root;
}

}  // namespace content::oficina
