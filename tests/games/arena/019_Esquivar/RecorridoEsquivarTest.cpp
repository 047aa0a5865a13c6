// Whole games of ball dodging: the bot on a person's handed seat outlasts the first Single level, a
// pilot the first and the last, and a headless game in each mode ends by itself with the same line for the same seed.
#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "tests/games/arena/019_Esquivar/EsquivarFixture.h"

namespace N019_Esquivar {
namespace {

class RecorridoEsquivarTest : public EsquivarFixture {};

TEST_F(RecorridoEsquivarTest, TheBotOnAHandedSeatWinsTheFirstLevel) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::single;
    globales.nivelSingle = 1;
    globales.EntregarAsientoAlBot(0);
    G019_Esquivar& juego = Abrir();
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, juego.tiempoLimite + 2));
    EXPECT_EQ(menu.ultimoMuerto, false);
}

// Each level in its own test: a stick finger held in one scene stays held in the next.
TEST_F(RecorridoEsquivarTest, APilotWinsTheFirstLevel) {
    G019_Esquivar& juego = Single(1);
    Pilotar(juego.tiempoLimite + 2);
    ASSERT_TRUE(juego.terminado());
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(RecorridoEsquivarTest, APilotWinsTheLastLevel) {
    G019_Esquivar& juego = Single(10);
    Pilotar(juego.tiempoLimite + 2);
    ASSERT_TRUE(juego.terminado());
    EXPECT_EQ(menu.ultimoMuerto, false) << juego.Puntos(0) << " hits";
}

TEST_F(RecorridoEsquivarTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    const auto correr = [&](G019_Esquivar& juego) { CorrerHasta([&] { return juego.terminado(); }, 70); };
    ComprobarLineaHeadless(4, "AbrirMenuJuegoFinJuego", 3, [&]() -> G019_Esquivar& {
        VariablesGlobales& globales = ArrancarDevice(3);
        globales.numeroBots = 3;
        globales.EntregarAsientoAlBot(2);
        return Abrir();
    }, correr);
    ComprobarLineaHeadless(4, "AbrirMenuRewarded", 0, [&]() -> G019_Esquivar& { return Single(1); }, correr);
}

}  // namespace
}  // namespace N019_Esquivar
