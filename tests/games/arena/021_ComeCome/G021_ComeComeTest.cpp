// The fruit chase's rules: the level table, the items and their blink, the three states, running and
// spinning on one button, the wrapping field, the bots' chase, both ends and the continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/games/arena/021_ComeCome/ComeComeFixture.h"

namespace N021_ComeCome {
namespace {

using engine::Vector2;

// Drives the fruit chase through real frames and checks the outcome in positions, states, scores
// and menus. Tests about contact first wait out the three-second blink, during which items cannot
// be taken, then place a player on an item; tests about movement send the items far away so that
// no chance contact changes a speed. Scoring tests call Comer directly and leave the field out of
// it. Timed checks sit just before and just after a limit, so a changed duration fails on one side
// or the other.
class G021_ComeComeTest : public ComeComeFixture {
};

TEST_F(G021_ComeComeTest, SingleLevelsSetTheClockTheFruitsAndTheBotsSpeeds) {
    struct Caso {
        int nivel;
        float segundos;
        int frutas;
        float velocidad, giro;
    };
    // The rows fit fixed steps per level: 10 seconds, 2 fruits, 0.2 of speed and 5 degrees a
    // second of spin. Level 10 is nine steps from level 1, so 60 + 90 = 150, 4 + 18 = 22, 2.1 +
    // 1.8 = 3.9 and 215 + 45 = 260.
    for (const Caso c : {Caso{1, 60, 4, 2.1f, 215}, Caso{3, 80, 8, 2.5f, 225}, Caso{10, 150, 22, 3.9f, 260}}) {
        G021_ComeCome& juego = Single(c.nivel);
        ASSERT_EQ(juego.Total(), 6);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, c.segundos);
        EXPECT_EQ(juego.single_Totales, c.frutas);
        EXPECT_EQ(juego.textMarcadorSingle->text, "0 / " + std::to_string(c.frutas));
        EXPECT_FALSE(juego.textosCuentaAtras[1]->gameObject().activeInHierarchy());
        // The players' speeds are read after a frame has run, while the clock and the label are
        // checked as soon as the level is open.
        StepFrames(1);
        EXPECT_NEAR(Jugador(3).velocidad, c.velocidad, 1e-4f);
        EXPECT_NEAR(Jugador(3).velocidadGiro, c.giro, 1e-3f);
        // The person keeps the same speed and spin at each of these levels; the difficulty here
        // comes from the bots, the clock and the fruit count.
        EXPECT_FLOAT_EQ(Jugador(0).velocidad, 2.5f);
        EXPECT_FLOAT_EQ(Jugador(0).velocidadGiro, 240);
        EXPECT_EQ(Jugador(3).gameObject().name, "Player3Bot");
    }
}

TEST_F(G021_ComeComeTest, ElevenBombsTwoBoostsAndTwoFruitsAllBlinkForTheirFirstThreeSeconds) {
    G021_ComeCome& juego = Device(2);
    std::vector<ItemCome*> items = Items();
    ASSERT_EQ(items.size(), 15u);
    int cuenta[3] = {0, 0, 0};
    for (ItemCome* item : items) {
        // The kind's enum value is the index, so a new kind of item needs a larger array.
        cuenta[int(item->tipoItem)]++;
        EXPECT_TRUE(item->parpadeando);
        const Vector2 p = item->transform().position2D();
        EXPECT_GE(p.x, juego.bordeIzquierdo + 0.8f);
        EXPECT_LE(p.x, juego.bordeDerecho - 0.8f);
        EXPECT_LE(std::fabs(p.y), 3.2f);
    }
    EXPECT_EQ(cuenta[0], 11);
    EXPECT_EQ(cuenta[1], 2);
    EXPECT_EQ(cuenta[2], 2);
    ASSERT_EQ(juego.listaFrutas.size(), 2u);
    // Nobody takes a blinking fruit, even standing on it.
    ItemCome* fruta = juego.listaFrutas[0]->GetComponent<ItemCome>();
    const Vector2 sitio = fruta->transform().position2D();
    Poner(0, sitio);
    // The base spin is cleared along with the current one, because a change of state works out the
    // current value from the base and would set the player turning again.
    Jugador(0).velocidadGiro = Jugador(0).velocidadGiroActual = 0;
    // At 2.9 s the blink has a tenth of a second left; the 0.3 s further on takes it past 3 s.
    StepSeconds(2.9f);
    EXPECT_EQ(juego.Puntos(0), 0);
    EXPECT_EQ(fruta->transform().position2D(), sitio);
    // Once the blink is over it is eaten, and blinks again at a new place.
    StepSeconds(0.3f);
    EXPECT_EQ(juego.Puntos(0), 1);
    EXPECT_TRUE(fruta->parpadeando);
    // The fruit has to land clear of the player standing on its old place.
    EXPECT_GT(engine::Vec2::Distance(fruta->transform().position2D(), sitio), 0.8f);
    EXPECT_EQ(juego.marcadores->gameObject().activeSelf(), true);
}

TEST_F(G021_ComeComeTest, TheBlinkRestartsOnEachCallAndEndsInPlainWhite) {
    Device(2);
    ItemCome& item = *Items()[0];
    StepSeconds(1.5f);
    EXPECT_LT(item.spr->color.a, 1.f);
    // Called again 1.5 s in, so the check 2.9 s later falls at 4.4 s, well past the first blink's
    // end at 3 s, and the blink is over at 4.6 s.
    item.Parpadear();
    StepSeconds(2.9f);
    EXPECT_TRUE(item.parpadeando) << "the blink restarts its 3 s";
    StepSeconds(0.2f);
    EXPECT_FALSE(item.parpadeando);
    EXPECT_EQ(item.spr->color, engine::Color::white());
    // 7 matches no kind. The first item is a bomb and must remain one.
    item.CambiarTipoItem(TipoItem(7));
    EXPECT_EQ(item.tipoItem, TipoItem::bomba) << "an unknown kind changes nothing";
}

TEST_F(G021_ComeComeTest, BombsSlowBoostsSpeedUpAndEachReplacesTheOther) {
    Device(2);
    PlayerCome& p = Jugador(0);
    p.CambiarEstadoJugador(EstadoJugador::rapido);
    // A boost doubles the running speed, 2.5 to 5, and multiplies the spin by 1.3, 240 to 312.
    EXPECT_FLOAT_EQ(p.velocidadActual, 5);
    EXPECT_FLOAT_EQ(p.velocidadGiroActual, 312);
    EXPECT_TRUE(p.indicadorRapido->activeSelf());
    StepSeconds(2);
    // The slow state is applied straight over the boost. Its values are a fifth of the base ones,
    // 0.5 and 48; taken from the boosted speed the result would be 5 / 5 = 1.
    p.CambiarEstadoJugador(EstadoJugador::despacio);
    EXPECT_FLOAT_EQ(p.velocidadActual, 0.5f);
    EXPECT_FLOAT_EQ(p.velocidadGiroActual, 48);
    EXPECT_FALSE(p.indicadorRapido->activeSelf());
    EXPECT_TRUE(p.indicadorDespacio->activeSelf());
    // Slowed for 10 s from the bomb, not for what was left of the boost.
    StepSeconds(9.9f);
    EXPECT_EQ(p.estadoJugador, EstadoJugador::despacio);
    StepSeconds(0.2f);
    EXPECT_EQ(p.estadoJugador, EstadoJugador::normal);
    EXPECT_FLOAT_EQ(p.velocidadActual, 2.5f);
    EXPECT_FALSE(p.indicadorDespacio->activeSelf());
}

TEST_F(G021_ComeComeTest, TouchingABombOrABoostChangesTheToucherAndMovesTheItem) {
    // Without bots no rival can run into the item under test and move it first.
    ArrancarDevice(2).numeroBots = 0;
    Abrir();
    // Outlasts the opening blink, without which the touch below would have no effect.
    StepSeconds(3.1f);
    for (TipoItem tipo : {TipoItem::bomba, TipoItem::speed}) {
        ItemCome* item = nullptr;
        for (ItemCome* i : Items())
            if (i->tipoItem == tipo) item = i;
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->parpadeando);
        Jugador(1).velocidadGiro = Jugador(1).velocidadGiroActual = 0;
        Poner(1, item->transform().position2D());
        // The player was placed by hand, so a few frames are run for the contact to be noticed.
        StepFrames(3);
        EXPECT_EQ(Jugador(1).estadoJugador, tipo == TipoItem::bomba ? EstadoJugador::despacio : EstadoJugador::rapido);
        EXPECT_TRUE(item->parpadeando);
        // The state is cleared so that the boost's result cannot be confused with what the bomb
        // left, and the wait below outlasts the blink the touch began.
        Jugador(1).CambiarEstadoJugador(EstadoJugador::normal);
        Poner(1, {0, 50});
        StepSeconds(3.1f);
    }
}

