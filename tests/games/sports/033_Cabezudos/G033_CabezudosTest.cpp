// The big-heads prototype: who plays and where, the ground test, the jump and kick waits, the kick's
// conditions and directions, walking under its cap, the zero scores and no end.
#include <gtest/gtest.h>

#include "framework/controls/ControlJoystick.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/sports/033_Cabezudos/BuildG033Scene.h"
#include "games/sports/033_Cabezudos/G033_Cabezudos.h"
#include "games/sports/033_Cabezudos/PlayerCabezudo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/CapturaFixture.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N033_Cabezudos {
namespace {

class CabezudosFixture : public testing_support::EscenaJuegoFixture<G033_Cabezudos> {
protected:
    CabezudosFixture() : EscenaJuegoFixture("G033_Cabezudos", BuildG033Scene) {}
    G033_Cabezudos& Juego() override { return *G033_Cabezudos::instance; }
    PlayerCabezudo& J(int n) { return *Juego().JugadorComo<PlayerCabezudo>(n); }
    engine::Rigidbody2D& Pelota() { return *Juego().pelotaGO->GetComponent<engine::Rigidbody2D>(); }
    G033_Cabezudos& Partido(int humanos, int bots) {
        VariablesGlobales& globales = ArrancarDevice(humanos);
        globales.numeroBots = bots;
        return Abrir();
    }
    // The ball at rest just low in front of player n.
    void BalonDelante(int n, float lado) {
        const engine::Vector2 p = J(n).rb->position();
        Pelota().SetPosition(p + engine::Vector2{lado * 0.72f, -0.1f});
        Pelota().SetVelocity({0, 0});
        Pelota().SetGravityScale(0);
    }
};

class G033_CabezudosTest : public CabezudosFixture {};

TEST_F(G033_CabezudosTest, PlayersStartOnTheirSidesFacingEachOtherWithZeroOnTheBoards) {
    G033_Cabezudos& juego = Partido(2, 4);
    ASSERT_EQ(juego.Total(), 6);
    const float xs[] = {-4, 4, -3, 3, -2, 2};
    for (int n = 0; n < 6; ++n) {
        EXPECT_NEAR(juego.Jugador(n)->transform().position().x, xs[n], 1e-5f);
        EXPECT_EQ(J(n).porteriaIzquierda, n % 2 == 0);
        EXPECT_EQ(juego.arrayPuntos[size_t(n)], 0);
    }
    EXPECT_EQ(juego.Jugador(5)->name, "Player5Bot");
    EXPECT_EQ(Single(1).Total(), 2);
}

TEST_F(G033_CabezudosTest, AJumpOnlyFromTheGroundAndNotTwiceWithinAThirdOfASecond) {
    Partido(2, 0);
    PlayerCabezudo& yo = J(0);
    ASSERT_TRUE(CorrerHasta([&] { return yo.EnSuelo(); }, 3));
    StepFrames(10);
    EntradaAsientos::Empujar(0, {0, 1});
    StepFrames(2);
    EXPECT_GT(yo.rb->velocity().y, 3.f);
    const float espera = yo.siguienteSalto - engine::Time::time();
    EXPECT_GT(espera, 0.2f);
    EXPECT_LE(espera, 0.3f);
    // Airborne: no second jump however long the stick is held up.
    StepFrames(12);
    EXPECT_FALSE(yo.EnSuelo());
    EXPECT_LT(yo.rb->velocity().y, 4.f);
    EntradaAsientos::Empujar(0, {0, 0});
}

TEST_F(G033_CabezudosTest, AKickNeedsTheBallLowCloseAndInFrontAndWaitsHalfASecond) {
    Partido(2, 0);
    ASSERT_TRUE(CorrerHasta([&] { return J(0).EnSuelo() && J(1).EnSuelo(); }, 3));
    // Player 0 (goal on the left) kicks forward and up.
    BalonDelante(0, 1);
    EXPECT_TRUE(J(0).GolpearPie(true));
    EXPECT_GT(Pelota().velocity().x, 0);
    EXPECT_GT(Pelota().velocity().y, 0);
    // Player 1 (goal on the right) kicks to the left and up.
    BalonDelante(1, -1);
    EXPECT_TRUE(J(1).GolpearPie(false));
    EXPECT_LT(Pelota().velocity().x, 0);
    EXPECT_GT(Pelota().velocity().y, 0);
    // Behind him, above his centre or too far: no kick.
    BalonDelante(0, -1);
    EXPECT_FALSE(J(0).GolpearPie(true));
    Pelota().SetPosition(J(0).rb->position() + engine::Vector2{0.5f, 0.2f});
    EXPECT_FALSE(J(0).GolpearPie(true));
    Pelota().SetPosition(J(0).rb->position() + engine::Vector2{1.2f, -0.1f});
    EXPECT_FALSE(J(0).GolpearPie(true));
    // The stick down kicks once, then waits half a second.
    StepFrames(40);
    BalonDelante(0, 1);
    EntradaAsientos::Empujar(0, {0, -1});
    StepFrames(2);
    EXPECT_GT(Pelota().velocity().x, 0);
    BalonDelante(0, 1);
    const float espera = J(0).siguienteGolpeo;
    StepFrames(10);
    // No second kick: the wait is the same and the ball did not leave.
    EXPECT_FLOAT_EQ(J(0).siguienteGolpeo, espera);
    EXPECT_GT(espera, engine::Time::time());
    EntradaAsientos::Empujar(0, {0, 0});
}

TEST_F(G033_CabezudosTest, WalkingPushesUpToTheSpeedCapAndCombinesWithAJump) {
    Partido(2, 0);
    ASSERT_TRUE(CorrerHasta([&] { return J(0).EnSuelo(); }, 3));
    StepFrames(10);
    EntradaAsientos::Empujar(0, {0.8f, 0});
    StepFrames(40);
    // Capped at 2 before each step's push, so never more than one push above it.
    EXPECT_GE(J(0).rb->velocity().x, 2.f);
    EXPECT_LE(J(0).rb->velocity().x, 2.5f);
    EntradaAsientos::Empujar(0, {0.71f, 0.71f});
    StepFrames(2);
    EXPECT_GT(J(0).rb->velocity().y, 3.f);
    EXPECT_GT(J(0).rb->velocity().x, 1.f);
    EntradaAsientos::Empujar(0, {0, 0});
}

TEST_F(G033_CabezudosTest, ABotsStickIsIdleAndNothingEndsThePlay) {
    G033_Cabezudos& juego = Single(4);
    StepFrames(60 * 20);
    // The bot never jumped nor kicked.
    EXPECT_FLOAT_EQ(J(1).siguienteSalto, 0);
    EXPECT_FLOAT_EQ(J(1).siguienteGolpeo, 0);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(menu.llamadas.empty());
}

class CabezudosSnapshotTest : public testing_support::CapturaFixture<CabezudosFixture> {
protected:
    CabezudosSnapshotTest() : CapturaFixture("g033_snapshots") {}
};

TEST_F(CabezudosSnapshotTest, SixPlayersOnThePitchReadAtAGlance) {
    G033_Cabezudos& juego = Partido(6, 0);
    StepFrames(90);
    Guardar("device_6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (engine::Transform* asiento : juego.controlJoystick->transform().children())
        if (asiento->gameObject().activeSelf()) controles.push_back(Rect(&asiento->gameObject()));
    const engine::Camera& camara = *juego.cameraMain;
    for (float x = -4.7f; x <= 4.7f; x += 0.5f) EnPantallaYLibre(camara, {x, -2.9f, 0}, 0.4f, controles);
}

}  // namespace
}  // namespace N033_Cabezudos
