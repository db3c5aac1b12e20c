// The freight board and the depots: how jobs are priced, what taking one does for an
// ordinary truck and for a tractor unit, delivery and its pay, the depots ignoring the
// truck while a tractor's trailer waits, and the route of a saved job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/Fretes/Utils/FreteButton.h"
#include "game/Trucks/Carretas/TruckTrailer.h"
#include "tests/game/Fretes/FreightScene.h"

namespace fretestest {
namespace {

using game::TruckType;

// One base value and one truck capacity. For example 50 and 100 give a base of 5000, so the pay
// lies between 3000 and 6000.
struct PayCase {
    int lucro;
    int capacidade;
};

class Pay : public ::testing::TestWithParam<PayCase> {};

// Pay is r x lucro x capacity, r drawn from 0.6 to 1.2, rounded down to a multiple of 10.
TEST_P(Pay, IsAMultipleOfTenBetweenSixAndTwelveTenthsOfBaseTimesCapacity) {
    FreightOptions options;
    // Set before the scene is built, because the scene takes its truck from these options.
    options.capacidade = GetParam().capacidade;
    FreightScene scene(options);
    const float base = static_cast<float>(GetParam().lucro * GetParam().capacidade);
    float lowest = 1e9f, highest = 0.f;
    // If the draws are even, about one in twenty falls in the lowest twentieth of the range and as
    // many in the highest. With 300 draws, missing either end is then practically impossible.
    for (int draw = 0; draw < 300; ++draw) {
        game::Transportadora& depot = scene.depot(1 + draw % 3);
        // Written before the draw because GerarRandom works the pay out from it and leaves the
        // result in lucroReal.
        depot.Missoes[0].lucro = GetParam().lucro;
        scene.board->GerarRandom(depot);
        const int pay = depot.Missoes[0].lucroReal;
        ASSERT_EQ(pay % 10, 0) << pay;
        // The lower bound is rounded down like the pay itself: 1234 x 6 = 7404, six tenths of that
        // is 4442.4, and a pay of 4440 is right. Rounding down cannot lift a pay above the upper
        // bound, so that one stays as it is.
        ASSERT_GE(static_cast<float>(pay), std::floor(0.6f * base / 10.f) * 10.f);
        ASSERT_LE(static_cast<float>(pay), 1.2f * base);
        lowest = std::min(lowest, static_cast<float>(pay));
        highest = std::max(highest, static_cast<float>(pay));
    }
    // The whole range is drawn from, not a part of it.
    EXPECT_LT(lowest, 0.63f * base);
    EXPECT_GT(highest, 1.17f * base);
}

// The last pair is the one whose product, 7404, is not itself a multiple of 10.
INSTANTIATE_TEST_SUITE_P(Board, Pay, ::testing::Values(PayCase{50, 100}, PayCase{2500, 1}, PayCase{3700, 5},
                                                      PayCase{1234, 6}));

TEST(Board, RowsShowCargoCityAndPayOfTheDepotEntered) {
    FreightScene scene;
    scene.enter(2);
    const game::Transportadora& depot = scene.depot(2);
    EXPECT_TRUE(scene.board->CanvasMissoes->activeSelf());
    EXPECT_FALSE(scene.canvasPrincipal->activeSelf());
    // Entering also stops the truck: the brake is on and the drive command is zero while the board
    // is open.
    EXPECT_TRUE(scene.truck().Freiando());
    EXPECT_EQ(scene.truck().ComandosMoveY, 0.f);
    for (int i = 0; i < 2; ++i) {
        // Row i shows job i of the depot, and Missao takes the same index.
        const game::FreteButton& row = *scene.board->freteButtons[static_cast<std::size_t>(i)];
        const game::Cargas& job = depot.Missoes[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.nomeCarga->text, job.nomeCarga);
        EXPECT_TRUE(job.nomeCarga == "Móveis" || job.nomeCarga == "Bebidas") << job.nomeCarga;
        EXPECT_EQ(row.lucro->text, "R$ " + std::to_string(job.lucroReal));
    }
    // Depot 2's jobs go to depots 3 and 1: the city names of ids 2 and 0.
    EXPECT_EQ(scene.board->freteButtons[0]->nomeDestino->text, "Serra Amarela");
    EXPECT_EQ(scene.board->freteButtons[1]->nomeDestino->text, "Porto Ciano");
    EXPECT_EQ(scene.truck().UltimoLugar, 2);

    // Leaving closes the panel but keeps the brake; the back button releases it.
    scene.leave(2);
    EXPECT_FALSE(scene.board->CanvasMissoes->activeSelf());
    EXPECT_TRUE(scene.canvasPrincipal->activeSelf());
    EXPECT_TRUE(scene.truck().Freiando());
    scene.board->Voltar();
    EXPECT_FALSE(scene.truck().Freiando());
}

TEST(Board, AnOrdinaryTruckTakesTheJobAtOnceAndItsRouteStartsAfterTheFade) {
    FreightScene scene;
    scene.enter(1);
    // A copy, so the comparisons below do not depend on what the board does to the depot's list
    // afterwards.
    const game::Cargas job = scene.depot(1).Missoes[1];
    scene.board->Missao(1);
    EXPECT_EQ(scene.truck().Destino, job.idDestino);
    EXPECT_EQ(scene.truck().Lucro, job.lucroReal);
    EXPECT_FALSE(scene.board->CanvasMissoes->activeSelf());
    EXPECT_FALSE(scene.truck().Freiando());
    // The two runs bracket a delay of about one second: nothing at 0.9 seconds, route and load
    // both there at 1.1.
    scene.run(0.9f);
    EXPECT_FALSE(scene.gps->gpsAtivado);
    EXPECT_FALSE(scene.truck().CargaLona->activeSelf());
    scene.run(0.2f);
    EXPECT_TRUE(scene.gps->gpsAtivado);
    // Depot ids start at 1 and the icons at index 0, hence the id less one.
    EXPECT_EQ(scene.gps->destinoT.get(), scene.board->iconesTransportadoras[static_cast<std::size_t>(job.idDestino - 1)].get());
    EXPECT_TRUE(scene.truck().CargaLona->activeSelf());
    EXPECT_TRUE(scene.trailers().empty());
}

TEST(Board, DeliveryPaysExactlyTheJobAndOpensTheBoardThereWithNewJobs) {
    FreightScene scene;
    scene.enter(1);
    scene.board->Missao(0);  // to depot 2
    // Long enough for the fade to end, so the job is fully under way before the truck leaves.
    scene.run(1.5f);
    scene.leave(1);
    // Kept now because delivery sets the truck's pay back to 0.
    const int pay = scene.truck().Lucro;
    const int before = scene.money();

    // A depot that is not the destination only becomes the last depot.
    scene.enter(3);
    EXPECT_EQ(scene.money(), before);
    EXPECT_FALSE(scene.board->CanvasMissoes->activeSelf());
    EXPECT_EQ(scene.truck().Destino, 2);
    EXPECT_EQ(scene.truck().UltimoLugar, 3);
    scene.leave(3);

    // Copied before entering, since arriving replaces the depot's jobs.
    const std::vector<game::Cargas> old = scene.depot(2).Missoes;
    scene.enter(2);
    EXPECT_EQ(scene.money(), before + pay);
    EXPECT_EQ(scene.savedMoney(), before + pay) << "the store is saved at once";
    // A destination of 0 means no job, and a varCarreta of -1 means no trailer.
    EXPECT_EQ(scene.truck().Destino, 0);
    EXPECT_EQ(scene.truck().Lucro, 0);
    EXPECT_EQ(scene.truck().varCarreta, -1);
    EXPECT_EQ(scene.truck().UltimoLugar, 2);
    // The money is paid on entry, but the board opens about a second later.
    scene.run(0.9f);
    EXPECT_FALSE(scene.board->CanvasMissoes->activeSelf());
    scene.run(0.2f);
    EXPECT_TRUE(scene.board->CanvasMissoes->activeSelf());
    EXPECT_EQ(scene.board->LugarAtual.get(), &scene.depot(2));
    EXPECT_FALSE(scene.truck().CargaLona->activeSelf());
    const std::vector<game::Cargas>& fresh = scene.depot(2).Missoes;
    // One changed pay is enough, since a new draw can by chance round to the old amount.
    EXPECT_TRUE(fresh[0].lucroReal != old[0].lucroReal || fresh[1].lucroReal != old[1].lucroReal);
}

TEST(Board, ATractorGetsATrailerAtTheDepotAndTheJobOnlyOnceItCouples) {
    FreightOptions options;
    options.type = TruckType::Carretas;
    FreightScene scene(options);
    scene.enter(1);
    const game::Cargas job = scene.depot(1).Missoes[0];
    scene.board->Missao(0);
    // Until the trailer is coupled the job is held by the trailer, not by the truck, so the truck
    // still has no destination and no pay.
    EXPECT_EQ(scene.truck().Destino, 0);
    EXPECT_EQ(scene.truck().Lucro, 0);
    scene.run(1.1f);
    ASSERT_EQ(scene.trailers().size(), 1u);
    game::TruckTrailer& trailer = *scene.trailers()[0];
    EXPECT_EQ(trailer.Destino, job.idDestino);
    EXPECT_EQ(trailer.Lucro, job.lucroReal);
    EXPECT_NEAR(glm::length(trailer.transform().position() - scene.depot(1).SpawnCarga->transform().position()), 0.f, 1e-3f);
    // This flag makes the depots ignore the truck. It is set when the trailer appears and cleared
    // after coupling.
    EXPECT_TRUE(scene.board->carretaNaCena);
    EXPECT_TRUE(scene.board->AvisoCarreta->activeSelf());
    EXPECT_FALSE(scene.gps->gpsAtivado);
    scene.leave(1);

    // While it waits, no depot sees the truck: no board, no second job, no last depot.
    scene.enter(2);
    EXPECT_FALSE(scene.board->CanvasMissoes->activeSelf());
    // Still 1: entering depot 2 left no trace, not even as the last depot visited.
    EXPECT_EQ(scene.truck().UltimoLugar, 1);
    scene.leave(2);

    // Couples directly, without driving up to the trailer. The job passes to the truck at once,
    // while the notice, the flag and the route are checked after another 1.1 seconds.
    trailer.AttachTrailer(scene.truck());
    EXPECT_EQ(scene.truck().Destino, job.idDestino);
    EXPECT_EQ(scene.truck().Lucro, job.lucroReal);
    EXPECT_EQ(scene.truck().varCarreta, 0);
    scene.run(1.1f);
    EXPECT_FALSE(scene.board->carretaNaCena);
    EXPECT_FALSE(scene.board->AvisoCarreta->activeSelf());
    EXPECT_TRUE(scene.gps->gpsAtivado);

    // Delivered: paid, the trailer gone, and the next job brings a new one.
    const int before = scene.money();
    scene.enter(job.idDestino);
    EXPECT_EQ(scene.money(), before + job.lucroReal);
    scene.run(1.1f);
    EXPECT_TRUE(scene.trailers().empty());
    EXPECT_FALSE(scene.board->carretaNaCena);
    // The truck must let go of the delivered trailer as well, or it would still refer to an object
    // that is gone.
    EXPECT_EQ(scene.truck().cargaCarreta.get(), nullptr);
    EXPECT_TRUE(scene.board->CanvasMissoes->activeSelf());
    scene.board->Missao(1);
    scene.run(1.1f);
    ASSERT_EQ(scene.trailers().size(), 1u);
    EXPECT_NE(scene.trailers()[0], &trailer);
}

TEST(Board, UncouplingAnywhereMakesTheDepotsWaitForTheTrailer) {
    FreightOptions options;
    options.type = TruckType::Carretas;
    FreightScene scene(options);
    scene.enter(1);
    scene.board->Missao(0);
    scene.run(1.1f);
    scene.trailers()[0]->AttachTrailer(scene.truck());
    scene.run(1.5f);
    scene.leave(1);
    // Uncoupling away from a depot sets the same flag as a newly made trailer. The truck keeps its
    // destination, yet arriving there pays nothing.
    scene.truck().DetachTrailer();
    EXPECT_TRUE(scene.board->carretaNaCena);
    const int before = scene.money();
    scene.enter(scene.truck().Destino);
    EXPECT_EQ(scene.money(), before) << "no delivery without the trailer";
}

// The parameter is the saved trailer index, with -1 for a truck saved without one.
class SavedTrailer : public ::testing::TestWithParam<int> {};

// A tractor saved with a trailer gets that trailer back, coupled, on its hitch.
TEST_P(SavedTrailer, IsMadeAgainAndCoupledAtStart) {
    FreightOptions options;
    options.type = TruckType::Carretas;
    options.record.var = GetParam();
    // A job is saved only along with a trailer, so the -1 case starts with neither destination nor
    // pay.
    options.record.destino = GetParam() < 0 ? 0 : 2;
    options.record.lucro = GetParam() < 0 ? 0 : 7770;
    // Away from the origin, so a trailer left at the origin would fail the hitch check below.
    options.record.posX = 40.f;
    FreightScene scene(options);
    const std::vector<game::TruckTrailer*> trailers = scene.trailers();
    if (GetParam() < 0) {
        EXPECT_TRUE(trailers.empty());
        return;
    }
    ASSERT_EQ(trailers.size(), 1u);
    EXPECT_EQ(trailers[0]->gameObject().name(), "Carreta" + std::to_string(GetParam()));
    EXPECT_EQ(scene.truck().cargaCarreta.get(), trailers[0]);
    EXPECT_EQ(trailers[0]->joint->connectedBody(), scene.truck().getComponent<engine::Rigidbody>());
    EXPECT_FALSE(scene.board->carretaNaCena);
    // The hitch is 1.45 metres above the truck's position and 2 behind it. The offset is added
    // unrotated, so it holds for a truck facing along Z.
    const engine::Vec3 hitch = scene.truck().transform().position() + engine::Vec3(0, 1.45f, -2.f);
    EXPECT_NEAR(glm::length(trailers[0]->transform().position() - hitch), 0.f, 0.05f);
    // The trailer takes the truck's job back, so a later uncoupling keeps it on both.
    EXPECT_EQ(trailers[0]->Destino, 2);
    EXPECT_EQ(trailers[0]->Lucro, 7770);
    EXPECT_EQ(trailers[0]->idCarga, GetParam());

    // Set upright, the truck takes its trailer along onto the hitch.
    scene.truck().transform().setPosition({60.f, 5.f, 0.f});
    // Resetar lifts the truck by a metre, from y = 5 to 6, so the trailer belongs at (60, 7.45,
    // -2).
    game::GameManager::instance->Resetar();
    EXPECT_NEAR(glm::length(trailers[0]->transform().position() - (engine::Vec3(60, 6, 0) + engine::Vec3(0, 1.45f, -2.f))),
                0.f, 1e-3f);
}

// Index 0 is included because it is a real trailer and must not be taken for none.
INSTANTIATE_TEST_SUITE_P(Manager, SavedTrailer, ::testing::Values(-1, 0, 2));

// A saved destination, 0 for none, and whether a route should appear for it.
struct SavedJob {
    int destino;
    bool route;
};

class SavedRoute : public ::testing::TestWithParam<SavedJob> {};

TEST_P(SavedRoute, ShowsTwoSecondsAfterStart) {
    FreightOptions options;
    options.record.destino = GetParam().destino;
    options.record.lucro = GetParam().destino == 0 ? 0 : 4560;
    FreightScene scene(options);
    scene.run(1.8f);
    EXPECT_FALSE(scene.gps->gpsAtivado);
    // Brings the time to 2.1 seconds, just past the two-second wait.
    scene.run(0.3f);
    EXPECT_EQ(scene.gps->gpsAtivado, GetParam().route);
    // Without a job there is no icon to compare, and 0 less one would index far outside the list.
    if (GetParam().route)
        EXPECT_EQ(scene.gps->destinoT.get(), scene.board->iconesTransportadoras[static_cast<std::size_t>(GetParam().destino - 1)].get());
}

INSTANTIATE_TEST_SUITE_P(Board, SavedRoute, ::testing::Values(SavedJob{3, true}, SavedJob{0, false}));

}  // namespace
}  // namespace fretestest
