// Whole games of the snake arena: a pilot on the stick wins the first, middle and last Single levels, the
// bot on a person's handed seat plays it through, and a headless game in each mode ends by itself
// with the same line for the same seed.
#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "tests/games/arena/034_Serpientes/SerpientesFixture.h"

namespace N034_Serpientes {
namespace {

class RecorridoSerpientesTest : public SerpientesFixture {
protected:
    void PilotarNivel(int nivel) {
        G034_Serpientes& juego = Single(nivel);
        for (int frame = 0; frame < int((juego.tiempoLimite + 2) * 60) && !juego.terminado(); ++frame) {
            Pilotar();
            StepFrames(1);
        }
        ASSERT_TRUE(juego.terminado());
        EXPECT_EQ(menu.ultimoMuerto, false) << juego.single_Actuales << " of " << juego.single_Totales << " rings at "
                                           << juego.tiempoTranscurrido << " s, dead: " << Serpiente(0).muerto;
    }
};

// Each level in its own test: a stick held in one scene stays held in the next.
TEST_F(RecorridoSerpientesTest, APilotWinsTheFirstLevel) { PilotarNivel(1); }
TEST_F(RecorridoSerpientesTest, APilotWinsTheTenthLevel) { PilotarNivel(10); }
TEST_F(RecorridoSerpientesTest, APilotWinsTheTwentiethLevel) { PilotarNivel(20); }
// At the last level a snake near 190 rings long fills much of the arena and the rings come slowly
// (the pilot reaches 170 of 195 in the time): the rewarded continue's 30 s bring the rest.
TEST_F(RecorridoSerpientesTest, APilotWinsTheLastLevelTakingTheContinue) {
    G034_Serpientes& juego = Single(30);
    EXPECT_TRUE(GanarConPiloto([&] { Pilotar(); }, juego.tiempoLimite + 2))
        << juego.single_Actuales << " of " << juego.single_Totales << " rings, dead: " << Serpiente(0).muerto;
}

TEST_F(RecorridoSerpientesTest, TheBotOnAHandedSeatPlaysTheLevelToAnEnd) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::single;
    globales.nivelSingle = 1;
    globales.EntregarAsientoAlBot(0);
    G034_Serpientes& juego = Abrir();
    EXPECT_TRUE(Serpiente(0).bot);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, juego.tiempoLimite + 2));
}

TEST_F(RecorridoSerpientesTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    const auto correr = [&](G034_Serpientes& juego) { CorrerHasta([&] { return juego.terminado(); }, 70); };
    ComprobarLineaHeadless(4, "AbrirMenuJuegoFinJuego", 3, [&]() -> G034_Serpientes& {
        VariablesGlobales& globales = ArrancarDevice(3);
        globales.numeroBots = 3;
        for (int n = 0; n < 3; ++n) globales.EntregarAsientoAlBot(n);
        return Abrir();
    }, correr);
    ComprobarLineaHeadless(4, "AbrirMenuFinJuegoSingle", 0, [&]() -> G034_Serpientes& {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.nivelSingle = 1;
        globales.EntregarAsientoAlBot(0);
        return Abrir();
    }, correr);
}

}  // namespace
}  // namespace N034_Serpientes
