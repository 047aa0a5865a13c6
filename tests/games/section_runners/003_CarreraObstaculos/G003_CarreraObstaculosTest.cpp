// The joystick obstacle race as players meet it: the start, the sticks' push, cap and facing, the view
// that follows the furthest point, the obstacles, the eliminations and both ends with their standings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "games/common/BGScroll.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/games/section_runners/003_CarreraObstaculos/CarreraObstaculosFixture.h"

namespace N003_CarreraObstaculos {
namespace {

using engine::Vector2;

class G003_CarreraObstaculosTest : public CarreraObstaculosFixture {};

TEST_F(G003_CarreraObstaculosTest, TheHumansLineUpInAColumnInTheirColoursWithTheirSticksAndTheChosenTime) {
    for (int n : {2, 6}) {
        SCOPED_TRACE(n);
        VariablesGlobales& globales = Arrancar();
        // Left over from another game: the race has no bot seats.
        globales.numeroBots = 3;
        globales.umbralVelocidadRebote = 0.7f;
        engine::Physics2D::velocityThreshold = 0;
        G003_CarreraObstaculos& juego = Carrera(n, 90);
        ASSERT_EQ(juego.Total(), n);
        EXPECT_EQ(juego.jugadoresGO->transform().childCount(), n);
        EXPECT_EQ(juego.controlJoystick->NumeroMandos(), n);
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(Jugador(k).name, "Player" + std::to_string(k));
            EXPECT_NEAR(Posicion(k).x, -3, 1e-4f);
            EXPECT_NEAR(Posicion(k).y, float(k) - float(n - 1) / 2, 1e-4f);
            EXPECT_EQ(Jugador(k).GetComponent<engine::SpriteRenderer>()->color, globales.coloresJugadores[size_t(k)]);
            EXPECT_TRUE(JoystickVisible(k));
        }
        EXPECT_FLOAT_EQ(juego.tiempoLimite, 90);
        EXPECT_EQ(juego.textosCuentaAtras[0]->text, "90");
        EXPECT_EQ(juego.textosCuentaAtras[1]->text, "90");
        EXPECT_FLOAT_EQ(engine::Physics2D::velocityThreshold, 0.7f);
        EXPECT_TRUE(juego.jugando);  // no countdown
    }
}

// The view settles at the first step with x = 0 at 0.3 view widths right of its centre, then keeps
// the furthest point reached there and never goes back.
TEST_F(G003_CarreraObstaculosTest, TheViewFollowsTheFurthestPointReachedAndNeverGoesBack) {
    G003_CarreraObstaculos& juego = Device(2);
    StepFrames(2);
    EXPECT_NEAR(Camara().WorldToScreenPoint({0, 0, 0}).x, 0.8f * 1280, 0.5f);
    EXPECT_NEAR(juego.bordesGO->transform().position().x, Camara().transform().position().x, 1e-4f);

    VaciarPista();
    Empujar(0, {1, 0});
    Empujar(1, {1, 0});
    ASSERT_TRUE(CorrerHasta([&] { return Posicion(0).x > 4; }, 5));
    const float lejos = std::max(Posicion(0).x, Posicion(1).x);
    EXPECT_NEAR(juego.cameraPosXMax, lejos, 0.3f);
    EXPECT_NEAR(Camara().transform().position().x, juego.cameraPosXMax - juego.desplazamientoXCamara, 1e-4f);

    Empujar(0, {-1, 0});
    Empujar(1, {-1, 0});
    float antes = Camara().transform().position().x;
    for (int i = 0; i < 120; ++i) {
        StepFrames(1);
        const float ahora = Camara().transform().position().x;
        EXPECT_GE(ahora, antes);
        antes = ahora;
    }
    EXPECT_LT(Posicion(0).x, juego.cameraPosXMax - 2);
}

TEST_F(G003_CarreraObstaculosTest, WithTwoPlayersTheFirstBehindTheLeftEdgeLosesAtOnce) {
    G003_CarreraObstaculos& juego = Device(2);
    Empujar(0, {1, 0});
    ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, 20));
    EXPECT_FALSE(juego.EnJuego(1));
    EXPECT_FALSE(Jugador(1).activeSelf());
    EXPECT_TRUE(juego.EnJuego(0));
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1}));
    for (const ElementoPosicion& e : Tabla().listaPosiciones) EXPECT_FLOAT_EQ(e.puntuacion, -1);
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_FALSE(Tabla().contarPuntuacionTorneo);
    EXPECT_TRUE(log.Contains("FinJuego"));
    EXPECT_FALSE(JoystickVisible(0));
    EXPECT_FALSE(JoystickVisible(1));

    // Nothing after the end counts: a late death changes nothing and the menu opened once.
    juego.Morir(0);
    StepFrames(30);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Jugador(0).activeSelf());
}

