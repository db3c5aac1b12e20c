/*
 * Previews paint and skins directly on the truck's materials and keeps what is needed to undo
 * them: lastColor for the colour, tempSkin and tempUrl for the skin. onEnable must run first,
 * since it takes the truck and its worn skin from the workshop. Iniciar then opens a zone,
 * UpdateManual previews, and either Voltar restores or Aplicar records the choice. The skin panel
 * runs beside this, from IniciarSkin through LoadSkin or DeleteSkin to ApplySkin, which alone
 * stores the address.
 */
#include "game/Trucks/Tuning/Cor/Cor.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/Save/ColorUtil.h"
#include "game/Trucks/Tuning/MainOficina.h"
#include "game/Trucks/Tuning/Painel.h"
#include "game/Trucks/Tuning/Partes/CarregarSkin.h"
#include "game/Trucks/Tuning/Partes/LoadPartes.h"

namespace game {

using painel::mostrar;

// None for an unknown type or a zone this truck lacks, and callers then leave the materials alone.
std::shared_ptr<engine::Material> Cor::material(int type) const {
    if (!truckDb) return nullptr;
    switch (type) {
    case 0: return truckDb->CorPrincipal;
    case 1: return truckDb->CorInterior;
    case 2: return truckDb->CorRodas;
    case 3: return truckDb->CorExtra;
    default: return nullptr;
    }
}

void Cor::onEnable() {
    baixando_ = false;  // a download cut short by hiding the panel ended with it
    if (!mainOficina) return;
    truckDb = mainOficina->currentDatabase;
    if (!truckDb) return;
    NomeCaminhao = "Truck" + std::to_string(truckDb->ID);
    if (buttonExtra) buttonExtra->setActive(static_cast<bool>(truckDb->CorExtra));
    if (buttonInterior) buttonInterior->setActive(static_cast<bool>(truckDb->CorInterior));
    const std::string key = LoadPartes::SkinKey(truckDb->ID);
    if (engine::Settings::hasKey(key)) {
        // The worn skin is taken from the material instead of being fetched again, so Voltar can
        // put it back after a colour preview.
        tempSkin = truckDb->CorPrincipal ? truckDb->CorPrincipal->mainTexture() : nullptr;
        if (showSkin) showSkin->texture = tempSkin;
        tempUrl = engine::Settings::getString(key);
        if (inputUrl) inputUrl->setTextWithoutNotify(tempUrl);
    } else {
        tempSkin = nullptr;
        if (showSkin) showSkin->texture = truckDb->skinDefaut;
    }
    aviso("");
}

void Cor::Iniciar(int Type) {
    currentType = Type;
    // Needs currentType already set, as it reads the zone's colour through it. The purchase panel
    // is hidden afterwards because, without a picker, this call runs UpdateManual, which shows it.
    SalvarUltimaCor();
    if (AplicarCor) AplicarCor->setInteractable(mainOficina && mainOficina->Dinheiro() >= kPreco);
    mostrar(PanelCompra, false);
    mostrar(Main, false);
    mostrar(MainCor, true);
}

void Cor::SalvarUltimaCor() {
    if (const auto zone = material(currentType)) lastColor = zone->color();
    if (colorPicker) {
        colorPicker->startingColor = lastColor;
        colorPicker->applyStartingColor();
    } else {
        UpdateManual(lastColor);
    }
}

void Cor::UpdateManual(engine::Color cor) {
    if (const auto zone = material(currentType)) {
        zone->setColor(cor);
        // A body colour is previewed on the default texture; tempSkin still holds the worn skin
        // for Voltar.
        if (currentType == 0) zone->setMainTexture(truckDb->skinDefaut);
    }
    corAtual = cor;
    mostrar(PanelCompra, true);
}

void Cor::Voltar() {
    CarregarUltimaCor();
    mostrar(Main, true);
    mostrar(MainCor, false);
}

void Cor::CarregarUltimaCor() {
    const auto zone = material(currentType);
    if (!zone) return;
    if (currentType == 0 && tempSkin) {
        zone->setMainTexture(tempSkin);
        // White leaves the skin's own colours untinted; lastColor would multiply into them.
        zone->setColor(engine::Color::white());
    } else if (currentType == 0) {
        zone->setMainTexture(truckDb->skinDefaut);
        zone->setColor(lastColor);
    } else {
        zone->setColor(lastColor);
    }
}

void Cor::Cobrar() {
    if (!mainOficina) return;
    mainOficina->AtualizarDinheiro(kPreco);
    if (AplicarCor) AplicarCor->setInteractable(mainOficina->Dinheiro() >= kPreco);
    Aplicar();
}

// Reached from Cobrar after the charge and from Premiar after a reward, so nothing is charged
// here.
void Cor::Aplicar() {
    Salvar();
    mostrar(Main, true);
    mostrar(MainCor, false);
}

void Cor::Salvar() {
    if (!mainOficina) return;
    PartsData& record = mainOficina->partesDb;
    const std::string text = ColorUtil::ColorToString(corAtual);
    switch (currentType) {
    case 0:
        record.BodyColor = text;
        // A painted body wears no skin, now or in the preview.
        if (truckDb) engine::Settings::deleteKey(LoadPartes::SkinKey(truckDb->ID));
        tempSkin = nullptr;
        tempUrl.clear();
        if (showSkin && truckDb) showSkin->texture = truckDb->skinDefaut;
        break;
    case 1: record.InteriorColor = text; break;
    case 2: record.WheelsColor = text; break;
    case 3: record.ExtraColor = text; break;
    default: break;
    }
    mainOficina->Save();
}

void Cor::IniciarSkin() {
    currentType = 0;
    // Kept for DeleteSkin, which puts this colour back on the bare body.
    if (truckDb && truckDb->CorPrincipal) lastColor = truckDb->CorPrincipal->color();
    if (showSkin) showSkin->texture = tempSkin ? tempSkin : (truckDb ? truckDb->skinDefaut : nullptr);
    aviso("");
    mostrar(Main, false);
    mostrar(mainSkin, true);
}

void Cor::LoadSkin() {
    if (!truckDb || !truckDb->CorPrincipal) return;
    const std::string url = inputUrl ? inputUrl->text() : std::string();
    // 2048 bytes pass, 2049 do not. The limit counts bytes, so an accented letter may use more
    // than one.
    if (url.empty() || url.size() > kMaxEndereco) {
        const std::string why = url.empty() ? "endereço vazio" : "endereço longo demais";
        engine::Log::error("Erro ao carregar a textura: " + why);
        aviso("Erro ao carregar a textura: " + why);
        return;
    }
    aviso("Carregando...");
    startRoutine(LoadTexture(url));
}

engine::Routine Cor::LoadTexture(std::string url) {
    // Set as soon as LoadTexture is called, before the routine's first step; both callbacks clear
    // it.
    baixando_ = true;
    return CarregarSkin(
        world(), truckDb->CorPrincipal, url,
        [this, url](const std::shared_ptr<engine::Texture>& skin) {
            baixando_ = false;
            tempSkin = skin;
            // The address is kept only once its texture has arrived, so ApplySkin stores the one
            // that produced tempSkin, even if the field has been edited since.
            tempUrl = url;
            if (showSkin) showSkin->texture = skin;
            aviso("Skin carregada!");
        },
        [this](const std::string& error) {
            baixando_ = false;
            aviso("Erro ao carregar a textura: " + error);
        });
}

// Changes the preview only: the stored address stays until ApplySkin finds no tempSkin and deletes
// the key.
void Cor::DeleteSkin() {
    if (inputUrl) inputUrl->setText("");
    if (truckDb && truckDb->CorPrincipal) {
        truckDb->CorPrincipal->setMainTexture(truckDb->skinDefaut);
        truckDb->CorPrincipal->setColor(lastColor);
    }
    tempSkin = nullptr;
    if (showSkin && truckDb) showSkin->texture = truckDb->skinDefaut;
    aviso("");
}

void Cor::ApplySkin() {
    if (!mainOficina || !truckDb) return;
    const std::string key = LoadPartes::SkinKey(truckDb->ID);
    if (tempSkin) {
        engine::Settings::setString(key, tempUrl);
        // Matches the white that CarregarUltimaCor puts under a skin.
        mainOficina->partesDb.BodyColor = "255,255,255";
    } else {
        engine::Settings::deleteKey(key);
    }
    mainOficina->Save();
    mostrar(Main, true);
    mostrar(mainSkin, false);
}

void Cor::aviso(const std::string& texto) {
    if (avisoSkin) avisoSkin->text = texto;
}

}  // namespace game
