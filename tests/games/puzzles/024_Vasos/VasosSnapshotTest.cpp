// The cup shell game painted at 1280x720 with six players: the cups at their highest and lowest and
// every pointer row on screen and clear of the seat buttons and the pause button.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/puzzles/024_Vasos/VasosFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace G024_Vaso {
namespace {

class VasosSnapshotTest : public testing_support::CapturaFixture<VasosFixture> {
protected:
    VasosSnapshotTest() : CapturaFixture("g024_snapshots") {}
};

TEST_F(VasosSnapshotTest, CupsAndPointersStandClearOfTheSeats) {
    G024_Vasos& juego = Device(6);
    StepSeconds(1);
    Guardar("pelotas");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int n = 0; n < 6; ++n)
        controles.push_back(botones.BotonDeAsiento(botones.PosicionBoton(n))->GetComponent<engine::RectTransform>()->screenRect());
    const engine::Camera& camara = *engine::Camera::main();
    for (int k = 0; k < 6; ++k) {
        EnPantallaYLibre(camara, {float(k) - 0.4f, 0, 0}, 0.85f, controles);
        EnPantallaYLibre(camara, {float(k) + 0.4f, 0, 0}, 0.85f, controles);
    }
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::moviendo));
    StepSeconds(0.3f);
    Guardar("moviendo");
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::indicarSolucion));
    Apuntar(0, ColumnaDe(0));
    Apuntar(3, 4);
    for (int n = 0; n < 6; ++n)
        for (int k = 0; k < 6; ++k) EnPantallaYLibre(camara, {float(k), juego.Puntero(n)->transform().position().y, 0}, 0.17f, controles);
    Guardar("adivinar");
    ASSERT_TRUE(HastaEstado(G024_Vasos::EstadoJuego::mostrarSolucion, 8));
    StepSeconds(0.5f);
    Guardar("solucion");
}

}  // namespace
}  // namespace G024_Vaso
