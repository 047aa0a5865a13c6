// Who plays: the mode turned into humans, bots and level within the catalogue row.
#include <gtest/gtest.h>

#include "games/common/Plazas.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace Comun {
namespace {

// Checks how ResolverPlazas turns the globals and a game's rules into numbered seats and a level.
// Seats of people come first from 0, and bots follow them up to the total. Each test calls
// Arrancar, sets the globals and only then resolves. The call also writes: on the first level of a
// Device chain it renews jugadoresDeviceActivos. EsBot still depends on the globals after the
// seats are resolved, so a later handover shows in an existing Plazas.
class PlazasTest : public testing_support::GlobalesFixture {};

TEST_F(PlazasTest, TheModeGivesHumansBotsAndLevelWithinTheCatalogueRow) {
    // Single ignores the players and bots asked for and takes its bots from the rules, where
    // botsSinglePorNivel wins over botsSingle. That function receives the limited level: 40
    // becomes 10, and 10 / 4 gives 2 bots. In Device the people are limited first and bots fill
    // what is left: 4 people who ask for 6 bots get 2 of the 6 seats. A plazasDevice of 27
    // replaces that limit, so 2 people are joined by 25 bots.
    struct Caso {
        const char* nombre;
        TipoJugar modo;
        int jugadores, botsPedidos, nivelSingle, nivelDevice;
        ReglasPlazas reglas;
        int humanos, bots, nivel;
    };
    // Game 39: 1 to 6 players, 10 levels in each mode.
    const Caso casos[] = {
        {"single: one human, the game's bots", TipoJugar::single, 4, 3, 3, 1, {.botsSingle = 2}, 1, 2, 3},
        {"single: level past the catalogue", TipoJugar::single, 1, 0, 25, 1, {}, 1, 0, 10},
        {"single: bots by the level", TipoJugar::single, 1, 0, 9, 1,
         {.botsSingle = 5, .botsSinglePorNivel = [](int nivel) { return nivel / 4; }}, 1, 2, 9},
        {"single: bots by the level within the row", TipoJugar::single, 1, 0, 40, 1,
         {.botsSinglePorNivel = [](int nivel) { return nivel / 4; }}, 1, 2, 10},
        {"device: the bots asked for", TipoJugar::device, 3, 2, 1, 1, {}, 3, 2, 1},
        {"device: bots only up to the seats", TipoJugar::device, 4, 6, 1, 1, {}, 4, 2, 1},
        {"device: a field filled with bots", TipoJugar::device, 2, 0, 1, 4, {.plazasDevice = 27, .rellenarConBots = true}, 2, 25, 4},
        {"device: players above the row", TipoJugar::device, 16, 0, 1, 1, {}, 6, 0, 1},
        {"device: level past the catalogue", TipoJugar::device, 2, 0, 1, 99, {}, 2, 0, 10},
        {"wifi plays as device", TipoJugar::wifi, 2, 1, 1, 1, {}, 2, 1, 1},
    };
    for (const Caso& c : casos) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = c.modo;
        globales.numeroJugadores = c.jugadores;
        globales.numeroBots = c.botsPedidos;
        globales.nivelSingle = c.nivelSingle;
        globales.nivelDevice = c.nivelDevice;
        const Plazas plazas = ResolverPlazas(globales, 39, c.reglas);
        EXPECT_EQ(plazas.single, c.modo == TipoJugar::single) << c.nombre;
        EXPECT_EQ(plazas.humanos, c.humanos) << c.nombre;
        EXPECT_EQ(plazas.bots, c.bots) << c.nombre;
        EXPECT_EQ(plazas.nivel, c.nivel) << c.nombre;
        // The borders are where an index slips: humanos - 1 is the last person, humanos is a bot
        // only if there are any, and Total() is already outside.
        EXPECT_TRUE(plazas.EsHumano(plazas.humanos - 1) && !plazas.EsBot(plazas.humanos - 1)) << c.nombre;
        EXPECT_EQ(plazas.EsBot(plazas.humanos), plazas.bots > 0) << c.nombre;
        EXPECT_FALSE(plazas.EsBot(plazas.Total()) || plazas.EsHumano(-1)) << c.nombre;
    }
}

TEST_F(PlazasTest, TheFirstLevelOfADeviceChainMarksEveryHumanActive) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::device;
    globales.numeroJugadores = 3;
    globales.jugadoresDeviceActivos.fill(false);
    globales.nivelDevice = 2;
    ResolverPlazas(globales, 39);
    // Past the first level the flags record who is still in the chain, so resolving must leave
    // them alone.
    EXPECT_FALSE(globales.jugadoresDeviceActivos[0]);
    globales.nivelDevice = 1;
    ResolverPlazas(globales, 39);
    // All 16 flags are rewritten, not just those of the players: 0 to 2 become true and the rest
    // false.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(globales.jugadoresDeviceActivos[size_t(k)], k < 3) << k;
}

TEST_F(PlazasTest, AGameMissingFromTheCatalogueStillGetsItsPlaces) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::device;
    globales.numeroJugadores = 2;
    globales.numeroBots = 1;
    // Without a catalogue row there is no limit to apply, and the 2 people and 1 bot asked for
    // pass through unchanged.
    const Plazas plazas = ResolverPlazas(globales, 999);
    EXPECT_EQ(plazas.humanos, 2);
    EXPECT_EQ(plazas.bots, 1);
    EXPECT_EQ(plazas.nivel, 1);
}

}  // namespace
}  // namespace Comun

namespace Comun {
namespace {
// A person's seat handed to the bot is steered by the bot code and still counts as a person.
TEST_F(PlazasTest, ASeatHandedToTheBotIsSteeredByItAndStaysAPerson) {
    VariablesGlobales& g = Arrancar();
    g.tipoJugar = TipoJugar::device;
    g.numeroJugadores = 3;
    g.numeroBots = 1;
    const Plazas plazas = ResolverPlazas(g, 39);
    EXPECT_FALSE(plazas.EsBot(1));
    EXPECT_TRUE(g.EntregarAsientoAlBot(1));
    // There are 16 seats, 0 to 15. A number outside that range is refused by the return value.
    EXPECT_FALSE(g.EntregarAsientoAlBot(16));
    EXPECT_FALSE(g.EntregarAsientoAlBot(-1));
    // Seats 0 to 2 are people, 3 is the bot and 4 does not exist. Seat 1 now answers true to both
    // EsBot and EsHumano, so code that steers must ask the first and code that counts people the
    // second.
    for (int asiento = 0; asiento < 5; ++asiento) EXPECT_EQ(plazas.EsBot(asiento), asiento == 1 || asiento == 3) << asiento;
    EXPECT_TRUE(plazas.EsHumano(1));
}
}  // namespace
}  // namespace Comun
