// The memory pairs: the deal, the touches, the judgement of a try, the turns and the end.
#include "games/puzzles/005_Memory/G005_Memory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/state/VariablesGlobales.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/puzzles/005_Memory/MemoryFixture.h"

namespace N005_Memory {
namespace {

using MemoryTest = MemoryFixture;

// Deals memory boards and plays them by touch, following a try from two turned pieces through the
// wait to its judgement, the next turn and the final ranking. Tablero opens a board for a number
// of players and a size option, Par picks two pieces that match or differ, and Jugar plays a whole
// try. Tests that touch pieces themselves step the time to look at the game before and after the
// judgement.
TEST_F(MemoryTest, EachBoardDealsEveryPictureTwiceAndOddOptionsAreHeldToTheRange) {
    // Options run from 0 to 4: 9 is held to 4 and deals 72 pieces, -2 is held to 0 and deals 16.
    const std::pair<int, int> casos[] = {{0, 16}, {1, 30}, {2, 36}, {3, 56}, {4, 72}, {9, 72}, {-2, 16}};
    for (auto [opcion, piezas] : casos) {
        G005_Memory& juego = Tablero(2, opcion);
        ASSERT_EQ(int(Piezas().size()), piezas) << "option " << opcion;
        std::map<std::string, int> veces;
        for (engine::GameObject* p : Piezas()) {
            veces[p->name]++;
            EXPECT_EQ(p->tag, G005_Memory::kTagPieza);
            const auto* dibujo = p->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
            // A piece's name is the number of its picture, so two pieces with the same name are a
            // pair and the name indexes spritePiezas.
            EXPECT_EQ(dibujo->sprite, juego.spritePiezas[size_t(std::stoi(p->name))]);
        }
        EXPECT_EQ(int(veces.size()), piezas / 2);
        for (const auto& [id, n] : veces) EXPECT_EQ(n, 2) << id;
    }
}

TEST_F(MemoryTest, TheSecondPieceMustDifferAndTheWaitRefusesTouches) {
    G005_Memory& juego = Tablero(3, 0);
    // Two pieces with different pictures, so the try cannot end as a pair.
    auto [a, b] = Par(false);
    Tocar(a);
    EXPECT_TRUE(Levantada(0));
    Tocar(a);
    EXPECT_FALSE(Levantada(1)) << "the first piece again turns nothing";
    EXPECT_EQ(juego.levantamientos, 1);
    Tocar(b);
    EXPECT_TRUE(Levantada(1));
    // During the 1.5 s wait no other piece turns.
    engine::GameObject* otra = nullptr;
    // Ends with the last piece that is neither of the two; a board of 16 is sure to have one.
    for (engine::GameObject* p : Piezas())
        if (p != a && p != b) otra = p;
    Tocar(otra);
    EXPECT_EQ(juego.levantamientos, 2);
    EXPECT_EQ(juego.levantadas[0].Get(), a);
    EXPECT_EQ(juego.levantadas[1].Get(), b);
}

TEST_F(MemoryTest, ATouchOnThePlayersTabsTurnsNoPiece) {
    G005_Memory& juego = Tablero(16, 4);
    // A piece of the right column, then a tap on the tabs beside the board.
    const engine::Vector2 tabs = juego.marcadorMultiple->GetComponent<engine::RectTransform>()->screenCenter();
    TocarEn(tabs);
    EXPECT_EQ(juego.levantamientos, 0);
    // Away from every piece nothing turns either.
    TocarEn({200, 650});
    EXPECT_EQ(juego.levantamientos, 0);
}

TEST_F(MemoryTest, APairIsTakenOffAndThePlayerGoesAgain) {
    G005_Memory& juego = Tablero(3, 0);
    const int jugador = juego.jugadorActual;
    auto [a, b] = Par(true);
    // The name is copied now because the piece is gone from the board once the pair is judged, and
    // it is needed afterwards to find the picture.
    const std::string id = a->name;
    Tocar(a);
    Tocar(b);
    StepSeconds(1.4f);
    EXPECT_EQ(Piezas().size(), 16u) << "judged after 1.5 s";
    StepSeconds(0.2f);
    EXPECT_EQ(Piezas().size(), 14u);
    EXPECT_EQ(juego.Puntos(jugador), 1);
    EXPECT_EQ(juego.marcadorMultiple->Puntuacion(jugador), "1");
    EXPECT_EQ(juego.jugadorActual, jugador);
    // This counts pieces and not pairs, so one find adds 2 here and 1 to the player's score.
    EXPECT_EQ(juego.piezasEliminadas, 2);
    EXPECT_EQ(juego.piezaOk->GetComponent<engine::SpriteRenderer>()->sprite, juego.spritePiezas[size_t(std::stoi(id))]);
    Jugar(true);
    EXPECT_EQ(juego.jugadorActual, jugador);
    EXPECT_EQ(juego.Puntos(jugador), 2);
}

TEST_F(MemoryTest, AMismatchTurnsBothBackAndPassesTheTurnToEveryPlayerInOrder) {
    G005_Memory& juego = Tablero(3, 0);
    const int primero = juego.jugadorActual;
    auto [a, b] = Par(false);
    Tocar(a);
    Tocar(b);
    StepSeconds(1.6f);
    EXPECT_EQ(Piezas().size(), 16u);
    EXPECT_FALSE(Levantada(0));
    // The judgement has already cleared the raised pieces, but turning back takes a moment longer,
    // so the drawing is checked a little later.
    StepSeconds(0.4f);
    EXPECT_FALSE(a->transform().GetChild(0)->gameObject().activeSelf()) << "face down again";
    EXPECT_EQ(juego.jugadorActual, (primero + 1) % 3);
    // With the miss above these make three, one for each player, so the turn comes back to the
    // first.
    Jugar(false);
    Jugar(false);
    EXPECT_EQ(juego.jugadorActual, primero);
    EXPECT_EQ(juego.marcadorMultiple->PlayerActual(), primero);
}

TEST_F(MemoryTest, TheLastPairShowsItsPictureThreeSecondsThenRanksByPairs) {
    G005_Memory& juego = Tablero(3, 0);
    // Player order from the one on turn: he finds 3, the next 3 (after a miss), the last 2; the
    // ranking puts equal counts in player order.
    const int p0 = juego.jugadorActual, p1 = (p0 + 1) % 3, p2 = (p0 + 2) % 3;
    // 3 + 3 + 2 finds make the 8 pairs of the 16 pieces. A find keeps the turn, so only the two
    // misses between them move play from p0 to p1 and on to p2.
    for (int k = 0; k < 3; ++k) Jugar(true);
    Jugar(false);
    for (int k = 0; k < 3; ++k) Jugar(true);
    Jugar(false);
    Jugar(true);
    EXPECT_TRUE(juego.jugando);
    Jugar(true);
    EXPECT_FALSE(juego.jugando);
    EXPECT_TRUE(Piezas().empty());
    EXPECT_GT(juego.piezaOk->transform().localScale().x, 0.5f) << "the last pair's picture shows";
    // 2.8 s and then 0.5 s more fall either side of the three seconds the last picture stays up
    // before the end menu opens.
    StepSeconds(2.8f);
    EXPECT_TRUE(menu.llamadas.empty());
    StepSeconds(0.5f);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuJuegoFinJuego"}));
    EXPECT_FLOAT_EQ(juego.Puntos(p0), 3);
    EXPECT_FLOAT_EQ(juego.Puntos(p1), 3);
    EXPECT_FLOAT_EQ(juego.Puntos(p2), 2);
    // Both have 3 pairs, so the lower index must come first whichever of them started.
    const int bajo = std::min(p0, p1), altoN = std::max(p0, p1);
    EXPECT_EQ(Orden(), (std::vector<int>{bajo, altoN, p2}));
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(MemoryTest, APilotClearsTheLargestBoard) {
    G005_Memory& juego = Tablero(16, 4);
    // 72 pieces are 36 pairs, and as each find keeps the turn, one player collects them all. The
    // other 15 still appear in the standings.
    for (int k = 0; k < 36; ++k) Jugar(true);
    StepSeconds(3.1f);
    ASSERT_TRUE(juego.terminado());
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 36);
    EXPECT_EQ(Orden().size(), 16u);
}

TEST_F(MemoryTest, AHeadlessRunWithAScriptedPilotEndsWithTheSameLine) {
    ComprobarLineaHeadless(
        3, "AbrirMenuJuegoFinJuego", 4, [&]() -> G005_Memory& { return Tablero(4, 1); },
        [&](G005_Memory& juego) {
            // Misses and finds in turn, so every player scores.
            for (int vuelta = 0; !juego.terminado() && vuelta < 60; ++vuelta) {
                // Every third try, starting with the first, is a miss that passes the turn. When
                // only one pair is left no two pieces differ, Par(false) gives a null first piece
                // and the try becomes a find. The 15 pairs of this board are thus gone after 22
                // tries.
                if (!Piezas().empty()) Jugar(vuelta % 3 != 0 || !Par(false).first);
                else StepSeconds(1);
            }
        });
}

}  // namespace
}  // namespace N005_Memory
