/*
 * Drives the on-screen sticks with simulated fingers and checks the direction each player reads
 * back. Configuring shows a set of seats for a player count. From then on directions are asked for
 * by player number, while the rings and touch points are looked up by seat number. The two
 * numberings can differ: with two players, player 1 sits at seat 3. Tests configure first, then
 * touch, then read.
 */
#include "framework/controls/ControlJoystick.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/AsientosPantalla.h"
#include "platform/ui/Image.h"
#include "tests/framework/support/PantallaFixture.h"

namespace {
class ControlJoystickTest : public testing_support::PantallaFixture {
protected:
    void SetUp() override {
        PantallaFixture::SetUp();
        control = AsientosPantalla::CrearJoysticks(canvas->transform());
        StepFrames(1);
    }
    // Takes a seat number, not a player number; mixing them up would touch or inspect the wrong
    // stick.
    engine::GameObject& Asiento(int asiento) { return control->JoystickDeAsiento(asiento)->gameObject(); }
    // The ring is taken to be the first child of the seat, so this depends on the child order that
    // CrearJoysticks builds.
    engine::Color Anillo(int asiento) {
        return Asiento(asiento).transform().children().front()->gameObject().GetComponent<engine::Image>()->color;
    }
    static void CercaDe(engine::Vector2 a, engine::Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }

    ControlJoystick* control = nullptr;
    const std::vector<engine::Color> colores{engine::Color::red(), engine::Color::blue(), engine::Color::green(),
                                             engine::Color::yellow(), engine::Color::grey(), engine::Color::white()};
    // Half the stick's side: a finger moved this far from the centre is expected to read as a
    // direction of length 1.
    static constexpr float kRadio = AsientosPantalla::kLadoJoystick / 2;
};
}  // namespace

TEST_F(ControlJoystickTest, ThreePlayersTakeSlotsZeroTwoThreeInTheirColours) {
    control->ConfigurarControlJoystick(3, colores);
    const std::vector<int> asientos{0, 2, 3};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Anillo(asientos[size_t(i)]), colores[size_t(i)].WithAlpha(0.6f)) << i;
    for (int asiento = 0; asiento < 6; ++asiento)
        EXPECT_EQ(Asiento(asiento).activeSelf(), asiento == 0 || asiento == 2 || asiento == 3) << asiento;
}

TEST_F(ControlJoystickTest, TwoPlayersSteerAtOnce) {
    control->ConfigurarControlJoystick(2, colores);
    const engine::Vector2 uno = Centro(Asiento(0)), dos = Centro(Asiento(3));
    Bajar(1, uno);
    Bajar(2, dos);
    Mover(1, uno + engine::Vector2(kRadio, 0));
    // Twice the radius still has to read as length 1, so a finger past the rim gives no extra
    // speed.
    Mover(2, dos + engine::Vector2(0, -kRadio * 2));
    CercaDe(control->Direction(0), {1, 0});
    CercaDe(control->Direction(1), {0, -1});

    // Lifting finger 1 centres player 0's stick alone; finger 2 is still down, so player 1 keeps
    // steering.
    Subir(1, uno + engine::Vector2(kRadio, 0));
    CercaDe(control->Direction(0), {0, 0});
    CercaDe(control->Direction(1), {0, -1});
}

TEST_F(ControlJoystickTest, HiddenSticksReadZero) {
    control->ConfigurarControlJoystick(2, colores);
    CercaDe(control->Direction(2), {0, 0});
    const engine::Vector2 centro = Centro(Asiento(3));
    Bajar(1, centro);
    Mover(1, centro + engine::Vector2(kRadio, 0));
    // The stick is hidden while a finger still holds it at the rim, and must read zero at once
    // instead of keeping the last push.
    control->DesactivarJoystick(1);
    CercaDe(control->Direction(1), {0, 0});
    control->ActivarJoystick(1);
    EXPECT_TRUE(Asiento(3).activeSelf());
    CercaDe(control->Direction(7), {0, 0});
    EXPECT_TRUE(log.Contains("no seat"));
}

TEST_F(ControlJoystickTest, TheSignOfTheScreenPositionTellsTheSide) {
    control->ConfigurarControlJoystick(6, colores);
    for (int jugador = 0; jugador < 6; ++jugador) {
        const engine::Vector3 posicion = control->PosicionPantallaJoystick(jugador);
        EXPECT_EQ(posicion.z, 0.f);
        // With six players, 0 to 2 have a positive y and 3 to 5 do not, so callers can tell the
        // side from the sign.
        EXPECT_EQ(posicion.y > 0, jugador <= 2) << jugador;
    }
}

TEST_F(ControlJoystickTest, NetworkPlayerGetsSlotZeroAlone) {
    // Here the number is the local player's own index, not a count: player 3 gets colour 3 at seat
    // 0. The direction is then read under player 3, and player 0 reads zero although seat 0's
    // stick is pushed.
    control->ConfigurarControlJoystickNetwork(3, colores);
    EXPECT_EQ(Anillo(0), colores[3].WithAlpha(0.6f));
    for (int asiento = 0; asiento < 6; ++asiento) EXPECT_EQ(Asiento(asiento).activeSelf(), asiento == 0);
    const engine::Vector2 centro = Centro(Asiento(0));
    Bajar(1, centro);
    Mover(1, centro + engine::Vector2(0, kRadio));
    CercaDe(control->Direction(3), {0, 1});
    CercaDe(control->Direction(0), {0, 0});
}
