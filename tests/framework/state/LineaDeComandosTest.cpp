// --mode, --players, --bots and --level written into the global state.
#include <gtest/gtest.h>

#include "framework/state/OpcionesLineaDeComandos.h"
#include "framework/state/VariablesGlobales.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace {
class LineaDeComandosTest : public testing_support::GlobalesFixture {};

// Pairs one set of options with the state expected after applying it. The options are filled in
// the order mode, players, bots, level and game scene, so {TipoJugar::device, 3, 0, 5, {}} asks
// for 3 players, 0 bots and level 5. An empty {} is a choice that was not given, which differs
// from a given 0.
struct CasoLinea {
    const char* descripcion;
    OpcionesLineaDeComandos opciones;
    bool aceptado;
    TipoJugar modo;
    int jugadores, bots, nivelSingle, nivelDevice;
};

class AplicarLinea : public LineaDeComandosTest, public ::testing::WithParamInterface<CasoLinea> {};
}  // namespace

TEST(OpcionesLineaDeComandos, ReadsTheThreeModes) {
    EXPECT_EQ(OpcionesLineaDeComandos::ModoDesdeTexto("single"), TipoJugar::single);
    EXPECT_EQ(OpcionesLineaDeComandos::ModoDesdeTexto("device"), TipoJugar::device);
    EXPECT_EQ(OpcionesLineaDeComandos::ModoDesdeTexto("wifi"), TipoJugar::wifi);
    // The match is exact: a capital letter or an extra letter at the end gives no mode. "online"
    // is refused as text although TipoJugar has an online value.
    for (const char* otro : {"", "Single", "online", "devices"})
        EXPECT_FALSE(OpcionesLineaDeComandos::ModoDesdeTexto(otro).has_value()) << otro;
}

// Starting values: device, 6 players, 6 bots, levels 0.
TEST_P(AplicarLinea, WritesTheChoicesAsTheScreensWould) {
    const CasoLinea caso = GetParam();
    VariablesGlobales& vg = Arrancar();
    EXPECT_EQ(vg.AplicarLineaDeComandos(caso.opciones), caso.aceptado);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) == 0, caso.aceptado);
    // The fields are checked for refused lines too, because a refusal does not roll back what was
    // already written. With 2 players and -1 bots, the 2 stays and the bots keep their starting 6.
    EXPECT_EQ(vg.tipoJugar, caso.modo);
    EXPECT_EQ(vg.numeroJugadores, caso.jugadores);
    EXPECT_EQ(vg.numeroBots, caso.bots);
    EXPECT_EQ(vg.nivelSingle, caso.nivelSingle);
    EXPECT_EQ(vg.nivelDevice, caso.nivelDevice);
}

