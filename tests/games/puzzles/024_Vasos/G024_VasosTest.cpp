// The cup shell game: the speed ramps, the swaps, the pointers, the judging, the Single loss and
// continue, and the Device end.
#include "games/puzzles/024_Vasos/G024_Vasos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/games/puzzles/024_Vasos/VasosFixture.h"

namespace G024_Vaso {
namespace {

using VasosTest = VasosFixture;

// Tests a six-cup shell game, from its speed ramps up to whole games. The ramp test calls static
// functions alone; the others open the real scene through the fixture and step it until the state
// they need arrives. A round shows the balls, moves the cups, takes the guesses and opens the
// cups, so pointing must wait for the guessing state. The fixture's pilot looks up the cup that
// holds a player's ball and presses once per column, counting from column 0. Device games end in a
// ranking by points, while Single offers a continue after the first miss and loses on the second.
TEST(VasosRampa, SingleLevelsFormOneRampAndOneDeviceRoundDividesByNothing) {
    const G024_Vasos::Rampa primero = G024_Vasos::RampaSingle(1);
    EXPECT_FLOAT_EQ(primero.velocidad, 500);
    EXPECT_FLOAT_EQ(primero.espaciado, 0.1f);
    const G024_Vasos::Rampa ultimo = G024_Vasos::RampaSingle(10);
    // Five rounds have four steps between them, hence the factor 4: the last Single level must
    // reach speed 2500 and zero spacing exactly in its fifth round.
    EXPECT_NEAR(ultimo.velocidad + 4 * ultimo.aumentoVelocidad, 2500, 0.01f);
    EXPECT_NEAR(ultimo.espaciado - 4 * ultimo.disminicionEspaciado, 0, 1e-6f);
    const G024_Vasos::Rampa cinco = G024_Vasos::RampaDevice(5);
    EXPECT_FLOAT_EQ(cinco.velocidad + 4 * cinco.aumentoVelocidad, 2500);
    EXPECT_NEAR(cinco.espaciado - 4 * cinco.disminicionEspaciado, 0, 1e-6f);
    // Spreading the rise over rondas - 1 steps would divide by zero for one round, and by -1 and
    // -4 for 0 and -3, which would turn the ramp round. These counts must give steps of exactly
    // zero instead.
    for (int rondas : {1, 0, -3}) {
        const G024_Vasos::Rampa una = G024_Vasos::RampaDevice(rondas);
        EXPECT_TRUE(std::isfinite(una.aumentoVelocidad));
        EXPECT_FLOAT_EQ(una.aumentoVelocidad, 0);
        EXPECT_FLOAT_EQ(una.disminicionEspaciado, 0);
    }
}

TEST_F(VasosTest, TheBallsAreHiddenUnderDistinctCupsAndShownThenCovered) {
    G024_Vasos& juego = Device(4);
    std::set<int> jugadores;
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Cup(k).origen, k);
        EXPECT_EQ(Cup(k).transform().position().x, float(k));
        // A negative playerPelota marks a cup without a ball. The set drops repeats, so four
        // entries from four balls prove that no player owns two and none is left out.
        if (Cup(k).playerPelota >= 0) jugadores.insert(Cup(k).playerPelota);
        EXPECT_EQ(Cup(k).sprPelota->gameObject().activeSelf(), k < 4);
    }
    EXPECT_EQ(jugadores, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Cup(0).GetComponent<engine::SpriteRenderer>()->color.a, 0.f) << "see-through: the balls show";
    EXPECT_FALSE(juego.jugadoresGO->activeSelf());
    EXPECT_EQ(juego.textMarcadorSingle->text, "1 / 5");
    // Covering the balls and starting the swaps are separate steps: by 3.1 seconds the cups are
    // opaque while the state is still mostrarPelotas, and the movement begins within the next two
    // seconds.
    StepSeconds(3.1f);
    EXPECT_EQ(Cup(0).GetComponent<engine::SpriteRenderer>()->color.a, 1.f);
    EXPECT_EQ(juego.estadoJuego, G024_Vasos::EstadoJuego::mostrarPelotas);
    StepSeconds(2);
    EXPECT_EQ(juego.estadoJuego, G024_Vasos::EstadoJuego::moviendo);
}

