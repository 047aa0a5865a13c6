/*
 * Checks where the six score boards stand, which ones a game shows, and that they stay clear of
 * the buttons and sticks. ConfigurarMarcadores maps players to seats and colours, and CambiarTexto
 * then writes by player number. The helpers here look boards up by seat number, so a test can see
 * whether text reached the right seat.
 */
#include "framework/scoreboards/Marcadores.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/AsientosPantalla.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/framework/support/PantallaFixture.h"

namespace {
class MarcadoresTest : public testing_support::PantallaFixture {
protected:
    void SetUp() override {
        PantallaFixture::SetUp();
        marcadores = AsientosPantalla::CrearMarcadores(canvas->transform());
        StepFrames(1);
    }
    // This is the offset from the board's own anchor, not a place on the screen, which is why
    // values can be negative.
    engine::Vector2 Posicion(int asiento) {
        return marcadores->MarcadorDeAsiento(asiento)->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    engine::GameObject& Tablero(int asiento) { return *marcadores->MarcadorDeAsiento(asiento); }

    Marcadores* marcadores = nullptr;
};
}  // namespace

TEST_F(MarcadoresTest, PlacesTheBoardsBySlot) {
    const std::vector<engine::Vector2> alCrear{{220, 30}, {110, 30}, {-30, 220}, {-220, -30}, {-110, -30}, {30, -220}};
    for (int asiento = 0; asiento < 6; ++asiento) EXPECT_EQ(Posicion(asiento), alCrear[size_t(asiento)]) << asiento;

    marcadores->PosicionarMarcadores(140, 30);
    // The first number is the step along the edge and the second the distance from it. Seats 0, 2,
    // 3 and 5 use twice the step, 2 * 140 = 280, and seats 1 and 4 use it once. Seats 3 to 5 are
    // seats 0 to 2 with both signs turned.
    const std::vector<engine::Vector2> esperadas{{280, 30}, {140, 30}, {-30, 280}, {-280, -30}, {-140, -30}, {30, -280}};
    for (int asiento = 0; asiento < 6; ++asiento) EXPECT_EQ(Posicion(asiento), esperadas[size_t(asiento)]) << asiento;
}

TEST_F(MarcadoresTest, ThreePlayersGetSlotsZeroTwoThreeAndWriteOnTheirOwn) {
    const std::vector<engine::Color> colores{engine::Color::red(), engine::Color::blue(), engine::Color::green()};
    marcadores->ConfigurarMarcadores(3, colores);
    const std::vector<int> asientos{0, 2, 3};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Tablero(asientos[size_t(i)]).GetComponent<engine::Image>()->color, colores[size_t(i)].WithAlpha(0.5f));
    for (int asiento = 0; asiento < 6; ++asiento)
        EXPECT_EQ(Tablero(asiento).activeSelf(), asiento == 0 || asiento == 2 || asiento == 3) << asiento;

    marcadores->CambiarTexto(1, "7");
    // With three players, player 1 sits at seat 2, so seat 1 must stay blank.
    EXPECT_EQ(marcadores->TextoDeAsiento(2), "7");
    EXPECT_EQ(marcadores->TextoDeAsiento(1), "");
    // A bot's board is hidden but takes its text.
    marcadores->CambiarTexto(4, "3");
    // Player 4 is beyond the three configured, and the text is found at the seat of the same
    // number.
    EXPECT_EQ(marcadores->TextoDeAsiento(4), "3");

    marcadores->OcultarMarcador(0);
    EXPECT_FALSE(Tablero(0).activeSelf());
    // Seats run from 0 to 5, so 6 is reported in the log and nothing is written.
    marcadores->CambiarTexto(6, "x");
    EXPECT_TRUE(log.Contains("no seat"));
}

TEST_F(MarcadoresTest, BoardsAndControlsOfOneScreenDoNotCoverEachOther) {
    ControlBotones* botones = AsientosPantalla::CrearBotones(canvas->transform());
    ControlJoystick* sticks = AsientosPantalla::CrearJoysticks(canvas->transform());
    // The boards are moved to a step of 140 before measuring; the check holds for this layout, not
    // for the one they are created with.
    marcadores->PosicionarMarcadores(140, 30);
    StepFrames(1);
    // Compares screen rectangles, because anchored offsets of objects with different anchors
    // cannot be compared directly.
    auto caja = [](const engine::Component& c) { return c.GetComponent<engine::RectTransform>()->screenRect(); };
    for (int a = 0; a < 6; ++a) {
        const engine::UiRect tablero = caja(Tablero(a).transform());
        EXPECT_GE(tablero.min.x, 0.f) << a;
        EXPECT_LE(tablero.max().x, 1920.f) << a;
        for (int b = 0; b < 6; ++b) {
            // Every board is held against every button and stick, hidden or not, so the layout has
            // to work for any player count.
            EXPECT_TRUE(caja(*botones->BotonDeAsiento(b)).Intersect(tablero).empty()) << "board " << a << " button " << b;
            EXPECT_TRUE(caja(*sticks->JoystickDeAsiento(b)).Intersect(tablero).empty()) << "board " << a << " stick " << b;
        }
    }
}
