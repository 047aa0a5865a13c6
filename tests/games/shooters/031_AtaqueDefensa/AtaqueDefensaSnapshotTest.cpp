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

class AtaqueDefensaSnapshotTest : public testing_support::CapturaFixture<AtaqueDefensaFixture> {
protected:
    AtaqueDefensaSnapshotTest() : CapturaFixture("g031_snapshots") {}
};

TEST_F(AtaqueDefensaSnapshotTest, TheBoardTheBarsAndTheCountersClearOfThePauseButton) {
    G031_AtaqueDefensa& juego = Dos();
    const std::vector<engine::UiRect> pausa{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const engine::Camera& camara = *juego.Camara();
    for (int x : {0, 11})
        for (int y : {0, 5}) EnPantallaYLibre(camara, {float(x), float(y), 0}, 0.45f, pausa);
    for (int lado = 0; lado < 2; ++lado) {
        for (const auto& item : juego.Items(lado)) EnPantallaYLibre(camara, item->transform().position(), 0.45f, pausa);
        EnPantallaYLibre(camara, juego.BarraPrima(lado)->transform().position(), 0.6f, pausa);
    }
}

TEST_F(AtaqueDefensaSnapshotTest, RedAgainstTheBotInProgress) {
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.EntregarAsientoAlBot(1);
    G031_AtaqueDefensa& juego = Abrir();
    StepFrames(1);
    // Red builds a producer and a wall and sends a mouse, then the board plays on.
    Tocar(Def(0, TipoDefensor::productor));
    Tocar(engine::Vector2{0, 2});
    juego.SumarPrimas(0, 200);
    StepFrames(1);
    Tocar(Def(0, TipoDefensor::barrera1));
    Tocar(engine::Vector2{5, 3});
    Tocar(Atq(0, TipoAtacante::atacante1));
    Tocar(engine::Vector2{2, 1});
    Tocar(Def(0, TipoDefensor::pistolero1));
    StepSeconds(30);
    ASSERT_TRUE(juego.jugando);
    Guardar("red_against_the_bot");
}

}  // namespace
}  // namespace G031_AtaqueDefensa
