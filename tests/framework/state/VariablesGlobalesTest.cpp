/*
 * Checks the global state of a run: its starting values, its survival across scene loads, the
 * level limits applied before a game, the level chain of device mode and the running tournament.
 * Tests on the fixture start the run with Arrancar, write the public fields directly, call one or
 * two methods and read the fields back. The level methods depend on juegoID and the tournament on
 * numeroJugadores, so those are set before the call. The physics settings live outside the object
 * and are shared by the whole process, and the fixture resets them after each of its tests.
 */
#include "framework/state/VariablesGlobales.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace {
class VariablesGlobalesTest : public testing_support::GlobalesFixture {};
}  // namespace

TEST_F(VariablesGlobalesTest, StartsWithTheDefaultsOfARun) {
    // Switched off first, so that finding it on afterwards proves that start-up did it.
    engine::Screen::SetNeverSleep(false);
    VariablesGlobales& vg = Arrancar();
    EXPECT_TRUE(engine::Screen::neverSleep());
    // Stops the test on null, because the next line goes through this pointer.
    ASSERT_NE(vg.juegos, nullptr);
    EXPECT_EQ(vg.juegos->NumeroDeJuegosTotales(), 45);
    EXPECT_EQ(vg.numeroJugadores, 6);
    EXPECT_EQ(vg.numeroBots, 6);
    EXPECT_EQ(vg.tipoPartida, TipoPartida::seleccionar);
    EXPECT_EQ(vg.tipoJugar, TipoJugar::device);
    EXPECT_EQ(vg.juegoID, 36);
    EXPECT_EQ(vg.nivelSingle, 0);
    EXPECT_EQ(vg.nivelDevice, 0);
    EXPECT_FALSE(vg.torneo.has_value());
    EXPECT_EQ(vg.posicionesFinales.size(), 45u);
    EXPECT_FALSE(vg.sinAnuncios);
    EXPECT_FALSE(vg.productosComprados.has_value());
    EXPECT_TRUE(vg.escenaAtras.empty());
    EXPECT_FALSE(vg.mostradoTarvelo);
    for (bool activo : vg.jugadoresDeviceActivos) EXPECT_TRUE(activo);
    for (int producto : vg.Productos_G036_Head) EXPECT_EQ(producto, -1);

    EXPECT_EQ(vg.G003_TiempoJuego, 60);
    EXPECT_EQ(vg.G008_Coins, 12);
    EXPECT_EQ(vg.G012_Idioma, "en");
    EXPECT_EQ(vg.G012_NivelJuego, 1);
    EXPECT_EQ(vg.G013_TiempoJuego, 180);
    EXPECT_EQ(vg.G014_TiempoJuego, 120);
    EXPECT_TRUE(vg.G017_JuegoDia);
    EXPECT_EQ(vg.G015_Lineas, 10);
    EXPECT_EQ(vg.G035_EquipacionVisitante, 1);
    EXPECT_EQ(vg.G036_RondasTotales, 6);
    EXPECT_EQ(vg.G036_Destapadas, 1);
}

