// The race controller: who plays and where they start, the Single countdown, the difficulty and the
// sections offered, the view, the street chain, deaths and both ends, the continue and the tally.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/controls/ControlBotones.h"
#include "framework/standings/Posiciones.h"
#include "games/common/PoolDinamico.h"
#include "platform/render/Camera.h"
#include "platform/core/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/games/course_races/032_Comandos/ComandosFixture.h"

namespace N032_Comandos {
namespace {

// Plays whole races under the controller and checks its decisions from the seating to the final
// standings. A test opens a mode, forces a situation by moving soldiers, killing them or shifting
// the clock, and then reads the controller, the menu calls recorded by the fixture and the shared
// standings. Play runs toward -x, so a smaller x means further on and the right edge of the view
// is the rear. Zombies are cleared wherever an unplanned death would upset the result, and each
// opening returns the controller to use from then on.
class G032_ComandosTest : public ComandosFixture {
protected:
    const Posiciones& Standings() { return VariablesGlobales::instance->posicionesFinales[32]; }
    // The panel is reached as the parent of the first countdown text, so that list must not be
    // empty.
    engine::GameObject& Panel() { return Juego().textosCuentaAtras[0]->transform().parent()->gameObject(); }
    float CamaraX() { return Juego().cameraMain->transform().position().x; }
};

TEST_F(G032_ComandosTest, SeatsRowsAndNamesByMode) {
    struct Caso {
        TipoJugar modo;
        int humanos, botsPedidos, humanosEsperados, botsEsperados;
    };
    // Single fills up to six soldiers whatever is asked. Device keeps the humans and cuts the bots
    // to the places left: 5 humans with 3 bots asked gives 5 and 1, and 6 with 4 gives 6 and none.
    for (const Caso& c : {Caso{TipoJugar::single, 1, 0, 1, 5}, Caso{TipoJugar::device, 1, 4, 1, 4},
                          Caso{TipoJugar::device, 5, 3, 5, 1}, Caso{TipoJugar::device, 6, 4, 6, 0},
                          Caso{TipoJugar::device, 2, 0, 2, 0}}) {
        SCOPED_TRACE(std::to_string(int(c.modo)) + " " + std::to_string(c.humanos) + "+" + std::to_string(c.botsPedidos));
        G032_Comandos& juego = Abrir(c.modo, c.humanos, c.botsPedidos);
        const int total = c.humanosEsperados + c.botsEsperados;
        EXPECT_EQ(juego.plazas().humanos, c.humanosEsperados);
        EXPECT_EQ(juego.plazas().bots, c.botsEsperados);
        ASSERT_EQ(juego.jugadoresGO->transform().childCount(), total);
        std::vector<float> ys;
        for (int n = 0; n < total; ++n) {
            // Humans take the lowest numbers and the bots follow, which is why one comparison
            // tells them apart.
            const bool bot = n >= c.humanosEsperados;
            EXPECT_EQ(juego.EsBot(n), bot);
            EXPECT_EQ(Jugador(n).gameObject().name, "Player" + std::to_string(n) + (bot ? "Bot" : ""));
            EXPECT_NEAR(Donde(n).x, 0.f, 0.05f);
            ys.push_back(Donde(n).y);
        }
        // The rows of that many soldiers, each taken once.
        std::vector<float> filas = G032_Comandos::Filas(total);
        std::sort(ys.begin(), ys.end());
        // Both lists are sorted because which soldier gets which row is not fixed, only that the
        // rows are all used once.
        std::sort(filas.begin(), filas.end());
        for (size_t i = 0; i < filas.size(); ++i) EXPECT_NEAR(ys[i], filas[i], 0.05f);
        EXPECT_EQ(juego.puntuaciones.size(), size_t(total));
    }
}

TEST_F(G032_ComandosTest, RowsShiftHalfAStepForAnEvenCount) {
    EXPECT_EQ(G032_Comandos::Filas(1), (std::vector<float>{0.f}));
    // Rows alternate outward from the middle in steps of 1.2, the positive side first.
    EXPECT_EQ(G032_Comandos::Filas(5), (std::vector<float>{0.f, 1.2f, -1.2f, 2.4f, -2.4f}));
    const std::vector<float> seis = G032_Comandos::Filas(6);
    // Six rows would be 0, 1.2, -1.2, 2.4, -2.4 and 3.6; taking 0.6 from each centres them on the
    // street.
    const float esperadas[] = {-0.6f, 0.6f, -1.8f, 1.8f, -3.f, 3.f};
    ASSERT_EQ(seis.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(seis[i], esperadas[i], 1e-5f);
}

TEST_F(G032_ComandosTest, SingleLevelSetsTimeDifficultyAndSections) {
    struct Caso {
        int nivel, segundos, dificultad, tramos;
    };
    // Time is 115 seconds plus 5 a level and difficulty is twice the level: level 30 gives 115 +
    // 150 = 265 seconds and difficulty 60. The number of sections on offer climbs more slowly,
    // from 3 to 9.
    for (const Caso& c : {Caso{1, 120, 2, 3}, Caso{2, 125, 4, 3}, Caso{3, 130, 6, 4}, Caso{30, 265, 60, 9}}) {
        SCOPED_TRACE(c.nivel);
        G032_Comandos& juego = Single(c.nivel);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, float(c.segundos));
        EXPECT_EQ(juego.nivelDificultad, c.dificultad);
        EXPECT_EQ(juego.cadena.tramoMaximo, c.tramos);
        EXPECT_TRUE(Panel().activeSelf());
        EXPECT_EQ(juego.textosCuentaAtras[0]->text, std::to_string(c.segundos));
    }
}

TEST_F(G032_ComandosTest, SingleIsWonWhenTheCountdownReachesZero) {
    G032_Comandos& juego = Single(1);
    SinZombies();
    // Moves the clock to a second and a half before the end instead of playing the whole level.
    juego.tiempoTranscurrido = juego.tiempoLimite - 1.5f;
    StepSeconds(0.6f);
    // About 0.9 seconds remain, shown as 1: the display rounds up, so 0 does not appear while
    // there is still time to survive.
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "1");
    EXPECT_TRUE(juego.jugando);
    ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, 1.5f));
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    // The same menu closes a win and a loss, and this flag tells them apart.
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G032_ComandosTest, SingleBotsDyingNeverEndTheLevelTheHumanDoesWithOneContinue) {
    G032_Comandos& juego = Single(1);
    SinZombies();
    // Soldiers 1 to 5 are the bots, each put out by one blow equal to full health.
    for (int n = 1; n < 6; ++n) Jugador(n).Herir(PlayerComandos::kVidaMaxima);
    StepFrames(2);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(menu.llamadas.empty());
    Jugador(0).Herir(PlayerComandos::kVidaMaxima);
    // Play stops inside the call to Herir, with no frame needed.
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded"}));
    juego.ContinuarJuego();
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(Jugador(0).gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Jugador(0).Vida(), PlayerComandos::kVidaMaxima);
    StepFrames(2);
    Jugador(0).Herir(PlayerComandos::kVidaMaxima);
    // The second death skips the offer and goes straight to the end menu, since the continue has
    // been used.
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded", "AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G032_ComandosTest, DeviceEndsAtTheSecondHumanOutOfThreeAndRanksThemByX) {
    G032_Comandos& juego = Device(3, 3);
    SinZombies();
    StepSeconds(1.f);
    // Bots dying count for nothing.
    juego.Morir(3);
    juego.Morir(4);
    EXPECT_TRUE(juego.jugando);
    // The place has to be set before the death, because the standings keep the x at which he went
    // out.
    Jugador(1).transform().SetPosition({-3.f, 0, 0});
    juego.Morir(1);
    // The same death again is not counted twice.
    juego.Morir(1);
    EXPECT_FALSE(juego.EnJuego(1));
    // Six soldiers less 3, 4 and 1; a repeated death that was counted would leave two.
    EXPECT_EQ(juego.Quedan(), 3);
    EXPECT_TRUE(juego.jugando);
    Jugador(0).transform().SetPosition({2.f, 0, 0});
    Jugador(2).transform().SetPosition({-1.f, 1, 0});
    juego.Morir(0);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuJuegoFinJuego"}));
    const Posiciones& p = Standings();
    ASSERT_EQ(p.listaPosiciones.size(), 3u);
    // The order is by x alone, smallest first: -3, -1, 2. Soldier 1 wins although he died first,
    // and soldier 2, still alive, is ranked by where he stands.
    EXPECT_EQ(p.listaPosiciones[0].jugador, 1);
    EXPECT_EQ(p.listaPosiciones[1].jugador, 2);
    EXPECT_EQ(p.listaPosiciones[2].jugador, 0);
    EXPECT_FLOAT_EQ(p.listaPosiciones[0].puntuacion, -3.f);
    EXPECT_TRUE(p.puntuacionOculta);
    EXPECT_TRUE(p.contarPuntuacionTorneo);
}

