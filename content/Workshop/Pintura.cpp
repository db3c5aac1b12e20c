// The paint shop's panels: the zones, the colour editor and the skin.
#include "content/Workshop/Lojas.h"
#include "content/Workshop/OficinaWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"
#include "game/Trucks/Tuning/Cor/BotaoCor.h"
#include "game/Trucks/Tuning/Cor/Cor.h"
#include "game/Trucks/Tuning/MainOficina.h"

namespace content::oficina {

namespace {

// The preset swatches: their images' colours are what they pick.
constexpr engine::Color kAmostras[] = {
    {1.f, 0.f, 0.f, 1.f}, {0.98f, 0.78f, 0.10f, 1.f}, {0.10f, 0.30f, 0.75f, 1.f},
    {0.10f, 0.55f, 0.22f, 1.f}, {0.95f, 0.95f, 0.95f, 1.f}, {0.08f, 0.08f, 0.09f, 1.f},
};

// Fills the colour column and gives cor the picker, the buy area and its button. The picker and
// the swatches are two routes to the same cor.
void editor(engine::GameObject& painel, game::Cor& cor) {
    engine::Transform& e = painel.transform();
    engine::GameObject& area = ui::element(e, "Seletor", faixa(280.f, 260.f));
    auto& picker = area.addComponent<engine::ColorPicker>();
    picker.onColorChanged.addListener(cor, [&cor](engine::Color c) { cor.UpdateManual(c); });
    cor.colorPicker = &picker;
    int i = 0;
    for (const engine::Color& c : kAmostras) {
        // The offsets are symmetrical about the column's middle: 2.5 is the mean index of six
        // swatches, so x runs from -235 to 235 in steps of 94, leaving 8 between faces 86 wide.
        // Another number of swatches needs another middle.
        const float x = (static_cast<float>(i++) - 2.5f) * 94.f;
        // The line above has already raised the index, so the names run from Amostra1 to Amostra6.
        engine::UiImage& amostra = ui::image(e, "Amostra" + std::to_string(i), ui::at({0.5f, 1.f}, {x, -470.f}, {86.f, 86.f}), c);
        ui::roundFace(amostra, 16.f);
        // BotaoCor sits on the image's own object, beside the Button whose click it answers, and
        // gets its cor before the click is wired.
        auto& botao = amostra.gameObject().addComponent<game::BotaoCor>();
        botao.cor = &cor;
        amostra.gameObject().addComponent<engine::Button>().onClick.addListener(botao, [&botao] { botao.Clicou(); });
    }
    ui::button(e, "VoltarCor", faixa(600.f, kAlturaBotao), "Voltar", ui::palette::road, [&cor] { cor.Voltar(); });
    engine::Label* preco = nullptr;
    engine::GameObject& compra = areaCompra(e, "CompraCor", 790.f, &preco);
    // The price is a constant, so it is written once here and cor gets no pointer to the label.
    // areaCompra has to fill preco before this line reads it.
    preco->text = std::to_string(game::Cor::kPreco);
    engine::Button& aplicar = ui::button(compra.transform(), "AplicarCor", metade(0), "Comprar", ui::palette::amber,
                                         [&cor] { cor.Cobrar(); });
    botaoAnuncio(compra.transform(), "AnuncioCor", metade(1), "Grátis (anúncio)", game::RewardType::color);
    cor.PanelCompra = &compra;
    cor.AplicarCor = &aplicar;
}

void skin(engine::GameObject& painel, game::Cor& cor) {
    engine::Transform& s = painel.transform();
    engine::UiImage& fundo = ui::image(s, "Campo", faixa(165.f, 100.f), engine::Color::white());
    ui::roundFace(fundo, 16.f);
    // The input field goes on the background image's own object, so the two share one rectangle.
    auto& campo = fundo.gameObject().addComponent<engine::InputField>();
    campo.placeholder = "https://...";
    campo.fontSize = 36.f;
    cor.inputUrl = &campo;
    // A bare element one button high serves as the row that metade divides, as in a buy area.
    engine::GameObject& botoes = ui::element(s, "BotoesSkin", faixa(290.f, kAlturaBotao));
    ui::button(botoes.transform(), "CarregarSkin", metade(0), "Carregar", ui::palette::amber, [&cor] { cor.LoadSkin(); });
    ui::button(botoes.transform(), "RemoverSkin", metade(1), "Remover", ui::palette::road, [&cor] { cor.DeleteSkin(); });
    auto& vista = ui::element(s, "VistaSkin", faixa(480.f, 240.f)).addComponent<engine::RawImage>();
    cor.showSkin = &vista;
    engine::Label& aviso = ui::label(s, "AvisoSkin", faixa(640.f, 70.f), "", 38.f);
    cor.avisoSkin = &aviso;
    ui::button(s, "AplicarSkin", faixa(770.f, kAlturaBotao), "Aplicar", ui::palette::green, [&cor] { cor.ApplySkin(); });
}

}  // namespace

// Of the three columns the zones one is created active, so the shop opens on it. cor receives all
// three, and the helpers below fill in its remaining pointers.
engine::GameObject& pintura(const Bancada& b) {
    engine::GameObject& root = ui::element(b.raiz, "Pintura", ui::fill());
    root.setActive(false);
    auto& cor = root.addComponent<game::Cor>();
    cor.mainOficina = &b.hub;

    engine::GameObject& zonas = coluna(root.transform(), "Zonas", "Pintura", true);
    engine::GameObject& editorCor = coluna(root.transform(), "EditorCor", "Cor");
    engine::GameObject& painelSkin = coluna(root.transform(), "PainelSkin", "Skin");
    cor.Main = &zonas;
    cor.MainCor = &editorCor;
    cor.mainSkin = &painelSkin;

    engine::Transform& z = zonas.transform();
    // The number given to Iniciar picks the zone, 0 to 3 in the order of the cells, so the
    // captions here and the meaning cor gives the numbers must stay in step.
    ui::button(z, "CorLataria", celula(0), "Lataria", ui::palette::amber, [&cor] { cor.Iniciar(0); });
    // Of the four zone buttons, this one and the extra one have their objects kept by cor.
    cor.buttonInterior = &ui::button(z, "CorInterior", celula(1), "Interior", ui::palette::amber,
                                     [&cor] { cor.Iniciar(1); }).gameObject();
    ui::button(z, "CorRodas", celula(2), "Rodas", ui::palette::amber, [&cor] { cor.Iniciar(2); });
    cor.buttonExtra = &ui::button(z, "CorExtra", celula(3), "Extra", ui::palette::amber,
                                  [&cor] { cor.Iniciar(3); }).gameObject();
    // The four cells above take two rows of the grid, so the full-width buttons go on from row 2.
    ui::button(z, "AbrirSkin", linha(2), "Skin", ui::palette::amber, [&cor] { cor.IniciarSkin(); });
    engine::GameObject& principal = b.principal;
    ui::button(z, "VoltarPintura", linha(3), "Voltar", ui::palette::road, [&root, &principal] { trocar(root, principal); });

    editor(editorCor, cor);
    skin(painelSkin, cor);
    return root;
}

}  // namespace content::oficina
