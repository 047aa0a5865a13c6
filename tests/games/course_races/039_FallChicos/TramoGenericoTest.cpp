// The moving parts of a section, set up from their names: rotators, logs, barriers, poles, moving
// floors, oscillators and the ball launcher.
#include <gtest/gtest.h>

#include <cmath>

#include "games/course_races/039_FallChicos/TramoGenerico.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/course_races/039_FallChicos/ControladorQuietoFixture.h"

namespace N039_FallChicos {
namespace {

using engine::GameObject;
using engine::Vector2;

// Builds a section whose parts carry their settings in their names, lets TramoGenerico read them
// as it wakes, then runs game time and checks where the parts end up. Each test fills a group in
// the callback given to Tramo and hands it to the component through its pointer. Values drawn at
// random are checked by range, or overwritten after setup when a test needs an exact timeline. The
// controller `juego` comes from the base fixture, and its `jugando` flag decides whether parts
// move.
class TramoGenericoTest : public ControladorQuietoFixture {
protected:
    // A section whose parts `montar` builds and hands to its TramoGenerico before it wakes.
    template <class Montar>
    TramoGenerico& Tramo(Montar montar) {
        GameObject* seccion = Make("Tramo");
        // The callback has to run between BeginBuild and EndBuild, because setup reads the group
        // pointers it assigns. Tests rely on the result as soon as this returns, for example on
        // sentidoTroncos being filled.
        engine::Engine::BeginBuild();
        auto* tramo = seccion->AddComponent<TramoGenerico>();
        montar(*tramo, *seccion);
        engine::Engine::EndBuild();
        return *tramo;
    }
    // Runs frames until this much game time has passed since `desde`.
    void HastaTiempo(float desde, float segundos) {
        while (engine::Time::time() < desde + segundos) StepFrames(1);
    }
};

TEST_F(TramoGenericoTest, PolesTakeARandomPlaceAlongTheAxisTheirNameGives) {
    struct Caso {
        const char* nombre;
        bool vertical;
        float menor, mayor;
    };
    // The letter picks the axis: v moves y, while h and even x move x. The last case has no range
    // and is expected at 0 on its axis.
    for (Caso c : {Caso{"v,-1.5,1.5_palo", true, -1.5f, 1.5f}, Caso{"h,2,3_palo", false, 2, 3},
                   Caso{"x,-4,-3_palo", false, -4, -3}, Caso{"v_palo", true, 0, 0}}) {
        GameObject* palo = nullptr;
        Tramo([&](TramoGenerico& t, GameObject& seccion) {
            GameObject& palos = PiezasTramo::Grupo(seccion, "Palos");
            // The pole starts at (7, 9), outside every range above, so one that was never moved
            // fails. For "v,-1.5,1.5_palo" y must leave 9 for the range while x keeps its 7.
            palo = &PiezasTramo::Grupo(palos, c.nombre, {7, 9});
            t.palosGO = &palos;
        });
        const auto p = palo->transform().localPosition();
        const float movido = c.vertical ? p.y : p.x, quieto = c.vertical ? p.x : p.y;
        EXPECT_GE(movido, c.menor) << c.nombre;
        EXPECT_LE(movido, c.mayor) << c.nombre;
        EXPECT_FLOAT_EQ(quieto, c.vertical ? 7 : 9) << c.nombre;
        EXPECT_FLOAT_EQ(p.z, 0);
    }
}

TEST_F(TramoGenericoTest, MovingFloorsGetTheirVelocityInTheirFloorNameAndAnArrowThatWay) {
    struct Caso {
        const char* rangos;
        const char* nombre;
        float flecha;
    };
    // Two numbers bound the x speed and two the y speed; equal bounds make the random pick exact.
    // With only "0.5,0.5" the y speed is 0. The arrow angle is that of the velocity: (1.5, -0.25)
    // points to atan(-0.25 / 1.5), about -9.462 degrees.
    for (Caso c : {Caso{"-2,-2,0,0", "-2.00,0.00_suelo", 180}, Caso{"1,1,1,1", "1.00,1.00_suelo", 45},
                   Caso{"0,0,0,0", "0.00,0.00_suelo", 0}, Caso{"1.5,1.5,-0.25,-0.25", "1.50,-0.25_suelo", -9.462f},
                   Caso{"0.5,0.5", "0.50,0.00_suelo", 0}}) {
        GameObject* cinta = nullptr;
        Tramo([&](TramoGenerico& t, GameObject& seccion) {
            GameObject& grupo = PiezasTramo::Grupo(seccion, "SuelosDinamicos");
            cinta = &PiezasTramo::SueloDinamico(grupo, {0, 0}, {2, 2}, c.rangos);
            t.suelosDinamicoGO = &grupo;
        });
        EXPECT_EQ(cinta->transform().GetChild(0)->gameObject().name, c.nombre) << c.rangos;
        const float giro = cinta->transform().GetChild(1)->localEulerAngles().z;
        // DeltaAngle compares around the circle, so an angle read back as 350.538 still matches
        // -9.462.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(giro, c.flecha), 0, 0.01f) << c.rangos;
    }
}

TEST_F(TramoGenericoTest, RotatorsTurnAtTheSpeedInTheirNameAndOnlyWhileTheRaceRuns) {
    GameObject *rapido = nullptr, *roto = nullptr, *conComa = nullptr;
    Tramo([&](TramoGenerico& t, GameObject& seccion) {
        GameObject& grupo = PiezasTramo::Grupo(seccion, "Giratorios");
        rapido = &PiezasTramo::Grupo(grupo, "90_giratorio");
        // Neither "abc" nor "1,5" counts as a speed. Reading the latter as 1 or 1.5 would show as
        // a small turn after half a second, so both angles must be 0.
        roto = &PiezasTramo::Grupo(grupo, "abc_giratorio");
        conComa = &PiezasTramo::Grupo(grupo, "1,5_giratorio");
        t.giratoriosGO = &grupo;
    });
    StepFrames(30);
    const float girado = rapido->transform().localEulerAngles().z;
    // Thirty frames are half a second, so 90 degrees a second gives 45. One frame is 1.5 degrees,
    // and the tolerance covers one frame more or less.
    EXPECT_NEAR(girado, 45, 2.f);
    EXPECT_FLOAT_EQ(roto->transform().localEulerAngles().z, 0);
    EXPECT_FLOAT_EQ(conComa->transform().localEulerAngles().z, 0);
    juego->jugando = false;
    StepFrames(30);
    EXPECT_FLOAT_EQ(rapido->transform().localEulerAngles().z, girado);
}

TEST_F(TramoGenericoTest, LogsTravelBetweenTheBandEdgesTurningBackAtThree) {
    GameObject* tronco = nullptr;
    TramoGenerico& tramo = Tramo([&](TramoGenerico& t, GameObject& seccion) {
        GameObject& grupo = PiezasTramo::Grupo(seccion, "Troncos");
        tronco = &PiezasTramo::Grupo(grupo, "Tronco", {-1, 2.9f});
        PiezasTramo::Grupo(grupo, "Tronco", {-2, 0});
        t.troncosGO = &grupo;
    });
    ASSERT_EQ(tramo.sentidoTroncos, (std::vector<int>{1, -1}));
    for (float v : tramo.velocidadTroncos) {
        EXPECT_GE(v, 0.3f);
        EXPECT_LE(v, 0.7f);
    }
    // Setup drew a random speed from 0.3 to 0.7. With 0.5 the log needs 0.2 s to climb from 2.9 to
    // 3, so at 0.25 s it is near 2.975.
    tramo.velocidadTroncos[0] = 0.5f;
    const float t0 = engine::Time::time();
    HastaTiempo(t0, 0.25f);
    // Put back on 3 at about 0.2 s and on its way down since.
    EXPECT_EQ(tramo.sentidoTroncos[0], -1);
    EXPECT_LE(tronco->transform().position().y, 3.f);
    EXPECT_GT(tronco->transform().position().y, 2.95f);
    HastaTiempo(t0, 1.25f);
    // About 1.05 s of descent at 0.5 brings it from 3 to about 2.475, inside the tolerance.
    EXPECT_NEAR(tronco->transform().position().y, 2.5f, 0.03f);
    EXPECT_FLOAT_EQ(tronco->transform().position().x, -1);
}

TEST_F(TramoGenericoTest, BarriersStayOpenForTheirOwnTimeThenCloseForItAndReopenForFive) {
    GameObject* barrera = nullptr;
    TramoGenerico& tramo = Tramo([&](TramoGenerico& t, GameObject& seccion) {
        GameObject& grupo = PiezasTramo::Grupo(seccion, "Barreras");
        barrera = &PiezasTramo::Barrera(grupo, {0, 0}, {0.3f, 1.5f});
        t.barrerasGO = &grupo;
    });
    ASSERT_EQ(tramo.frecuenciaCambio.size(), 1u);
    EXPECT_GE(tramo.frecuenciaCambio[0], 4.f);
    EXPECT_LE(tramo.frecuenciaCambio[0], 7.f);
    const float t0 = engine::Time::time();
    // The period and the next change time are set together, since the first change was already
    // scheduled from the random period.
    tramo.frecuenciaCambio[0] = 6;
    tramo.tiempoCambio[0] = t0 + 6;
    // Closed means the collider is on, the first child is shown and the barrier's own sprite is
    // hidden; open is the reverse. Each call checks that the three agree.
    auto cerrada = [&] {
        const bool choca = barrera->GetComponent<engine::Collider2D>()->enabled();
        EXPECT_EQ(barrera->transform().GetChild(0)->gameObject().activeSelf(), choca);
        EXPECT_EQ(barrera->GetComponent<engine::SpriteRenderer>()->enabled(), !choca);
        return choca;
    };
    struct Momento {
        float t;
        bool cerrada;
    };
    // The moments lie 0.1 s either side of each change: closed at 6, open at 12, closed again at
    // 17 after the fixed five seconds, open at 23.
    for (Momento m : {Momento{0, false}, Momento{5.9f, false}, Momento{6.1f, true}, Momento{11.9f, true},
                      Momento{12.1f, false}, Momento{16.9f, false}, Momento{17.1f, true}, Momento{22.9f, true},
                      Momento{23.1f, false}}) {
        HastaTiempo(t0, m.t);
        EXPECT_EQ(cerrada(), m.cerrada) << "at " << m.t << " s";
    }
}

TEST_F(TramoGenericoTest, OscillatorsTurnBackAtTheLimitsInTheirNames) {
    GameObject *arriba = nullptr, *abajo = nullptr;
    TramoGenerico& tramo = Tramo([&](TramoGenerico& t, GameObject& seccion) {
        GameObject& grupo = PiezasTramo::Grupo(seccion, "Osciladores");
        // The first two numbers bound the speed and the last two the limits in y. Here the speed
        // is exactly 1, so 0.9 reaches 1 in 0.1 s; the other covers 0.2 at speed 2 in the same
        // time.
        arriba = &PiezasTramo::Grupo(grupo, "1,1,-1,1_oscilador", {0, 0.9f});
        abajo = &PiezasTramo::Grupo(grupo, "2,2,-1,1_oscilador", {3, -0.8f});
        t.osciladoresGO = &grupo;
    });
    EXPECT_EQ(tramo.sentidoOsciladores, (std::vector<int>{1, -1}));
    EXPECT_EQ(tramo.limiteOsciladores[0], Vector2(-1, 1));
    // Both reach their limit after 0.1 s, are put on it and turn back.
    StepSeconds(0.2f);
    EXPECT_EQ(tramo.sentidoOsciladores[0], -1);
    EXPECT_EQ(tramo.sentidoOsciladores[1], 1);
    StepSeconds(0.5f);
    // Of the 0.7 s run, 0.6 come after the turn: 1 - 0.6 * 1 = 0.4 for this one, and -1 + 0.6 * 2
    // = 0.2 for the other.
    EXPECT_NEAR(arriba->transform().position().y, 0.4f, 0.06f);
    EXPECT_NEAR(abajo->transform().position().y, 0.2f, 0.06f);
}

TEST_F(TramoGenericoTest, TheLauncherStartsABallEveryHalfSecondWhileItHasOneFree) {
    GameObject* lanzador = nullptr;
    Tramo([&](TramoGenerico& t, GameObject& seccion) {
        lanzador = &PiezasTramo::Grupo(seccion, "0,2_pelotas");
        for (int i = 0; i < 3; ++i) PiezasTramo::Pelota(*lanzador, 0.3f);
        t.pelotasGO = lanzador;
    });
    // A ball in flight is an active child; those waiting in the launcher are inactive.
    auto enVuelo = [&] {
        int n = 0;
        for (auto* pelota : lanzador->transform().children()) n += pelota->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    const float t0 = engine::Time::time();
    StepFrames(1);
    EXPECT_EQ(enVuelo(), 1);
    HastaTiempo(t0, 0.45f);
    EXPECT_EQ(enVuelo(), 1);
    HastaTiempo(t0, 0.55f);
    EXPECT_EQ(enVuelo(), 2);
    HastaTiempo(t0, 1.05f);
    EXPECT_EQ(enVuelo(), 3);
    // Rolling toward +x at one unit a second, the first leaves its 2-unit run after 2 s.
    HastaTiempo(t0, 1.8f);
    EXPECT_EQ(enVuelo(), 3);
    HastaTiempo(t0, 3.2f);
    EXPECT_LE(enVuelo(), 3);
    bool volvio = false;
    // All three balls have flown by now, so a count that rises from one frame to the next can only
    // be a returned ball launched again. The loop gives up after 120 frames, two seconds.
    for (int i = 0; i < 120 && !volvio; ++i) {
        const int antes = enVuelo();
        StepFrames(1);
        volvio = enVuelo() > antes;
    }
    EXPECT_TRUE(volvio) << "a ball back in the launcher is sent again";
}

TEST_F(TramoGenericoTest, ASectionWithoutGroupsDoesNothing) {
    // The empty callback assigns no group, so setup and a second of frames must cope without any,
    // leaving the lists empty and logging no error.
    TramoGenerico& tramo = Tramo([](TramoGenerico&, GameObject&) {});
    StepSeconds(1);
    EXPECT_TRUE(tramo.sentidoTroncos.empty());
    EXPECT_TRUE(tramo.tiempoCambio.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace N039_FallChicos
