// The workshop hub: a fresh working copy at every showing, the shops' buttons, the two
// views, the payment through the menu and the save of the working copy.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "tests/game/Trucks/Tuning/Bancada.h"

namespace game::testing {
namespace {

TEST(Oficina, EachShowingReadsTheRecordAfreshSoAnUnsavedChangeLeavesNoTrace) {
    Bancada b(5000);
    b.abrir();
    // Without a record the working copy would not come from storage, and the comparisons below
    // would say nothing about rereading it.
    ASSERT_TRUE(b.hub->temRegistro());
    const PartsData antes = b.hub->partesDb;
    EXPECT_EQ(antes, b.salvo());
    // The edits go straight into the hub's working copy and Save is never called, so reopening has
    // to overwrite both of them from the record.
    b.hub->partesDb.BodyColor = "1,2,3";
    b.hub->partesDb.parteOn[1] = 1;
    b.fechar();
    b.abrir();
    EXPECT_EQ(b.hub->partesDb, antes);
}

TEST(Oficina, TheWorkingCopySavedReadsBackIdentically) {
    Bancada b(5000);
    b.abrir();
    // A reference, not a copy: the edits below change the very data that Save writes. They cover
    // text, flags, indices and fractions, and since the fractions are compared exactly, the stored
    // form must give back the same float.
    PartsData& copia = b.hub->partesDb;
    copia.BodyColor = "12,34,56";
    copia.partes[1][1] = true;
    copia.parteOn[1] = 1;
    copia.extra[0] = copia.extraOn[0] = true;
    copia.RodasT[2] = true;
    copia.RodaTOn = 2;
    copia.Suspensao[1] = 1.3f;
    copia.sizeLameiro = 1.45f;
    copia.sizeParachoque = 0.9f;
    // The capture has to exist before Save runs, or the message would be missed.
    engine::LogCapture log;
    b.hub->Save();
    EXPECT_TRUE(log.contains("Salvou"));
    EXPECT_EQ(b.salvo(), copia);
}

TEST(Oficina, ShopsNeedARecordAndTheWheelShopAWheelCatalogue) {
    struct Case {
        bool rodas;
        bool registro;
        bool lojas;
        bool botaoRodas;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, false, false}}) {
        Bancada b(5000);
        // The catalogue and the record are taken away before the workshop opens, since the buttons
        // are judged after opening. The last row has a catalogue but no record, which shows that
        // the wheel shop needs both.
        if (!c.rodas) b.caminhao.db.rodasDatabase = nullptr;
        if (!c.registro) std::filesystem::remove(b.folder.path() / ("PDB" + std::to_string(kId) + ".max"));
        b.abrir();
        EXPECT_EQ(b.hub->temRegistro(), c.registro);
        EXPECT_EQ(b.botao("AbrirPintura").interactable(), c.lojas);
        EXPECT_EQ(b.botao("AbrirRodas").interactable(), c.botaoRodas);
        // Without a record nothing is written.
        b.hub->Save();
        // Saving without a record must not create one, so loading still has to come back empty.
        EXPECT_EQ(PartesDatabase::LoadParts(kId).has_value(), c.registro);
    }
}

TEST(Oficina, TheCabViewTogglesAndExactlyOneCameraIsOn) {
    Bancada b(5000);
    b.abrir();
    EXPECT_TRUE(b.painel("CameraOficina").activeSelf());
    engine::GameObject& exterior = b.painel("CameraExterna");
    // Called without an argument the method flips the view; with one it sets the view asked for.
    // After both forms one camera is on and the other off.
    b.hub->TrocarCamera();
    EXPECT_TRUE(b.camInterna->activeSelf());
    EXPECT_FALSE(exterior.activeSelf());
    b.hub->TrocarCamera();
    EXPECT_FALSE(b.camInterna->activeSelf());
    EXPECT_TRUE(exterior.activeSelf());
    for (bool interna : {true, false, true}) {
        b.hub->TrocarCamera(interna);
        EXPECT_EQ(b.camInterna->activeSelf(), interna);
        EXPECT_EQ(exterior.activeSelf(), !interna);
    }
}

TEST(Oficina, WithNoCabCameraTheCameraButtonHides) {
    Bancada b(5000);
    b.world.destroy(b.painel("CamInternaOficina"));
    // The camera is destroyed and a frame is run before the workshop opens, so the hub starts in a
    // world that no longer has it.
    b.frame();
    b.abrir();
    EXPECT_FALSE(b.painel("CameraOficina").activeSelf());
    // Asking for the missing cab view has to be ignored, because switching the exterior camera off
    // would leave no view at all.
    b.hub->TrocarCamera(true);  // the exterior view stays
    EXPECT_TRUE(b.painel("CameraExterna").activeSelf());
}

TEST(Oficina, ThePriceIsPaidThroughTheMenuAndSaved) {
    Bancada b(800);
    b.abrir();
    // The argument is the price to subtract, not the new balance: 800 paid from 800 leaves 0, both
    // on the bench and in the saved game.
    b.hub->AtualizarDinheiro(800);
    EXPECT_EQ(b.dinheiro(), 0);
    EXPECT_EQ(GameDatabase::LoadGame().GetKey("Money"), 0);
}

}  // namespace
}  // namespace game::testing
