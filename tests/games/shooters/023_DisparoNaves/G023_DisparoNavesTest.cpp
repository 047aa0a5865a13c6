// The spinning ship battle's rules: who plays with how many lives, the ring, the hit rules and both
// ends of each mode, the continue, the pick-ups' burst and ring, shots that do not hurt, the wrap.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/games/shooters/023_DisparoNaves/DisparoNavesFixture.h"

namespace N023_DisparoNaves {
namespace {

using engine::Vector2;

// Plays the battle in its real scene and checks its rules through lives, positions, shots and the
// menu calls recorded by the fixture. Most tests open a game, move ships and pick-ups out of the
// way, cause one event by hand and step frames until its effect shows. The helpers reach the ships
// through the game's instance, so a game must be open before any of them is used.
class G023_DisparoNavesTest : public DisparoNavesFixture {
protected:
    // Takes every life of a ship, hit by hit.
    void Destruir(int n) {
        // The lives are read once, so the loop makes exactly as many hits as the ship had at the
        // start, and none for a ship already at zero.
        for (int k = Juego().Vidas(n); k > 0; --k) Juego().RecibirDisparo(n);
    }
};

TEST_F(G023_DisparoNavesTest, SingleIsTheHumanAgainstFiveBotsWithLivesByLevelAndNoClock) {
    // The two levels give the bots 5 and 24 lives, while the human's 12 do not depend on the
    // level.
    for (int nivel : {1, 20}) {
        G023_DisparoNaves& juego = Single(nivel);
        ASSERT_EQ(juego.Total(), 6);
        EXPECT_EQ(juego.Vidas(0), 12);
        for (int n = 1; n < 6; ++n) {
            EXPECT_EQ(juego.Vidas(n), nivel + 4);
            EXPECT_EQ(Nave(n).gameObject().name, "Player" + std::to_string(n) + "Bot");
        }
        EXPECT_FALSE(juego.textosCuentaAtras[0]->transform().parent()->gameObject().activeInHierarchy());
        EXPECT_FALSE(juego.textosCuentaAtras[1]->transform().parent()->gameObject().activeInHierarchy());
        // The bots' speeds grow with the level: 3.5 / 6 and 240 / 5 at level 1, +0.05 and +8 a level.
        StepFrames(1);
        // At level 20 this is 0.583 + 0.95 = 1.533 for speed, and 48 + 152 = 200 degrees a second
        // for spin on the next line.
        EXPECT_NEAR(Nave(1).velocidad, 3.5f / 6.f + 0.05f * float(nivel - 1), 1e-4f);
        EXPECT_NEAR(Nave(1).velocidadGiro, 48.f + 8.f * float(nivel - 1), 1e-3f);
        // The human's speed is the same at both levels; a level 1 bot has a sixth of it.
        EXPECT_FLOAT_EQ(Nave(0).velocidad, 3.5f);
    }
}

TEST_F(G023_DisparoNavesTest, DeviceShipsStandOnTheRingWithTwelveLivesAndBotsSlowed) {
    G023_DisparoNaves& juego = ConBots(2, 5);
    // Two humans and the five bots asked for would make seven, so only four bots join.
    ASSERT_EQ(juego.Total(), 6) << "bots only up to six ships";
    StepFrames(1);
    for (int k = 0; k < 6; ++k) {
        // The angle runs from +y towards +x, which is why x takes the sine and y the cosine. Ship
        // 0 at 240 degrees stands at (-1.73, -1), ship 1 at 180 degrees at (0, -2). The tolerance
        // leaves room for the frame already played.
        const float a = (240.f - 60.f * float(k)) * engine::Mathf::Deg2Rad;
        EXPECT_NEAR(Nave(k).transform().position().x, 2 * std::sin(a), 0.05f);
        EXPECT_NEAR(Nave(k).transform().position().y, 2 * std::cos(a), 0.05f);
        EXPECT_EQ(juego.Vidas(k), 12);
    }
    // Device bots get a quarter of the human's 3.5 speed and a third of the 240 degrees a second
    // spin.
    EXPECT_FLOAT_EQ(Nave(2).velocidad, 0.875f);
    EXPECT_NEAR(Nave(2).velocidadGiro, 80.f, 1e-4f);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "60");
    EXPECT_EQ(juego.textosCuentaAtras[1]->text, "60");
    EXPECT_FLOAT_EQ(juego.bordeSuperior, 4);
    EXPECT_FLOAT_EQ(juego.bordeInferior, -4);
}

TEST_F(G023_DisparoNavesTest, HoldingFliesStraightAndEachReleaseTurnsTheSpin) {
    Device(2);
    ApartarItems();
    // Facing 90 degrees is straight up, so the flight shows in y alone.
    Poner(0, {0, -1}, 90);
    PlayerDisparoNaves& nave = Nave(0);
    const float sentido = nave.sentido;
    Pulsar(0);
    // Thirty frames are half a second, so 3.5 a second carries the ship 1.75 up, from -1 to 0.75.
    StepFrames(30);
    EXPECT_NEAR(nave.transform().position().y, -1 + 3.5f * 0.5f, 0.1f);
    EXPECT_NEAR(nave.Frente().y, 1, 1e-4f) << "no turning while flying";
    Soltar(0);
    // One frame must pass for the release to be taken in; the spin is measured only from the
    // heading after it.
    StepFrames(1);
    EXPECT_FLOAT_EQ(nave.sentido, -sentido);
    const Vector2 f0 = nave.Frente();
    StepFrames(15);
    // Fifteen frames are a quarter of a second, which at 240 degrees a second makes 60 degrees,
    // now against the old direction.
    EXPECT_NEAR(engine::Vec2::SignedAngle(f0, nave.Frente()), -sentido * 60.f, 1.f);
}

TEST_F(G023_DisparoNavesTest, AShipLeavingAnEdgeComesInAtTheOther) {
    G023_DisparoNaves& juego = Device(2);
    ApartarItems();
    // Ship 0 stays but loses its speed and spin, so any move in the frames below comes from the
    // wrap alone and can be compared exactly.
    ApartarNaves({0});
    // This is 0.3 past the upper edge at 4. The ship is put on the opposite edge itself, at -4,
    // without carrying over the 0.3, and x is kept.
    Poner(0, {1.5f, 4.3f}, 90);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Nave(0).transform().position().y, -4);
    EXPECT_FLOAT_EQ(Nave(0).transform().position().x, 1.5f);
    Poner(0, {juego.bordeDerecho + 0.3f, 1}, 0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Nave(0).transform().position().x, juego.bordeIzquierdo);
    // Within the margin nothing moves it.
    Poner(0, {0, -4.2f}, 0);
    // Here the ship is only 0.2 past the edge, against 0.3 in the cases that wrapped, so the
    // margin lies between the two.
    StepFrames(1);
    EXPECT_FLOAT_EQ(Nave(0).transform().position().y, -4.2f);
}

