// The stacking game: the levels, the handling of waiting blocks, settling, losing, the continue, the
// Device turns and ends.
#include "games/puzzles/028_BlockStack/G028_BlockStack.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Text.h"
#include "tests/games/puzzles/028_BlockStack/BlockStackFixture.h"

namespace N028_BlockStack {
namespace {

using BlockStackTest = BlockStackFixture;

// Tests a stacking game in which gravity pulls to the right, so blocks fall sideways from a launch
// line onto a table. The tests open the scene through the fixture, act on it with simulated finger
// events and step frames until the block in flight has settled or been lost. A block goes from
// waiting to selected, to falling and then to placed, and the game takes no other block until the
// falling one is resolved. Single loses on a lost block after one continue, while Device passes
// the turn and scores the blocks that settle. The fixture's pilot plays whole games by aiming at
// the stack's leftmost block.
TEST_F(BlockStackTest, SingleLevelsSetTheBlocksAndTheTable) {
    G028_BlockStack& primero = Single(1);
    EXPECT_EQ(primero.piezasTotales, 10);
    EXPECT_NEAR(primero.mesaGO->transform().localScale().y, 0.9f, 1e-6f);
    EXPECT_EQ(primero.contadorA->text, "10 / 10");
    EXPECT_EQ(Esperando().size(), 3u);
    // Gravity lies along x, which is why the table's y scale is its landing width: going from 0.9
    // to 0.52 leaves less room for more blocks.
    EXPECT_EQ(engine::Physics2D::gravity.x, 9.8f);
    G028_BlockStack& ultimo = Single(20);
    EXPECT_EQ(ultimo.piezasTotales, 48);
    EXPECT_NEAR(ultimo.mesaGO->transform().localScale().y, 0.52f, 1e-6f);
    G028_BlockStack& device = Device(3);
    // Fifteen blocks for three players make five turns each.
    EXPECT_EQ(device.piezasTotales, 15);
}

TEST_F(BlockStackTest, ATapTurnsAWaitingBlockAndEightTapsBringItBack) {
    Single(1);
    Pieza& pieza = *Esperando()[1];
    const engine::Vector3 donde = pieza.transform().position();
    for (int k = 1; k <= 8; ++k) {
        Tocar(pieza);
        EXPECT_EQ(pieza.transform().position().x, donde.x);
        EXPECT_EQ(pieza.transform().position().y, donde.y);
        // Adding 360 before taking the remainder brings a negative angle into the range from 0 to
        // 360, so it can be compared with the expected value.
        const float angulo = std::fmod(pieza.transform().eulerAngles().z + 360.f, 360.f);
        // Each tap turns the block by -45 degrees: one tap gives 315, two give 270, and the eighth
        // gives 360, which the outer remainder turns into 0.
        EXPECT_NEAR(std::fmod(angulo, 360.f), std::fmod(360.f - 45.f * float(k % 8), 360.f), 0.01f) << k;
    }
}

TEST_F(BlockStackTest, DraggingAcrossTheWaitingLineTakesTheBlockToTheLaunchLineAndBack) {
    G028_BlockStack& juego = Single(1);
    Pieza& pieza = *Esperando()[0];
    const engine::Vector3 p = pieza.transform().position();
    engine::Input::FingerDown(0, Pantalla({p.x, p.y}));
    StepFrames(1);
    // The finger goes only 0.2 past the waiting line, yet the block must jump to the launch line:
    // crossing selects it, and from then on its x no longer follows the finger.
    engine::Input::FingerMove(0, Pantalla({juego.XLineaEspera() + 0.2f, 1}));
    StepFrames(1);
    EXPECT_EQ(pieza.estadoPieza, Pieza::EstadoPieza::seleccionada);
    EXPECT_EQ(pieza.transform().position().x, juego.XLineaLanzamiento());
    // Going back over the waiting line before letting go cancels the selection, so the release
    // that follows launches nothing.
    engine::Input::FingerMove(0, Pantalla({juego.XLineaEspera() - 0.5f, 1}));
    StepFrames(1);
    EXPECT_EQ(pieza.estadoPieza, Pieza::EstadoPieza::espera);
    engine::Input::FingerUp(0, Pantalla({juego.XLineaEspera() - 0.5f, 1}));
    StepFrames(1);
    EXPECT_EQ(pieza.transform().position().x, p.x) << "back in its slot";
    EXPECT_EQ(pieza.transform().position().y, p.y);
}

TEST_F(BlockStackTest, AReleasedBlockFallsAndSettlesTwoSecondsAfterItsFirstContact) {
    G028_BlockStack& juego = Single(1);
    Pieza& pieza = *Esperando()[1];
    Lanzar(pieza, 0);
    ASSERT_EQ(pieza.estadoPieza, Pieza::EstadoPieza::descendiendo);
    EXPECT_EQ(pieza.rb->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(juego.estadoJuego, G028_BlockStack::EstadoJuego::descendiendoPiezas);
    // While it falls, touches move no other block.
    Pieza& otra = *Esperando()[0];
    const engine::Vector3 antes = otra.transform().position();
    Tocar(otra);
    // The same tap turns a waiting block by 45 degrees in the test above, so an angle of exactly
    // zero shows that the touch was ignored.
    EXPECT_EQ(otra.transform().eulerAngles().z, 0.f);
    EXPECT_EQ(otra.transform().position().x, antes.x);
    ASSERT_TRUE(CorrerHasta([&] { return pieza.timerContacto > 0; }, 10));
    // The first contact sets timerContacto to the current time plus 2, so taking 2 off recovers
    // the moment of contact. A touch at 5 seconds stores 7, and the block may not be placed before
    // 7.
    const float contacto = pieza.timerContacto - 2;
    ASSERT_TRUE(EsperarCaida());
    EXPECT_EQ(pieza.estadoPieza, Pieza::EstadoPieza::colocada);
    EXPECT_GE(engine::Time::time(), contacto + 2);
    // A placed block becomes static, so later blocks that land on it cannot push the stack out of
    // place.
    EXPECT_EQ(pieza.rb->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_EQ(juego.piezasRestantes, 9);
    EXPECT_EQ(Esperando().size(), 3u) << "a new block fills the slot";
}

TEST_F(BlockStackTest, ABlockStillTurningDoesNotSettle) {
    Single(1);
    Pieza& pieza = *Esperando()[1];
    Lanzar(pieza, 0);
    ASSERT_TRUE(CorrerHasta([&] { return pieza.timerContacto > 0; }, 10));
    // Held in open air past the launch line, not moving but turning: it does not settle, either way round.
    engine::Physics2D::gravity = {0, 0};
    const engine::Vector3 p = pieza.transform().position();
    // Moving the block 3 units back against the fall takes it off whatever it touched, so no
    // contact can slow its turning.
    pieza.rb->SetPosition({p.x - 3.f, p.y});
    pieza.rb->SetVelocity({0, 0});
    // Without angular drag the speed stays at the value set below; otherwise it could fade until
    // the block counted as still.
    pieza.rb->SetAngularDrag(0);
    // Both directions are tried because a limit compared with the signed speed would take -30 for
    // slow enough.
    for (float giro : {30.f, -30.f}) {
        pieza.rb->SetAngularVelocity(giro);
        // Twice 1.5 seconds outlasts the two-second wait after contact, so by the end the turning
        // alone keeps the block from settling. The puedoEncajar check below confirms that the wait
        // is over.
        StepSeconds(1.5f);
        ASSERT_NE(pieza.estadoPieza, Pieza::EstadoPieza::colocada) << giro;
    }
    EXPECT_TRUE(pieza.puedoEncajar);
    pieza.rb->SetAngularVelocity(0);
    StepSeconds(0.2f);
    EXPECT_EQ(pieza.estadoPieza, Pieza::EstadoPieza::colocada);
}

TEST_F(BlockStackTest, ASingleBlockLostPastTheTableLosesOnceAndTheContinueGivesItBack) {
    G028_BlockStack& juego = Single(1);
    LanzarFuera(*Esperando()[0]);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 15));
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded"}));
    EXPECT_EQ(juego.piezasRestantes, 9);
    // The lost block could be noticed again on later frames; the count must stay at 9 and not drop
    // once per frame.
    StepFrames(10);
    EXPECT_EQ(juego.piezasRestantes, 9) << "reported once";
    juego.ContinuarJuego();
    // The continue hands back the block that was lost, from 9 to 10 again, so the player still has
    // the full number to place.
    EXPECT_EQ(juego.piezasRestantes, 10);
    StepFrames(1);
    EXPECT_EQ(Esperando().size(), 3u);
    EXPECT_EQ(juego.estadoJuego, G028_BlockStack::EstadoJuego::moviendoPiezas);
    LanzarFuera(*Esperando()[0]);
    // The menu keeps its list of calls, so the second loss shows up as a second entry, and this
    // time it is the end menu with no further continue.
    ASSERT_TRUE(CorrerHasta([&] { return menu.llamadas.size() == 2; }, 15));
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(BlockStackTest, ABlockAtRestShortOfTheLaunchLineCountsAsLost) {
    ArrancarDevice(2).G028_Multiplicador = 2;
    G028_BlockStack& juego = Abrir();
    // A wall just right of the launch line: the block stops before crossing it.
    Pieza& pieza = *Esperando()[2];
    const float mitad = pieza.GetComponent<engine::BoxCollider2D>()->size().x / 2;
    engine::GameObject* muro = engine::GameObject::Create("Muro");
    // The wall's left face is at mitad + 0.4 - 0.45, or mitad - 0.05, past the launch line. A
    // block let go on the line has its right edge at mitad, so it is stopped at once.
    muro->transform().SetPosition({juego.XLineaLanzamiento() + mitad + 0.4f, 0, 0});
    // A height of 20 makes the wall meet the block whatever the launch height.
    muro->AddComponent<engine::BoxCollider2D>()->SetSize({0.9f, 20});
    const int jugador = juego.jugadorActual;
    Lanzar(pieza, 0);
    ASSERT_TRUE(EsperarCaida(10));
    // Two players with a multiplier of 2 get 4 blocks, and the lost one leaves 3.
    EXPECT_EQ(juego.piezasRestantes, 3);
    EXPECT_FLOAT_EQ(juego.Puntos(jugador), 0);
    EXPECT_EQ(juego.jugadorActual, 1 - jugador) << "the turn passes";
}

TEST_F(BlockStackTest, DeviceScoresEachSettledBlockAndTheLastOneEndsTheGame) {
    ArrancarDevice(2).G028_Multiplicador = 2;
    G028_BlockStack& juego = Abrir();
    // The starting player is read from the game, not assumed. With two players, 1 - primero is the
    // other one.
    const int primero = juego.jugadorActual;
    Lanzar(*Esperando()[0], 0);
    ASSERT_TRUE(EsperarCaida());
    EXPECT_FLOAT_EQ(juego.Puntos(primero), 1);
    EXPECT_EQ(juego.marcadorMultiple->Puntuacion(primero), "1");
    EXPECT_EQ(juego.jugadorActual, 1 - primero);
    // A lost block: no point, the turn passes.
    LanzarFuera(*Esperando()[0]);
    ASSERT_TRUE(EsperarCaida());
    EXPECT_FLOAT_EQ(juego.Puntos(1 - primero), 0);
    EXPECT_EQ(juego.jugadorActual, primero);
    Pilotar();
    ASSERT_TRUE(juego.terminado());
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuJuegoFinJuego"}));
    float total = 0;
    for (const auto& e : Tabla().listaPosiciones) total += e.puntuacion;
    // Of the 4 blocks one was thrown past the table, so the other three must give 3 points. A
    // total of 2 would mean the game ended before scoring its last block. Summing over the table
    // makes the check independent of who placed which.
    EXPECT_EQ(total, 3.f) << "the last block scored too";
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(BlockStackTest, APilotWinsTheFirstAndTheLastSingleLevels) {
    for (int nivel : {1, 20}) {
        G028_BlockStack& juego = Single(nivel);
        // Pilotar makes at most 120 passes, each a launch or one frame of waiting. The 48 blocks
        // of level 20 leave 72 passes for waiting.
        Pilotar();
        ASSERT_TRUE(juego.terminado()) << "level " << nivel;
        EXPECT_EQ(menu.ultimoMuerto, false) << "level " << nivel << " left " << juego.piezasRestantes;
        menu.llamadas.clear();
    }
}

TEST_F(BlockStackTest, AHeadlessRunWithAPilotEndsWithTheSameLine) {
    ComprobarLineaHeadless(
        6, "AbrirMenuJuegoFinJuego", 3,
        [&]() -> G028_BlockStack& {
            // The multiplier is set before the scene opens, and 3 players times 1 gives a short
            // game of three blocks.
            ArrancarDevice(3).G028_Multiplicador = 1;
            return Abrir();
        },
        [&](G028_BlockStack&) { Pilotar(); });
}

}  // namespace
}  // namespace N028_BlockStack