TEST_F(VasosTest, SwapsLandExactlyOnTheColumnsAndPassAtDifferentHeights) {
    G024_Vasos& juego = Device(2);
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::moviendo));
    int swaps = 0;
    float alturaMayor = 0, alturaMenor = 0;
    for (int frame = 0; frame < 600; ++frame) {
        StepFrames(1);
        for (int k = 0; k < 6; ++k) {
            alturaMayor = std::max(alturaMayor, Cup(k).transform().position().y);
            alturaMenor = std::min(alturaMenor, Cup(k).transform().position().y);
        }
        // This counts frames that end with no cup in motion, the moments when the whole row can be
        // checked at rest.
        if (juego.vasosEnMovimiento == 0) {
            ++swaps;
            std::set<int> columnas;
            for (int k = 0; k < 6; ++k) {
                const engine::Vector3 p = Cup(k).transform().position();
                // A cup not at rest is left out of the set, so the size check below also fails if
                // one is still moving while the controller's count says zero.
                if (Cup(k).estadoVaso != Vaso::EstadoVaso::reposo) continue;
                // The comparison is exact on purpose: a tolerance would hide a small leftover from
                // each swap that could add up over many of them.
                EXPECT_EQ(p.x, float(Cup(k).origen));
                EXPECT_EQ(p.y, 0.f);
                columnas.insert(Cup(k).origen);
            }
            EXPECT_EQ(columnas.size(), 6u);
        }
    }
    EXPECT_GT(swaps, 5);
    // The two cups of a swap leave the row on opposite sides, one up to 0.5 and the other down to
    // -0.5, so they are a full unit apart at their extremes.
    EXPECT_NEAR(alturaMayor, 0.5f, 1e-4f);
    EXPECT_NEAR(alturaMenor, -0.5f, 1e-4f);
}

TEST_F(VasosTest, NeighboursSwapWithoutAStraightRun) {
    Device(2);
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::moviendo));
    // Freeze the controller's swaps by holding two cups in motion by hand.
    G024_Vasos& juego = Juego();
    // Six cups ending a move could not bring 99 down to zero, so the controller goes on seeing
    // cups in motion and starts no swap of its own.
    juego.vasosEnMovimiento = 99;
    StepFrames(30);
    Vaso& a = Cup(0);
    Vaso& b = Cup(1);
    // Both columns are copied before either cup starts, so the second call gets the right target
    // even if the first one changes a.origen.
    const int oa = a.origen, ob = b.origen;
    ASSERT_EQ(std::abs(oa - ob), 1) << "cups 0 and 1 stand side by side only if untouched; skip otherwise";
    a.IniciarMovimiento(ob, 1);
    b.IniciarMovimiento(oa, 1);
    float recta = 0;
    float xAnterior = a.transform().position().x;
    Vaso::EstadoVaso antes = a.estadoVaso;
    // The cap of 120 frames keeps a cup that never arrives from hanging the test; the state check
    // after the loop then reports it.
    for (int frame = 0; frame < 120 && a.estadoVaso != Vaso::EstadoVaso::reposo; ++frame) {
        StepFrames(1);
        // Movement within the straight phase only (frames that begin and end in it).
        if (antes == Vaso::EstadoVaso::central) recta += std::abs(a.transform().position().x - xAnterior);
        xAnterior = a.transform().position().x;
        antes = a.estadoVaso;
    }
    EXPECT_EQ(a.estadoVaso, Vaso::EstadoVaso::reposo);
    // Neighbours are only one column apart, so the start and end of the move cover the whole
    // distance and the central phase must add no travel at all.
    EXPECT_EQ(recta, 0.f);
    EXPECT_EQ(a.origen, ob);
    EXPECT_EQ(a.transform().position().x, float(ob));
}

TEST_F(VasosTest, APressHeldMovesOneCupAndTheSixthComesBackToTheFirst) {
    G024_Vasos& juego = Device(3);
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::indicarSolucion));
    EXPECT_TRUE(juego.jugadoresGO->activeSelf());
    for (int n = 0; n < 3; ++n) EXPECT_EQ(juego.Puntero(n)->transform().position().x, 0.f);
    Pulsar(1);
    // Twenty frames with the button down must count as one press, so the pointer moves on the
    // press itself and does not repeat while held.
    StepFrames(20);
    EXPECT_EQ(juego.Puntero(1)->posX, 1);
    Soltar(1);
    StepFrames(2);
    // From column 1, five taps lead through 2, 3, 4 and 5 and then wrap to 0, as there are six
    // columns.
    for (int k = 0; k < 5; ++k) Tocar(1);
    EXPECT_EQ(juego.Puntero(1)->posX, 0);
    EXPECT_EQ(juego.Puntero(1)->transform().position().x, 0.f);
    EXPECT_EQ(juego.txtSegundero1->text, juego.txtSegundero2->text);
}

TEST_F(VasosTest, DevicePointsGoToTheOwnerOfTheBallOnly) {
    G024_Vasos& juego = Device(3);
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::indicarSolucion));
    // Everyone points at player 0's cup: only player 0 scores.
    const int columna = ColumnaDe(0);
    // Players 1 and 2 choose a cup that does hold a ball, only not theirs. This tells a check of
    // the ball's owner apart from a check that the cup is not empty.
    for (int n = 0; n < 3; ++n) Apuntar(n, columna);
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::mostrarSolucion, 8));
    StepFrames(2);
    EXPECT_FLOAT_EQ(juego.Puntos(0), 1);
    EXPECT_FLOAT_EQ(juego.Puntos(1), 0);
    EXPECT_FLOAT_EQ(juego.Puntos(2), 0);
    EXPECT_TRUE(juego.Puntero(0)->parpadeando);
    EXPECT_FALSE(juego.Puntero(1)->parpadeando);
    EXPECT_EQ(juego.marcadores->GetComponentInChildren<engine::Text>(true) != nullptr, true);
}