TEST_F(VariablesGlobalesTest, EveryGameOptionStartsAtItsValue) {
    VariablesGlobales& vg = Arrancar();
    struct Opcion {
        const char* nombre;
        // A pointer to member lets one table name many fields of the object. It fits int fields
        // only, so the text option G012_Idioma and the flag G017_JuegoDia are checked on their own
        // after the loop.
        int VariablesGlobales::*campo;
        int valor;
    };
    const Opcion opciones[] = {
        {"G003_TiempoJuego", &VariablesGlobales::G003_TiempoJuego, 60},
        {"G004_NivelJuego", &VariablesGlobales::G004_NivelJuego, 0},
        {"G005_NivelJuego", &VariablesGlobales::G005_NivelJuego, 0},
        {"G006_TiempoJuego", &VariablesGlobales::G006_TiempoJuego, 60},
        {"G007_TiempoJuego", &VariablesGlobales::G007_TiempoJuego, 60},
        {"G008_Coins", &VariablesGlobales::G008_Coins, 12},
        {"G009_Vueltas", &VariablesGlobales::G009_Vueltas, 3},
        {"G012_NumeroPalabras", &VariablesGlobales::G012_NumeroPalabras, 5},
        {"G012_NivelJuego", &VariablesGlobales::G012_NivelJuego, 1},
        {"G013_TiempoJuego", &VariablesGlobales::G013_TiempoJuego, 180},
        {"G014_TiempoJuego", &VariablesGlobales::G014_TiempoJuego, 120},
        {"G015_NivelJuego", &VariablesGlobales::G015_NivelJuego, 3},
        {"G015_Lineas", &VariablesGlobales::G015_Lineas, 10},
        {"G017_NivelJuego", &VariablesGlobales::G017_NivelJuego, 3},
        {"G019_TiempoJuego", &VariablesGlobales::G019_TiempoJuego, 60},
        {"G021_TiempoJuego", &VariablesGlobales::G021_TiempoJuego, 60},
        {"G023_TiempoJuego", &VariablesGlobales::G023_TiempoJuego, 60},
        {"G024_Rondas", &VariablesGlobales::G024_Rondas, 5},
        {"G025_TiempoJuego", &VariablesGlobales::G025_TiempoJuego, 60},
        {"G026_TiempoJuego", &VariablesGlobales::G026_TiempoJuego, 120},
        {"G028_Multiplicador", &VariablesGlobales::G028_Multiplicador, 5},
        {"G029_TiempoJuego", &VariablesGlobales::G029_TiempoJuego, 120},
        {"G034_TiempoJuego", &VariablesGlobales::G034_TiempoJuego, 60},
        {"G035_TiempoJuego", &VariablesGlobales::G035_TiempoJuego, 60},
        {"G035_EquipacionLocal", &VariablesGlobales::G035_EquipacionLocal, 0},
        {"G035_EquipacionVisitante", &VariablesGlobales::G035_EquipacionVisitante, 1},
        {"G035_TacticaLocal", &VariablesGlobales::G035_TacticaLocal, 0},
        {"G035_TacticaVisitante", &VariablesGlobales::G035_TacticaVisitante, 0},
        {"G036_RondasTotales", &VariablesGlobales::G036_RondasTotales, 6},
        {"G036_Destapadas", &VariablesGlobales::G036_Destapadas, 1},
    };
    for (const Opcion& o : opciones) EXPECT_EQ(vg.*o.campo, o.valor) << o.nombre;
    EXPECT_EQ(vg.G012_Idioma, "en");
    EXPECT_TRUE(vg.G017_JuegoDia);
}

TEST_F(VariablesGlobalesTest, PlayerAndModeColours) {
    VariablesGlobales& vg = Arrancar();
    // The expected channels are whole bytes, so the comparison does not depend on how a float
    // fraction of 255 is rounded.
    const int bytes[6][3] = {{209, 3, 3}, {5, 99, 200}, {9, 171, 12}, {255, 183, 0}, {160, 3, 212}, {2, 197, 212}};
    for (int i = 0; i < 6; ++i) {
        const engine::Color c = vg.coloresJugadores[size_t(i)];
        EXPECT_EQ(c.rByte(), bytes[i][0]) << i;
        EXPECT_EQ(c.gByte(), bytes[i][1]) << i;
        EXPECT_EQ(c.bByte(), bytes[i][2]) << i;
        EXPECT_EQ(c.a, 1.f) << i;
        EXPECT_EQ(vg.ColorJugador(i), c);
    }
    // Only player numbers 0 to 5 have a colour of their own. 6 is the first without one, and both
    // it and a negative number must give grey instead of indexing past the array.
    for (int sinColor : {6, 15, -1}) EXPECT_EQ(vg.ColorJugador(sinColor), engine::Color::grey()) << sinColor;
    // The mode colours equal entries 1, 4 and 3 of the player colours, so changing one of those
    // entries alone breaks this match.
    EXPECT_EQ(vg.diccionarioColores.at("single"), vg.coloresJugadores[1]);
    EXPECT_EQ(vg.diccionarioColores.at("device"), vg.coloresJugadores[4]);
    EXPECT_EQ(vg.diccionarioColores.at("wifi"), vg.coloresJugadores[3]);
}

