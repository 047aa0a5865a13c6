// The basketball throwing prototype: the box fitted to the screen, the slingshot aim and its preview
// dots, the throw, the first wall that fades the ball and places it again, the dots lost down to four,
// the hoop that changes nothing, and a scene that keeps playing with no end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/sports/030_Baloncesto/BaloncestoFixture.h"

namespace G030_Baloncesto {
namespace {

// Plays the throwing scene through finger events and reads back the throw state, the dots, the
// ball's body and the walls. Each test opens a scene with Device or Single, then puts events in
// through the fixture, where every event also runs the frame that reads it. A throw goes from idle
// to arrastrando to lanzado and back to idle once the ball is placed again. The ball's place
// differs between placements, so tests work from PosBalon() and not from fixed points.
class G030_BaloncestoTest : public BaloncestoFixture {
protected:
    float Alpha() { return Juego().sprBalon->color.a; }
    // Runs until the ball is placed again after a throw; false when it never is.
    bool HastaColocado(float segundos = 6) {
        // Call it only once the ball is thrown: a ball still hanging is idle too and meets the
        // condition without any throw.
        return CorrerHasta([&] { return Juego().estadoLanzamiento == Estado::idle; }, segundos);
    }
};

TEST_F(G030_BaloncestoTest, TheBoxIsFittedToTheScreenAndTheBallHangsStillInsideIt) {
    G030_Baloncesto& juego = Device(3);
    const float derecho = juego.Bordes().derecho;
    EXPECT_NEAR(juego.bordeDerecho, derecho, 1e-4f);
    EXPECT_NEAR(juego.bordeIzquierdo, -derecho, 1e-4f);
    // limites holds half extents from the centre, so the side walls stand one unit inside the
    // screen's edges.
    EXPECT_NEAR(juego.limites.x, derecho - 1, 1e-4f);
    EXPECT_FLOAT_EQ(juego.limites.y, 3.5f);
    // Top, bottom, left, right.
    const engine::Transform& limites = juego.limitesGO->transform();
    const engine::Vector3 donde[] = {{0, 3.5f, 0}, {0, -3.5f, 0}, {-juego.limites.x, 0, 0}, {juego.limites.x, 0, 0}};
    // The side walls are 7.1 tall, twice 3.5 plus one wall thickness of 0.1, so they reach the
    // outer faces of the top and bottom walls and leave no gap at the corners.
    const engine::Vector3 escala[] = {{2 * juego.limites.x, 0.1f, 1}, {2 * juego.limites.x, 0.1f, 1}, {0.1f, 7.1f, 1}, {0.1f, 7.1f, 1}};
    for (int k = 0; k < 4; ++k) {
        const engine::Transform& pared = *limites.GetChild(k);
        for (int eje = 0; eje < 3; ++eje) {
            EXPECT_NEAR(pared.localPosition()[eje], donde[k][eje], 1e-4f) << "wall " << k;
            EXPECT_NEAR(pared.localScale()[eje], escala[k][eje], 1e-4f) << "wall " << k;
        }
    }
    EXPECT_EQ(juego.listaPuntosPath.size(), 30u);
    EXPECT_EQ(juego.actualPuntosPath, 30);
    EXPECT_EQ(PuntosVisibles(), 0);
    const engine::Vector2 sitio = PosBalon();
    EXPECT_LE(std::fabs(sitio.x), 3.f);
    EXPECT_LE(std::fabs(sitio.y), 3.f);
    EXPECT_TRUE(Balon().isKinematic());
    EXPECT_EQ(Alpha(), 1.f);
    StepFrames(120);
    // Compared exactly: a kinematic body takes no gravity, so two seconds of frames must not shift
    // it at all.
    EXPECT_EQ(PosBalon(), sitio);
    EXPECT_EQ(juego.estadoLanzamiento, Estado::idle);
}

TEST_F(G030_BaloncestoTest, TheDotsShowTheFlightAwayFromTheDragAndALongerDragReachesFurther) {
    G030_Baloncesto& juego = Device(1);
    const engine::Vector2 balon = PosBalon();
    // Opened before the first touch, so that it catches what the frames inside Mover write.
    engine::LogCapture log;
    Poner(balon);
    EXPECT_EQ(juego.estadoLanzamiento, Estado::arrastrando);
    Mover(balon + engine::Vector2{-0.5f, -0.25f});
    // Read before the next Mover, which places the same dots anew. This drag gives a speed of (2,
    // 1) and its last dot lies 0.559 / 50 * 29 = 0.32 s ahead.
    const float corto = engine::Vec2::Magnitude(engine::Vector2(juego.listaPuntosPath.back()->transform().position()) - balon);
    const engine::Vector2 tirado = balon + engine::Vector2{-1.5f, -0.5f};
    Mover(tirado);
    EXPECT_TRUE(log.Contains("velocidad inicial (6, 2)")) << "the throw velocity is logged while aiming";
    EXPECT_EQ(PuntosVisibles(), 30);
    // Worked out here on its own: the slingshot's speed is four times the drag, under the world's gravity.
    const engine::Vector2 v{6, 2};
    // The drag's length sets the time between dots as well as the speed. Here it is 1.58, so dots
    // are 0.032 s apart and the last lies 0.92 s ahead, about 5.5 units to the right, against 0.65
    // for the short drag.
    const float m = engine::Vec2::Magnitude(tirado - balon);
    std::vector<engine::Vector2> previstos;
    for (int k = 0; k < 30; ++k) {
        // Dot 0 is at time zero, on the ball itself.
        const float t = m / 50.f * float(k);
        const engine::Vector2 esperado = balon + v * t + engine::Physics2D::gravity * (0.5f * t * t);
        const engine::Vector3 p = juego.listaPuntosPath[size_t(k)]->transform().position();
        EXPECT_NEAR(p.x, esperado.x, 1e-3f) << "dot " << k;
        EXPECT_NEAR(p.y, esperado.y, 1e-3f) << "dot " << k;
        previstos.push_back(esperado);
    }
    const float largo = engine::Vec2::Magnitude(previstos.back() - balon);
    EXPECT_GT(largo, corto + 1.f);
    EXPECT_EQ(PosBalon(), balon) << "aiming does not move the ball";

    // The real flight follows the dots until it meets something.
    Levantar(tirado);
    EXPECT_EQ(juego.estadoLanzamiento, Estado::lanzado);
    EXPECT_EQ(PuntosVisibles(), 0);
    const float paso = m / 50.f;
    const float inicio = engine::Time::time();
    // Only the first five dots after the ball are followed, 0.16 s of flight. The wait ends on a
    // whole frame, up to one frame past the dot's time, and at speed 6 a frame covers 0.1 units,
    // hence the tolerance of 0.15.
    for (int k = 1; k < 6; ++k) {
        ASSERT_TRUE(CorrerHasta([&] { return engine::Time::time() - inicio >= paso * float(k); }, 1));
        EXPECT_NEAR(PosBalon().x, previstos[size_t(k)].x, 0.15f) << "dot " << k;
        EXPECT_NEAR(PosBalon().y, previstos[size_t(k)].y, 0.15f) << "dot " << k;
    }
}

TEST_F(G030_BaloncestoTest, LiftingTheFingerThrowsTheBallAndTouchesWaitUntilItIsPlacedAgain) {
    G030_Baloncesto& juego = Device(1);
    const engine::Vector2 balon = PosBalon();
    Poner(balon + engine::Vector2{0.5f, 0.5f});
    Mover(balon + engine::Vector2{1.5f, 0});
    Levantar(balon + engine::Vector2{1.5f, 0});
    EXPECT_FALSE(Balon().isKinematic());
    // The drag counts from where the finger went down, not from the ball: (0.5, 0.5) to (1.5, 0)
    // is (1, -0.5), and minus four times that is (-4, 2). Gravity has already taken a little off
    // the 2 by the time it is read.
    EXPECT_NEAR(Balon().velocity().x, -4.f, 0.2f);
    EXPECT_GT(Balon().velocity().y, 1.5f);
    // A new aim while the ball flies is ignored.
    Poner(PosBalon());
    Mover(PosBalon() + engine::Vector2{1, 1});
    EXPECT_EQ(juego.estadoLanzamiento, Estado::lanzado);
    EXPECT_EQ(PuntosVisibles(), 0);
    Levantar(PosBalon());
    ASSERT_TRUE(HastaColocado());
}

TEST_F(G030_BaloncestoTest, ATapDropsTheBallToTheBottomWallWhereItFadesOnceAndIsPlacedAgain) {
    G030_Baloncesto& juego = Device(1);
    const engine::Vector2 balon = PosBalon();
    Poner(balon);
    Levantar(balon);
    EXPECT_EQ(juego.estadoLanzamiento, Estado::lanzado);
    ASSERT_TRUE(CorrerHasta([&] { return juego.toquePared; }, 3));
    EXPECT_NEAR(PosBalon().x, balon.x, 0.01f) << "a throw with no drag falls straight down";
    // Lower than any placement, which stays within 3 of the centre, so it was the floor that was
    // touched.
    EXPECT_LT(PosBalon().y, -3.f);
    EXPECT_EQ(juego.actualPuntosPath, 29);
    // The fade: 51 steps of at least a frame each; the bounces on the floor meanwhile lose no dot.
    int fotogramas = 0;
    float anterior = Alpha();
    // The cap of 300 frames keeps a ball that never returns from hanging the test; the frame count
    // checked below then fails.
    while (juego.estadoLanzamiento == Estado::lanzado && fotogramas < 300) {
        StepFrames(1);
        ++fotogramas;
        // Asked again after the step: the frame that places the ball also sets its alpha back to
        // 1, which would break the rule that it never rises.
        if (juego.estadoLanzamiento == Estado::lanzado) {
            EXPECT_LE(Alpha(), anterior);
            anterior = Alpha();
        }
    }
    EXPECT_GE(fotogramas, 51);
    EXPECT_LE(fotogramas, 53);
    EXPECT_EQ(juego.actualPuntosPath, 29);
    EXPECT_EQ(juego.estadoLanzamiento, Estado::idle);
    // Everything the throw changed must be undone here except the lost dot, as the next throw
    // starts from this state.
    EXPECT_FALSE(juego.toquePared);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Balon().isKinematic());
    EXPECT_EQ(Balon().velocity(), engine::Vector2(0, 0));
    EXPECT_LE(std::fabs(PosBalon().x), 3.f);
    EXPECT_LE(std::fabs(PosBalon().y), 3.f);
}

TEST_F(G030_BaloncestoTest, DraggingOutOfTheBoxDropsTheAimAndTheBallStays) {
    G030_Baloncesto& juego = Device(1);
    const engine::Vector2 balon = PosBalon();
    const float x = juego.limites.x;
    // Just past each side of the box, and a touch that began outside it and stays there.
    const engine::Vector2 fuera[] = {{x + 0.2f, 0}, {-x - 0.2f, 0}, {0, 3.7f}, {0, -3.7f}, {x + 0.1f, 3.6f}};
    // A dropped aim leaves the ball where it was, so the same starting point serves for all five
    // turns.
    for (const engine::Vector2 punto : fuera) {
        Poner(balon);
        // First a drag that stays inside, at most 3.3 high under the wall at 3.5, so that there
        // are dots to hide when the finger leaves.
        Mover(balon + engine::Vector2{0.3f, 0.3f});
        EXPECT_EQ(PuntosVisibles(), 30);
        Mover(punto);
        EXPECT_EQ(juego.estadoLanzamiento, Estado::idle) << punto.x << ", " << punto.y;
        EXPECT_EQ(PuntosVisibles(), 0);
        Levantar(punto);
        // The lift after a dropped aim must not throw: the body stays kinematic.
        EXPECT_TRUE(Balon().isKinematic());
        EXPECT_EQ(PosBalon(), balon);
    }
    Poner({0, 3.8f});
    StepFrames(1);
    EXPECT_EQ(juego.estadoLanzamiento, Estado::idle) << "a still finger outside the box drops the aim";
    Levantar({0, 3.8f});
    EXPECT_TRUE(Balon().isKinematic());
    // The edge itself still aims.
    Poner(balon);
    Mover({x - 0.01f, 0});
    EXPECT_EQ(juego.estadoLanzamiento, Estado::arrastrando);
}

TEST_F(G030_BaloncestoTest, ATouchOnThePauseButtonStartsNoAim) {
    G030_Baloncesto& juego = Device(1);
    // Already a screen point, so it goes to Input directly and not through Poner, which converts
    // from world points.
    const engine::Vector2 pausa = engine::GameObject::Find("MenuJuegos/BotonPausa")->GetComponent<engine::RectTransform>()->screenCenter();
    engine::Input::FingerDown(kDedo, pausa);
    StepFrames(1);
    EXPECT_EQ(juego.estadoLanzamiento, Estado::idle);
    engine::Input::FingerUp(kDedo, pausa);
    StepFrames(1);
    EXPECT_TRUE(Balon().isKinematic());
}

TEST_F(G030_BaloncestoTest, FromTheTwentySixthWallOnFourDotsAreLeft) {
    G030_Baloncesto& juego = Device(1);
    // Two throws more than it takes to reach four, to show that the count stays there. The pull of
    // 0.4 gives a downward speed of 1.6 and keeps the finger inside the box even from the highest
    // placement, 3.4 against 3.5.
    for (int tiro = 1; tiro <= 28; ++tiro) {
        // Pulled up, so it flies straight down to the floor.
        Tirar(PosBalon(), PosBalon() + engine::Vector2{0, 0.4f});
        ASSERT_TRUE(HastaColocado()) << "throw " << tiro;
        // Throw 25 leaves 5 and throw 26 leaves 4; for 27 and 28 the plain subtraction would give
        // 3 and 2.
        EXPECT_EQ(juego.actualPuntosPath, std::max(30 - tiro, 4)) << "throw " << tiro;
    }
    Poner(PosBalon());
    Mover(PosBalon() + engine::Vector2{0.5f, 0});
    EXPECT_EQ(PuntosVisibles(), 4);
}

TEST_F(G030_BaloncestoTest, AHoopTouchIsRecordedAndTheWallAfterItStillFadesTheBall) {
    G030_Baloncesto& juego = Device(1);
    const engine::Vector3 frente = engine::GameObject::Find("Aro/Frente")->transform().position();
    // Over the front of the rim, a little to its left: it falls onto it and off to the floor.
    Balon().SetPosition({frente.x - 0.12f, frente.y + 1.5f});
    StepFrames(1);
    // Down and up at the same point is a drag of zero, so the ball only falls.
    Tirar(PosBalon(), PosBalon());
    ASSERT_TRUE(CorrerHasta([&] { return juego.toqueAro; }, 2));
    // The rim has to come first, or the test would not show that the fade still follows a hoop
    // touch.
    EXPECT_FALSE(juego.toquePared);
    ASSERT_TRUE(CorrerHasta([&] { return juego.toquePared; }, 3));
    // One dot for the wall and none for the hoop.
    EXPECT_EQ(juego.actualPuntosPath, 29);
    ASSERT_TRUE(HastaColocado());
    EXPECT_FALSE(juego.toqueAro);
}

TEST_F(G030_BaloncestoTest, ThrowsInEveryDirectionAlwaysComeBackAndNothingEndsThePlay) {
    G030_Baloncesto& juego = Single(1);
    EXPECT_EQ(VariablesGlobales::instance->juegoSinBot, "G030_Baloncesto") << "no seat can be handed to a bot";
    int colocaciones = 0;
    float desdeLanzado = 0;
    bool lanzado = false;
    // Two minutes at 60 frames a second, with the pilot's event put in before the frame that reads
    // it.
    for (int f = 0; f < 60 * 120; ++f) {
        Pilotar();
        StepFrames(1);
        const bool ahora = juego.estadoLanzamiento == Estado::lanzado;
        // Leaving lanzado is what counts as a return, so a throw still in the air at the end is
        // left out.
        if (lanzado && !ahora) ++colocaciones;
        // Starts again from zero whenever the ball is not flying, so it times one throw and not
        // the sum of them.
        desdeLanzado = ahora ? desdeLanzado + 1.f / 60.f : 0;
        lanzado = ahora;
        ASSERT_LT(desdeLanzado, 8.f) << "a thrown ball never came back";
        const engine::Vector2 p = PosBalon();
        ASSERT_LT(std::fabs(p.x), juego.limites.x) << "the ball left the box";
        ASSERT_LT(std::fabs(p.y), juego.limites.y) << "the ball left the box";
    }
    EXPECT_GT(colocaciones, 20);
    // Follows from the returns: at least 21 of them, each after a wall that took a dot, leave 9 or
    // fewer of the 30.
    EXPECT_LE(juego.actualPuntosPath, 10);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(menu.llamadas.empty());
}

}  // namespace
}  // namespace G030_Baloncesto
