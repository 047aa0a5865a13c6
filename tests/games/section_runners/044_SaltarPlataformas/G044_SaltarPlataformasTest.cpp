// The climber's controller as players meet it: level set-up, rows, seats, the creeping and following
// camera, the Device ends with their ranking and winners, the Single continue and a headless run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/controls/ControlBotones.h"
#include "games/section_runners/044_SaltarPlataformas/Enemigo.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/games/section_runners/044_SaltarPlataformas/SaltarFixture.h"

namespace N044_SaltarPlataformas {
namespace {

// Drives the whole game through its fixture: a test opens a match, puts climbers at chosen spots
// or makes them fall, steps frames, then reads the controller, the ranking table and the calls
// recorded by the menu double. The world lies on its side, with gravity along +x, so a smaller x
// is higher, the view's left edge is its top and its right edge its bottom. Positions are set
// first and frames stepped afterwards, because arrivals and falls are noticed during a frame.
class G044_SaltarPlataformasTest : public SaltarFixture {};

TEST_F(G044_SaltarPlataformasTest, TheLevelSetsTheGoalTheEnemyPeriodThePlatformWeightsAndSidewaysGravity) {
    struct Caso {
        int nivel;
        float meta, enemigos;
        std::array<int, 4> pesos;
    };
    // The rows fit straight lines in the level n: goal at 1 - 6n, enemy period 3 - 0.1n, and
    // weights 30, 25 - n, 30 - n, 30 - n. Level 20 gives -119, 1.0 and 30, 5, 10, 10, so plain
    // platforms grow likelier as the others thin out.
    for (const Caso c : {Caso{1, -5, 2.9f, {30, 24, 29, 29}}, Caso{2, -11, 2.8f, {30, 23, 28, 28}},
                         Caso{20, -119, 1.f, {30, 5, 10, 10}}}) {
        SCOPED_TRACE(c.nivel);
        G044_SaltarPlataformas& juego = Single(c.nivel);
        EXPECT_FLOAT_EQ(juego.metaGO->transform().position().x, c.meta);
        EXPECT_NEAR(juego.frecuenciaEnemigos, c.enemigos, 1e-5f);
        std::array<int, 4> pesos{};
        // The list holds one entry per unit of weight, so counting entries by type recovers the
        // weights; each type must lie in 0 to 3 to index the array.
        for (int tipo : juego.aleatoriosPeso.lista) pesos[size_t(tipo)]++;
        EXPECT_EQ(pesos, c.pesos);
        EXPECT_EQ(engine::Physics2D::gravity, engine::Vector2(9.81f, 0));
        EXPECT_EQ(juego.Total(), 1);
    }
}

TEST_F(G044_SaltarPlataformasTest, RowsReachBeyondTheTopEachWithAPlainPlatformAtItsFirstSlot) {
    G044_SaltarPlataformas& juego = Device(2);
    // The start's rows reach 2 beyond the top of the view, from one below the ground.
    float arriba = 1e9f, abajo = -1e9f;
    for (const engine::Transform* t : juego.plataformasGO->transform().children()) {
        arriba = std::min(arriba, t->position().x);
        abajo = std::max(abajo, t->position().x);
    }
    // The two bounds are one row step apart: with rows 1.2 apart and a reach of 2, the last row
    // lands between 0.8 and 2 beyond the top edge.
    EXPECT_LE(arriba, juego.Bordes().izquierdo - 0.8f);
    EXPECT_GT(arriba, juego.Bordes().izquierdo - 2.f);
    EXPECT_FLOAT_EQ(abajo, std::floor(juego.Bordes().derecho) - 1);

    juego.jugando = false;
    engine::Transform& plataformas = juego.plataformasGO->transform();
    // Seeded with the opposite direction, so the first pass agrees by construction and the
    // alternation is really tested from the second row on.
    float sentidoAnterior = -juego.sentidoPLataformas;
    for (int fila = 0; fila < 60; ++fila) {
        // New platforms are appended as last children, so the indices from this count onwards are
        // exactly the row about to be made.
        const int antes = plataformas.childCount();
        // Line and direction are copied before the call, since making a row moves the line up and
        // flips the direction for the next one.
        const float x = juego.lineaPlataformas;
        const float sentido = juego.sentidoPLataformas;
        juego.CrearFila();
        EXPECT_FLOAT_EQ(juego.lineaPlataformas, x - 1.2f);
        EXPECT_EQ(sentido, -sentidoAnterior);
        sentidoAnterior = sentido;
        ASSERT_GT(plataformas.childCount(), antes);
        const engine::Transform& primera = *plataformas.GetChild(antes);
        // Undoes an offset of -4, so the first slot's y may run from -4 to 1.
        const float r = primera.position().y + 4;
        EXPECT_EQ(primera.gameObject().GetComponent<Plataforma>()->tipoPlataforma, Plataforma::kNormal);
        EXPECT_GE(r, 0.f);
        EXPECT_LE(r, 5.f);
        for (int k = antes; k < plataformas.childCount(); ++k) {
            const engine::Transform& p = *plataformas.GetChild(k);
            // Platforms of a row sit a whole number of 2-unit slots from the first: with the first
            // at -3, the others may be at -1, 1 or 3, and gaps are allowed.
            const float paso = (p.position().y - primera.position().y) / 2;
            EXPECT_NEAR(paso, std::round(paso), 1e-4f);
            EXPECT_FLOAT_EQ(p.position().x, x);
            EXPECT_EQ(p.gameObject().GetComponent<Plataforma>()->sentido, sentido);
        }
    }
}

TEST_F(G044_SaltarPlataformasTest, PlayersStartOnTheGroundOneApartCentredOnZero) {
    struct Caso {
        int n;
        float primero;
    };
    // The first y is -(n - 1) / 2: six players stand from -2.5 to 2.5.
    for (const Caso c : {Caso{1, 0}, Caso{2, -0.5f}, Caso{3, -1}, Caso{6, -2.5f}}) {
        SCOPED_TRACE(c.n);
        G044_SaltarPlataformas& juego = Device(c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(Jugador(i).transform().position().y, c.primero + float(i), 0.02f);
            EXPECT_NEAR(Jugador(i).transform().position().x, std::floor(juego.Bordes().derecho), 0.05f);
            EXPECT_EQ(Jugador(i).gameObject().name, "Player" + std::to_string(i));
        }
        EXPECT_FLOAT_EQ(juego.sueloG0->transform().position().x, std::floor(juego.Bordes().derecho) + 0.5f);
        StepSeconds(1);
        for (int i = 0; i < c.n; ++i) EXPECT_TRUE(Jugador(i).grounded) << i;
    }
}

TEST_F(G044_SaltarPlataformasTest, AnArrivalAndTwoFallsEndAfterTheSecondFallWithTheArrivalTheOnlyWinner) {
    G044_SaltarPlataformas& juego = Device(3);
    StepFrames(1);
    Poner(1, {juego.metaGO->transform().position().x - 0.1f, 0});
    StepFrames(2);
    EXPECT_TRUE(Jugador(1).finJuego);
    Caer(0);
    StepFrames(2);
    // One arrival and one fall leave a player still climbing, so the match must not have ended
    // yet.
    EXPECT_TRUE(menu.llamadas.empty());
    // The view climbs, then player 2 falls out of it, higher up than player 0 did.
    engine::Transform& camara = juego.Camara()->transform();
    // Raising the view lifts the edge that player 2 falls past, so the two falls differ in height
    // and their order in the ranking can be told.
    camara.SetPosition(camara.position() + engine::Vector3(-3, 0, 0));
    
    Caer(2);
    StepFrames(2);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuegoDeviceNiveles"});
    ASSERT_TRUE(menu.ultimosGanadores.has_value());
    EXPECT_EQ(*menu.ultimosGanadores, std::vector<int>{1});
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 0}));
    // Lower scores rank first. An arrival takes 1000 off, here -5 + 1 - 1000 = -1004, which puts
    // it ahead of those who fell.
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, std::floor(-5.f) + 1 - 1000);
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    EXPECT_FALSE(juego.jugando);
}

