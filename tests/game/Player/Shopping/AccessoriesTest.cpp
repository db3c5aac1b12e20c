/*
 * Plays the accessory shop as a player would and checks the outcome in the active flags of the
 * objects, the menu's money and the record read back from disk. SetUp leaves the driver inactive
 * with its slots filled. A test calls dress() to activate it and give its loader to the menu, then
 * open() if it needs the shop. Inside the shop the order is SelectSlot, SelectAccessory, then Pay,
 * Use, Remove or SelectVar, and Back to leave the slot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Menu/Menu.h"
#include "game/Player/Shopping/AccessoryAux.h"
#include "game/Player/Shopping/LoadAccessories.h"
#include "game/Player/Shopping/MainAccessories.h"
#include "game/Save/AccessoriesDatabase.h"
#include "tests/support/TempDataFolder.h"

namespace {

using game::AccessoryAux;
using game::AccessorySlot;

// A driver with a hat (1500) and a cap (800, three colours) in slots of group 3, and
// three free shirts with no names in a slot that always has one, shirt 2 by default;
// the menu with its 25000; and the shop, its panels as bare objects.
struct Shop : ::testing::Test {
    // Declared before the world, so the folder exists before the menu is created and is destroyed
    // after every component.
    boleia::testing::TempDataFolder folder;
    engine::World world;
    game::Menu& menu = world.createObject("Menu").addComponent<game::Menu>();
    engine::GameObject& model = world.createObject("Motorista");
    game::LoadAccessories* loader = nullptr;
    AccessoryAux *hat = nullptr, *cap = nullptr;
    std::vector<AccessoryAux*> shirts;
    engine::GameObject& shopObject = world.createObject("Loja");
    game::MainAccessories* shop = nullptr;

    // The item starts hidden under the driver. With 3 variants it gets materials v0 to v2 and Var
    // true; with 1 it gets v0 alone and Var false.
    AccessoryAux& item(const char* name, int variants) {
        engine::GameObject& go = world.createObject(name, &model.transform());
        go.setActive(false);
        auto& aux = go.addComponent<AccessoryAux>();
        auto& renderer = go.addComponent<engine::MeshRenderer>();
        aux.Var = variants > 1;
        for (int v = 0; v < variants; ++v) aux.var.push_back(std::make_shared<engine::Material>("v" + std::to_string(v)));
        aux.meshs.push_back({&renderer, 0});
        return aux;
    }
    // Parts start inactive, so one that later reads as shown was activated by the shop.
    engine::Ref<engine::GameObject> part(const char* name) {
        engine::GameObject& go = world.createObject(name, &shopObject.transform());
        go.setActive(false);
        return &go;
    }

    // The driver is inactive before its loader is added, so the loader does not start on empty
    // slots; dress() activates it once they are filled.
    void SetUp() override {
        model.setActive(false);
        hat = &item("Chapeu", 1);
        cap = &item("Bone", 3);
        for (const char* name : {"Camisa0", "Camisa1", "Camisa2"}) shirts.push_back(&item(name, 1));
        loader = &model.addComponent<game::LoadAccessories>();
        // After the name and index come whether the slot must always hold an item, the default
        // item and the group, with -1 for no default or no group.
        loader->slots = {AccessorySlot{"Chapéu", 0, false, -1, 3, {{"Chapéu", 1500, game::FormaLiberar::Anuncio, hat}}},
                         AccessorySlot{"Boné", 1, false, -1, 3, {{"Boné", 800, game::FormaLiberar::DinheiroJogo, cap}}},
                         AccessorySlot{"Camisa", 2, true, 2, -1, {{"", 0, {}, shirts[0]}, {"", 0, {}, shirts[1]}, {"", 0, {}, shirts[2]}}}};
    }
    // The loader works from the record on disk here, so a test that needs a particular record
    // saves it before this call.
    void dress() {
        model.setActive(true);
        menu.currentPlayerDatabase = loader;
    }
    // The shop object is kept inactive until all its references are set, because activating it
    // with some still null would start it half wired.
    void open() {
        shopObject.setActive(false);
        shop = &shopObject.addComponent<game::MainAccessories>();
        shop->menu = &menu;
        for (auto* field : {&shop->CanvasSlots, &shop->CanvasAccessories, &shop->BuyPanel, &shop->UsePanel,
                            &shop->UsingPanel, &shop->VarPanel, &shop->BuyAdBtn, &shop->RemoveBtn})
            *field = part("Painel");
        // Three buttons are enough for the three slots and for the fullest slot, the shirts. Only
        // the item buttons carry a label, which the shop fills with the item's name.
        for (int i = 0; i < 3; ++i) {
            shop->botoesSlots.push_back(part("Slot"));
            shop->botoesAccessories.push_back(part("Item"));
            shop->botoesAccessories.back()->addComponent<engine::Label>();
        }
        shop->BuyBtn = &part("Comprar")->addComponent<engine::Button>();
        shop->varTxt = &part("Variante")->addComponent<engine::Label>();
        shop->priceTxt = &part("Preco")->addComponent<engine::Label>();
        shopObject.setActive(true);
        world.frame(1.f / 60.f);
    }
    // Reads the object's own flag and ignores its parents; a null reference counts as not shown.
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    static bool shown(const AccessoryAux* a) { return a->gameObject().activeSelf(); }
    // Reads the file again instead of the loader's copy in memory. The result is dereferenced, so
    // record 0 must already have been saved.
    game::AccessoriesData saved() const { return *game::AccessoriesDatabase::LoadAccessories(0); }
};

TEST_F(Shop, ANewRecordWearsTheDefaultInVariantZeroAndIsSavedAtOnce) {
    dress();
    EXPECT_TRUE(shown(shirts[2]));
    EXPECT_FALSE(shown(shirts[0]) || shown(hat) || shown(cap));
    const game::AccessoriesData file = saved();
    EXPECT_EQ(file.accessoryOn[2], 2);
    EXPECT_EQ(file.accessoryVarOn[2], 0);
    // The indexes are slot, item and variant: shirt 2 is owned in variant 0 without having been
    // bought.
    EXPECT_TRUE(file.accessories[2][2][0]);
    EXPECT_EQ(file.accessoryOn[0], -1);
}

TEST_F(Shop, BuyingWearingAndTakingOffAreSavedAndReadBack) {
    dress();
    open();
    shop->SelectSlot(1);
    shop->SelectAccessory(0);
    EXPECT_TRUE(shown(cap)) << "previewed on the driver";
    EXPECT_TRUE(shown(shop->BuyPanel));
    EXPECT_EQ(shop->priceTxt->text, "800");
    EXPECT_TRUE(shop->BuyBtn->interactable());
    EXPECT_FALSE(shown(shop->BuyAdBtn)) << "the cap is not unlocked by advert";
    shop->Pay();
    EXPECT_EQ(menu.GetMoney(), 25000 - 800);
    EXPECT_TRUE(shown(shop->UsingPanel));
    EXPECT_TRUE(shown(shop->RemoveBtn));

    // Each colour is bought apart: the next shows the buy panel, and they wrap round.
    shop->SelectVar();
    // The label counts from 1 and currentVar from 0. Three presses take the variant from 0 through
    // 1 and 2 back to 0, so the label reads 2, 3, 1.
    EXPECT_EQ(shop->varTxt->text, "2");
    EXPECT_TRUE(shown(shop->BuyPanel));
    shop->SelectVar();
    shop->SelectVar();
    EXPECT_EQ(shop->varTxt->text, "1");
    EXPECT_TRUE(shown(shop->UsingPanel));
    shop->SelectVar();  // colour 2 previewed, not bought: backing out puts colour 1 back
    shop->Back();
    EXPECT_EQ(cap->currentVar, 0);
    game::AccessoriesData file = saved();
    EXPECT_EQ(file.accessoryOn[1], 0);
    EXPECT_EQ(file.accessoryVarOn[1], 0);
    EXPECT_TRUE(file.accessories[1][0][0]);
    // Looking at the second colour did not make it owned; only the first was paid for.
    EXPECT_FALSE(file.accessories[1][0][1]);

    shop->SelectSlot(1);
    shop->SelectAccessory(0);
    shop->Remove();
    shop->Back();
    EXPECT_FALSE(shown(cap));
    file = saved();
    EXPECT_EQ(file.accessoryOn[1], -1);
    EXPECT_TRUE(file.accessories[1][0][0]) << "taken off, still owned";

    // Read back by a fresh loader: what the record wears is shown.
    shop->SelectSlot(1);
    shop->SelectAccessory(0);
    shop->Use();
    shop->Back();
    // The cap is hidden by hand and the loader given the record from disk, so only Load() can make
    // it visible again.
    cap->gameObject().setActive(false);
    loader->accessoriesData = saved();
    loader->Load();
    EXPECT_TRUE(shown(cap));
}

// Hat and cap share group 3. The cap is first tried on and abandoned, which must leave the record
// alone, then bought, which must change it for both slots.
TEST_F(Shop, WearingOneOfAGroupTakesTheOtherOffAndBackingOutShowsItAgain) {
    dress();
    open();
    shop->SelectSlot(0);
    shop->SelectAccessory(0);
    EXPECT_TRUE(shown(shop->BuyAdBtn)) << "the hat is unlocked by advert too";
    shop->Pay();
    shop->Back();
    // The rest of the test depends on the hat being worn in the file, so it stops here if it is
    // not.
    ASSERT_EQ(saved().accessoryOn[0], 0);

    shop->SelectSlot(1);
    shop->SelectAccessory(0);  // the cap tried on takes the hat off the head
    EXPECT_FALSE(shown(hat));
    EXPECT_TRUE(shown(cap));
    shop->Back();  // not worn: the hat comes back
    EXPECT_TRUE(shown(hat));
    EXPECT_FALSE(shown(cap));
    // The preview changed only what the driver shows; the file still wears the hat.
    EXPECT_EQ(saved().accessoryOn[0], 0);

    shop->SelectSlot(1);
    shop->SelectAccessory(0);
    shop->Pay();
    shop->Back();
    EXPECT_FALSE(shown(hat));
    EXPECT_TRUE(shown(cap));
    const game::AccessoriesData file = saved();
    EXPECT_EQ(file.accessoryOn[0], -1) << "the hat taken off in the record";
    EXPECT_EQ(file.accessoryOn[1], 0);
}

TEST_F(Shop, TheBuyButtonNeedsTheMoneyFreeOnesAreOwnedOnSightAndTheAlwaysOneSlotKeepsOne) {
    dress();
    open();
    // Takes away 24201, leaving 799, one short of the cap's price.
    menu.ChangeMoney(-(25000 - 799));
    shop->SelectSlot(1);
    shop->SelectAccessory(0);
    EXPECT_FALSE(shop->BuyBtn->interactable()) << "799 does not cover 800";
    // Called directly although the button is disabled, so Pay itself has to refuse the purchase.
    shop->Pay();
    EXPECT_EQ(menu.GetMoney(), 799) << "a press that the money does not cover buys nothing";
    shop->Back();

    shop->SelectSlot(2);
    // Item numbers shown to the player start at 1, so index 1 is named "Camisa 2".
    EXPECT_EQ(shop->botoesAccessories[1]->getComponent<engine::Label>()->text, "Camisa 2")
        << "nameless items take the slot's name and their number";
    // Shirt 0 is not the default, so it is not owned from the start; its price of 0 is what makes
    // it owned here.
    shop->SelectAccessory(0);
    EXPECT_TRUE(shown(shop->UsePanel)) << "a free shirt is owned once looked at";
    shop->Use();
    EXPECT_TRUE(shown(shop->UsingPanel));
    EXPECT_FALSE(shown(shop->RemoveBtn)) << "a shirt can be changed, never taken off";
}

TEST_F(Shop, ARecordWearingWhatTheCharacterLacksIsLoggedAndSkipped) {
    game::AccessoriesData record;
    record.accessoryOn[0] = 5;  // the hat slot has one accessory
    record.accessoryOn[1] = 0;
    record.accessories[1][0][0] = true;
    // The record wears shirt 1 while the slot's default is 2, and owns both, so the shirt shown
    // tells which of the two was followed.
    record.accessoryOn[2] = 1;
    record.accessories[2][1][0] = true;
    record.accessories[2][2][0] = true;
    ASSERT_TRUE(game::AccessoriesDatabase::SaveAccessories(record, 0));
    // Capturing starts after the save and before dress(), which is when the loader reads the
    // record and reports the bad item.
    engine::LogCapture log;
    dress();
    EXPECT_TRUE(log.contains("o save veste o item 5 do slot \"Chapéu\""));
    EXPECT_FALSE(shown(hat));
    // One bad slot does not stop the others: the cap and the recorded shirt are still put on.
    EXPECT_TRUE(shown(cap));
    EXPECT_TRUE(shown(shirts[1]));
    EXPECT_FALSE(shown(shirts[2]));
}

}  // namespace