TEST_F(G032_ComandosTest, DeviceWithOneHumanEndsAtAnyFirstDeath) {
    G032_Comandos& juego = Device(1, 3);
    SinZombies();
    // Soldier 2 is a bot. With a single human his death is enough to end the race, unlike with
    // three humans.
    juego.Morir(2);
    EXPECT_FALSE(juego.jugando);
    ASSERT_EQ(Standings().listaPosiciones.size(), 1u);
    // Bots get no place in the standings, even when one of them ended the race.
    EXPECT_EQ(Standings().listaPosiciones[0].jugador, 0);
    EXPECT_EQ(menu.llamadas.size(), 1u);
}

TEST_F(G032_ComandosTest, ViewCreepsAndJumpsToTheForemostSoldier) {
    G032_Comandos& juego = Device(2, 0);
    SinZombies();
    // Nobody ahead of the view: it creeps at 0.65 a second.
    Jugador(0).transform().SetPosition({5.f, 0, 0});
    Jugador(1).transform().SetPosition({5.f, 1.2f, 0});
    const float antes = CamaraX();
    StepSeconds(2.f);
    EXPECT_NEAR(CamaraX() - antes, -1.3f, 0.05f);
    // A soldier further on than the centre pulls it to him.
    Jugador(1).transform().SetPosition({CamaraX() - 3.f, 1.2f, 0});
    StepFrames(2);
    // The centre of the view now sits on the foremost soldier, not on an average of the two.
    EXPECT_NEAR(CamaraX(), Donde(1).x, 0.05f);
    EXPECT_NEAR(juego.Bordes().derecho - juego.Bordes().izquierdo, 10.f * 16.f / 9.f, 0.01f);
}