// The view moves after each player of a step: one who runs far ahead drags the left edge past the
// players tested after him in that same step, but not past those tested before him.
TEST_F(G003_CarreraObstaculosTest, APlayerTestedLaterInAStepMeetsTheLeftEdgeAsItStandsThen) {
    struct Caso {
        int adelantado;
        bool otroFueraEnElPaso;
    };
    for (const Caso caso : {Caso{0, true}, Caso{1, false}}) {
        SCOPED_TRACE(caso.adelantado);
        G003_CarreraObstaculos& juego = Device(2);
        VaciarPista();
        const int otro = 1 - caso.adelantado;
        Poner(caso.adelantado, {40, 0});
        juego.FixedUpdate();
        EXPECT_EQ(juego.EnJuego(size_t(otro)), !caso.otroFueraEnElPaso);
        juego.FixedUpdate();
        EXPECT_FALSE(juego.EnJuego(size_t(otro)));
        EXPECT_EQ(Orden(), (std::vector<int>{caso.adelantado, otro}));
        EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
        menu.llamadas.clear();
    }
}

TEST_F(G003_CarreraObstaculosTest, PlayersGoOutOneByOneAndTheLastOneInLeadsTheLastOutNext) {
    G003_CarreraObstaculos& juego = Device(4);
    VaciarPista();
    for (int fuera : {3, 1}) {
        Poner(fuera, {juego.Bordes().izquierdo - 0.5f, 0});
        StepFrames(2);
        EXPECT_FALSE(juego.EnJuego(size_t(fuera))) << fuera;
        EXPECT_FALSE(JoystickVisible(fuera)) << fuera;
        EXPECT_TRUE(juego.jugando);
    }
    // Out once: a second call changes nothing.
    juego.Morir(3);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(JoystickVisible(0));
    EXPECT_TRUE(JoystickVisible(2));
    EXPECT_TRUE(menu.llamadas.empty());

    Poner(2, {juego.Bordes().izquierdo - 0.5f, 0});
    StepFrames(2);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Orden(), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    EXPECT_FALSE(JoystickVisible(0));
}

// On time: the players still in, furthest right first (equal x: lower number first), then the ones
// out, the last out first, wherever they left the race; one who went out far ahead keeps the view's
// running maximum but is never ranked ahead of a player still in.
TEST_F(G003_CarreraObstaculosTest, WhenTheTimeRunsOutThePlayersInAreRankedByHowFarRightTheyAre) {
    struct Caso {
        const char* nombre;
        std::vector<float> x;
        // Sent out in this order, each where he stands.
        std::vector<int> fuera;
        std::vector<int> orden;
    };
    const Caso casos[] = {
        {"everybody in", {1, 3, 3, -1}, {}, {1, 2, 0, 3}},
        {"two out", {1, 3, 3, -1, 6}, {4, 0}, {1, 2, 3, 0, 4}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        G003_CarreraObstaculos& juego = Carrera(int(caso.x.size()), 2);
        VaciarPista();
        for (int k = 0; k < int(caso.x.size()); ++k) Poner(k, {caso.x[size_t(k)], float(k) - 2});
        for (int k : caso.fuera) juego.Morir(k);
        StepFrames(1);
        EXPECT_FLOAT_EQ(juego.cameraPosXMax, *std::max_element(caso.x.begin(), caso.x.end()));
        EXPECT_EQ(juego.textosCuentaAtras[0]->text, "2");
        ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, 3));
        EXPECT_EQ(Orden(), caso.orden);
        EXPECT_EQ(juego.textosCuentaAtras[1]->text, "0");
        EXPECT_TRUE(log.Contains("FinJuegoTemporizador"));
        EXPECT_TRUE(Tabla().puntuacionOculta);
        EXPECT_FALSE(Tabla().contarPuntuacionTorneo);
        EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
        EXPECT_NEAR(juego.tiempoTranscurrido, 2, 0.05f);
        menu.llamadas.clear();
        log.Clear();
    }
}