// Single mode sets 1 player and leaves the bots alone; the level goes to nivelSingle there and to
// nivelDevice in device mode, which becomes 1 when no level is given. 12 players with 5 stated
// bots make 17 and are refused, yet 12 with the untouched 6 pass, so the sum counts only for a
// stated bot number. 2147483647 bots plus 3 players would overflow an int sum and must still be
// refused. An unstated player count is fitted to the game (6 becomes 2), while a stated one is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, AplicarLinea,
    ::testing::Values(
        CasoLinea{"nothing", {{}, {}, {}, {}, {}}, true, TipoJugar::device, 6, 6, 0, 1},
        CasoLinea{"single", {TipoJugar::single, {}, {}, 4, {}}, true, TipoJugar::single, 1, 6, 4, 0},
        CasoLinea{"single_one_player", {TipoJugar::single, 1, {}, {}, {}}, true, TipoJugar::single, 1, 6, 0, 0},
        CasoLinea{"single_many_players", {TipoJugar::single, 3, {}, {}, {}}, false, TipoJugar::single, 1, 6, 0, 0},
        CasoLinea{"device", {TipoJugar::device, 4, 2, {}, {}}, true, TipoJugar::device, 4, 2, 0, 1},
        CasoLinea{"device_level", {TipoJugar::device, 3, 0, 5, {}}, true, TipoJugar::device, 3, 0, 0, 5},
        CasoLinea{"wifi_keeps_count", {TipoJugar::wifi, {}, {}, {}, {}}, true, TipoJugar::wifi, 6, 6, 0, 0},
        CasoLinea{"players_out_of_range", {TipoJugar::device, 17, {}, {}, {}}, false, TipoJugar::device, 6, 6, 0, 1},
        CasoLinea{"no_players", {TipoJugar::device, 0, {}, {}, {}}, false, TipoJugar::device, 6, 6, 0, 1},
        CasoLinea{"negative_bots", {TipoJugar::device, 2, -1, {}, {}}, false, TipoJugar::device, 2, 6, 0, 1},
        CasoLinea{"too_many_bots", {TipoJugar::device, 12, 5, {}, {}}, false, TipoJugar::device, 12, 6, 0, 1},
        CasoLinea{"level_zero", {TipoJugar::single, {}, {}, 0, {}}, false, TipoJugar::single, 1, 6, 0, 0},
        CasoLinea{"bots_overflowing_the_sum", {TipoJugar::device, 3, 2147483647, {}, {}}, false, TipoJugar::device, 3, 6, 0, 1},
        CasoLinea{"game_takes_the_count", {TipoJugar::device, 6, {}, {}, "G039_FallChicos"}, true, TipoJugar::device, 6, 6, 0, 1},
        CasoLinea{"game_refuses_the_count", {TipoJugar::device, 7, {}, {}, "G039_FallChicos"}, false, TipoJugar::device, 7, 6, 0, 1},
        CasoLinea{"unstated_count_fits_the_game", {TipoJugar::device, {}, {}, {}, "G031_AtaqueDefensa"}, true, TipoJugar::device, 2, 6, 0, 1},
        CasoLinea{"single_in_a_two_player_game", {TipoJugar::single, {}, {}, {}, "G031_AtaqueDefensa"}, false, TipoJugar::single, 1, 6, 0, 0},
        CasoLinea{"not_a_game_scene", {TipoJugar::device, 12, {}, {}, "PruebaMarco"}, true, TipoJugar::device, 12, 6, 0, 1},
        CasoLinea{"last_level_of_the_chain", {TipoJugar::device, 3, {}, 10, "G039_FallChicos"}, true, TipoJugar::device, 3, 6, 0, 10},
        CasoLinea{"level_past_the_chain", {TipoJugar::device, 3, {}, 11, "G039_FallChicos"}, false, TipoJugar::device, 3, 6, 0, 11},
        CasoLinea{"level_past_the_single_levels", {TipoJugar::single, {}, {}, 51, "G042_JetPack"}, false, TipoJugar::single, 1, 6, 51, 0},
        CasoLinea{"a_level_of_a_game_without_a_chain", {TipoJugar::device, 3, {}, 2, "G011_Autopista"}, false, TipoJugar::device, 3, 6, 0, 2},
        CasoLinea{"level_one_of_a_game_without_a_chain", {TipoJugar::device, 3, {}, 1, "G011_Autopista"}, true, TipoJugar::device, 3, 6, 0, 1}),
    [](const ::testing::TestParamInfo<CasoLinea>& info) { return std::string(info.param.descripcion); });

// Every game of the catalogue refuses a count outside its row, and the message names its range.
TEST_F(LineaDeComandosTest, EachGameRefusesPlayerCountsOutsideItsRow) {
    VariablesGlobales& vg = Arrancar();
    const std::vector<Juego> todos = vg.juegos->Todos();
    for (const Juego& juego : todos) {
        const std::string rango =
            std::to_string(juego.minJugadores) + " to " + std::to_string(juego.maxJugadores) + " players";
        // Probes both ends of the row and one step beyond each. A row of 2 to 6 gives 1, 2, 6 and
        // 7, of which 1 and 7 must be refused.
        for (int n : {juego.minJugadores - 1, juego.minJugadores, juego.maxJugadores, juego.maxJugadores + 1}) {
            // Counts below 1 or above kMaxJugadores are refused whatever the game, so they would
            // say nothing about the row.
            if (n < 1 || n > VariablesGlobales::kMaxJugadores) continue;
            std::string motivo;
            const bool cabe = n >= juego.minJugadores && n <= juego.maxJugadores;
            // With 0 bots the sum of players and bots cannot be what refuses the line, so the row
            // alone decides. The same global state serves all the calls, which works because each
            // one states its own mode, count and scene.
            EXPECT_EQ(vg.AplicarLineaDeComandos({TipoJugar::device, n, 0, {}, juego.escenaJuego}, &motivo), cabe)
                << juego.escenaJuego << " " << n;
            if (!cabe) {
                EXPECT_NE(motivo.find(juego.escenaJuego + " takes " + rango), std::string::npos) << motivo;
            }
        }
    }
}

TEST_F(LineaDeComandosTest, DeviceModeStartsALevelChainWithEveryoneIn) {
    VariablesGlobales& vg = Arrancar();
    // Leaves the state as a half-played chain would, with everyone out and level 7. Without a
    // stated level the chain must restart at 1, and all the slots come back on, not just those of
    // the 2 players.
    vg.jugadoresDeviceActivos.fill(false);
    vg.nivelDevice = 7;
    EXPECT_TRUE(vg.AplicarLineaDeComandos({TipoJugar::device, 2, {}, {}, {}}));
    EXPECT_EQ(vg.nivelDevice, 1);
    for (bool activo : vg.jugadoresDeviceActivos) EXPECT_TRUE(activo);
}