TEST_F(G032_ComandosTest, StreetGrowsAheadEdgeToEdgeAndDropsBehind) {
    G032_Comandos& juego = Device(1, 0);
    SinZombies();
    engine::Transform& tramos = juego.cadena.tramosGO->transform();
    // Ten units beyond the view's leading edge at once, one section a frame.
    StepFrames(5);
    // Further ahead means smaller x, so the last edge must be at or below the leading edge less
    // the margin.
    EXPECT_LE(juego.cadena.bordeUltimo, juego.Bordes().izquierdo - G032_Comandos::kMargenSpawn);
    for (int i = 1; i < tramos.childCount(); ++i) {
        const engine::Bounds anterior = Comun::CadenaTramos::GetMaxBounds(tramos.GetChild(i - 1)->gameObject());
        const engine::Bounds nuevo = Comun::CadenaTramos::GetMaxBounds(tramos.GetChild(i)->gameObject());
        // The street is built toward -x, so the right edge of each new section meets the left edge
        // of the one before it.
        EXPECT_NEAR(nuevo.max().x, anterior.min().x, 1e-3f);
        EXPECT_NEAR(tramos.GetChild(i)->position().y, 0.f, 1e-5f);
    }
    // The oldest goes once its left edge is two units behind the view.
    engine::Ref<engine::GameObject> primero = &tramos.GetChild(0)->gameObject();
    const float borde = Comun::CadenaTramos::GetMaxBounds(*primero).min().x;
    const float mitad = 0.5f * (juego.Bordes().derecho - juego.Bordes().izquierdo);
    // The view centres on the soldier, so its right edge is half a width behind him. This puts
    // that edge 1.9 units past the section's left edge, just short of the two at which it is
    // dropped; 2.2 below crosses it.
    Jugador(0).transform().SetPosition({borde - mitad - 1.9f, 0, 0});
    StepFrames(2);
    EXPECT_TRUE(primero && !primero->isPendingDestroy());
    Jugador(0).transform().SetPosition({borde - mitad - 2.2f, 0, 0});
    StepFrames(2);
    // The section may be gone already or only marked for destruction, and either counts as
    // dropped.
    EXPECT_TRUE(!primero || primero->isPendingDestroy());
    // With the oldest gone, the next section becomes child 0 and the stored rear edge has to
    // follow it.
    EXPECT_NEAR(juego.cadena.bordePrimero, Comun::CadenaTramos::GetMaxBounds(tramos.GetChild(0)->gameObject()).min().x, 1e-3f);
}