TEST_F(VariablesGlobalesTest, SurvivesSceneLoadsAndASecondCopyChangesNothing) {
    VariablesGlobales& vg = Arrancar();
    // The values written here differ from the starting ones (3 players instead of 6, game 12
    // instead of 36, "es" instead of "en"), so an object that was rebuilt or reset on the way
    // would show.
    vg.numeroJugadores = 3;
    vg.juegoID = 12;
    vg.G012_Idioma = "es";
    vg.nivelDevice = 4;
    vg.jugadoresDeviceActivos[5] = false;
    vg.posicionesFinales[12].InsertarPosicionPrincipio(1, 9);
    vg.juegos->Juego(39).nivelesSingleAcabados = 3;

    Cargar("Juegos");
    ASSERT_EQ(VariablesGlobales::instance.Get(), &vg);
    // Loading the first scene again runs its setup a second time, which adds another global state
    // and another advert wrapper. The newcomers have to go and the first pair must stay untouched,
    // which the address check and the two counts of 1 confirm.
    Cargar("Inicio");
    Cargar("OpcionesJuego");

    ASSERT_EQ(VariablesGlobales::instance.Get(), &vg);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<VariablesGlobales>(true).size(), 1u);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<MiVantoAds>(true).size(), 1u);
    EXPECT_EQ(vg.numeroJugadores, 3);
    EXPECT_EQ(vg.juegoID, 12);
    EXPECT_EQ(vg.G012_Idioma, "es");
    EXPECT_EQ(vg.nivelDevice, 4);
    EXPECT_FALSE(vg.jugadoresDeviceActivos[5]);
    EXPECT_EQ(vg.posicionesFinales[12].listaPosiciones.size(), 1u);
    EXPECT_EQ(vg.juegos->Juego(39).nivelesSingleAcabados, 3);
}

TEST_F(VariablesGlobalesTest, RemembersThePhysicsSettingsOfStartUpAndPutsThemBack) {
    // Applied before Arrancar because start-up is when the values are recorded. They differ from
    // the engine's own (-9.81, 1 and 0.01), so code that stored those constants instead of reading
    // the current settings would fail.
    const AjustesFisica2D alArrancar{{0.5f, -3.f}, 0.75f, 0.02f};
    AjustesFisica2D::Aplicar(alArrancar);
    VariablesGlobales& vg = Arrancar();
    EXPECT_EQ(vg.gravedad2DOriginal, alArrancar.gravedad);
    EXPECT_EQ(vg.umbralVelocidadRebote, alArrancar.umbralVelocidadRebote);
    EXPECT_EQ(vg.defaultContactOffset_Original, alArrancar.defaultContactOffset);

    // A game changes them for its own play; the options screen puts them back.
    AjustesFisica2D::Aplicar({{9.81f, 0.f}, 0.f, 0.0025f});
    vg.RestaurarAjustesFisica();
    EXPECT_EQ(AjustesFisica2D::Actuales(), alArrancar);
}

TEST(AjustesFisica2D, StartFromTheEngineValues) {
    // This test has no fixture to clean up around it, so it resets the shared settings itself and
    // does not depend on which test ran before.
    AjustesFisica2D::Restablecer();
    const AjustesFisica2D motor = AjustesFisica2D::Actuales();
    EXPECT_EQ(motor.gravedad, engine::Vector2(0.f, -9.81f));
    EXPECT_EQ(motor.umbralVelocidadRebote, 1.f);
    EXPECT_EQ(motor.defaultContactOffset, 0.01f);
}

