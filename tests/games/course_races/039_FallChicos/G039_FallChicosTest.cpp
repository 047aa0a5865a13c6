// The race controller: level set-up and cut, the course laid up to the goal, the view, arrivals and
// eliminations in both modes, the continue, the Device chain, and whole races played by the bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/controls/Asientos.h"
#include "framework/controls/ControlJoystick.h"
#include "games/common/CadenaTramos.h"
#include "games/course_races/039_FallChicos/PiezasTramo.h"
#include "games/course_races/039_FallChicos/TramosG039.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/games/course_races/039_FallChicos/CarreraFixture.h"

namespace N039_FallChicos {
namespace {

using engine::Vector2;

class G039_FallChicosTest : public CarreraFixture {
protected:
    // Places a runner at a point, standing still.
    void Poner(int k, Vector2 donde) {
        PlayerFallChicos& jugador = Jugador(k);
        jugador.rb->SetPosition(donde);
        jugador.rb->SetVelocity({0, 0});
        jugador.transform().SetPosition({donde.x, donde.y, 0});
    }
    // A point on the course's floor at x (the first found from the middle out), or the middle.
    static Vector2 SobreSuelo(float x) {
        for (float dy = 0; dy < 3.f; dy += 0.25f)
            for (float y : {dy, -dy})
                if (engine::Physics2D::OverlapBox({x, y}, {0.2f, 0.2f}, 0, engine::Layers::GetMask({"miLayer0"})))
                    return {x, y};
        return {x, 0};
    }
    // Arrivals in order, each moved far past the start so the places by x agree with them.
    void Llegan(std::initializer_list<int> corredores) {
        for (int k : corredores) {
            Poner(k, {-500.f - float(Juego().numeroLlegadosTotales), 0});
            Llega(k);
        }
    }
    float Camara() { return Juego().cameraMain->transform().position().x; }
    std::vector<int> BotsDesde(int primero, int cuantos) {
        std::vector<int> bots;
        for (int i = 0; i < cuantos; ++i) bots.push_back(primero + i);
        return bots;
    }
    void LleganBots(int desde, int cuantos) {
        for (int k : BotsDesde(desde, cuantos)) Llegan({k});
    }
};

TEST_F(G039_FallChicosTest, TheCutNarrowsOnePlacePerLevel) {
    for (int nivel = 1; nivel <= 10; ++nivel) {
        G039_FallChicos& juego = Single(nivel);
        EXPECT_EQ(juego.nivel(), nivel);
        EXPECT_EQ(juego.posicionDeCorte, 11 - nivel);
        const std::string esperado =
            nivel == 10 ? "win: position 1" : "win: position " + std::to_string(11 - nivel) + " or better";
        EXPECT_EQ(juego.textMensajePosicion->text, esperado);
    }
}

TEST_F(G039_FallChicosTest, ARaceHas27RunnersOnAThreeColumnGrid) {
    G039_FallChicos& juego = Device(3);
    ASSERT_EQ(juego.arrayJugadores.size(), 27u);
    std::set<std::pair<int, int>> casillas;
    for (int k = 0; k < 27; ++k) {
        const PlayerFallChicos& jugador = Jugador(k);
        EXPECT_EQ(jugador.bot, k >= 3);
        EXPECT_EQ(jugador.gameObject().name, k < 3 ? "Player" + std::to_string(k) : "Player" + std::to_string(k) + "Bot");
        const Vector2 p = jugador.transform().position2D();
        const int columna = int(std::lround((p.x - juego.posXInicial) / 0.6f));
        const int fila = int(std::lround((p.y + 2.5f) / 0.6f));
        EXPECT_TRUE(columna >= 0 && columna < 3 && fila >= 0 && fila < 9) << "runner " << k;
        casillas.insert({columna, fila});
    }
    EXPECT_EQ(casillas.size(), 27u);
    EXPECT_FLOAT_EQ(juego.posXInicial, juego.bordeDerechoCamara - 3.2f);
    EXPECT_EQ(engine::Physics2D::velocityThreshold, 0.f);
}

TEST_F(G039_FallChicosTest, TheCourseGrowsOneSectionAFrameUpToTheGoal) {
    G039_FallChicos& juego = Single(1);
    engine::Transform& tramos = juego.cadena.tramosGO->transform();
    // Start section flush with the view's right edge.
    const engine::Bounds inicio = Comun::CadenaTramos::GetMaxBounds(tramos.GetChild(0)->gameObject());
    EXPECT_NEAR(inicio.max().x, juego.bordeDerechoCamara, 1e-3);
    PilotoAutomatico(1);
    int antes = tramos.childCount();
    const bool meta = CorrerHasta(
        [&] {
            const int ahora = tramos.childCount();
            EXPECT_LE(ahora - antes, 1);
            antes = ahora;
            return juego.posicionMeta != 0.f;
        },
        120);
    ASSERT_TRUE(meta);
    ASSERT_EQ(tramos.childCount(), 1 + 6 + 1);
    // Each section's right edge on the left edge of the one before.
    for (int i = 1; i < tramos.childCount(); ++i) {
        const float derecho = Comun::CadenaTramos::GetMaxBounds(tramos.GetChild(i)->gameObject()).max().x;
        const float izquierdo = Comun::CadenaTramos::GetMaxBounds(tramos.GetChild(i - 1)->gameObject()).min().x;
        EXPECT_NEAR(derecho, izquierdo, 1e-3) << "section " << i;
    }
    const engine::Bounds final = Comun::CadenaTramos::GetMaxBounds(tramos.GetChild(7)->gameObject());
    EXPECT_FLOAT_EQ(juego.posicionMeta, final.max().x - TramosG039::kDistanciaMeta);
    EXPECT_FLOAT_EQ(juego.cadena.bordeUltimo, final.min().x);
    StepFrames(30);
    EXPECT_EQ(tramos.childCount(), 8);
}

TEST_F(G039_FallChicosTest, OnTheFirstFrameASectionIsAddedWhileTheEndIsRightOfMinusEight) {
    G039_FallChicos& juego = Single(1);
    // The start section reaches x 1.9; the first frame's Update had no bot position yet (0).
    EXPECT_EQ(juego.cadena.tramosGO->transform().childCount(), 2);
    EXPECT_LT(juego.cadena.bordeUltimo, 1.9f);
}

TEST_F(G039_FallChicosTest, SingleAHumanArrivingWithinTheCutWins) {
    Single(1);
    LleganBots(1, 9);
    EXPECT_TRUE(menu.llamadas.empty());
    Llegan({0});
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    EXPECT_EQ(menu.ultimoMuerto, false);
    EXPECT_FALSE(Juego().jugando);
    EXPECT_EQ(Jugador(0).posicionText->text, "10");
}

TEST_F(G039_FallChicosTest, AHandedSeatIsSteeredPushedAndLayeredAsABotYetCountedAsThePerson) {
    G039_FallChicos& juego = Single(1);
    StepFrames(2);
    EXPECT_EQ(Jugador(0).gameObject().layer, PiezasTramo::kCapaJugadores);
    ASSERT_TRUE(VariablesGlobales::instance->EntregarAsientoAlBot(0));
    StepFrames(2);
    EXPECT_TRUE(Jugador(0).manejadoPorBot);
    EXPECT_FALSE(Jugador(0).bot);
    // Through the crowd as the bots go: bots pass through each other.
    EXPECT_EQ(Jugador(0).gameObject().layer, PiezasTramo::kCapaBots);
    // His arrival is still the person's: the level is won.
    Llega(0);
    EXPECT_FALSE(juego.jugando);
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G039_FallChicosTest, SingleTheContinueWidensTheCutByThreeOnce) {
    G039_FallChicos& juego = Single(1);
    LleganBots(1, 10);
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    EXPECT_FALSE(juego.jugando);
    // A second reason to end in the same stop counts once.
    Llegan({11});
    EXPECT_EQ(menu.llamadas.size(), 1u);

    juego.ContinuarJuego();
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(juego.posicionDeCorte, 13);
    EXPECT_EQ(juego.textMensajePosicion->text, "win: position 13 or better");
    LleganBots(12, 1);
    EXPECT_EQ(menu.llamadas.size(), 1u);
    Llegan({0});  // 13th
    ASSERT_EQ(menu.llamadas.size(), 2u);
    EXPECT_EQ(menu.llamadas[1], "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G039_FallChicosTest, SingleAfterTheContinueTheNextLossIsFinal) {
    G039_FallChicos& juego = Single(1);
    LleganBots(1, 10);
    juego.ContinuarJuego();
    LleganBots(11, 3);
    ASSERT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded", "AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G039_FallChicosTest, SingleAContinueAfterEliminationBringsTheHumanBackInsideTheView) {
    G039_FallChicos& juego = Single(1);
    PilotoAutomatico(0);
    // Drag the view along the course, on its floor, then leave the human behind it.
    const float izquierdo = juego.bordeIzquierdoCamara;
    for (int i = 0; i < 40 && juego.bordeIzquierdoCamara > izquierdo - 21; ++i) {
        Poner(0, SobreSuelo(juego.bordeIzquierdoCamara + 1.f));
        StepFrames(1);
    }
    ASSERT_LT(juego.bordeIzquierdoCamara, izquierdo - 16);
    // A fall on the way ends back on the course before he is left behind.
    ASSERT_TRUE(CorrerHasta([&] { return Jugador(0).estadoPlayer == EstadosPlayer::normal; }, 3.f));
    // His checkpoint is still the one he started from, far behind the view now.
    PlayerFallChicos& humano = Jugador(0);
    humano.puntoControl = {7, 0};
    humano.indiceNodoPuntoControl = 0;
    Poner(0, SobreSuelo(juego.bordeDerechoCamara + 1.6f));
    StepFrames(2);
    ASSERT_TRUE(humano.muerto);
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    ASSERT_GT(humano.puntoControl.x, juego.bordeDerechoCamara - 2);

    juego.ContinuarJuego();
    EXPECT_FALSE(humano.muerto);
    EXPECT_FALSE(juego.arrayMuertos[0]);
    EXPECT_EQ(juego.numeroMuertosDevice, 0);
    EXPECT_TRUE(humano.gameObject().activeSelf());
    const float x = humano.transform().position().x;
    EXPECT_GT(x, juego.bordeIzquierdoCamara);
    EXPECT_LE(x, juego.bordeDerechoCamara - 2);
    EXPECT_EQ(humano.estadoPlayer, EstadosPlayer::normal);
    // At a checkpoint of the course: on floor, and still racing a while later.
    EXPECT_NE(engine::Physics2D::OverlapBox(humano.transform().position2D(), {0.2f, 0.2f}, 0,
                                            engine::Layers::GetMask({"miLayer0"})),
              nullptr);
    StepSeconds(1);
    EXPECT_FALSE(humano.muerto);
    EXPECT_EQ(menu.llamadas.size(), 1u);
}

TEST_F(G039_FallChicosTest, TheLeaderNearTheLeftEdgeDragsTheViewAndTheLastAreLeftBehind) {
    G039_FallChicos& juego = Device(2);
    const float ancho = juego.bordeDerechoCamara - juego.bordeIzquierdoCamara;
    const float izquierdo = juego.bordeIzquierdoCamara;
    EXPECT_FLOAT_EQ(Camara(), 0);
    Poner(0, {izquierdo + 2.5f, 0});
    StepFrames(1);
    EXPECT_FLOAT_EQ(Camara(), 0);  // not yet within 2 of the edge
    Poner(0, {izquierdo - 0.1f, 0});
    StepFrames(1);
    EXPECT_NEAR(juego.bordeIzquierdoCamara, izquierdo - 2.1f, 1e-3);
    EXPECT_NEAR(juego.bordeDerechoCamara - juego.bordeIzquierdoCamara, ancho, 1e-3);
    // The view never goes back toward +x.
    Poner(0, {izquierdo + 4, 0});
    StepFrames(1);
    EXPECT_NEAR(juego.bordeIzquierdoCamara, izquierdo - 2.1f, 1e-3);
    // Player 1 was on the grid, now far behind the right edge.
    Poner(1, {juego.bordeDerechoCamara + 1.4f, 0});
    StepFrames(2);
    EXPECT_FALSE(Jugador(1).muerto);
    Poner(1, {juego.bordeDerechoCamara + 1.6f, 0});
    StepFrames(2);
    EXPECT_TRUE(Jugador(1).muerto);
    EXPECT_FALSE(Jugador(1).gameObject().activeSelf());
    EXPECT_EQ(juego.numeroMuertosDevice, 1);
    EXPECT_TRUE(juego.jugando);  // in Device an elimination ends nothing
}

TEST_F(G039_FallChicosTest, AfterTheFirstHumanArrivalTheViewStaysPut) {
    G039_FallChicos& juego = Device(2);
    Llegan({0});
    const float camara = Camara();
    Poner(1, {juego.bordeIzquierdoCamara + 0.5f, 0});
    StepFrames(3);
    EXPECT_FLOAT_EQ(Camara(), camara);
    EXPECT_EQ(Jugador(0).posicionText->text, "1");
}

TEST_F(G039_FallChicosTest, PlacesAreOrderedByXWithTheLowerNumberFirstOnATie) {
    G039_FallChicos& juego = Device(2);
    juego.jugando = false;
    for (int k = 0; k < 27; ++k) Poner(k, {float(k), 0});
    Poner(0, {5, 1});
    Poner(1, {5, -1});  // level with runner 5
    juego.MostrarPosiciones();
    // Runners 2, 3 and 4 ahead; then 0, 1 and 5 level at x 5.
    EXPECT_EQ(Jugador(0).lugarMostrado, 4);
    EXPECT_EQ(Jugador(1).lugarMostrado, 5);
}

TEST_F(G039_FallChicosTest, DeviceABotFillingTheCutEndsTheLevelWithOnlyTheArrivedHumansGoingOn) {
    G039_FallChicos& juego = Device(3);
    LleganBots(3, 3);
    Llegan({0});  // 4th
    Jugador(1).muerto = true;
    juego.Morir(1);
    LleganBots(6, 5);  // places 5 to 9
    Poner(11, {-400, 0});  // the 10th is about to arrive; player 2 is still on the grid
    StepFrames(1);
    EXPECT_TRUE(juego.jugando);
    Llegan({11});
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuegoDeviceNiveles"});
    ASSERT_TRUE(menu.ultimosGanadores.has_value());
    EXPECT_EQ(*menu.ultimosGanadores, std::vector<int>{0});
    EXPECT_FLOAT_EQ(juego.arrayPuntuacion[0], 4);
    EXPECT_GT(juego.arrayPuntuacion[2], 10);
    EXPECT_TRUE(juego.arrayMuertos[2]);
    const Posiciones& posiciones = VariablesGlobales::instance->posicionesFinales[39];
    ASSERT_EQ(posiciones.listaPosiciones.size(), 3u);
    EXPECT_EQ(posiciones.listaPosiciones[0].jugador, 0);
    EXPECT_FALSE(posiciones.puntuacionOculta);
    EXPECT_TRUE(posiciones.contarPuntuacionTorneo);
    for (size_t i = 1; i < posiciones.listaPosiciones.size(); ++i)
        EXPECT_LE(posiciones.listaPosiciones[i - 1].puntuacion, posiciones.listaPosiciones[i].puntuacion);
}

TEST_F(G039_FallChicosTest, DeviceAHumanWhoseLastLabelIsWithinTheCutButHasNotArrivedIsOut) {
    // Three humans at level 1 (cut 10): eight bots and player 0 are in; player 1 runs 10th by x,
    // and the late update writes 10 on his label. Then a bot arrives first in the same step.
    G039_FallChicos& juego = Device(3);
    LleganBots(3, 8);
    Llegan({0});  // 9th
    Poner(1, {-400, 0});
    Poner(11, {-400.5f, 0});  // the bot level with him, just ahead
    StepFrames(1);
    ASSERT_TRUE(juego.jugando);
    Jugador(1).MostrarLugar(10);  // his label as the last late update left it, within the cut
    Llegan({11});                 // the 10th arrival fills the cut
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuegoDeviceNiveles"});
    EXPECT_EQ(*menu.ultimosGanadores, std::vector<int>{0});
    EXPECT_FLOAT_EQ(juego.arrayPuntuacion[0], 9);
    // Ranked after every arrival: 11th (first of those still running), the label agreeing.
    EXPECT_FLOAT_EQ(juego.arrayPuntuacion[1], 11);
    EXPECT_EQ(Jugador(1).posicionText->text, "11");
    EXPECT_TRUE(juego.arrayMuertos[1]);
    EXPECT_GT(juego.arrayPuntuacion[2], 11);
    const Posiciones& posiciones = VariablesGlobales::instance->posicionesFinales[39];
    ASSERT_EQ(posiciones.listaPosiciones.size(), 3u);
    EXPECT_EQ(posiciones.listaPosiciones[0].jugador, 0);
    EXPECT_EQ(posiciones.listaPosiciones[1].jugador, 1);
    // An arrival reported twice counts once.
    const int llegados = juego.numeroLlegadosTotales;
    juego.LlegadaMeta(0);
    EXPECT_EQ(juego.numeroLlegadosTotales, llegados);
}

TEST_F(G039_FallChicosTest, DeviceTheLastHumanToArriveEndsTheLevel) {
    G039_FallChicos& juego = Device(2);
    Llegan({0});
    EXPECT_TRUE(juego.jugando);
    Llegan({1});
    ASSERT_EQ(menu.llamadas.size(), 1u);
    EXPECT_EQ(*menu.ultimosGanadores, (std::vector<int>{0, 1}));
}

TEST_F(G039_FallChicosTest, DeviceNobodyInTheCutGivesTheChainNoList) {
    Device(2);
    LleganBots(2, 10);
    ASSERT_EQ(menu.llamadas.size(), 1u);
    EXPECT_FALSE(menu.ultimosGanadores.has_value());
}

TEST_F(G039_FallChicosTest, DeviceWithEveryHumanOutTheBotsRaceOnToTheCut) {
    G039_FallChicos& juego = Device(2);
    for (int k : {0, 1}) {
        Jugador(k).muerto = true;
        juego.Morir(k);
    }
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(menu.llamadas.empty());
    LleganBots(2, 10);
    ASSERT_EQ(menu.llamadas.size(), 1u);
    EXPECT_FALSE(menu.ultimosGanadores.has_value());
}

TEST_F(G039_FallChicosTest, DeviceHumansOutOfTheChainStartHiddenAwayAndScoreLast) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::device;
    globales.numeroJugadores = 4;
    globales.nivelDevice = 2;
    globales.jugadoresDeviceActivos.fill(false);
    globales.jugadoresDeviceActivos[0] = globales.jugadoresDeviceActivos[2] = true;
    G039_FallChicos& juego = AbrirCarrera();
    EXPECT_EQ(juego.nivel(), 2);
    EXPECT_EQ(juego.posicionDeCorte, 9);
    Asientos::Tabla tabla = Asientos::Identidad();
    Asientos::AsignarTransformacion(4, tabla);
    for (int k : {1, 3}) {
        EXPECT_FALSE(Jugador(k).gameObject().activeSelf());
        EXPECT_FLOAT_EQ(Jugador(k).transform().position().x, 1000);
        EXPECT_TRUE(juego.arrayMuertos[size_t(k)]);
        EXPECT_FALSE(juego.controlJoystick->JoystickDeAsiento(tabla[size_t(k)])->gameObject().activeSelf());
    }
    EXPECT_TRUE(juego.controlJoystick->JoystickDeAsiento(tabla[0])->gameObject().activeSelf());
    EXPECT_EQ(juego.numeroMuertosDevice, 2);
    Llegan({0, 2});
    ASSERT_EQ(menu.llamadas.size(), 1u);
    EXPECT_FLOAT_EQ(juego.arrayPuntuacion[1], 27);
    EXPECT_FLOAT_EQ(juego.arrayPuntuacion[3], 27);
    EXPECT_EQ(*menu.ultimosGanadores, (std::vector<int>{0, 2}));
}

TEST_F(G039_FallChicosTest, DeviceTheWinnersGoOnToTheNextLevelAlone) {
    G039_FallChicos& juego = Device(3);
    Llegan({0, 2});
    LleganBots(3, 7);
    Poner(10, {-400, 0});
    StepFrames(1);
    Llegan({10});
    ASSERT_TRUE(menu.ultimosGanadores.has_value());
    ASSERT_EQ(*menu.ultimosGanadores, (std::vector<int>{0, 2}));
    (void)juego;

    // What the chain's menu does with the winners, then the next level's scene.
    VariablesGlobales& globales = *VariablesGlobales::instance;
    EXPECT_FALSE(globales.SubirNivel(*menu.ultimosGanadores));
    G039_FallChicos& siguiente = AbrirCarrera();
    EXPECT_EQ(siguiente.nivel(), 2);
    EXPECT_EQ(siguiente.posicionDeCorte, 9);
    EXPECT_TRUE(Jugador(0).gameObject().activeSelf());
    EXPECT_FALSE(Jugador(1).gameObject().activeSelf());
    EXPECT_TRUE(Jugador(2).gameObject().activeSelf());
    EXPECT_EQ(siguiente.numeroMuertosDevice, 1);
}

TEST_F(G039_FallChicosTest, TheScenesMenuOffersTheContinueAndResumesTheRace) {
    // The shell's menu of the scene, not the recording one.
    MenuFinJuego::Establecer(nullptr);
    G039_FallChicos& juego = Single(1);
    shell::MenuJuegos* menuEscena = shell::MenuJuegos::Actual();
    ASSERT_NE(menuEscena, nullptr);
    EXPECT_EQ(menuEscena->iJuegos.Get(), static_cast<IJuegos*>(&juego));
    LleganBots(1, 10);
    EXPECT_FALSE(juego.jugando);
    EXPECT_TRUE(menuEscena->mostrarBotonRewardSingle);
    menuEscena->RecompensaSingle();
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(juego.posicionDeCorte, 13);
    EXPECT_EQ(juego.numRewarded, 1);
}

// Whole races, bots and humans on the waypoints.
class CarreraCompletaTest : public CarreraFixture {};

TEST_F(CarreraCompletaTest, BotsAloneFillTheCutOfALevelOneRace) {
    G039_FallChicos& juego = Single(1);
    // The human never moves: the bots must get round the whole course themselves.
    ASSERT_TRUE(CorrerHasta([&] { return !menu.llamadas.empty(); }, 150));
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    EXPECT_EQ(juego.numeroLlegadosTotales, 10);
    EXPECT_FALSE(Jugador(0).muerto);
}

TEST_F(CarreraCompletaTest, ASingleRaceReachesItsEndWithEveryRunnerPlaced) {
    G039_FallChicos& juego = Single(2);
    PilotoAutomatico(1);
    ASSERT_TRUE(CorrerHasta([&] { return !menu.llamadas.empty(); }, 180));
    ASSERT_EQ(menu.llamadas.size(), 1u);
    juego.MostrarPosiciones();
    const int lugar = Jugador(0).lugarMostrado;
    EXPECT_GE(lugar, 1);
    EXPECT_LE(lugar, 27);
    if (Jugador(0).estadoPlayer == EstadosPlayer::meta) {
        EXPECT_EQ(menu.llamadas[0], "AbrirMenuFinJuegoSingle");
        EXPECT_LE(lugar, juego.posicionDeCorte);
    } else {
        EXPECT_EQ(menu.llamadas[0], "AbrirMenuRewarded");
        EXPECT_EQ(juego.numeroLlegadosTotales, juego.posicionDeCorte);
    }
}

TEST_F(CarreraCompletaTest, ADeviceRaceReachesItsEndWithEveryHumanPlaced) {
    G039_FallChicos& juego = Device(3);
    PilotoAutomatico(3);
    ASSERT_TRUE(CorrerHasta([&] { return !menu.llamadas.empty(); }, 180));
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuegoDeviceNiveles"});
    const Posiciones& posiciones = VariablesGlobales::instance->posicionesFinales[39];
    ASSERT_EQ(posiciones.listaPosiciones.size(), 3u);
    std::set<int> lugares;
    for (const ElementoPosicion& e : posiciones.listaPosiciones) {
        EXPECT_GE(e.puntuacion, 1);
        EXPECT_LE(e.puntuacion, 27);
        lugares.insert(int(e.puntuacion));
    }
    EXPECT_EQ(lugares.size(), 3u) << "every human has a place of his own";
    const std::vector<int> ganadores = menu.ultimosGanadores.value_or(std::vector<int>{});
    for (int k = 0; k < 3; ++k) {
        const bool gana = std::find(ganadores.begin(), ganadores.end(), k) != ganadores.end();
        EXPECT_EQ(gana, juego.arrayPuntuacion[size_t(k)] <= float(juego.posicionDeCorte)) << "human " << k;
    }
}

TEST_F(CarreraCompletaTest, BotsGetThroughEverySectionOfTheCourse) {
    // Level 6 holds all eleven sections once.
    G039_FallChicos& juego = Single(6);
    ASSERT_TRUE(CorrerHasta([&] { return !menu.llamadas.empty(); }, 300));
    EXPECT_EQ(juego.numeroLlegadosTotales, juego.posicionDeCorte);
}

}  // namespace
}  // namespace N039_FallChicos