TEST_F(G032_ComandosTest, DeviceDifficultyRisesEveryTenSecondsSingleStays) {
    G032_Comandos& device = Device(2, 0);
    SinZombies();
    // Nobody in play, so nobody goes out while the clock runs.
    SoloJugadores({});
    EXPECT_EQ(device.nivelDificultad, 1);
    StepSeconds(10.5f);
    EXPECT_EQ(device.nivelDificultad, 2);
    StepSeconds(10.f);
    EXPECT_EQ(device.nivelDificultad, 3);
    G032_Comandos& single = Single(4);
    SinZombies();
    StepSeconds(10.5f);
    // Level 4 starts at 8 and stays there beyond the ten seconds that raise Device by one.
    EXPECT_EQ(single.nivelDificultad, 8);
}

TEST_F(G032_ComandosTest, ContinueClearsNearZombiesAndPutsTheSoldierAtTheViewFacingOn) {
    G032_Comandos& juego = Single(1);
    SinZombies();
    // Turned away first, so that the angle of 0 checked after the continue can only come from a
    // reset.
    Jugador(0).Orientar(40);
    Jugador(0).Herir(PlayerComandos::kVidaMaxima);
    ASSERT_FALSE(juego.jugando);
    const engine::Vector3 centro = juego.cameraMain->transform().position();
    // The clearing reaches about six units from the centre of the view, and these two stand at 5.9
    // and 6.1 on opposite sides. They are placed after the death, while play is stopped.
    Enemigo& cerca = ZombieEn({centro.x + 5.9f, centro.y});
    Enemigo& lejos = ZombieEn({centro.x - 6.1f, centro.y});
    juego.ContinuarJuego();
    EXPECT_NEAR(Donde(0).x, centro.x, 1e-4f);
    EXPECT_NEAR(Donde(0).y, centro.y, 1e-4f);
    EXPECT_FLOAT_EQ(Jugador(0).Angulo(), 0.f);
    EXPECT_TRUE(cerca.gameObject().isPendingDestroy());
    EXPECT_FALSE(lejos.gameObject().isPendingDestroy());
    // The button of his seat must be on again too, or the revived soldier could not be steered.
    EXPECT_TRUE(juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(0))->gameObject().activeSelf());
}

TEST_F(G032_ComandosTest, TallyAddsEveryHitAndSkipsUnknownPlayers) {
    G032_Comandos& juego = Device(2, 0);
    juego.SubirPuntuacion(1, 1);
    juego.SubirPuntuacion(1, 5);
    // There are two entries, so 7 and -1 fall outside and must be ignored without changing or
    // growing the list.
    juego.SubirPuntuacion(7, 5);
    juego.SubirPuntuacion(-1, 5);
    EXPECT_EQ(juego.puntuaciones, (std::vector<int>{0, 6}));
}