// The first two levels are written before AwakeComun and the last two are expected after it. Both
// are given in each case because the level of the other mode must stay as it was.
struct CasoNiveles {
    TipoJugar modo;
    int nivelSingle, nivelDevice;
    int singleDespues, deviceDespues;
};

class AwakeComunNiveles : public VariablesGlobalesTest, public ::testing::WithParamInterface<CasoNiveles> {};

// Game 39 has 10 single levels and a device chain of 10.
TEST_P(AwakeComunNiveles, BringsTheLevelsIntoRange) {
    const CasoNiveles caso = GetParam();
    VariablesGlobales& vg = Arrancar();
    vg.juegoID = 39;
    vg.tipoJugar = caso.modo;
    vg.nivelSingle = caso.nivelSingle;
    vg.nivelDevice = caso.nivelDevice;
    vg.AwakeComun();
    EXPECT_EQ(vg.nivelSingle, caso.singleDespues);
    EXPECT_EQ(vg.nivelDevice, caso.deviceDespues);
}

// In single mode the level is held between 1 and the game's 10: 0 and -4 become 1, and 99 becomes
// 10. In the device and wifi modes only the lower limit applies to nivelDevice: -2 becomes 1, but
// 12 stays 12 although the chain has 10 levels. There nivelSingle is left alone, even at 99.
INSTANTIATE_TEST_SUITE_P(Modos, AwakeComunNiveles,
                         ::testing::Values(CasoNiveles{TipoJugar::single, 0, 0, 1, 0},
                                           CasoNiveles{TipoJugar::single, -4, 0, 1, 0},
                                           CasoNiveles{TipoJugar::single, 99, 0, 10, 0},
                                           CasoNiveles{TipoJugar::single, 7, 0, 7, 0},
                                           CasoNiveles{TipoJugar::single, 10, 0, 10, 0},
                                           CasoNiveles{TipoJugar::device, 99, 0, 99, 1},
                                           CasoNiveles{TipoJugar::device, 0, -2, 0, 1},
                                           CasoNiveles{TipoJugar::device, 0, 12, 0, 12},
                                           CasoNiveles{TipoJugar::wifi, 5, 0, 5, 1}));

TEST_F(VariablesGlobalesTest, AwakeComunAloneOpensNoGame) {
    // A game that skips StartComun (game 37): no fresh standings, no count, no event.
    VariablesGlobales& vg = Arrancar();
    vg.posicionesFinales[37].InsertarPosicionPrincipio(0, 1);
    vg.juegoID = 2;
    vg.AwakeComun();
    EXPECT_EQ(vg.posicionesFinales[37].listaPosiciones.size(), 1u);
    EXPECT_EQ(MiVantoAds::instance->datosAnuncios.partidasJugadas, 0);
    EXPECT_TRUE(analytics->events().empty());
}

TEST_F(VariablesGlobalesTest, AwakeComunWithAnUnknownGameKeepsTheUpperLevel) {
    VariablesGlobales& vg = Arrancar();
    vg.tipoJugar = TipoJugar::single;
    // 45 is the first id past the catalogue. With no row there is no highest level to hold 99 to,
    // so it stays and a message is logged.
    vg.juegoID = 45;
    vg.nivelSingle = 99;
    vg.AwakeComun();
    EXPECT_EQ(vg.nivelSingle, 99);
    EXPECT_TRUE(log.Contains("not in the catalogue"));
}

