/*
 * Sets up a workshop test bench: a small truck catalogue, a truck model built from a template, and
 * the shop panels wired by hand to the game's components. The constructor builds the scene through
 * montar(), points the menu at the catalogue and the model, saves the money and runs a frame.
 * Tests then open the workshop, reach buttons and panels by name, and read the outcome from the
 * model's children or from the saved parts. remontar() replaces the model with a new one, showing
 * what a freshly built truck looks like. Because lookups go by name, the names used here are part
 * of the bench's contract.
 */
#include "tests/game/Trucks/Tuning/Bancada.h"

#include "engine/physics/WheelCollider.h"
#include "engine/platform/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/Cameras/CamInternaOficina.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"
#include "game/Trucks/Tuning/Partes/ParesAux.h"
#include "game/Trucks/Tuning/Partes/ParteAux.h"

namespace game::testing {

using engine::GameObject;

namespace {

// The builder runs later, whenever the part is instantiated, so it captures its arguments by
// value. The "Partes" tag is what partes() filters on, and without it an installed part would not
// be listed.
engine::ObjectTemplate parteTemplate(const std::string& name, int index, bool extra) {
    return {name, [name, index, extra](engine::World& world) -> GameObject& {
                GameObject& go = world.createObject(name);
                go.setTag("Partes");
                auto& aux = go.addComponent<ParteAux>();
                aux.index = index;
                aux.extra = extra;
                return go;
            }};
}

// A bare object without the "Partes" tag: partes() skips it, and rodaEm() recognises it by name
// alone.
engine::ObjectTemplate rodaTemplate(const std::string& name) {
    return {name, [name](engine::World& world) -> GameObject& { return world.createObject(name); }};
}

}  // namespace

// The catalogue keeps the returned pointers, so the container must not move its elements as it
// grows, and this object must outlive whatever uses the catalogue.
const engine::ObjectTemplate* CaminhaoTeste::keep(engine::ObjectTemplate t) {
    return &templates.emplace_back(std::move(t));
}

CaminhaoTeste::CaminhaoTeste() {
    db.ID = kId;
    // The catalogue name and the object name are separate. The lamps have an empty catalogue name,
    // yet their objects are still called "Farol 1" and "Farol 2".
    auto parte = [this](const std::string& nome, const std::string& modelo, int preco) {
        return Parte{nome, preco, FormaLiberar::DinheiroJogo, keep(parteTemplate(modelo, 0, false))};
    };
    // Three different situations: a slot whose parts have names, one whose parts have none, and
    // one with no parts at all.
    db.slots = {
        Slot{"Grade", true, 0, 0, false, false, nullptr, {parte("Grade A", "Grade A", 300), parte("Grade B", "Grade B", 500)}},
        Slot{"Farol", false, 0, -1, false, true, nullptr, {parte("", "Farol 1", 250), parte("", "Farol 2", 400)}},
        Slot{"Vazio", false, 0, 1, false, false, nullptr, {}},
    };
    // The index in each template equals the extra's place in this list, so the two have to change
    // together. One extra is released by Anuncio and the other by DinheiroJogo, which covers both
    // ways.
    db.extras = {{"Buzina", 150, FormaLiberar::Anuncio, keep(parteTemplate("Buzina", 0, true))},
                 {"Defletor", 600, FormaLiberar::DinheiroJogo, keep(parteTemplate("Defletor", 1, true))}};
    // Front and rear get matching lists at 1000, 2000 and 3000. The object's name carries axle and
    // index, so "Traseira 1" is the second rear wheel, at 2000.
    for (int i = 0; i < 3; ++i) {
        rodas.RodasFrente.push_back({keep(rodaTemplate("Dianteira " + std::to_string(i))), 1000 * (i + 1)});
        rodas.RodasTras.push_back({keep(rodaTemplate("Traseira " + std::to_string(i))), 1000 * (i + 1)});
    }
    // Points at a member of this same object, so a copy would still refer to the original's wheel
    // list.
    db.rodasDatabase = &rodas;
    db.skinDefaut = std::make_shared<engine::Texture>(engine::Image(2, 2), "padrao");
    // Four separate materials, so a colour applied to one zone can be told from a change to
    // another.
    db.CorPrincipal = std::make_shared<engine::Material>("lataria");
    db.CorInterior = std::make_shared<engine::Material>("interior");
    db.CorRodas = std::make_shared<engine::Material>("rodas");
    db.CorExtra = std::make_shared<engine::Material>("extra");
    db.regulagens = {true, 0.6f, 1.6f, true, 0.8f, 1.6f};
}

engine::ObjectTemplate Bancada::modeloTemplate() {
    // The template holds a pointer to the catalogue, not a copy. Each new model therefore sees the
    // catalogue as it is at that moment, and the catalogue must outlive the template.
    const TruckDatabase* db = &caminhao.db;
    return {"Modelo", [db](engine::World& world) -> GameObject& {
                GameObject& root = world.createObject("Modelo");
                GameObject& frente = world.createObject("PontoFrente", &root.transform());
                GameObject& teto = world.createObject("PontoTeto", &root.transform());
                GameObject& lameiros = world.createObject("Lameiros", &root.transform());
                lameiros.transform().setLocalScale({1.f, kLameiroAutorado, 1.f});
                GameObject& parachoque = world.createObject("Parachoque", &root.transform());
                parachoque.transform().setLocalScale({1.f, 1.f, kParachoqueAutorado});
                GameObject& barra = world.createObject("Barra", &root.transform());
                // The bar's z scale times the bumper's z scale comes to 100. If the bumper were
                // authored at 50 the bar would be 2, and at 200 it would be 0.5.
                barra.transform().setLocalScale({1.f, 1.f, 100.f / kParachoqueAutorado});
                auto& loader = root.addComponent<LoadPartes>();
                loader.database = db;
                // Order matters: the front point is pivot 0 and the roof point is pivot 1.
                loader.pivot = {frente.ref(), teto.ref()};
                loader.lameiro = lameiros.ref();
                loader.parachoque = parachoque.ref();
                loader.parachoqueBarra = barra.ref();
                loader.MatBody = db->CorPrincipal;
                loader.MatInterior = db->CorInterior;
                loader.MatWheels = db->CorRodas;
                loader.MatExtra = db->CorExtra;
                auto& pares = root.addComponent<ParesAux>();
                // Axle 0 is the front and axle 1 the rear. The number goes into every name, so
                // tests ask for "RodaE0" or "ColisorD1", and IndexPar equals the axle's position
                // in the pares list.
                for (int i = 0; i < 2; ++i) {
                    const std::string n = std::to_string(i);
                    GameObject& eixo = world.createObject("Eixo" + n, &root.transform());
                    auto& controle = eixo.addComponent<ControleDeAltura>();
                    controle.roda1 = &world.createObject("RodaE" + n, &root.transform());
                    controle.roda2 = &world.createObject("RodaD" + n, &root.transform());
                    controle.colider1 = &world.createObject("ColisorE" + n, &root.transform()).addComponent<engine::WheelCollider>();
                    controle.colider2 = &world.createObject("ColisorD" + n, &root.transform()).addComponent<engine::WheelCollider>();
                    controle.tipoRoda = i == 0 ? TiposRodas::Frente : TiposRodas::Tras;
                    controle.loadPartes = &loader;
                    controle.IndexPar = i;
                    pares.pares.push_back(&controle);
                }
                return root;
            }};
}

// The starting state is given at creation, so each shop opens on its first panel with the later
// ones hidden.
GameObject& Bancada::novoPainel(GameObject& parent, const std::string& name, bool ativo) {
    GameObject& go = world.createObject(name, &parent.transform());
    go.setActive(ativo);
    return go;
}

// The label goes on a child and the button on the object itself, so botao() finds the button
// directly by the object's name.
engine::Button& Bancada::novoBotao(GameObject& parent, const std::string& name) {
    GameObject& go = world.createObject(name, &parent.transform());
    world.createObject("Texto", &go.transform()).addComponent<engine::Label>();
    return go.addComponent<engine::Button>();
}

engine::Slider& Bancada::novoSlider(GameObject& parent, const std::string& name) {
    return world.createObject(name, &parent.transform()).addComponent<engine::Slider>();
}

Bancada::Bancada(int dinheiro) : modelo_(modeloTemplate()) {
    // Everything is created and linked first. The menu gets its truck, catalogue and money next,
    // and only then does a frame run, so components that start in it find these in place.
    world.construct([this] { montar(); });
    menu->currentTruckDatabase = &caminhao.db;
    menu->currentTruck = modelo;
    menu->gameData.SetKey("Money", dinheiro);
    menu->Save();
    frame();  // the axles set themselves up when they start
}

// Menu, model and cameras come first because the hub and the shops take pointers to them. Each
// shop then gets its panel, its component and its buttons, in that order.
void Bancada::montar() {
    menu = &world.createObject("Menu").addComponent<Menu>();
    modelo = &world.instantiate(modelo_);
    GameObject& exterior = world.createObject("CameraExterna");
    auto& camExt = exterior.addComponent<CameraAlt>();
    GameObject& interna = world.createObject("CamInternaOficina");
    camInterna = &world.createObject("CamInterna", &interna.transform());
    camInterna->setActive(false);
    interna.addComponent<CamInternaOficina>().cam = camInterna;

    raiz = &world.createObject("Oficina");
    // The workshop starts closed, and a test chooses the moment to open it with abrir().
    raiz->setActive(false);
    hub = &raiz->addComponent<MainOficina>();
    hub->menu = menu;
    hub->camExt = &camExt;
    GameObject& principal = novoPainel(*raiz, "OficinaPrincipal", true);
    // The position in this list identifies the shop: paint, parts, wheels, adjustments, the same
    // order in which their panels are built below.
    for (const char* loja : {"AbrirPintura", "AbrirPecas", "AbrirRodas", "AbrirRegulagens"})
        hub->botoesLojas.push_back(&novoBotao(principal, loja));
    // Looks up the button just made in the loop, so this is the same object as botoesLojas[2]. The
    // lookup has to see inactive objects, since the root is still off.
    hub->wheelsBtn = &botao("AbrirRodas");
    hub->CameraBtn = &novoBotao(*raiz, "CameraOficina").gameObject();

    GameObject& pintura = novoPainel(*raiz, "Pintura", false);
    cor = &pintura.addComponent<Cor>();
    cor->mainOficina = hub;
    cor->Main = &novoPainel(pintura, "Zonas", true);
    cor->buttonInterior = &novoBotao(*cor->Main, "CorInterior").gameObject();
    cor->buttonExtra = &novoBotao(*cor->Main, "CorExtra").gameObject();
    cor->MainCor = &novoPainel(pintura, "EditorCor", false);
    auto& picker = world.createObject("Seletor", &cor->MainCor->transform()).addComponent<engine::ColorPicker>();
    // This listener is the only link from the picker to the paint shop: without it, picking a
    // colour would not reach UpdateManual.
    picker.onColorChanged.addListener(*cor, [this](engine::Color c) { cor->UpdateManual(c); });
    cor->colorPicker = &picker;
    cor->PanelCompra = &novoPainel(*cor->MainCor, "CompraCor", false);
    cor->AplicarCor = &novoBotao(*cor->PanelCompra, "AplicarCor");
    cor->mainSkin = &novoPainel(pintura, "PainelSkin", false);
    cor->inputUrl = &world.createObject("Campo", &cor->mainSkin->transform()).addComponent<engine::InputField>();
    cor->showSkin = &world.createObject("VistaSkin", &cor->mainSkin->transform()).addComponent<engine::RawImage>();
    cor->avisoSkin = &world.createObject("AvisoSkin", &cor->mainSkin->transform()).addComponent<engine::Label>();

    GameObject& pecas = novoPainel(*raiz, "Pecas", false);
    lojaPartes = &pecas.addComponent<MainPartes>();
    lojaPartes->mainOficina = hub;
    lojaPartes->CanvasSlots = &novoPainel(pecas, "Slots", true);
    lojaPartes->CanvasPartes = &novoPainel(pecas, "ListaPecas", false);
    // One button for each of the three catalogue slots, in the same order.
    for (int i = 0; i < 3; ++i) lojaPartes->botoesSlots.push_back(&novoBotao(*lojaPartes->CanvasSlots, "Slot" + std::to_string(i)));
    // Four buttons for lists of at most two parts, so some are always left over and the shop has
    // to cope with them.
    for (int i = 0; i < 4; ++i) lojaPartes->botoesParts.push_back(&novoBotao(*lojaPartes->CanvasPartes, "Peca" + std::to_string(i)));
    lojaPartes->ComprarPanel = &novoPainel(*lojaPartes->CanvasPartes, "ComprarPeca", false);
    lojaPartes->ComprarBtn = &novoBotao(*lojaPartes->ComprarPanel, "ComprarPecaBtn");
    lojaPartes->AnuncioBtn = &novoBotao(*lojaPartes->ComprarPanel, "AnuncioPeca").gameObject();
    lojaPartes->precoTxt = &world.createObject("PrecoPeca", &lojaPartes->ComprarPanel->transform()).addComponent<engine::Label>();
    lojaPartes->InstalarPanel = &novoPainel(*lojaPartes->CanvasPartes, "InstalarPeca", false);
    lojaPartes->InstaladoPanel = &novoPainel(*lojaPartes->CanvasPartes, "PecaInstalada", false);
    lojaPartes->RemoverBtn = &novoBotao(*lojaPartes->InstaladoPanel, "RemoverPeca").gameObject();

    GameObject& rodas = novoPainel(*raiz, "Rodas", false);
    lojaRodas = &rodas.addComponent<MainRodas>();
    lojaRodas->mainOficina = hub;
    lojaRodas->CanvasTipo = &novoPainel(rodas, "TipoRodas", true);
    lojaRodas->CanvasRodas = &novoPainel(rodas, "ListaRodas", false);
    // The catalogue has three wheels per axle, which leaves the fourth button with nothing to
    // show.
    for (int i = 0; i < 4; ++i) lojaRodas->botoesRodas.push_back(&novoBotao(*lojaRodas->CanvasRodas, "Roda" + std::to_string(i)));
    lojaRodas->ComprarPanel = &novoPainel(*lojaRodas->CanvasRodas, "ComprarRoda", false);
    lojaRodas->ComprarBtn = &novoBotao(*lojaRodas->ComprarPanel, "ComprarRodaBtn");
    lojaRodas->precoTxt = &world.createObject("PrecoRoda", &lojaRodas->ComprarPanel->transform()).addComponent<engine::Label>();
    lojaRodas->SelecionarPanel = &novoPainel(*lojaRodas->CanvasRodas, "ColocarRoda", false);
    lojaRodas->SelecionadoPanel = &novoPainel(*lojaRodas->CanvasRodas, "RodaColocada", false);
    GameObject& suspensao = novoPainel(rodas, "Suspensao", false);
    altura = &suspensao.addComponent<ComandosDeAltura>();
    altura->mainOficina = hub;
    // The height editor shares the wheel shop's opening panel: both components point at the same
    // object.
    altura->Main = lojaRodas->CanvasTipo;
    altura->MainAltura = &suspensao;
    // One slider more than the model has axles, so the last one has no axle to match.
    for (int i = 0; i < 3; ++i) {
        engine::Slider& slider = novoSlider(suspensao, "SliderEixo" + std::to_string(i));
        // Set before the listener is attached, so nothing setRange does to the value can reach
        // UpdateManual.
        slider.setRange(0.1f, 0.9f);
        // Captures i by value, because the listener runs long after the loop. The index passed is
        // also the slider's place in the list filled on the next line.
        slider.onValueChanged.addListener(*altura, [this, i](float) { altura->UpdateManual(i); });
        altura->sliders.push_back(&slider);
    }
    altura->AplicarAltura = &novoBotao(suspensao, "AplicarAltura");
    altura->PanelCompra = &novoPainel(suspensao, "CompraAltura", false);

    GameObject& ajustes = novoPainel(*raiz, "Regulagens", false);
    regulagens = &ajustes.addComponent<MainRegulagens>();
    regulagens->mainOficina = hub;
    regulagens->main = &novoPainel(ajustes, "EscolhaRegulagem", true);
    regulagens->mainRegulagem = &novoPainel(ajustes, "EditorRegulagem", false);
    regulagens->buttonLameiro = &novoBotao(*regulagens->main, "EditarLameiros").gameObject();
    regulagens->buttonsParachoque = &novoBotao(*regulagens->main, "EditarParachoque").gameObject();
    engine::Slider& tamanho = novoSlider(*regulagens->mainRegulagem, "Tamanho");
    // The new value is dropped here because ChangeValue takes no argument; the shop is given the
    // slider itself just below.
    tamanho.onValueChanged.addListener(*regulagens, [this](float) { regulagens->ChangeValue(); });
    regulagens->slider = &tamanho;
    regulagens->ApplyButton = &novoBotao(*regulagens->mainRegulagem, "AplicarRegulagem");
    regulagens->priceTxt = &world.createObject("PrecoRegulagem", &regulagens->mainRegulagem->transform()).addComponent<engine::Label>();
    regulagens->BuyPanel = &novoPainel(*regulagens->mainRegulagem, "CompraRegulagem", false);
    regulagens->ResetButton = &novoBotao(*regulagens->mainRegulagem, "DesfazerRegulagem").gameObject();
}

void Bancada::abrir() { raiz->setActive(true); }
void Bancada::fechar() { raiz->setActive(false); }

// Swaps the model for a new one from the same template. Pointers and references taken from the old
// model, such as those from ponto() or colisor(), must not be used afterwards.
void Bancada::remontar() {
    world.destroy(*modelo);
    // A frame passes between destroying and building, so the old model is dealt with before the
    // new one appears.
    frame();
    modelo = &world.instantiate(modelo_);
    // modelo and the menu's truck must change together: the bench looks things up under one, the
    // game works on the other. The frame after this starts the new axles, as in the constructor.
    menu->currentTruck = modelo;
    frame();
}

// Reads the store afresh on every call, so it shows what was really saved and not what the shops
// hold in memory. With nothing saved it gives a default PartsData, which looks the same as a saved
// default.
PartsData Bancada::salvo() const { return PartesDatabase::LoadParts(kId).value_or(PartsData()); }

// Looks at direct children only, in child order, and skips parts that are switched off, so a
// hidden part doesn't count as mounted.
std::vector<std::string> Bancada::partes(const GameObject& objeto) {
    std::vector<std::string> names;
    for (engine::Transform* child : objeto.transform().children())
        if (child->gameObject().compareTag("Partes") && child->gameObject().activeSelf())
            names.push_back(child->gameObject().name());
    return names;
}

// The name must belong to an object in the current model, for example "PontoFrente", because the
// result is used without a null check.
GameObject& Bancada::ponto(const char* name) const { return modelo->transform().find(name)->gameObject(); }

// Gives the name of the first child only, so a second wheel under the same holder would not show.
// An empty holder gives an empty string, but the holder itself must exist.
std::string Bancada::rodaEm(const char* holder) const {
    const engine::Transform& t = modelo->transform().find(holder)->gameObject().transform();
    return t.childCount() ? t.child(0).gameObject().name() : "";
}

// Takes the collider objects, such as "ColisorE0", not the wheel holders: the object must carry a
// WheelCollider.
engine::WheelCollider& Bancada::colisor(const char* name) const {
    return *modelo->transform().find(name)->gameObject().getComponent<engine::WheelCollider>();
}

// Passing true includes inactive objects, so a button can be fetched while its panel or the whole
// workshop is closed. The name must exist and carry a Button.
engine::Button& Bancada::botao(const std::string& name) const {
    return *world.find(name, true)->getComponent<engine::Button>();
}

// Also finds closed panels, which lets a test check that one is hidden. The name has to be unique
// in the world, or another object could be returned.
GameObject& Bancada::painel(const std::string& name) const { return *world.find(name, true); }

}  // namespace game::testing