TEST_F(G023_DisparoNavesTest, DeviceWithOneHumanEndsWhenHeIsDestroyed) {
    G023_DisparoNaves& juego = ConBots(1, 3);
    Destruir(0);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_FALSE(juego.jugando);
    // The ranking lists human seats only: the three bots still have lives but do not appear.
    EXPECT_EQ(Orden(), (std::vector<int>{0}));
}

TEST_F(G023_DisparoNavesTest, DeviceEndsAtTheSecondHumanOfThreeRankedByLivesLeft) {
    G023_DisparoNaves& juego = ConBots(3, 2);
    Destruir(3);  // a bot: its ship goes, nothing ends
    EXPECT_FALSE(Nave(3).gameObject().activeSelf());
    // Seat 1 is left with 11 of its 12 lives, which is the score expected at the top of the table.
    Juego().RecibirDisparo(1);
    Destruir(2);
    EXPECT_FALSE(Nave(2).gameObject().activeSelf());
    // A destroyed human loses the seat's button along with the ship.
    EXPECT_FALSE(juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(2))->gameObject().activeSelf());
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 0);
    // With seat 2 gone this leaves one human, which ends the game although a bot is still alive.
    // Seats 0 and 2 both finish with zero lives, and 0 is listed ahead of 2.
    Destruir(0);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Orden(), (std::vector<int>{1, 0, 2}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 11);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    // After the end nothing more is taken.
    Juego().RecibirDisparo(1);
    EXPECT_EQ(juego.Vidas(1), 11);
}

TEST_F(G023_DisparoNavesTest, TheClockEndsDeviceWithMostLivesFirstAndEqualLivesLowerNumberFirst) {
    VariablesGlobales& globales = ArrancarDevice(3);
    // The length is set before the scene opens, so the game starts on a two-second clock.
    globales.G023_TiempoJuego = 2;
    G023_DisparoNaves& juego = Abrir();
    ApartarItems();
    // Seat 0 drops to 11 lives while 1 and 2 tie at 12, so one ranking shows both the order by
    // lives and the rule for ties.
    Juego().RecibirDisparo(0);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 3));
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "0");
}

