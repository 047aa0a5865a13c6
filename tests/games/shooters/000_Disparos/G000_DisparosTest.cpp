// The elimination shooter's rules: start slots, the walls, one shot per press, the spin turning on each
// release, one hit out, the last one standing first, and both last players hit in one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/shooters/000_Disparos/DisparosFixture.h"

namespace N000_Disparos {
namespace {

using engine::Vector2;

// Plays the shooter through its seat buttons, or by calling Morir and placing bullets directly,
// and checks the ships, the bullets and the final table. Device opens a game with a ship for each
// seat, and most of the positions used below follow from the start slots. A hit leads to the ship
// being out, the count from Quedan falling and, when one is left, the end menu opening once. Orden
// then reads the seats from first place to last.
class G000_DisparosTest : public DisparosFixture {
protected:
    // A bullet made by hand at a point, flying along a direction.
    Bala& BalaEn(Vector2 donde, Vector2 direccion) {
        // Copies the bullet template held by ship 0, so a game must be open. The bullet is turned
        // by AsignarDireccion, not by the rotation given here.
        engine::GameObject* go = engine::Instantiate(*Nave(0).bala, {donde.x, donde.y, 0}, engine::Quat::identity());
        Bala* bala = go->GetComponent<Bala>();
        bala->AsignarDireccion(direccion);
        return *bala;
    }
};

TEST_F(G000_DisparosTest, EachPlayerCountHasItsStartSlots) {
    // Row n - 2 holds the slots for n players, in seat order: three players use row 1, so seat 1
    // starts at (3, -3).
    const std::vector<std::vector<Vector2>> esperado = {
        {{-3, -3}, {3, 3}},
        {{-3, -3}, {3, -3}, {3, 3}},
        {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}},
        {{-3, -3}, {0, -3}, {3, -3}, {3, 3}, {-3, 3}},
        {{-3, -3}, {0, -3}, {3, -3}, {3, 3}, {0, 3}, {-3, 3}},
    };
    for (int n = 2; n <= 6; ++n) {
        G000_Disparos& juego = Device(n);
        ASSERT_EQ(juego.Total(), n);
        for (int k = 0; k < n; ++k) {
            const Vector2 p = Nave(k).transform().position2D();
            EXPECT_FLOAT_EQ(p.x, esperado[size_t(n - 2)][size_t(k)].x) << n << " players, slot " << k;
            EXPECT_FLOAT_EQ(p.y, esperado[size_t(n - 2)][size_t(k)].y) << n << " players, slot " << k;
            EXPECT_EQ(Nave(k).gameObject().name, "Jugador" + std::to_string(k));
        }
    }
}

TEST_F(G000_DisparosTest, NoBotsAndNoHandedSeatsWhateverTheOptionsSay) {
    // The option is set between starting the shell and opening the game, so the game opens with
    // three bots asked for and must still seat only the three players.
    ArrancarDevice(3).numeroBots = 3;
    G000_Disparos& juego = Abrir();
    EXPECT_EQ(juego.Total(), 3);
    EXPECT_FALSE(VariablesGlobales::instance->juegoSinBot.empty());
}

TEST_F(G000_DisparosTest, TheWallsLieOneUnitOutsideEachEdge) {
    G000_Disparos& juego = Device(2);
    const Comun::BordesVista b = juego.Bordes();
    engine::Transform& bordes = juego.bordesGO->transform();
    // The children of bordesGO have a fixed order: top, bottom, left, right.
    EXPECT_FLOAT_EQ(bordes.GetChild(0)->position().y, b.superior + 1);
    EXPECT_FLOAT_EQ(bordes.GetChild(1)->position().y, b.inferior - 1);
    EXPECT_FLOAT_EQ(bordes.GetChild(2)->position().x, b.izquierdo - 1);
    EXPECT_FLOAT_EQ(bordes.GetChild(3)->position().x, b.derecho + 1);
}

TEST_F(G000_DisparosTest, APressFiresOnceHoldingMovesAndEachReleaseTurnsTheSpin) {
    Device(2);
    Apuntar(0, {-3, 3});  // straight up, into nothing
    Jugador& nave = Nave(0);
    const float sentido = nave.sentido;
    const Vector2 antes = nave.transform().position2D();
    Pulsar(0);
    StepFrames(1);
    EXPECT_EQ(Balas().size(), 1u);
    EXPECT_TRUE(nave.puntoDisparoGO->activeSelf()) << "the muzzle flash shows";
    EXPECT_FLOAT_EQ(nave.transform().position2D().y, antes.y) << "no move on the frame it fires";
    StepFrames(59);
    EXPECT_EQ(Balas().size(), 1u) << "one bullet however long the press";
    // 60 frames have now run since the press, far longer than the flash lasts.
    EXPECT_FALSE(nave.puntoDisparoGO->activeSelf()) << "the flash is gone after 0.1 s";
    // About a second of holding at 2.5 units a second, straight toward the muzzle.
    EXPECT_NEAR(nave.transform().position2D().y - antes.y, 2.5f * 59.f / 60.f, 0.1f);
    EXPECT_NEAR(nave.transform().position2D().x, antes.x, 0.01f);
    EXPECT_FLOAT_EQ(nave.sentido, sentido) << "held: no turn of the spin";
    Soltar(0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(nave.sentido, -sentido);
    // Released, it spins at 240 degrees a second the new way round.
    const Vector2 f0 = nave.Frente();
    // 15 frames are a quarter of a second, so 240 degrees a second gives a turn of 60, with the
    // sign opposite to the first spin.
    StepFrames(15);
    EXPECT_NEAR(engine::Vec2::SignedAngle(f0, nave.Frente()), -sentido * 60.f, 1.f);
    Pulsar(0);
    StepFrames(1);
    Soltar(0);
    StepFrames(1);
    // Both are counted, so the first bullet must still be in flight at this point.
    EXPECT_EQ(Balas().size(), 2u) << "a new press, a new bullet";
    EXPECT_FLOAT_EQ(nave.sentido, sentido);
}

TEST_F(G000_DisparosTest, WithTwoPlayersTheFirstHitEndsTheGameSurvivorFirst) {
    G000_Disparos& juego = Device(2);
    // With two players seat 1 starts at (3, 3), so this aims from (-3, -3) along the diagonal at
    // it.
    Apuntar(0, {3, 3});
    Pulsar(0);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 4));
    EXPECT_TRUE(Nave(1).muerto);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_FALSE(Tabla().contarPuntuacionTorneo);
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, -1);
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[1].puntuacion, -1);
    // The ship that was hit leaves a small mark and can be neither hit nor pushed.
    EXPECT_EQ(Nave(1).GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_TRUE(Nave(1).GetComponent<engine::SpriteRenderer>()->sprite.empty());
    EXPECT_NEAR(Nave(1).colorJugador->transform().localScale().x, 0.3f, 1e-5f);
}