TEST_F(VasosTest, TheSpeedRisesAfterEachRoundAndTheGameRanksByPoints) {
    // The round count has to be set before Abrir opens the scene, because the ramp and the "/ 3"
    // of the counter depend on it.
    ArrancarDevice(3).G024_Rondas = 3;
    G024_Vasos& juego = Abrir();
    EXPECT_FLOAT_EQ(juego.velocidad, 500);
    // A false entry leaves that pointer at column 0 rather than forcing a miss, so only player 1,
    // who is right in every round, has a certain score.
    JugarRonda({true, true, false});
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::moviendo));
    // Three rounds have two steps: (2500 - 500) / 2 = 1000 takes the speed from 500 to 1500, and
    // 0.1 / 2 takes the spacing down to 0.05.
    EXPECT_FLOAT_EQ(juego.velocidad, 1500);
    EXPECT_NEAR(juego.espaciado, 0.05f, 1e-6f);
    EXPECT_EQ(juego.textMarcadorSingle->text, "2 / 3");
    JugarRonda({false, true, false});
    JugarRonda({false, true, false});
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 8));
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuJuegoFinJuego"}));
    EXPECT_EQ(Orden().front(), 1);
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 3);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(VasosTest, OneRoundEndsAfterTheFirstOpeningWithoutASpeedStep) {
    ArrancarDevice(2).G024_Rondas = 1;
    G024_Vasos& juego = Abrir();
    JugarRonda({true, false});
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 8));
    // With one round there is no next round to speed up for, so the speed must still be the
    // starting 500 when the game ends.
    EXPECT_FLOAT_EQ(juego.velocidad, 500);
    EXPECT_TRUE(std::isfinite(juego.espaciado));
}

TEST_F(VasosTest, ASingleMissOffersTheContinueWhichReplaysTheRound) {
    G024_Vasos& juego = Single(3);
    const float velocidad = juego.velocidad;
    EXPECT_FALSE(juego.marcadores->gameObject().activeSelf());
    JugarRonda({true});
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::indicarSolucion));
    const int columna = ColumnaDe(0);
    // The neighbouring column is a sure miss in Single, and the remainder keeps it on the board: a
    // ball in column 5 gives column 0, which needs no press.
    Apuntar(0, (columna + 1) % 6);
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::mostrarSolucion, 8));
    // The two waits bracket the delay between opening the cups and the continue menu: nothing yet
    // after 2.9 seconds, and exactly one call by 3.1.
    StepSeconds(2.9f);
    EXPECT_TRUE(menu.llamadas.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded"}));
    EXPECT_EQ(juego.textMarcadorSingle->text, "2 / 5") << "the round goes no further";

    juego.ContinuarJuego();
    EXPECT_EQ(juego.estadoJuego, G024_Vasos::EstadoJuego::mostrarPelotas);
    EXPECT_EQ(Cup(0).GetComponent<engine::SpriteRenderer>()->color.a, 0.f);
    // Only the round that was won raises the speed. The replay must keep that single step, neither
    // losing it nor adding another for the missed round.
    EXPECT_EQ(juego.velocidad, velocidad + juego.aumentoVelocidad);
    // A second miss loses the level.
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::indicarSolucion));
    // Apuntar counts its presses from column 0, so this relies on the pointer being back there for
    // the replayed round.
    Apuntar(0, (ColumnaDe(0) + 1) % 6);
    ASSERT_TRUE(CorrerHasta([&] { return menu.llamadas.size() == 2; }, 15));
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(VasosTest, APilotWinsTheFirstAndTheLastSingleLevels) {
    // The two ends of the Single ramp are played, five correct rounds each, so the fastest cups
    // are covered as well as the slowest.
    for (int nivel : {1, 10}) {
        G024_Vasos& juego = Single(nivel);
        for (int ronda = 0; ronda < 5; ++ronda) JugarRonda({true});
        ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 10)) << "level " << nivel;
        EXPECT_EQ(menu.ultimoMuerto, false) << "level " << nivel;
        menu.llamadas.clear();
    }
}

// Nobody presses anything here, so the guessing phase has to run out by itself in each round. The
// limit of 150 seconds leaves 30 for each of the five rounds.
TEST_F(VasosTest, AHeadlessDeviceRunEndsByItselfWithTheSameLine) {
    ComprobarLineaHeadless(
        4, "AbrirMenuJuegoFinJuego", 4, [&]() -> G024_Vasos& { return Device(4); },
        [&](G024_Vasos& juego) { CorrerHasta([&] { return juego.terminado(); }, 150); });
}

}  // namespace
}  // namespace G024_Vaso
