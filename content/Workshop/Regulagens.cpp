// The tuning panels: the choice of edit and the slider with its buy area.
#include "content/Workshop/Lojas.h"
#include "content/Workshop/OficinaWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Regulagens/MainRegulagens.h"

namespace content::oficina {

// The choice column is created active and the editor inactive, so the panel opens on the choice
// once its root is activated.
engine::GameObject& regulagens(const Bancada& b) {
    engine::GameObject& root = ui::element(b.raiz, "Regulagens", ui::fill());
    root.setActive(false);
    engine::GameObject& escolha = coluna(root.transform(), "EscolhaRegulagem", "Regulagens", true);
    engine::GameObject& editor = coluna(root.transform(), "EditorRegulagem", "Tamanho");
    auto& loja = root.addComponent<game::MainRegulagens>();
    loja.mainOficina = &b.hub;
    loja.main = &escolha;
    loja.mainRegulagem = &editor;

    engine::Transform& e = escolha.transform();
    // The editor is headed by the edit it makes.
    engine::Label& titulo = *editor.transform().find("Titulo")->gameObject().getComponent<engine::Label>();
    // One editor column serves both edits: the heading is set first, then the argument to Enter
    // tells the shop which edit is meant.
    loja.buttonLameiro = &ui::button(e, "EditarLameiros", linha(0), "Lameiros", ui::palette::amber, [&loja, &titulo] {
        titulo.text = "Lameiros";
        loja.Enter(game::MainRegulagens::kLameiro);
    }).gameObject();
    loja.buttonsParachoque = &ui::button(e, "EditarParachoque", linha(1), "Para-choque", ui::palette::amber, [&loja, &titulo] {
        titulo.text = "Para-choque";
        loja.Enter(game::MainRegulagens::kParachoque);
    }).gameObject();
    engine::GameObject& principal = b.principal;
    ui::button(e, "VoltarRegulagens", linha(2), "Voltar", ui::palette::road, [&root, &principal] { trocar(root, principal); });

    engine::Transform& r = editor.transform();
    engine::Slider& slider = barra(r, "Tamanho", faixa(200.f, 120.f), "Tamanho", 0.f, 1.f);
    // The new value is dropped here because ChangeValue takes none; the shop gets the slider
    // itself through loja.slider.
    slider.onValueChanged.addListener(loja, [&loja](float) { loja.ChangeValue(); });
    loja.slider = &slider;
    loja.ResetButton = &ui::button(r, "DesfazerRegulagem", faixa(350.f, kAlturaBotao), "Desfazer", ui::palette::road,
                                   [&loja] { loja.Reset(); }).gameObject();
    // 495 is one kPasso of 145 below the button at 350.
    ui::button(r, "VoltarEditor", faixa(495.f, kAlturaBotao), "Voltar", ui::palette::road, [&loja] { loja.Back(); });
    engine::Label* preco = nullptr;
    // Centred at 700 and 205 high, the area spans 597.5 to 802.5 below the column's top.
    engine::GameObject& compra = areaCompra(r, "CompraRegulagem", 700.f, &preco);
    // No price is written here; the shop is given the label instead.
    loja.priceTxt = preco;
    loja.ApplyButton = &ui::button(compra.transform(), "AplicarRegulagem", metade(0), "Aplicar", ui::palette::amber,
                                   [&loja] { loja.Buy(); });
    // The advert button is not handed to the shop; its reward type is what ties it to this edit.
    botaoAnuncio(compra.transform(), "AnuncioRegulagem", metade(1), "Grátis (anúncio)", game::RewardType::adjustment);
    loja.BuyPanel = &compra;
    return root;
}

}  // namespace content::oficina
