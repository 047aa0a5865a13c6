// Whole games of parcels: the bot on a person's handed seat wins Single levels of both ends of the
// table, and a headless game in each mode ends by itself with the same line for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/state/VariablesGlobales.h"
#include "tests/games/arena/013_Paquetes/PaquetesFixture.h"

namespace N013_Paquetes {
namespace {

class RecorridoPaquetesTest : public PaquetesFixture {};

TEST_F(RecorridoPaquetesTest, TheBotOnAHandedSeatWinsTheFirstAndTheLastSingleLevel) {
    for (int nivel : {1, 10}) {
        SCOPED_TRACE(nivel);
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.nivelSingle = nivel;
        globales.EntregarAsientoAlBot(0);
        G013_Paquetes& juego = Abrir();
        ASSERT_TRUE(juego.EsBot(0));
        ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, juego.tiempoLimite + 2));
        EXPECT_EQ(menu.ultimoMuerto, false);
        EXPECT_EQ(juego.single_cajasRecogidas, juego.single_cajasTotales);
        menu.llamadas.clear();
        menu.ultimoMuerto.reset();
    }
}

TEST_F(RecorridoPaquetesTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    const auto correr = [&](G013_Paquetes& juego) { CorrerHasta([&] { return juego.terminado(); }, 200); };
    ComprobarLineaHeadless(7, "AbrirMenuJuegoFinJuego", 3, [&]() -> G013_Paquetes& {
        VariablesGlobales& globales = ArrancarDevice(3);
        globales.numeroBots = 3;
        globales.G013_TiempoJuego = 60;
        // Two of the people are handed to the bot, so the ranking has deliveries in it.
        globales.EntregarAsientoAlBot(1);
        globales.EntregarAsientoAlBot(2);
        return Abrir();
    }, correr);
    ComprobarLineaHeadless(7, "AbrirMenuRewarded", 0, [&]() -> G013_Paquetes& { return Single(1); }, correr);
}

}  // namespace
}  // namespace N013_Paquetes
