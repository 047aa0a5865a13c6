// Whole maze races: a pilot who knows the way out wins a day and a night Single level of each maze
// size, and a headless race in each mode ends by itself with the same line for the same seed.
#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Random.h"
#include "tests/games/arena/017_Laberinto/LaberintoFixture.h"

namespace N017_Laberinto {
namespace {

class RecorridoLaberintoTest : public LaberintoFixture {
protected:
    void Ganar(int nivel) {
        G017_Laberinto& juego = Single(nivel);
        Pilotar(juego.tiempoLimite + 1);
        ASSERT_TRUE(juego.terminado());
        EXPECT_EQ(menu.ultimoMuerto, false);
    }
};

// Each level in its own test: a stick finger held in one scene stays held in the next.
TEST_F(RecorridoLaberintoTest, APilotWinsLevelOne) { Ganar(1); }
TEST_F(RecorridoLaberintoTest, APilotWinsLevelTenAtNight) { Ganar(10); }
TEST_F(RecorridoLaberintoTest, APilotWinsLevelSixteen) { Ganar(16); }
TEST_F(RecorridoLaberintoTest, APilotWinsLevelThirty) { Ganar(30); }

TEST_F(RecorridoLaberintoTest, AHeadlessRaceEndsWithTheSameLineForTheSameSeed) {
    const auto correr = [&](G017_Laberinto& juego) { CorrerHasta([&] { return juego.terminado(); }, 260); };
    ComprobarLineaHeadless(3, "AbrirMenuJuegoFinJuego", 3, [&]() -> G017_Laberinto& {
        VariablesGlobales& globales = ArrancarDevice(3);
        globales.numeroBots = 3;
        globales.EntregarAsientoAlBot(1);
        return Abrir();
    }, correr);
    ComprobarLineaHeadless(3, "AbrirMenuFinJuegoSingle", 0, [&]() -> G017_Laberinto& { return Single(4); }, correr);
}

}  // namespace
}  // namespace N017_Laberinto