TEST_F(G032_ComandosTest, SingleClockAndSeatSitOnTheRightClearOfWhereZombiesComeIn) {
    G032_Comandos& juego = Single(1);
    StepFrames(1);
    auto* panel = Panel().GetComponent<engine::RectTransform>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->anchorMin, (engine::Vector2{1, 1}));
    const int asiento = juego.controlBotones->PosicionBoton(0);
    ASSERT_GE(asiento, 0);
    auto* slot = juego.controlBotones->transform().GetChild(asiento)->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(slot->anchorMin.x, 1.f);
    // Anchored to the right side, a negative offset moves the button inward, so it stays on
    // screen.
    EXPECT_LT(slot->anchoredPosition.x, 0.f);
    // Device keeps every seat where the seat layout puts it.
    G032_Comandos& device = Device(1, 0);
    StepFrames(1);
    auto* slotDevice = device.controlBotones->transform().GetChild(device.controlBotones->PosicionBoton(0))
                           ->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(slotDevice->anchorMin.x, 0.f);
}

TEST_F(G032_ComandosTest, HandedSeatsAreStillPeopleWhoseDeathsEndTheRace) {
    ArrancarDevice(3);
    // Seats are handed over before the race opens, because the soldiers are made and named at that
    // point.
    ASSERT_TRUE(VariablesGlobales::instance->EntregarAsientoAlBot(0));
    ASSERT_TRUE(VariablesGlobales::instance->EntregarAsientoAlBot(1));
    G032_Comandos& juego = Abrir();
    // EsBot tells who steers and EsHumano whose seat it is, so a handed seat answers true to both.
    EXPECT_TRUE(juego.EsBot(0) && juego.EsBot(1) && !juego.EsBot(2));
    EXPECT_TRUE(juego.EsHumano(0) && juego.EsHumano(1));
    EXPECT_EQ(Jugador(0).gameObject().name, "Player0");
    // Nobody presses anything here, so the race has to end by itself within 400 simulated seconds.
    ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, 400.f));
    std::vector<int> orden = Orden();
    std::sort(orden.begin(), orden.end());
    EXPECT_EQ(orden, (std::vector<int>{0, 1, 2}));
}

TEST_F(G032_ComandosTest, AHeadlessRaceInEachModeEndsWithTheSameLineForTheSameSeed) {
    struct Caso {
        TipoJugar modo;
        int humanos, bots;
        const char* entrada;
        int puestos;
    };
    // The third figure counts the lines of standings expected: one for each of the three humans in
    // Device, none in Single, where the first death leads to the offer of a continue.
    for (const Caso c : {Caso{TipoJugar::device, 3, 2, "AbrirMenuJuegoFinJuego", 3},
                         Caso{TipoJugar::single, 1, 0, "AbrirMenuRewarded", 0}}) {
        SCOPED_TRACE(c.entrada);
        std::vector<std::string> lineas;
        for (int vez = 0; vez < 2; ++vez) {
            // Each run as a fresh program: clocks, frame count and generator from the start.
            TearDown();
            SetUp();
            // No menu is set for these runs; the outcome is read from standard output instead.
            MenuFinJuego::Establecer(nullptr);
            shell::MenuJuegos::SetHeadlessReport(true, true);
            // The seed goes in before the race opens, since the opening already draws random
            // numbers for rows and sections.
            engine::Random::InitState(32);
            G032_Comandos& juego = Abrir(c.modo, c.humanos, c.bots);
            testing::internal::CaptureStdout();
            CorrerHasta([&] { return !juego.jugando; }, 150.f);
            lineas.push_back(testing::internal::GetCapturedStdout());
        }
        // The report switch is static, so left on it would carry over into later tests.
        shell::MenuJuegos::SetHeadlessReport(false, false);
        EXPECT_NE(lineas[0].find(std::string("\"entry\":\"") + c.entrada), std::string::npos) << lineas[0];
        size_t puestos = 0;
        // Counts the standings by how often the player key appears, searching on from one
        // character past the last match.
        for (size_t at = lineas[0].find("\"player\""); at != std::string::npos; at = lineas[0].find("\"player\"", at + 1))
            puestos++;
        EXPECT_EQ(puestos, size_t(c.puestos)) << lineas[0];
        EXPECT_EQ(lineas[0], lineas[1]);
    }
}

}  // namespace
}  // namespace N032_Comandos