TEST_F(G000_DisparosTest, TwoBulletsOnOnePlayerPutHimOutOnce) {
    G000_Disparos& juego = Device(3);
    // Seat 1 starts at (3, -3); the bullets start one unit to either side of it and fly inwards,
    // to arrive together.
    BalaEn({3 - 1.0f, -3}, {1, 0});
    BalaEn({3 + 1.0f, -3}, {-1, 0});
    ASSERT_TRUE(CorrerHasta([&] { return Nave(1).muerto; }, 1));
    StepFrames(10);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 0);
    // One hit takes three players to two. Counting both would leave one and end the game, which
    // the check above would also catch.
    EXPECT_EQ(juego.Quedan(), 2);
    EXPECT_FALSE(juego.controlBotones->Pulsado(1));
    EXPECT_TRUE(Balas().empty());
}

TEST_F(G000_DisparosTest, BothLastPlayersHitInOneStepTheFirstOutEndsItNamingTheOther) {
    G000_Disparos& juego = Device(3);
    Nave(2).Morir();
    ASSERT_EQ(juego.Quedan(), 2);
    // This leaves one ship standing, so the game ends here with seat 0 as the survivor. Seat 0's
    // own Morir on the next line must neither reopen the menu nor change the order.
    Nave(1).Morir();
    Nave(0).Morir();
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    // Places run in reverse order of going out: seat 2 went first and is last.
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1, 2}));
    Nave(0).Morir();
    // Another Morir on a ship already out adds no second row for it.
    EXPECT_EQ(Tabla().listaPosiciones.size(), 3u);
}

TEST_F(G000_DisparosTest, ABoxStopsABulletAndOneFarPastTheFieldIsGone) {
    Device(2);
    // Starts at x = -3.2 and flies right along y = 0, where a box stands in the way.
    BalaEn({-1.7f - 1.5f, 0}, {1, 0});
    ASSERT_TRUE(CorrerHasta([&] { return Balas().empty(); }, 1));
    EXPECT_FALSE(Nave(0).muerto);
    Bala& lejos = BalaEn({19.9f, -4.5f}, {1, 0});
    StepFrames(1);
    // Still alive after one frame, so lejos may be read here; after the next two frames it may
    // not.
    EXPECT_GT(lejos.transform().position().x, 19.9f);
    StepFrames(2);
    EXPECT_TRUE(Balas().empty()) << "past x = 20";
}

TEST_F(G000_DisparosTest, APilotAimingAtTheOthersWinsASixPlayerGame) {
    G000_Disparos& juego = Device(6);
    // From the gap between the middle boxes every other start is in the clear.
    ASSERT_TRUE(Ir(0, {0, 0}, 10));
    // The shot Ir fires on the way flies along the diagonal towards seat 3 at (3, 3) and may hit
    // it early; Cazar returns true at once for a target already out.
    for (int objetivo = 1; objetivo < 6; ++objetivo) ASSERT_TRUE(Cazar(0, objetivo, 30)) << "target " << objetivo;
    EXPECT_TRUE(juego.terminado());
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    ASSERT_EQ(Orden().size(), 6u);
    EXPECT_EQ(Orden().front(), 0);
}

TEST_F(G000_DisparosTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    ComprobarLineaHeadless(
        7, "AbrirMenuJuegoFinJuego", 3, [&]() -> G000_Disparos& { return Device(3); },
        [&](G000_Disparos& juego) {
            // Seat 0 hunts seats 1 and 2 in turn, and stops as soon as the game is over.
            for (int objetivo = 1; objetivo < 3 && !juego.terminado(); ++objetivo) Cazar(0, objetivo, 30);
            StepFrames(200);
        });
}

}  // namespace
}  // namespace N000_Disparos