TEST_F(G023_DisparoNavesTest, HitsOutsidePlayOrOnAGoneShipCountNothing) {
    G023_DisparoNaves& juego = ConBots(2, 2);
    Destruir(2);
    Juego().RecibirDisparo(2);
    EXPECT_EQ(juego.Vidas(2), 0);
    // There are only four ships, so 9 names none of them; the call must return without touching
    // anything.
    Juego().RecibirDisparo(9);
    juego.jugando = false;
    Juego().RecibirDisparo(0);
    EXPECT_EQ(juego.Vidas(0), 12);
}

TEST_F(G023_DisparoNavesTest, SingleIsWonByDestroyingTheFiveBots) {
    G023_DisparoNaves& juego = Single(3);
    for (int n = 1; n < 5; ++n) Destruir(n);
    EXPECT_TRUE(juego.jugando);
    Destruir(5);
    // Comparing the whole list also proves that no other menu call came before the win.
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G023_DisparoNavesTest, SingleLossOffersOneContinueWithTenLivesThenLoses) {
    G023_DisparoNaves& juego = Single(1);
    Destruir(0);
    // The first loss pauses play and offers the continue in place of the final menu.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_FALSE(juego.jugando);
    EXPECT_TRUE(Nave(0).gameObject().activeSelf()) << "the human's ship stays";
    // The test calls this itself, as accepting the offer would. Play resumes with 10 lives, not
    // the 12 of the start.
    juego.ContinuarJuego();
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(juego.Vidas(0), 10);
    Destruir(0);
    // The count is still 1, so the second loss made no new offer and went straight to the end
    // menu.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G023_DisparoNavesTest, ABotsShotThroughABotAndAShotOverItsOwnShipHurtNobody) {
    G023_DisparoNaves& juego = ConBots(1, 2);
    ApartarItems();
    ApartarNaves({0, 1, 2});
    // The three ships stand in one line at y = 1 with bot 1 in the middle, so a shot flying left
    // from bot 2 meets bot 1 before the human.
    Poner(0, {-4, 1});
    Poner(1, {0, 1});
    Poner(2, {4, 1});
    StepFrames(1);
    Tiro(2, {4, 1}, {-1, 0});  // through its own ship, then into bot 1
    ASSERT_TRUE(CorrerHasta([&] { return Disparos().empty(); }, 2));
    EXPECT_EQ(juego.Vidas(1), 12);
    EXPECT_EQ(juego.Vidas(2), 12);
    EXPECT_EQ(juego.Vidas(0), 12) << "it burst on bot 1 before reaching the human";
    // A single explosion means that the shot left no burst on its own ship either.
    EXPECT_EQ(Explosiones(), 1);
    // From bot 1 the way to the human is clear, and the same kind of shot now costs a life, 12 to
    // 11.
    Tiro(1, {0, 1}, {-1, 0});
    ASSERT_TRUE(CorrerHasta([&] { return Disparos().empty(); }, 2));
    EXPECT_EQ(juego.Vidas(0), 11);
}

TEST_F(G023_DisparoNavesTest, AnObstacleStopsAShot) {
    G023_DisparoNaves& juego = ConBots(2, 0);
    ApartarItems();
    // No ship is left in the scene, so only the obstacle can stop the shot. The ships are switched
    // off without losing lives, which is why the game is still on at the end.
    ApartarNaves({});
    Tiro(0, {-9, 2.2f}, {1, 0});  // into the rock at (-6, 2.2)
    // The limit of 1 s is shorter than a shot's 4 s life, so the shot cannot have vanished from
    // age.
    ASSERT_TRUE(CorrerHasta([&] { return Disparos().empty(); }, 1));
    EXPECT_EQ(Explosiones(), 1);
    StepSeconds(3.1f);
    EXPECT_EQ(Explosiones(), 0) << "an explosion shows for 3 s";
    EXPECT_TRUE(juego.jugando);
}

