// A game's end: counted once per stop with the Single menu choice, and the standings write.
#include <gtest/gtest.h>

#include "framework/catalog/MenuFinJuego.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/FinJuego.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace Comun {
namespace {

// The recorder stands in for the end menu, so a test can read which entry was called and with what
// arguments.
class FinJuegoTest : public testing_support::GlobalesFixture {
protected:
    void SetUp() override {
        GlobalesFixture::SetUp();
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        // The recorder is a member and dies with the test, so the global pointer to it is cleared
        // first.
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }
    MenuFinJuegoRegistro menu;
};

TEST_F(FinJuegoTest, TheSingleEndPicksItsMenuOnce) {
    struct Caso {
        bool muerto, continuarUsado;
        const char* entrada;
        bool muertoMostrado;
    };
    // A loss offers the rewarded menu while the continue is unused. Once it is used the plain end
    // menu opens, still told that the player died.
    const Caso casos[] = {
        {false, false, "AbrirMenuFinJuegoSingle", false},
        {true, false, "AbrirMenuRewarded", true},
        {true, true, "AbrirMenuFinJuegoSingle", true},
    };
    for (const Caso& c : casos) {
        // Assigning keeps the object's address, so it stays registered while its record is
        // emptied.
        menu = {};
        FinJuego fin;
        EXPECT_TRUE(fin.Single(c.muerto, c.continuarUsado));
        // A second reason in the same step changes nothing.
        EXPECT_FALSE(fin.Single(!c.muerto, c.continuarUsado));
        EXPECT_FALSE(fin.DeviceNiveles(std::nullopt));
        ASSERT_EQ(menu.llamadas, std::vector<std::string>{c.entrada});
        EXPECT_EQ(menu.ultimoMuerto, c.muertoMostrado);
    }
}

TEST_F(FinJuegoTest, AContinueLetsTheNextEndCountAgain) {
    FinJuego fin;
    EXPECT_TRUE(fin.Single(true, false));
    EXPECT_TRUE(fin.terminado());
    // Reanudar clears the ended state; without it the second Single would return false and open no
    // menu.
    fin.Reanudar();
    EXPECT_FALSE(fin.terminado());
    EXPECT_TRUE(fin.Single(true, true));
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded", "AbrirMenuFinJuegoSingle"}));

    FinJuego device;
    EXPECT_TRUE(device.DeviceNiveles(std::vector<int>{2, 0}));
    // The end has already been counted, so this call is refused and the winners recorded before it
    // stay.
    EXPECT_FALSE(device.Device());
    EXPECT_EQ(menu.ultimosGanadores, (std::vector<int>{2, 0}));
}

TEST_F(FinJuegoTest, StandingsAreInsertedAtTheFrontThenSortedAndFlagged) {
    VariablesGlobales& globales = Arrancar();
    struct Caso {
        ComoPosiciones como;
        std::vector<int> orden;
    };
    // Inserted 0, 1, 2, 3 (so 3 leads before sorting) with scores 5, 2, 5, 9.
    const Caso casos[] = {
        {{}, {1, 2, 0, 3}},
        {{.voltear = true}, {3, 0, 2, 1}},
        {{.ordenar = false, .puntuacionOculta = true, .contarPuntuacionTorneo = false}, {3, 2, 1, 0}},
    };
    for (const Caso& c : casos) {
        // Fresh standings for each row, or the players of the previous one would still be listed.
        globales.posicionesFinales[7] = Posiciones();
        EscribirPosiciones(globales, 7, {{0, 5}, {1, 2}, {2, 5}, {3, 9}}, c.como);
        const Posiciones& p = globales.posicionesFinales[7];
        std::vector<int> orden;
        for (const ElementoPosicion& e : p.listaPosiciones) orden.push_back(e.jugador);
        EXPECT_EQ(orden, c.orden);
        EXPECT_EQ(p.puntuacionOculta, c.como.puntuacionOculta);
        EXPECT_EQ(p.contarPuntuacionTorneo, c.como.contarPuntuacionTorneo);
    }
    // An id without standings is skipped.
    EscribirPosiciones(globales, 500, {{0, 1}});
    // Neither of these ids has an expectation after it; the test passes when both calls return.
    EscribirPosiciones(globales, -1, {{0, 1}});
}

}  // namespace
}  // namespace Comun
