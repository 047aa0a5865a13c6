/*
 * Checks the six seat buttons that players share around one screen, using simulated fingers. A
 * configured player count picks a table that maps player numbers to slots; presses and hiding are
 * asked for by player, while the buttons themselves are fetched by slot. The tests therefore go
 * from player to slot to button through small helpers.
 */
#include "framework/controls/ControlBotones.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/controls/AsientosPantalla.h"
#include "platform/ui/Image.h"
#include "tests/framework/support/PantallaFixture.h"

namespace {
class ControlBotonesTest : public testing_support::PantallaFixture {
protected:
    void SetUp() override {
        PantallaFixture::SetUp();
        control = AsientosPantalla::CrearBotones(canvas->transform());
        StepFrames(1);
    }
    void Configurar(int jugadores) { control->ConfigurarControlJoystick(jugadores, colores); }
    // Where a finger lands on player i's button.
    engine::Vector2 BotonDe(int jugador) { return Centro(control->BotonDeAsiento(control->PosicionBoton(jugador))->gameObject()); }
    engine::Color Pintado(int jugador) {
        return control->BotonDeAsiento(control->PosicionBoton(jugador))->GetComponent<engine::Image>()->color;
    }
    // Takes a slot, not a player number: with two players, player 1 sits in slot 3.
    bool Mostrado(int asiento) { return control->BotonDeAsiento(asiento)->gameObject().activeSelf(); }

    ControlBotones* control = nullptr;
    const std::vector<engine::Color> colores{engine::Color::FromBytes(209, 3, 3),   engine::Color::FromBytes(5, 99, 200),
                                             engine::Color::FromBytes(9, 171, 12),  engine::Color::FromBytes(255, 183, 0),
                                             engine::Color::FromBytes(160, 3, 212), engine::Color::FromBytes(2, 197, 212)};
};

struct CasoAsientos {
    int jugadores;
    std::vector<int> asientos;  // slot of players 0 … jugadores-1
};

class TablaDeAsientos : public ControlBotonesTest, public ::testing::WithParamInterface<CasoAsientos> {};
}  // namespace

TEST_P(TablaDeAsientos, SeatsThePlayersInTheirColoursAndHidesTheRest) {
    const CasoAsientos caso = GetParam();
    Configurar(caso.jugadores);
    std::set<int> usados(caso.asientos.begin(), caso.asientos.end());
    for (int i = 0; i < caso.jugadores; ++i) {
        EXPECT_EQ(control->PosicionBoton(i), caso.asientos[size_t(i)]) << "player " << i;
        EXPECT_EQ(Pintado(i), colores[size_t(i)].WithAlpha(0.6f)) << "player " << i;
    }
    for (int asiento = 0; asiento < 6; ++asiento) EXPECT_EQ(Mostrado(asiento), usados.count(asiento) > 0) << asiento;
}

// Slots 0 to 2 lie along the lower edge and 3 to 5 along the upper one, so two players sit at
// opposite edges, in 0 and 3.
INSTANTIATE_TEST_SUITE_P(Jugadores, TablaDeAsientos,
                         ::testing::Values(CasoAsientos{1, {0}}, CasoAsientos{2, {0, 3}}, CasoAsientos{3, {0, 2, 3}},
                                           CasoAsientos{4, {0, 2, 3, 5}}, CasoAsientos{5, {0, 1, 2, 3, 5}},
                                           CasoAsientos{6, {0, 1, 2, 3, 4, 5}}));

TEST_F(ControlBotonesTest, AnOtherCountKeepsTheLastTable) {
    Configurar(3);
    // Seven players have no table of their own, so the one for three stays: players 0 to 2 keep
    // slots 0, 2 and 3, the unused slots 1, 4 and 5 follow, and all six buttons are shown. The
    // table for six would give 0 to 5 in order.
    Configurar(7);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(control->PosicionBoton(i), (std::vector<int>{0, 2, 3, 1, 4, 5})[size_t(i)]);
    for (int asiento = 0; asiento < 6; ++asiento) EXPECT_TRUE(Mostrado(asiento));
}

TEST_F(ControlBotonesTest, TwoFingersHoldTwoSeatButtonsAtOnce) {
    Configurar(2);
    Bajar(1, BotonDe(0));
    Bajar(2, BotonDe(1));
    EXPECT_TRUE(control->Pulsado(0));
    EXPECT_TRUE(control->Pulsado(1));
    EXPECT_EQ(Pintado(0), engine::Color(0.5f, 0.5f, 0.5f, 0.6f));
    EXPECT_EQ(Pintado(1), engine::Color(0.5f, 0.5f, 0.5f, 0.6f));

    Subir(2, BotonDe(1));
    EXPECT_TRUE(control->Pulsado(0));
    EXPECT_FALSE(control->Pulsado(1));
    EXPECT_EQ(Pintado(1), colores[1].WithAlpha(0.6f));
    Subir(1, BotonDe(0));
    EXPECT_FALSE(control->Pulsado(0));
}

