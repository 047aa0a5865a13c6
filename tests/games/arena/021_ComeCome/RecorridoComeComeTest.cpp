// Whole games of the fruit chase: a pilot on the button wins the first and the last Single level,
// the bot on a person's handed seat plays the seat through to the end, and a headless game in each
// mode ends by itself with the same line for the same seed.
#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "tests/games/arena/021_ComeCome/ComeComeFixture.h"

namespace N021_ComeCome {
namespace {

class RecorridoComeComeTest : public ComeComeFixture {
protected:
    void PilotarNivel(int nivel) {
        G021_ComeCome& juego = Single(nivel);
        for (int frame = 0; frame < int((juego.tiempoLimite + 2) * 60) && !juego.terminado(); ++frame) {
            Pilotar();
            StepFrames(1);
        }
        ASSERT_TRUE(juego.terminado());
        EXPECT_EQ(menu.ultimoMuerto, false) << juego.single_Actuales << " of " << juego.single_Totales;
    }
};

// Each level in its own test: a held button in one scene stays held in the next.
TEST_F(RecorridoComeComeTest, APilotWinsTheFirstLevel) { PilotarNivel(1); }
TEST_F(RecorridoComeComeTest, APilotWinsTheLastLevel) { PilotarNivel(10); }

TEST_F(RecorridoComeComeTest, TheBotOnAHandedSeatChasesTheFruitsForTheSeat) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::single;
    globales.nivelSingle = 1;
    globales.EntregarAsientoAlBot(0);
    G021_ComeCome& juego = Abrir();
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, juego.tiempoLimite + 2));
    EXPECT_GT(juego.single_Actuales, 0);
    EXPECT_FALSE(Jugador(0).bot) << "a person's seat keeps a person's speeds";
}

TEST_F(RecorridoComeComeTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    const auto correr = [&](G021_ComeCome& juego) { CorrerHasta([&] { return juego.terminado(); }, 90); };
    ComprobarLineaHeadless(4, "AbrirMenuJuegoFinJuego", 3, [&]() -> G021_ComeCome& {
        VariablesGlobales& globales = ArrancarDevice(3);
        globales.numeroBots = 3;
        globales.EntregarAsientoAlBot(1);
        return Abrir();
    }, correr);
    ComprobarLineaHeadless(4, "AbrirMenuRewarded", 0, [&]() -> G021_ComeCome& { return Single(3); }, correr);
}

}  // namespace
}  // namespace N021_ComeCome
