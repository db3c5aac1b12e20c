// Every station of every region is a filling station a finger can use: the truck
// driving in opens its panel, holding Abastecer fills the tank and grows the bill on
// the panel, lifting the finger charges it.
#include <gtest/gtest.h>

#include "content/Map/RegionBuilder.h"
#include "content/Map/RoadNetwork.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"
#include "game/Save/GameDatabase.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Combustivel/CentralPostos.h"
#include "game/UI/ShowInfo.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Vec3;

class Postos : public ::testing::TestWithParam<int> {};

TEST_P(Postos, EachStationFillsTheTruckThroughItsPanel) {
    boleia::testing::TempDataFolder folder;
    const content::RoadNetwork& map = content::mapNetwork();
    const int region = GetParam();
    const content::RegionData& data = map.regions()[static_cast<std::size_t>(region)];
    engine::World world;
    // The driving scene's interface has it from the start; made first inside a physics
    // step (the panel's canvas shown from the trigger) it would grow the world's module
    // list while the world walks it.
    world.module<engine::UiSystem>();
    world.scenes().registerScene(data.nome, data.indice, [&](engine::World& w) {
        content::buildRegion(w, map, region, std::vector<std::string>(10, "Cidade"));
    });
    world.scenes().loadScene(data.indice);
    world.frame(1.f / 60.f);
    engine::GameObject& money = world.createObject("Dinheiro");
    auto& info = money.addComponent<game::ShowInfo>();
    info.Dinheiro = &money.addComponent<engine::Label>();

    int checked = 0;
    for (const content::StationPlace& place : map.stations()) {
        if (place.regiao != region) continue;
        SCOPED_TRACE("Posto" + std::to_string(place.numero));
        engine::GameObject* station = world.find("Posto" + std::to_string(place.numero));
        ASSERT_NE(station, nullptr);
        auto* central = station->getComponent<game::CentralPostos>();
        ASSERT_NE(central, nullptr);
        ASSERT_TRUE(central->postoCanvas);
        EXPECT_FALSE(central->postoCanvas->activeSelf());
        engine::Transform& panel = central->postoCanvas->transform();
        ASSERT_NE(panel.find("Painel/Completar"), nullptr);
        EXPECT_FALSE(panel.find("Painel/Completar")->gameObject().getComponent<engine::Button>()->interactable())
            << "until an advert is ready";

        // A truck of one box, tagged as the player's, arrives over the pumps.
        engine::GameObject& truck = world.createObject("Caminhao");
        truck.setTag("Player");
        truck.setActive(false);
        truck.addComponent<engine::Rigidbody>().setMass(8000.f);
        truck.addComponent<engine::BoxCollider>().setSize({2.5f, 3.f, 8.f});
        auto& move = truck.addComponent<game::CaminhaoMove>();
        move.Combustivel = 10.f;
        truck.transform().setPosition(place.centro + Vec3(0.f, 2.f, 0.f));
        central->caminhao = &move;
        truck.setActive(true);
        for (int k = 0; k < 3; ++k) world.frame(1.f / 60.f);  // a physics step or two
        ASSERT_TRUE(central->postoCanvas->activeSelf());
        EXPECT_TRUE(move.Freiando());

        const auto button = engine::place(panel.find("Painel/Abastecer")->gameObject());
        ASSERT_TRUE(button);
        auto& input = world.module<engine::Input>();
        const int before = game::GameDatabase::LoadGame().GetKey("Money");
        input.press(7, button->screenCenter());
        for (int k = 0; k < 50; ++k) world.frame(1.f / 60.f);
        EXPECT_NEAR(move.Combustivel, 20.f, 0.21f) << "one frame more or less with the finger";
        EXPECT_EQ(panel.find("Painel/Conta")->gameObject().getComponent<engine::Label>()->text,
                  "Total: " + std::to_string(central->tempFuelPrice));
        const int bill = central->tempFuelPrice;
        EXPECT_NEAR(bill, 100, 2);
        input.lift(7, button->screenCenter());
        world.frame(1.f / 60.f);
        EXPECT_EQ(game::GameDatabase::LoadGame().GetKey("Money"), before - bill);
        EXPECT_EQ(info.Dinheiro->text, "Abasteceu!");
        world.destroy(truck);
        world.frame(1.f / 60.f);
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRegion, Postos, ::testing::Range(0, 5));

}  // namespace