TEST_F(ControlBotonesTest, ASecondFingerOnAHeldButtonIsNotCountedApart) {
    Configurar(2);
    const engine::Vector2 centro = BotonDe(0);
    Bajar(1, centro);
    Bajar(2, centro + engine::Vector2(20, 0));
    // A seat is held or not, with no count of fingers: lifting the second one releases it although
    // the first is still down.
    Subir(2, centro + engine::Vector2(20, 0));
    EXPECT_FALSE(control->Pulsado(0));
}

TEST_F(ControlBotonesTest, AButtonHiddenWhileHeldStaysHeldUntilShownAgain) {
    Configurar(2);
    Bajar(1, BotonDe(1));
    control->DesactivarBoton(1);
    StepFrames(1);
    // Hiding alone does not release the button, so the player still counts as pressing.
    EXPECT_TRUE(control->Pulsado(1));
    EXPECT_FALSE(Mostrado(3));
    // The finger comes up while the button is hidden: it does not reach it.
    Subir(1, BotonDe(1));
    EXPECT_TRUE(control->Pulsado(1));

    // Showing the button is what clears the press that never got its release, and the seat's
    // colour comes back with it.
    control->ActivarBoton(1);
    EXPECT_TRUE(Mostrado(3));
    EXPECT_FALSE(control->Pulsado(1));
    EXPECT_EQ(Pintado(1), colores[1].WithAlpha(0.6f));
}

TEST_F(ControlBotonesTest, SeatsOfBotsAreHiddenAndNeverPressed) {
    Configurar(2);
    // With two players slot 1 is vacant and hidden, so a touch at its place must not press for
    // anyone, including player numbers 2 to 5, which have no seat in use.
    const engine::Vector2 asientoVacio = Centro(control->BotonDeAsiento(1)->gameObject());
    Bajar(1, asientoVacio);
    for (int jugador = 0; jugador < 6; ++jugador) EXPECT_FALSE(control->Pulsado(jugador)) << jugador;

    control->DesactivarBotones();
    for (int asiento = 0; asiento < 6; ++asiento) EXPECT_FALSE(Mostrado(asiento));
}

TEST_F(ControlBotonesTest, CubrirPantallaLeavesPlayerZeroWorkingEverywhereUnseen) {
    Configurar(1);
    control->CubrirPantalla();
    StepFrames(1);
    EXPECT_EQ(Pintado(0).a, 0.f);
    // A point near the far corner, the centre and one near the origin of a 1920 by 1080 screen
    // stand for the whole surface.
    for (engine::Vector2 punto : {engine::Vector2(1800, 1000), engine::Vector2(960, 540), engine::Vector2(5, 5)}) {
        Bajar(1, punto);
        EXPECT_TRUE(control->Pulsado(0)) << punto.x << "," << punto.y;
        EXPECT_EQ(Pintado(0).a, 0.f);
        Subir(1, punto);
        EXPECT_FALSE(control->Pulsado(0));
    }
}

TEST_F(ControlBotonesTest, PlayerNumbersWithoutASeatAreRefused) {
    Configurar(6);
    EXPECT_FALSE(control->Pulsado(6));
    EXPECT_FALSE(control->Pulsado(-1));
    EXPECT_EQ(control->PosicionBoton(6), -1);
    control->ActivarBoton(9);
    control->DesactivarBoton(-2);
    // One warning for each of the five refused calls above; configuring six players adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
}

TEST_F(ControlBotonesTest, SeatsAreOnScreenWithinThumbReachAndApart) {
    // A thumb reaches about a quarter of the short side from its edge.
    const float alcance = 1080 * 0.3f;
    std::vector<engine::UiRect> cajas;
    for (int asiento = 0; asiento < 6; ++asiento) {
        const auto* rect = control->BotonDeAsiento(asiento)->GetComponent<engine::RectTransform>();
        const engine::UiRect caja = rect->screenRect();
        EXPECT_GE(caja.min.x, 0.f) << asiento;
        EXPECT_GE(caja.min.y, 0.f) << asiento;
        EXPECT_LE(caja.max().x, 1920.f) << asiento;
        EXPECT_LE(caja.max().y, 1080.f) << asiento;
        // Measured from the player's own edge to the far side of the button: slots 0 to 2 from the
        // bottom, the rest from the top. The limit works out at 324 pixels.
        const float distanciaAlBorde = asiento <= 2 ? caja.max().y : 1080.f - caja.min.y;
        EXPECT_LE(distanciaAlBorde, alcance) << asiento;
        for (const engine::UiRect& otra : cajas) EXPECT_TRUE(otra.Intersect(caja).empty()) << asiento;
        cajas.push_back(caja);
    }
}