TEST_F(G023_DisparoNavesTest, ABurstPickUpFiresTenShotsAQuarterSecondApart) {
    Device(2);
    ApartarNaves({0});
    StepSeconds(2.2f);  // the pick-ups' first blink is over
    ASSERT_FALSE(Item(0).parpadeando);
    // Ship and pick-up are put on the same point, and the ship neither moves nor spins, so all the
    // shots must leave straight up.
    Poner(0, {-3, 0}, 90);
    Item(0).CambiarTipoItem(TipoItemDisparo::lineal);
    Item(0).transform().SetPosition({-3, 0, 0});
    StepFrames(3);
    EXPECT_TRUE(Item(0).parpadeando);
    EXPECT_TRUE(static_cast<bool>(Nave(0).lastRoutine));
    std::vector<int> cuantos;
    // The first sample finds one shot already out and each quarter second adds one up to ten. The
    // eleventh sample shows that the burst has stopped. The oldest shot is then about 2.5 s old,
    // under its 4 s life, so none drops out of the count.
    for (int k = 0; k < 11; ++k) {
        cuantos.push_back(int(Disparos().size()));
        StepSeconds(0.25f);
    }
    EXPECT_EQ(cuantos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
    // The ship's routine is empty again once the burst is over; it was set while the shots were
    // being fired.
    EXPECT_FALSE(static_cast<bool>(Nave(0).lastRoutine));
    for (Disparo* d : Disparos()) EXPECT_NEAR(d->transform().right().y, 1, 1e-4f);
}

TEST_F(G023_DisparoNavesTest, ARingPickUpFiresEightShotsRoundTheShipButNotDuringABurst) {
    Device(2);
    ApartarNaves({0});
    Poner(0, {-3, 0}, 0);
    StepSeconds(2.2f);
    Nave(0).DispararCircular();
    std::vector<Disparo*> anillo = Disparos();
    ASSERT_EQ(anillo.size(), 8u);
    std::vector<int> angulos;
    // Atan2Deg gives -180 to 180, so adding 360 and taking the remainder brings each angle into 0
    // to 359: -45 becomes 315, and a value just under 0 rounds to 360 and then to 0.
    for (Disparo* d : anillo)
        angulos.push_back(int(std::lround(engine::Mathf::Atan2Deg(d->transform().right().y, d->transform().right().x) + 360)) % 360);
    // Sorted so that the check does not depend on the order in which the shots are found.
    std::sort(angulos.begin(), angulos.end());
    EXPECT_EQ(angulos, (std::vector<int>{0, 45, 90, 135, 180, 225, 270, 315}));
    // The ring has to be gone before the next part, which counts shots.
    StepSeconds(4.1f);
    ASSERT_TRUE(Disparos().empty()) << "a shot lives 4 s";
    // A ring pick-up taken during a burst is used up without effect.
    Nave(0).DispararLineal();
    Item(2).CambiarTipoItem(TipoItemDisparo::circular);
    const Vector2 antes = Item(2).transform().position2D();
    Item(2).transform().SetPosition({-3, 0, 0});
    StepFrames(3);
    EXPECT_TRUE(Item(2).parpadeando);
    EXPECT_NE(Item(2).transform().position2D(), Vector2(-3, 0));
    (void)antes;
    // A ring would have added eight shots at once; in three frames the burst alone stays within
    // two.
    EXPECT_LE(Disparos().size(), 2u) << "only the burst's shots";
}

TEST_F(G023_DisparoNavesTest, ABlinkingPickUpGivesNothingAndStaysPut) {
    Device(2);
    ApartarNaves({0});
    Poner(0, {-3, 0}, 0);
    StepFrames(2);
    ASSERT_TRUE(Item(0).parpadeando) << "every pick-up blinks for its first 2 s";
    Item(0).transform().SetPosition({-3, 0, 0});
    StepFrames(5);
    EXPECT_EQ(Item(0).transform().position2D(), Vector2(-3, 0));
    EXPECT_TRUE(Disparos().empty());
    // Once the blink is over, the ship still on it takes it: it jumps, blinks again and fires.
    StepSeconds(2.1f);
    EXPECT_NE(Item(0).transform().position2D(), Vector2(-3, 0));
    EXPECT_TRUE(Item(0).parpadeando);
    // The kind of this pick-up was not set, so the check asks only that some shot was fired.
    EXPECT_FALSE(Disparos().empty());
}

TEST_F(G023_DisparoNavesTest, AHandedSeatWinsTheFirstSingleLevel) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::single;
    globales.nivelSingle = 1;
    // The seat is handed over before the scene opens, so the bot plays it from the start.
    globales.EntregarAsientoAlBot(0);
    G023_DisparoNaves& juego = Abrir();
    EXPECT_TRUE(juego.EsBot(0));
    // Single mode has no clock, so this limit is what stops a battle that never finishes.
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 180));
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G023_DisparoNavesTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    // The first function opens the game and the second plays it out. Its 70 s go past the
    // 60-second clock, so the game ends even if nobody is destroyed.
    ComprobarLineaHeadless(
        5, "AbrirMenuJuegoFinJuego", 3, [&]() -> G023_DisparoNaves& { return ConBots(3, 3); },
        [&](G023_DisparoNaves& juego) { CorrerHasta([&] { return juego.terminado(); }, 70); });
}

}  // namespace
}  // namespace N023_DisparoNaves
