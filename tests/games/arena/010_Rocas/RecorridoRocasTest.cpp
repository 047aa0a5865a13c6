// Whole games in the rock arena: a pilot outlives the five bots of the first and the last Single
// level, a handed seat is steered by the bot, and a headless game in each mode ends by itself with the
// same line for the same seed.
#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Random.h"
#include "tests/games/arena/010_Rocas/RocasFixture.h"

namespace N010_Rocas {
namespace {

class RecorridoRocasTest : public RocasFixture {};

// The first level's bots are slow and the last level's nearly as quick as a person; both can be won by
// a person who keeps away from the rocks (each seed is one fixed game).
TEST_F(RecorridoRocasTest, APilotOutlivesTheFiveBotsOfTheFirstLevel) {
    engine::Random::InitState(2);
    G010_Rocas& juego = Single(1);
    Pilotar(300);
    ASSERT_TRUE(juego.terminado());
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(RecorridoRocasTest, APilotOutlivesTheFiveBotsOfTheLastLevel) {
    engine::Random::InitState(6);
    G010_Rocas& juego = Single(10);
    Pilotar(300);
    ASSERT_TRUE(juego.terminado());
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(RecorridoRocasTest, AHandedSeatIsSteeredAwayFromTheRockByTheBot) {
    ArrancarDevice(2).numeroBots = 0;
    VariablesGlobales::instance->EntregarAsientoAlBot(1);
    G010_Rocas& juego = Abrir();
    ASSERT_TRUE(juego.EsBot(1));
    SinRocas();
    Figura(1).rb->SetPosition({0, 0});
    StepFrames(1);
    engine::GameObject& roca = RocaEn({1.2f, 0});
    StepFrames(1);
    roca.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    StepFrames(5);
    EXPECT_LT(Figura(1).rb->velocity().x, -0.1f);
    EXPECT_LT(Figura(1).rb->position().x, 0.f);
}

TEST_F(RecorridoRocasTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    const auto correr = [&](G010_Rocas& juego) { CorrerHasta([&] { return juego.terminado(); }, 600); };
    ComprobarLineaHeadless(5, "AbrirMenuJuegoFinJuego", 3, [&]() -> G010_Rocas& {
        VariablesGlobales& globales = ArrancarDevice(3);
        globales.numeroBots = 3;
        globales.EntregarAsientoAlBot(0);
        globales.EntregarAsientoAlBot(2);
        return Abrir();
    }, correr);
    ComprobarLineaHeadless(5, "AbrirMenuFinJuegoSingle", 0, [&]() -> G010_Rocas& { return Single(3); }, correr);
}

}  // namespace
}  // namespace N010_Rocas