TEST_F(G003_CarreraObstaculosTest, AStickAtRestAddsNoPushAndTheFacingStaysWhileHeStandsStill) {
    G003_CarreraObstaculos& juego = Device(2);
    VaciarPista();
    // Down, away from player 1 above him.
    Empujar(0, {0, -1});
    StepSeconds(0.3f);
    EXPECT_LT(Cuerpo(0).velocity().y, -1.5f);
    EXPECT_NEAR(Cuerpo(0).velocity().x, 0, 1e-3f);
    EXPECT_NEAR(Angulo(0), 270, 1);
    const auto* animador = juego.JugadorComo<engine::Animator>(0);
    EXPECT_NEAR(animador->GetFloat("miVelocidad"), engine::Vec2::Magnitude(Cuerpo(0).velocity()), 0.5f);

    // Let go: no more push, he glides on and slows down.
    Empujar(0, {0, 0});
    const float suelta = Cuerpo(0).velocity().y;
    StepFrames(6);
    EXPECT_LT(Cuerpo(0).velocity().y, 0);
    EXPECT_GT(Cuerpo(0).velocity().y, suelta);

    // Standing still, the facing he had stays.
    Jugador(0).transform().SetRotation(engine::Quat::Euler(0, 0, 30));
    Cuerpo(0).SetVelocity({0, 0});
    StepFrames(10);
    EXPECT_NEAR(Angulo(0), 30, 0.01f);
    // The other stick was never touched.
    EXPECT_NEAR(engine::Vec2::Magnitude(Cuerpo(1).velocity()), 0, 1e-4f);
    EXPECT_NEAR(Angulo(1), 0, 0.01f);
}

TEST_F(G003_CarreraObstaculosTest, APushTurnsHimHalfWayEachStepAndHisSpeedStopsAtTheCap) {
    G003_CarreraObstaculos& juego = Device(2);
    VaciarPista();
    Cuerpo(0).SetDrag(0);
    // A turn from facing +x to travelling -y: half the remaining turn each step.
    Cuerpo(0).SetVelocity({0, -1});
    StepFrames(2);
    EXPECT_GT(Angulo(0), 270);
    EXPECT_LT(Angulo(0), 360 - 44);

    Cuerpo(0).SetVelocity({0, 0});
    Empujar(0, {1, 0});
    float mayor = 0;
    for (int i = 0; i < 150; ++i) {
        StepFrames(1);
        mayor = std::max(mayor, engine::Vec2::Magnitude(Cuerpo(0).velocity()));
    }
    EXPECT_LE(mayor, juego.maxVelocidad + 0.21f);  // a step's push beyond the cap before it is cut
    EXPECT_NEAR(engine::Vec2::Magnitude(Cuerpo(0).velocity()), juego.maxVelocidad, 0.25f);
    EXPECT_NEAR(std::remainder(Angulo(0), 360.f), 0, 2);
}

// Groups 1 to 5 units apart (the first 2 to 6 along), one or two obstacles each, light ones of mass 1
// and heavy ones of mass 6, until the last group stands at or past the view's right edge.
TEST_F(G003_CarreraObstaculosTest, ObstacleGroupsAreStrewnAheadUpToTheViewsRightEdge) {
    G003_CarreraObstaculos& juego = Device(2);
    juego.jugando = false;
    VaciarPista();
    juego.posXUltimoObstaculo = 1;
    // The view moved on so that its right edge stands at 300.
    engine::Transform& vista = Camara().transform();
    vista.SetPosition(vista.position() + engine::Vector3(300 - juego.Bordes().derecho, 0, 0));
    std::map<int, int> tamanos, clases;
    std::optional<float> anterior;
    engine::Transform& obstaculos = juego.obstaculosGO->transform();
    while (juego.posXUltimoObstaculo < juego.Bordes().derecho) {
        const int antes = obstaculos.childCount();
        juego.SpawnObstaculo();
        const float x = juego.posXUltimoObstaculo;
        const int hechos = obstaculos.childCount() - antes;
        tamanos[hechos]++;
        if (!anterior) {
            EXPECT_GE(x, 2);
            EXPECT_LE(x, 6);
        } else {
            EXPECT_GE(x - *anterior, 1);
            EXPECT_LE(x - *anterior, 5);
        }
        anterior = x;
        for (int k = antes; k < obstaculos.childCount(); ++k) {
            const engine::GameObject& o = obstaculos.GetChild(k)->gameObject();
            EXPECT_FLOAT_EQ(o.transform().position().x, x);
            EXPECT_LE(std::fabs(o.transform().position().y), 2.5f);
            const bool pesado = o.GetComponent<engine::SpriteRenderer>()->sprite == juego.obstaculoSprites[1];
            EXPECT_FLOAT_EQ(o.GetComponent<engine::Rigidbody2D>()->mass(), pesado ? 6 : 1);
            clases[pesado]++;
        }
    }
    EXPECT_GE(juego.posXUltimoObstaculo, juego.Bordes().derecho);
    EXPECT_EQ(tamanos.size(), 2u);  // groups of one and of two, nothing else
    EXPECT_GT(tamanos[1], 0);
    EXPECT_GT(tamanos[2], 0);
    EXPECT_GT(clases[0], 0);
    EXPECT_GT(clases[1], 0);
    const int total = obstaculos.childCount();
    juego.SpawnObstaculo();
    EXPECT_EQ(obstaculos.childCount(), total);
}

