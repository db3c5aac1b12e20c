// The parts shop's panels: the slots and the part list with its buy, fit and fitted areas.
#include <algorithm>

#include "content/Trucks/TruckCatalogue.h"
#include "content/Workshop/Lojas.h"
#include "content/Workshop/OficinaWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Partes/MainPartes.h"

namespace content::oficina {

namespace {

// The most slots, and parts or extras in one list, of any truck (the record's bounds cap them).
std::pair<int, int> tamanhos(const TruckCatalogue& catalogue) {
    // Both sizes are maxima over the whole catalogue, so the one set of buttons built from them
    // has room for the longest lists. A slot with a slotUni counts that list's parts in place of
    // its own.
    std::size_t slots = 0, partes = 0;
    for (const game::TruckDatabase* db : catalogue.trucks()) {
        slots = std::max(slots, db->slots.size());
        partes = std::max(partes, db->extras.size());
        for (const game::Slot& s : db->slots)
            partes = std::max(partes, s.slotUni ? s.slotUni->partes.size() : s.partes.size());
    }
    // Entries past 16 slots or 32 parts get no button: a truck with 20 slots still yields 16. With
    // no trucks both sizes are 0.
    return {static_cast<int>(std::min<std::size_t>(slots, 16)), static_cast<int>(std::min<std::size_t>(partes, 32))};
}

// Centre of the first free row under a two-wide grid, an odd button taking a row to itself: 5
// buttons fill 3 rows, giving 170 + 3 * 145 = 605, and 0 buttons give 170.
float abaixo(int botoes) { return kPrimeira + kPasso * static_cast<float>((botoes + 1) / 2); }

}  // namespace

// The callbacks hold references to the shop component, the title and the panels, so these must
// live as long as the buttons do. The slots column is the one created active, so it is what
// appears once the root is activated.
engine::GameObject& pecas(const Bancada& b) {
    engine::GameObject& root = ui::element(b.raiz, "Pecas", ui::fill());
    root.setActive(false);
    auto& loja = root.addComponent<game::MainPartes>();
    loja.mainOficina = &b.hub;
    loja.parentPartes = &root;
    const auto [slots, partes] = tamanhos(b.catalogue);

    engine::GameObject& listaSlots = coluna(root.transform(), "Slots", "Peças", true);
    engine::GameObject& listaPartes = coluna(root.transform(), "ListaPecas", "Peças");
    loja.CanvasSlots = &listaSlots;
    loja.CanvasPartes = &listaPartes;

    // The part list is headed by the slot it shows.
    engine::Label& titulo = *listaPartes.transform().find("Titulo")->gameObject().getComponent<engine::Label>();
    engine::Transform& s = listaSlots.transform();
    for (int i = 0; i < slots; ++i)
        loja.botoesSlots.push_back(&botaoLista(s, "BotaoSlot" + std::to_string(i), i, [&loja, &titulo, i] {
            // The button's index is captured by value and must match the slot's place in truckDb.
            // Without a truckDb the heading stays as it was.
            loja.SelecionarSlot(i);
            if (loja.truckDb) titulo.text = loja.truckDb->slots[static_cast<std::size_t>(i)].nome;
        }));
    const float y = abaixo(slots);
    ui::button(s, "BotaoExtras", faixa(y, kAlturaBotao), "Extras", ui::palette::amber, [&loja, &titulo] {
        // Extras reuse the column and buttons of the part list, which is why tamanhos counts them
        // along with the parts.
        loja.SelecionarSlotExt();
        titulo.text = "Extras";
    });
    engine::GameObject& principal = b.principal;
    ui::button(s, "VoltarPecas", faixa(y + kPasso, kAlturaBotao), "Voltar", ui::palette::road,
               [&root, &principal] { trocar(root, principal); });

    engine::Transform& l = listaPartes.transform();
    for (int i = 0; i < partes; ++i)
        loja.botoesParts.push_back(&botaoLista(l, "BotaoPeca" + std::to_string(i), i, [&loja, i] { loja.SelecionarParte(i); }));
    const float abaixoDaLista = abaixo(partes);
    ui::button(l, "VoltarLista", faixa(abaixoDaLista, kAlturaBotao), "Voltar", ui::palette::road, [&loja] { loja.Voltar(); });
    // Half of each height plus 10 puts the area's top edge 10 below the button's bottom edge.
    const float compra = abaixoDaLista + (kAlturaBotao + kAlturaCompra) / 2 + 10.f;

    engine::Label* preco = nullptr;
    // This area and the two after it share one centre and start inactive; showing two at once
    // would draw them over each other.
    engine::GameObject& comprar = areaCompra(l, "ComprarPeca", compra, &preco);
    loja.precoTxt = preco;
    loja.ComprarBtn = &ui::button(comprar.transform(), "ComprarPecaBtn", metade(0), "Comprar", ui::palette::amber,
                                  [&loja] { loja.Cobrar(); });
    loja.AnuncioBtn = &botaoAnuncio(comprar.transform(), "AnuncioPeca", metade(1), "Grátis (anúncio)",
                                    game::RewardType::part).gameObject();
    loja.ComprarPanel = &comprar;

    engine::GameObject& instalar = areaCompra(l, "InstalarPeca", compra, nullptr);
    ui::button(instalar.transform(), "InstalarPecaBtn", metade(-1), "Instalar", ui::palette::green, [&loja] { loja.Instalar(); });
    loja.InstalarPanel = &instalar;

    engine::GameObject& instalado = areaCompra(l, "PecaInstalada", compra, nullptr);
    ui::label(instalado.transform(), "Instalada", ui::at({0.5f, 1.f}, {0.f, -35.f}, {kLarguraColuna - 80.f, 70.f}),
              "Instalada", 48.f).color = ui::palette::green;
    loja.RemoverBtn = &ui::button(instalado.transform(), "RemoverPeca", metade(-1), "Remover", ui::palette::road,
                                  [&loja] { loja.Remover(); }).gameObject();
    loja.InstaladoPanel = &instalado;
    return root;
}

}  // namespace content::oficina