TEST_F(VariablesGlobalesTest, SubirNivelMovesTheChainOnWithTheWinnersOnly) {
    VariablesGlobales& vg = Arrancar();
    vg.juegoID = 39;
    vg.nivelDevice = 3;
    // The result tells whether the chain is over. Going from 3 to 4 of 10 it is not, and the list
    // given becomes the whole set of active players.
    EXPECT_FALSE(vg.SubirNivel({0, 2}));
    EXPECT_EQ(vg.nivelDevice, 4);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(vg.jugadoresDeviceActivos[size_t(i)], i == 0 || i == 2) << i;

    vg.nivelDevice = 10;
    // On the last level the chain ends: the result is true, the level stays at 10 and the winners
    // are still recorded. Player 1 was switched off by the previous call and is on again here, so
    // the set is replaced, not narrowed.
    EXPECT_TRUE(vg.SubirNivel({1}));
    EXPECT_EQ(vg.nivelDevice, 10);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(vg.jugadoresDeviceActivos[size_t(i)], i == 1) << i;

    // A level past the chain (the end of the int range included) ends it without counting further.
    for (int pasado : {11, 2147483647}) {
        // Both values must come back down to 10. For 2147483647 the order matters: adding one
        // before comparing with the chain's length would overflow a signed int, which C++ leaves
        // undefined.
        vg.nivelDevice = pasado;
        EXPECT_TRUE(vg.SubirNivel({1}));
        EXPECT_EQ(vg.nivelDevice, 10);
    }

    vg.ActivarJugadoresDevice();
    for (bool activo : vg.jugadoresDeviceActivos) EXPECT_TRUE(activo);
}

TEST_F(VariablesGlobalesTest, SubirNivelRefusesPlayerNumbersAndGamesOutsideRange) {
    VariablesGlobales& vg = Arrancar();
    vg.juegoID = 39;
    vg.nivelDevice = 1;
    // 15 is the last of the 16 slots. 16 and -1 are skipped with one warning each, and the valid
    // number in the same list still counts.
    EXPECT_FALSE(vg.SubirNivel({15, 16, -1}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(vg.jugadoresDeviceActivos[size_t(i)], i == 15) << i;

    log.Clear();
    vg.ActivarJugadoresDevice();
    vg.juegoID = 50;
    // For a game outside the catalogue the call reports the chain as over and changes nothing: the
    // level keeps the 2 reached by the call above, and player 3 stays active although only 0 was
    // listed.
    EXPECT_TRUE(vg.SubirNivel({0}));
    EXPECT_EQ(vg.nivelDevice, 2);
    EXPECT_TRUE(vg.jugadoresDeviceActivos[3]);
    EXPECT_TRUE(log.Contains("not in the catalogue"));
}

TEST_F(VariablesGlobalesTest, TheTournamentIsReplacedWhenThePlayerCountChanges) {
    VariablesGlobales& vg = Arrancar();
    Posiciones resultado;
    for (int j : {3, 2, 1, 0}) resultado.InsertarPosicionPrincipio(j, 0);

    vg.numeroJugadores = 4;
    vg.TorneoActual().SumarPosiciones(resultado);
    Torneo* cuatro = &vg.TorneoActual();
    // With four players one result gives the leader 4 points, and the second brings it to 8. So
    // repeated calls of TorneoActual must return the same tournament while the count is unchanged.
    EXPECT_EQ(cuatro->DevolverPosiciones().listaPosiciones.front().puntuacion, 4.f);
    vg.TorneoActual().SumarPosiciones(resultado);
    EXPECT_EQ(vg.TorneoActual().DevolverPosiciones().listaPosiciones.front().puntuacion, 8.f);

    vg.numeroJugadores = 3;
    // The count is a plain field, and it is this call that swaps the four-player tournament for a
    // new one. Pointers or references taken earlier, such as cuatro, must not be used from here
    // on. Returning to 4 players therefore starts from 0 points instead of bringing back the 8.
    EXPECT_EQ(vg.TorneoActual().numeroJugadores, 3);
    vg.numeroJugadores = 4;
    for (const auto& e : vg.TorneoActual().DevolverPosiciones().listaPosiciones) EXPECT_EQ(e.puntuacion, 0.f);
}
