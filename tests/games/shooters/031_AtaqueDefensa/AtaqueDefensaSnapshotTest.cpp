// The lane game painted offscreen at 1280x720 for a look: the board, both bars and both coin counters
// stand on the screen and clear of the pause button, with a game in progress.
#include <gtest/gtest.h>

#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/shooters/031_AtaqueDefensa/AtaqueDefensaFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace G031_AtaqueDefensa {
namespace {

// Checks that the board, bars and counters can be seen, then saves one picture of a game played by
// touch against the bot and one of a board filled by hand. The touch test goes through the bars
// and pays for its units, while the other places units directly and holds the attackers still so
// that they can all be seen together.
class AtaqueDefensaSnapshotTest : public testing_support::CapturaFixture<AtaqueDefensaFixture> {
protected:
    AtaqueDefensaSnapshotTest() : CapturaFixture("g031_snapshots") {}
};

TEST_F(AtaqueDefensaSnapshotTest, TheBoardTheBarsAndTheCountersClearOfThePauseButton) {
    G031_AtaqueDefensa& juego = Dos();
    const std::vector<engine::UiRect> pausa{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const engine::Camera& camara = *juego.Camara();
    // The board is 12 columns by 6 rows, so its four corner cells stand for all the cells between
    // them.
    for (int x : {0, 11})
        for (int y : {0, 5}) EnPantallaYLibre(camara, {float(x), float(y), 0}, 0.45f, pausa);
    for (int lado = 0; lado < 2; ++lado) {
        for (const auto& item : juego.Items(lado)) EnPantallaYLibre(camara, item->transform().position(), 0.45f, pausa);
        EnPantallaYLibre(camara, juego.BarraPrima(lado)->transform().position(), 0.6f, pausa);
    }
}

TEST_F(AtaqueDefensaSnapshotTest, RedAgainstTheBotInProgress) {
    VariablesGlobales& globales = ArrancarDevice(2);
    // Done before opening, so that side 1 belongs to the bot from the first frame.
    globales.EntregarAsientoAlBot(1);
    G031_AtaqueDefensa& juego = Abrir();
    StepFrames(1);
    // Red builds a producer and a wall and sends a mouse, then the board plays on.
    Tocar(Def(0, TipoDefensor::productor));
    // Placing takes two touches: the item in the bar, then the cell.
    Tocar(engine::Vector2{0, 2});
    juego.SumarPrimas(0, 200);
    StepFrames(1);
    Tocar(Def(0, TipoDefensor::barrera1));
    Tocar(engine::Vector2{5, 3});
    Tocar(Atq(0, TipoAtacante::atacante1));
    Tocar(engine::Vector2{2, 1});
    // No cell is touched after this one, so the gun is picked but not placed.
    Tocar(Def(0, TipoDefensor::pistolero1));
    StepSeconds(30);
    ASSERT_TRUE(juego.jugando);
    Guardar("red_against_the_bot");
}

TEST_F(AtaqueDefensaSnapshotTest, EveryKindOfUnitOnTheBoard) {
    G031_AtaqueDefensa& juego = Dos();
    // Puts the next falling coin of both sides far beyond the test's length.
    juego.proximaPrimaRoja = juego.proximaPrimaAzul = 1e9f;
    const TipoDefensor defensores[] = {TipoDefensor::productor, TipoDefensor::pistolero1, TipoDefensor::pistolero2,
                                       TipoDefensor::barrera1,  TipoDefensor::barrera2,   TipoDefensor::bomba,
                                       TipoDefensor::mina,      TipoDefensor::amplificador};
    // Even kinds go to column 1 and odd ones to column 3, two to a row; blue mirrors them at 11 -
    // x. Kind 5 stands at (3, 2) for red and (8, 2) for blue.
    for (int k = 0; k < 8; ++k) {
        PonerDefensor(0, defensores[k], k % 2 == 0 ? 1 : 3, k / 2);
        PonerDefensor(1, defensores[k], k % 2 == 0 ? 10 : 8, k / 2);
    }
    for (int k = 0; k < 6; ++k) {
        PonerAtacante(0, TipoAtacante(k), 4.5f, float(k), true);
        PonerAtacante(1, TipoAtacante(k), 6.5f, float(k), true);
    }
    // The block is also stored in the grid, indexed by column and then row, because creating the
    // object alone would not enter it there.
    juego.gridBloqueados[5][5] = engine::Instantiate(*juego.bloqueoCeldaGO, {5, 5, 0}, engine::Quat::identity());
    juego.gridBloqueados[11][5] = engine::Instantiate(*juego.bloqueoCeldaGO, {11, 5, 0}, engine::Quat::identity());
    StepSeconds(1.2f);
    Guardar("every_unit");
    EXPECT_TRUE(juego.jugando);
}

}  // namespace
}  // namespace G031_AtaqueDefensa