TEST_F(G003_CarreraObstaculosTest, ObstaclesThreeUnitsBehindTheViewAreDropped) {
    G003_CarreraObstaculos& juego = Device(2);
    VaciarPista();
    const float izquierdo = juego.Bordes().izquierdo;
    engine::GameObject* atras = engine::Instantiate(*juego.plantillaObstaculo, &juego.obstaculosGO->transform());
    atras->transform().SetPosition({izquierdo - 3.2f, 0, 0});
    engine::GameObject* cerca = engine::Instantiate(*juego.plantillaObstaculo, &juego.obstaculosGO->transform());
    cerca->transform().SetPosition({izquierdo - 2.8f, 2, 0});
    engine::Ref<engine::GameObject> atrasRef = atras, cercaRef = cerca;
    juego.EliminarObstaculos();
    StepFrames(1);
    EXPECT_FALSE(atrasRef);
    EXPECT_TRUE(cercaRef);
}

TEST_F(G003_CarreraObstaculosTest, ALightObstacleGivesWayAndAHeavyOneHardlyMoves) {
    // Players 0 and 2 of four, two units apart, each with an obstacle just ahead.
    G003_CarreraObstaculos& juego = Device(4);
    VaciarPista();
    struct Caja {
        int jugador;
        float masa;
        engine::Ref<engine::GameObject> go;
    };
    Caja cajas[] = {{0, G003_CarreraObstaculos::kMasaLigero, {}}, {2, G003_CarreraObstaculos::kMasaPesado, {}}};
    for (Caja& c : cajas) {
        c.go = engine::Instantiate(*juego.plantillaObstaculo, &juego.obstaculosGO->transform());
        c.go->transform().SetPosition({-2, Posicion(c.jugador).y, 0});
        c.go->GetComponent<engine::Rigidbody2D>()->SetMass(c.masa);
        Empujar(c.jugador, {1, 0});
    }
    StepSeconds(1.5f);
    const float ligero = cajas[0].go->transform().position().x + 2;
    const float pesado = cajas[1].go->transform().position().x + 2;
    EXPECT_GT(ligero, 1);
    EXPECT_GT(ligero, 2 * pesado);
    // The one behind the heavy one is held back.
    EXPECT_LT(Posicion(2).x, Posicion(0).x - 0.5f);
}

TEST_F(G003_CarreraObstaculosTest, TheGroundLoopsUnderTheViewAndLogsEachJump) {
    G003_CarreraObstaculos& juego = Device(2);
    const auto* fondo = engine::Engine::FindObjectOfType<Comun::BGScroll>();
    ASSERT_NE(fondo, nullptr);
    VaciarPista();
    for (float x : {20.f, 40.f, 60.f}) {
        Poner(0, {x, 0});
        Poner(1, {x, 1});
        StepFrames(3);
        const float a = fondo->primero->transform().position().x, b = fondo->segundo->transform().position().x;
        const float ancho = fondo->Ancho();
        EXPECT_LE(std::min(a, b) - ancho / 2, juego.Bordes().izquierdo) << x;
        EXPECT_GE(std::max(a, b) + ancho / 2, juego.Bordes().derecho) << x;
    }
    EXPECT_TRUE(log.Contains("Desplazar"));
}

// The headless report: the shell's end menu writes one line with every player, the same for the same
// seed. Two players run and two stand, so the race ends by elimination.
TEST_F(G003_CarreraObstaculosTest, AHeadlessRaceEndsWithTheSameLineForTheSameSeed) {
    ComprobarLineaHeadless(
        3, "AbrirMenuJuegoFinJuego\"", 4, [&]() -> G003_CarreraObstaculos& { return Device(4); },
        [&](G003_CarreraObstaculos& juego) {
            Empujar(0, {1, 0.2f});
            Empujar(2, {1, -0.2f});
            StepFrames(150);
            Empujar(2, {0, 0});
            CorrerHasta([&] { return !juego.jugando; }, 30);
        });
}

}  // namespace
}  // namespace N003_CarreraObstaculos