TEST_F(G021_ComeComeTest, HoldingRunsStraightAndEachReleaseReversesTheSpin) {
    Device(2);
    ApartarItems();
    Poner(0, {0, -1}, 90);
    PlayerCome& p = Jugador(0);
    // The starting direction is read instead of assumed; the later checks are relative to it.
    const float sentido = p.sentido();
    Pulsar(0);
    StepFrames(30);
    // 30 frames are half a second, so 2.5 units a second carry the player 1.25 up, from -1 to
    // 0.25.
    EXPECT_NEAR(p.transform().position().y, -1 + 2.5f * 0.5f, 0.05f);
    EXPECT_NEAR(p.Frente().y, 1, 1e-4f);
    Soltar(0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(p.sentido(), -sentido);
    const Vector2 antes = p.Frente();
    const Vector2 sitio = p.transform().position2D();
    StepFrames(15);
    // 15 frames are a quarter of a second, and 240 degrees a second turn the player 60 degrees.
    // The sign is minus because the release has just reversed the spin.
    EXPECT_NEAR(engine::Vec2::SignedAngle(antes, p.Frente()), -sentido * 60.f, 1.f);
    EXPECT_EQ(p.transform().position2D(), sitio) << "spinning on the spot";
    // Two quick releases: the spin is back where it was.
    for (int k = 0; k < 2; ++k) {
        // Each press is held for a frame before its release. Two reversals cancel out, so the
        // direction is still the one left by the first release.
        Pulsar(0);
        StepFrames(1);
        Soltar(0);
        StepFrames(1);
    }
    EXPECT_FLOAT_EQ(p.sentido(), -sentido);
}

TEST_F(G021_ComeComeTest, TheFieldWrapsOnlyPastAQuarterBeyondItsEdge) {
    G021_ComeCome& juego = Device(2);
    ApartarItems();
    PlayerCome& p = Jugador(0);
    const float izq = juego.bordeIzquierdo, der = juego.bordeDerecho;
    struct Caso {
        Vector2 desde;
        float angulo;
        Vector2 llega;
    };
    // One frame at 2.5 units a second moves ~0.042; each start stands just short of the limit.
    for (const Caso& c : {Caso{{1.5f, 4.24f}, 90, {1.5f, -4}}, Caso{{-2, -4.24f}, -90, {-2, 4}},
                          Caso{{izq - 0.24f, 1}, 180, {der, 1}}, Caso{{der + 0.24f, -1}, 0, {izq, -1}},
                          Caso{{1.5f, 4.1f}, 90, {1.5f, 4.1f + 2.5f / 60}}}) {
        Poner(0, c.desde, c.angulo);
        Pulsar(0);
        StepFrames(1);
        // Letting go readies the button for the next case's press; the extra frame only spins the
        // player, which does not move him.
        Soltar(0);
        StepFrames(1);
        EXPECT_NEAR(p.transform().position().x, c.llega.x, 0.01f) << c.desde.x << "," << c.desde.y;
        EXPECT_NEAR(p.transform().position().y, c.llega.y, 0.01f) << c.desde.x << "," << c.desde.y;
    }
}

TEST_F(G021_ComeComeTest, ABotRunsOnlyWhileTheNearestFruitLiesAhead) {
    ArrancarDevice(1).numeroBots = 1;
    G021_ComeCome& juego = Abrir();
    ApartarItems();
    // One fruit is 3 away and the other 6 on the opposite side, so the nearest is not in doubt.
    juego.listaFrutas[0]->transform().SetPosition({3, 0, 0});
    juego.listaFrutas[1]->transform().SetPosition({-6, 0, 0});
    PlayerCome& bot = Jugador(1);
    // Facing 2 degrees off the fruit is within the 5 allowed, so the bot runs from the start: 20
    // frames at 2.5 units a second cover about 0.83.
    Poner(1, {0, 0}, 2);
    StepFrames(20);
    EXPECT_NEAR(bot.transform().position().x, 2.5f * 20 / 60, 0.02f);
    EXPECT_EQ(bot.IA_objetivo, Vector2(3, 0));
    // Facing away it spins until the fruit is within 5 degrees, then runs.
    Poner(1, {0, 0}, 180);
    // Three frames are too few to turn from 180 degrees to the fruit, so the bot must still be
    // exactly where it was put.
    StepFrames(3);
    EXPECT_EQ(bot.transform().position2D(), Vector2(0, 0));
    ASSERT_TRUE(CorrerHasta([&] { return bot.transform().position().x > 0.1f; }, 2));
    EXPECT_LT(engine::Vec2::Angle(bot.Frente(), Vector2{3, 0} - bot.transform().position2D()), 5.f);
}

TEST_F(G021_ComeComeTest, TheLastFruitOfTheLevelWinsAtOnceAndOnlyThePersonsCount) {
    G021_ComeCome& juego = Single(1);
    // Player 2 is a bot, and its fruit adds nothing to the level's count.
    juego.Comer(2);
    EXPECT_EQ(juego.single_Actuales, 0);
    // Level 1 asks for four fruits, so three leave the game running and the next one ends it.
    for (int k = 0; k < 3; ++k) juego.Comer(0);
    EXPECT_EQ(juego.textMarcadorSingle->text, "3 / 4");
    EXPECT_TRUE(juego.jugando);
    juego.Comer(0);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, false);
    // More than 50 of the 60 seconds remain, which shows that the fruit ended the level and not
    // the clock.
    EXPECT_GT(juego.tiempoLimite - juego.tiempoTranscurrido, 50.f);
}

