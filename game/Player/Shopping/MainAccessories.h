#pragma once
// The accessory shop of the menu scene. Its slot screen lists the shown driver's slots;
// a slot's screen lists its accessories, each previewed on the driver as it is chosen,
// with its variants, bought with money (the buy button enabled only while the money
// covers the price) or by an advert, worn and taken off. Wearing an accessory of a slot
// in a group takes off the one worn in another slot of that group; backing out without
// wearing shows the other again. Back is the only step that writes the record.
#include <vector>

#include "engine/core/Component.h"
#include "game/Player/Shopping/AccessorySlot.h"
#include "game/Save/AccessoriesData.h"
#include "game/Services/PainelPremiado.h"

namespace engine {
class Button;
class Label;
}

namespace game {

class AccessoryAux;
class LoadAccessories;
class Menu;

class MainAccessories : public engine::Component, public PainelPremiado {
public:
    std::vector<engine::Ref<engine::Button>> AdButtons;
    AccessoriesData* accessoriesDb = nullptr;  // the shown character's record, inside its loader
    engine::Ref<LoadAccessories> loadAccessories;
    engine::Ref<engine::GameObject> CanvasSlots, CanvasAccessories;
    std::vector<engine::Ref<engine::GameObject>> botoesSlots, botoesAccessories;
    engine::Ref<engine::GameObject> BuyAdBtn, RemoveBtn;
    engine::Ref<engine::GameObject> BuyPanel, UsePanel, UsingPanel, VarPanel;
    engine::Ref<engine::Label> varTxt;
    engine::Ref<engine::Button> BuyBtn;
    engine::Ref<engine::Label> priceTxt;
    int currentSlot = 0;
    int currentSlotSave = 0;
    int currentIndex = -1;
    int currentVar = 0;
    const Accessory* currentAccessory = nullptr;
    const std::vector<Accessory>* currentAccessories = nullptr;
    std::vector<engine::Ref<AccessoryAux>> accessoriesOn;
    engine::Ref<AccessoryAux> lastOn, sameIdGlobalOn;
    engine::Ref<Menu> menu;

    void start() override;
    void onEnable() override;
    void SelectSlot(int index);
    void SelectAccessory(int index);
    void SelectVar();
    void Pay();
    void Buy();
    void Use();
    void Remove();
    void Back();
    void Save();
    // The accessory advert: the previewed accessory bought free.
    RewardType premio() const override { return RewardType::accessory; }
    void Premiar() override { Buy(); }

private:
    const AccessorySlot* slot() const;
    void CheckPrice();
    void ActiveAccessory(AccessoryAux& aux);
    void hide(AccessoryAux* aux);
    bool& owned(int s, int index, int variant);
};

}  // namespace game
