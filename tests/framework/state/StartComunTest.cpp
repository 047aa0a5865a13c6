// The bookkeeping every game opens with, and the reward events of the end menu.
#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace {
class StartComunTest : public testing_support::GlobalesFixture {
protected:
    // The start-up scene has to load first because it creates the global state, which then
    // survives the load of the game scene. The id is set apart from the scene, so a test can pair
    // a valid scene with an id outside the catalogue.
    VariablesGlobales& EnJuego(int juegoID, const char* escena = "G039_FallChicos") {
        VariablesGlobales& vg = Arrancar();
        Cargar(escena);
        vg.juegoID = juegoID;
        return vg;
    }
};

// Builds the expected event with the game first and the number second.
engine::AnalyticsEvent Evento(const char* nombre, const char* juego, const char* parametro, int valor) {
    return engine::AnalyticsEvent{nombre, {}}.Add("Juego", juego).Add(parametro, valor);
}
}  // namespace

TEST_F(StartComunTest, PutsFreshStandingsAtTheGameIdOnly) {
    VariablesGlobales& vg = EnJuego(39);
    vg.posicionesFinales[39].InsertarPosicionPrincipio(0, 5);
    vg.posicionesFinales[39].puntuacionOculta = true;
    vg.posicionesFinales[39].contarPuntuacionTorneo = true;
    // The entry of game 12 is the control: it must still hold its one position after game 39
    // opens.
    vg.posicionesFinales[12].InsertarPosicionPrincipio(1, 2);
    vg.StartComun();
    EXPECT_TRUE(vg.posicionesFinales[39].listaPosiciones.empty());
    EXPECT_FALSE(vg.posicionesFinales[39].puntuacionOculta);
    EXPECT_FALSE(vg.posicionesFinales[39].contarPuntuacionTorneo);
    EXPECT_EQ(vg.posicionesFinales[12].listaPosiciones.size(), 1u);
}

TEST_F(StartComunTest, CountsTheGameForTheAdvertWrapper) {
    VariablesGlobales& vg = EnJuego(2, "G002_Flotadores");
    // Two openings must raise both the counter of game 2 and the overall one to 2.
    vg.StartComun();
    vg.StartComun();
    EXPECT_EQ(MiVantoAds::instance->datosAnunciosJuegos.at(2).partidasJugadas, 2);
    EXPECT_EQ(MiVantoAds::instance->datosAnuncios.partidasJugadas, 2);
}

struct CasoEvento {
    TipoJugar modo;
    const char* nombre;
    const char* parametro;
    int valor;
};

class EventoDeInicio : public StartComunTest, public ::testing::WithParamInterface<CasoEvento> {};

TEST_P(EventoDeInicio, SendsTheEventOfTheMode) {
    const CasoEvento caso = GetParam();
    VariablesGlobales& vg = EnJuego(39);
    vg.tipoJugar = caso.modo;
    // The player count and the level differ, so an event carrying the wrong one of them fails.
    // Single mode reports the level, 7, and the other three modes report the 4 players.
    vg.numeroJugadores = 4;
    vg.nivelSingle = 7;
    vg.StartComun();
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0], Evento(caso.nombre, "G039_FallChicos", caso.parametro, caso.valor));
}

INSTANTIATE_TEST_SUITE_P(Modos, EventoDeInicio,
                         ::testing::Values(CasoEvento{TipoJugar::single, "Juego-Single", "Nivel", 7},
                                           CasoEvento{TipoJugar::device, "Juego-Device", "NumeroJugadores", 4},
                                           CasoEvento{TipoJugar::wifi, "Juego-Device", "NumeroJugadores", 4},
                                           CasoEvento{TipoJugar::online, "Juego-Device", "NumeroJugadores", 4}));

TEST_F(StartComunTest, AGameIdOutsideTheCatalogueIsRefused) {
    // The catalogue holds 45 games with ids from 0 to 44, so these are the nearest ids outside it
    // on either side.
    for (int id : {-1, 45}) {
        VariablesGlobales& vg = EnJuego(id);
        // Drops what was logged so far; otherwise the message of the first id would satisfy the
        // check for the second.
        log.Clear();
        vg.StartComun();
        EXPECT_TRUE(log.Contains("not in the catalogue")) << id;
        EXPECT_TRUE(analytics->events().empty());
        EXPECT_EQ(MiVantoAds::instance->datosAnuncios.partidasJugadas, 0);
    }
}

TEST_F(StartComunTest, WithoutAnAdvertWrapperTheGameStillOpens) {
    VariablesGlobales& vg = EnJuego(39);
    engine::Destroy(MiVantoAds::instance.Get());
    // The frame lets the destruction take effect. The assertion then stops the test if the wrapper
    // is still there, since the rest would only repeat the ordinary path.
    StepFrames(1);
    ASSERT_FALSE(MiVantoAds::instance);
    vg.posicionesFinales[39].InsertarPosicionPrincipio(0, 5);
    vg.StartComun();
    EXPECT_TRUE(log.Contains("no advert wrapper"));
    EXPECT_TRUE(vg.posicionesFinales[39].listaPosiciones.empty());
    EXPECT_EQ(analytics->events().size(), 1u);
}

TEST_F(StartComunTest, RewardEventsCarryTheirParameters) {
    VariablesGlobales& vg = EnJuego(39);
    vg.nivelSingle = 3;
    vg.numeroJugadores = 5;
    // The mode is still device here, yet the first call must send the single event: the method
    // called picks the event, not tipoJugar.
    vg.Analytics_Rewarded();
    vg.Analytics_Device_Rewarded();
    ASSERT_EQ(analytics->events().size(), 2u);
    EXPECT_EQ(analytics->events()[0], Evento("Rewarded-Single", "G039_FallChicos", "Nivel", 3));
    EXPECT_EQ(analytics->events()[1], Evento("Rewarded-Device", "G039_FallChicos", "NumeroJugadores", 5));
}