TEST_F(G021_ComeComeTest, TheClockOffersOneContinueOfThirtySecondsThenLoses) {
    G021_ComeCome& juego = Single(1);
    // One of the four fruits is eaten, enough to show that the count survives the continue but too
    // few to win.
    juego.Comer(0);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 62));
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    juego.ContinuarJuego();
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "30");
    EXPECT_EQ(juego.single_Actuales, 1) << "the fruits eaten stay";
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 32));
    // The elapsed time starts again from zero at the continue; otherwise it would end near 90.
    EXPECT_NEAR(juego.tiempoTranscurrido, 30, 0.05f);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G021_ComeComeTest, DeviceRanksMostFruitsFirstWithTiesToTheLowerNumber) {
    VariablesGlobales& globales = ArrancarDevice(3);
    globales.numeroBots = 2;
    globales.G021_TiempoJuego = 2;
    G021_ComeCome& juego = Abrir();
    // This gives 0, 2, 2 and 3 fruits to players 0 to 3. Player 2 reaches two before player 1
    // could have more, yet 1 ranks first, so the tie follows the number. Player 3 is a bot and is
    // left out of the order despite having the most.
    for (int n : {2, 1, 2, 1, 3, 3, 3}) juego.Comer(n);
    EXPECT_EQ(juego.Puntos(3), 3) << "a bot's count is kept";
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 4));
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    EXPECT_FALSE(juego.panelSingle->activeSelf());
}

}  // namespace
}  // namespace N021_ComeCome