TEST_F(G044_SaltarPlataformasTest, WhenEveryoneFallsNoWinnersArePassedAndAFallCountsOnce) {
    G044_SaltarPlataformas& juego = Device(2);
    StepFrames(1);
    juego.Morir(0);
    // Were the repeat counted, both players would seem out and the match would end with player 1
    // still climbing.
    juego.Morir(0);
    EXPECT_EQ(juego.Total() - juego.Quedan(), 1);
    EXPECT_TRUE(menu.llamadas.empty());
    juego.Morir(1);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuegoDeviceNiveles"});
    EXPECT_FALSE(menu.ultimosGanadores.has_value());
    EXPECT_FALSE(Jugador(1).gameObject().activeSelf());
}

TEST_F(G044_SaltarPlataformasTest, APlayerLeftOutOfTheChainIsOutFromTheStartAndRanksLast) {
    // The match is opened by hand because the active seats have to be set before the level is
    // built.
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::device;
    globales.numeroJugadores = 3;
    globales.nivelDevice = 2;
    globales.jugadoresDeviceActivos = {};
    globales.jugadoresDeviceActivos[0] = globales.jugadoresDeviceActivos[2] = true;
    G044_SaltarPlataformas& juego = Abrir();
    EXPECT_FALSE(Jugador(1).gameObject().activeSelf());
    EXPECT_EQ(juego.Total() - juego.Quedan(), 1);
    // A score of 1000 keeps the absent player behind even one who fell, as the final order 2, 0, 1
    // shows.
    EXPECT_FLOAT_EQ(juego.Puntos(1), 1000);
    EXPECT_FALSE(juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(1))->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(juego.metaGO->transform().position().x, -11);
    Caer(0);
    StepFrames(2);
    Poner(2, {juego.metaGO->transform().position().x - 0.1f, 0});
    StepFrames(2);
    EXPECT_EQ(Orden(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(*menu.ultimosGanadores, std::vector<int>{2});
}

TEST_F(G044_SaltarPlataformasTest, TheCameraFollowsTheHighestClimberAndCreepsOnEverySecondFrameAfterTwentyFiveSeconds) {
    G044_SaltarPlataformas& juego = Device(2);
    engine::Transform& camara = juego.Camara()->transform();
    // Stops half a second short of the 25-second wait; the next second carries the match past it.
    StepSeconds(24.5f);
    EXPECT_FLOAT_EQ(camara.position().x, 0);
    StepSeconds(1);
    std::vector<float> xs;
    for (int k = 0; k < 7; ++k) {
        xs.push_back(camara.position().x);
        StepFrames(1);
    }
    int movidos = 0;
    for (size_t k = 1; k < xs.size(); ++k) movidos += xs[k] < xs[k - 1];
    // Seven samples give six intervals, three of which show a move.
    EXPECT_EQ(movidos, 3);  // one frame in two
    // Two frames hold exactly one move, whichever of them it falls on, so the difference is a
    // single step of 0.1 / 60.
    EXPECT_NEAR(xs[0] - xs[2], 0.1f / 60.f, 1e-4f);
    // A climber near the top pulls the view up with him, 1.5 inside its top edge, never back down.
    Poner(0, {camara.position().x - juego.limiteCamara - 2, 0});
    StepFrames(1);
    EXPECT_NEAR(juego.Bordes().izquierdo, Jugador(0).transform().position().x - 1.5f, 0.1f);
    const float arriba = camara.position().x;
    Poner(0, {arriba + 3, 0});
    StepFrames(1);
    // Not an equality, since the creep may still lift the view during this frame.
    EXPECT_LE(camara.position().x, arriba);
}

TEST_F(G044_SaltarPlataformasTest, TheContinuePutsThePlayerOnTheLowestPlainPlatformClearsTheEnemiesAndWaitsAgain) {
    G044_SaltarPlataformas& juego = Single(3);
    StepSeconds(7);  // a few enemies come
    ASSERT_GT(juego.enemigosGO->transform().childCount(), 0);
    Caer(0);
    StepFrames(2);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    EXPECT_FALSE(Jugador(0).gameObject().activeSelf());
    // Lowest means greatest x, hence the maximum. It is taken before continuing, as the expected
    // landing place.
    float masBaja = -1e9f;
    for (const engine::Transform* t : juego.plataformasGO->transform().children())
        if (t->gameObject().GetComponent<Plataforma>()->tipoPlataforma == Plataforma::kNormal)
            masBaja = std::max(masBaja, t->position().x);
    juego.ContinuarJuego();
    EXPECT_NEAR(Jugador(0).transform().position().x, masBaja - 0.3f, 1e-4f);
    // The view is placed from the player, with its bottom edge 1 below him: a platform at x = 3
    // puts him at 2.7 and the edge at 3.7.
    EXPECT_NEAR(juego.Bordes().derecho, masBaja - 0.3f + 1, 0.01f);
    // The wait before the creep starts again in full, counted from the moment of continuing.
    EXPECT_NEAR(juego.inicioMovimientoCamara, engine::Time::time() + 25, 1e-3f);
    EXPECT_TRUE(Jugador(0).gameObject().activeSelf());
    StepFrames(1);
    EXPECT_EQ(juego.enemigosGO->transform().childCount(), 0);
    // A second fall shows the loss.
    Caer(0);
    StepFrames(2);
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G044_SaltarPlataformasTest, ASingleArrivalWinsTheLevelAndTheButtonCoversTheScreen) {
    G044_SaltarPlataformas& juego = Single(1);
    EXPECT_FALSE(Jugador(0).transform().GetChild(0)->gameObject().activeSelf());
    Poner(0, {juego.metaGO->transform().position().x - 0.1f, 0});
    StepFrames(2);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    // Winning and losing open the same menu, so only this flag tells them apart.
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G044_SaltarPlataformasTest, AHeadlessGameInEachModeEndsWithTheSameLineForTheSameSeed) {
    struct Caso {
        bool single;
        const char* entrada;
        int puestos;
    };
    // The single game is expected to stop at the continue offer, with no ranking places, while the
    // three-player one ranks everybody.
    for (const Caso caso : {Caso{false, "AbrirMenuJuegoFinJuegoDeviceNiveles", 3}, Caso{true, "AbrirMenuRewarded", 0}}) {
        SCOPED_TRACE(caso.entrada);
        // The game is passed as a function that opens it, so the check can start it afresh. Nobody
        // is steered: the run just steps until play stops, for at most 120 seconds.
        ComprobarLineaHeadless(
            44, caso.entrada, caso.puestos, [&]() -> G044_SaltarPlataformas& { return caso.single ? Single(1) : Device(3); },
            [&](G044_SaltarPlataformas& juego) { CorrerHasta([&] { return !juego.jugando; }, 120.f); });
    }
}

}  // namespace
}  // namespace N044_SaltarPlataformas
