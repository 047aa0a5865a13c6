// The jet-pack race as players meet it: whole races in both modes, the level's track, the view, the
// continue with its shield, flyers leaving the band, and the ends.
#include <gtest/gtest.h>

#include <cmath>

#include "games/common/PoolDinamico.h"
#include "games/common/TramosRunner.h"
#include "games/section_runners/042_JetPack/Pistolero.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "tests/games/section_runners/042_JetPack/JetPackFixture.h"

namespace N042_JetPack {
namespace {

// Races are stepped frame by frame here, then judged by the game's own state and by the menu
// entries that the fixture records. Tests that need a race start with Single, Device or
// DeviceConFila, which load the scene; Jet(k) then looks flyers up in the current game, so it
// works only after that. The parameterised suites let the fixture's pilot hold the buttons for a
// whole race. The others stage one moment by hand, moving flyers, setting flags or calling a
// flyer's event and then the game's, and step just enough frames to see the result.
class G042_JetPackTest : public JetPackFixture {};

// Levels whose sections the careful pilot is known to fly through from both sides.
class NivelesJetPack : public JetPackFixture, public testing::WithParamInterface<int> {};

TEST_P(NivelesJetPack, CarefulFlyersFromBothSidesReachTheGoal) {
    G042_JetPack& juego = Device(6, GetParam());
    // With six players the seats split evenly: 0 to 2 get signo 1 and thrust up, 3 to 5 get -1 and
    // thrust down.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Jet(k).signo, k < 3 ? 1 : -1) << k;
    // The condition also does the flying: CorrerHasta calls it before each frame, so the buttons
    // are set first and the frame then runs with them. The 240 seconds are a ceiling of 14400
    // frames, and the loop ends as soon as a menu entry is recorded.
    const bool acabado = CorrerHasta(
        [&] {
            Pilotar();
            return !menu.llamadas.empty();
        },
        240);
    ASSERT_TRUE(acabado);
    // The end menu also opens when flyers crash, so its entry alone proves nothing; the count of
    // arrivals does.
    EXPECT_EQ(juego.Llegados(), 6);
    ASSERT_TRUE(menu.ultimosGanadores.has_value());
    // The comparison depends on order: the winners must be listed by ascending seat.
    EXPECT_EQ(*menu.ultimosGanadores, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// One test is made for each listed level, so a failure names the level by its parameter.
INSTANTIATE_TEST_SUITE_P(G042, NivelesJetPack, testing::Values(1, 2, 3, 5, 9, 11));

// Section templates on their own, upright and then turned over, flown through by careful flyers
// from both sides.
class TramosJetPack : public JetPackFixture, public testing::WithParamInterface<int> {};

TEST_P(TramosJetPack, CarefulFlyersFromBothSidesClearTheSectionBothWaysUp) {
    // Parameter 7 gives the row 7, -7: section 7 upright, then the same section turned over.
    G042_JetPack& juego = DeviceConFila(6, {GetParam(), -GetParam()});
    const bool acabado = CorrerHasta(
        [&] {
            Pilotar();
            return !menu.llamadas.empty();
        },
        90);
    ASSERT_TRUE(acabado);
    EXPECT_EQ(juego.Llegados(), 6);
}

// Range leaves out its end, so this runs sections 1 to 22, the same highest number that the level
// table is checked against below.
INSTANTIATE_TEST_SUITE_P(G042, TramosJetPack, testing::Range(1, 23));

}  // namespace
}  // namespace N042_JetPack

namespace N042_JetPack {
namespace {

TEST_F(G042_JetPackTest, OscillatorsAndRotatorsReadTheirNames) {
    struct Caso {
        const char* nombre;
        TramoGenerico::Oscilacion esperado;
    };
    const Caso casos[] = {
        {"1,2,-1.5,1.5_Bloque", {1, 2, -1.5f, 1.5f}},
        {"2,2,0,3_x_y", {2, 2, 0, 3}},
        {"1,dos,-1_Bloque", {1, 0, -1, 0}},  // an unread field and a missing one count 0
        {"Bloque", {0, 0, 0, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto o = TramoGenerico::LeerOscilador(caso.nombre);
        EXPECT_FLOAT_EQ(o.velocidadMinima, caso.esperado.velocidadMinima);
        EXPECT_FLOAT_EQ(o.velocidadMaxima, caso.esperado.velocidadMaxima);
        EXPECT_FLOAT_EQ(o.limiteInferior, caso.esperado.limiteInferior);
        EXPECT_FLOAT_EQ(o.limiteSuperior, caso.esperado.limiteSuperior);
    }
    EXPECT_FLOAT_EQ(TramoGenerico::VelocidadGiro("90_Aspa"), 90);
    EXPECT_FLOAT_EQ(TramoGenerico::VelocidadGiro("-45.5_Aspa"), -45.5f);
    EXPECT_FLOAT_EQ(TramoGenerico::VelocidadGiro("Aspa"), 0);

    // 2,2,0,3 from 0: up at 2, put back on 3 and turned, down to 0 and turned again.
    int sentido = 1;
    float y = 0;
    std::vector<float> giros;
    // At speed 2 a step of 0.02 moves 0.04, so the 3 units take about 75 steps. 200 steps
    // therefore hold the turn at the top near step 75 and the one at the bottom near step 150, but
    // not a third near 225.
    for (int paso = 0; paso < 200; ++paso) {
        const int antes = sentido;
        // Oscilar returns the new height and flips sentido through the reference. A turn is thus
        // seen by comparing with the value before the call, and the height noted is the limit
        // itself.
        y = TramoGenerico::Oscilar(y, 2, {0, 3}, sentido, 0.02f);
        if (sentido != antes) giros.push_back(y);
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 3);
    }
    ASSERT_GE(giros.size(), 2u);
    EXPECT_FLOAT_EQ(giros[0], 3);
    EXPECT_FLOAT_EQ(giros[1], 0);
}

TEST_F(G042_JetPackTest, InASectionTheSecondOscillatorStartsTheOtherWayAndRotatorsTurn) {
    G042_JetPack& juego = Single(1);
    juego.jugando = false;
    engine::GameObject* tramo = engine::Instantiate(*juego.listaTramos[7], &juego.tramosGO->transform());
    // A frame runs before the component is read, and the size is asserted before the vectors are
    // indexed.
    StepFrames(1);
    const TramoGenerico& generico = *tramo->GetComponent<TramoGenerico>();
    ASSERT_EQ(generico.sentidoOsciladores.size(), 2u);
    EXPECT_EQ(generico.sentidoOsciladores[0], 1);
    EXPECT_EQ(generico.sentidoOsciladores[1], -1);
    for (float v : generico.velocidadOsciladores) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 2);
    }
    engine::GameObject* aspas = engine::Instantiate(*juego.listaTramos[9], &juego.tramosGO->transform());
    StepFrames(1);
    // The race is set running again before the first angle is read, so all 30 measured frames
    // count as play.
    juego.jugando = true;
    const engine::Transform& aspa = *aspas->GetComponent<TramoGenerico>()->giratoriosGO->transform().GetChild(0);
    const float antes = aspa.eulerAngles().z;
    StepFrames(30);
    // Adding 360 before the remainder handles an angle that wraps: from 340 to 25 the difference
    // is -315, which becomes 45.
    EXPECT_NEAR(std::fmod(aspa.eulerAngles().z - antes + 360.f, 360.f), 45, 2);  // 90 a second for half a second
}

TEST_F(G042_JetPackTest, NeverFasterThanOneForwardNorOneAndAHalfClimbingFallingIsFree) {
    Device(4);
    Pulsar(0);
    Pulsar(3);
    float maxX = 0, maxSubida = 0;
    for (int i = 0; i < 90; ++i) {
        StepFrames(1);
        maxX = std::max({maxX, Jet(0).rb->velocity().x, Jet(3).rb->velocity().x});
        // Flyer 3 climbs toward negative y, so his speed is negated to share one maximum with
        // flyer 0. Starting from 0, the maximum ignores falling.
        maxSubida = std::max({maxSubida, Jet(0).rb->velocity().y, -Jet(3).rb->velocity().y});
    }
    EXPECT_LE(maxX, 1.0001f);
    EXPECT_LE(maxSubida, 1.5001f);
    // The lower bound shows that the thrust really nears its cap; a flyer who never climbed would
    // pass the upper bound alone.
    EXPECT_GT(maxSubida, 1.2f);
    // The ceiling flyer thrusts downward, toward the middle.
    EXPECT_LT(Jet(3).transform().position().y, 3.5f);
    Soltar(0);
    StepFrames(30);
    // Half a second after letting go he falls faster than 1.5, so the climbing cap does not hold
    // downward.
    EXPECT_LT(Jet(0).rb->velocity().y, -1.6f);
}

TEST_F(G042_JetPackTest, AFlyerLeavingTheBandCrashesAndCountsSoTheGameEnds) {
    G042_JetPack& juego = Device(2);
    StepFrames(2);
    for (int k : {0, 1}) {
        Jet(k).rb->SetPosition({Jet(k).transform().position().x, k == 0 ? 10.5f : -10.5f});
        // Body and transform are moved together, so both hold the new height when the next frame
        // runs.
        Jet(k).transform().SetPosition({Jet(k).transform().position().x, k == 0 ? 10.5f : -10.5f, 0});
    }
    StepFrames(1);
    for (int k : {0, 1}) {
        EXPECT_TRUE(Jet(k).finJuego) << k;
        EXPECT_FALSE(Jet(k).gameObject().activeSelf()) << k;
    }
    EXPECT_EQ(juego.Total() - juego.Quedan(), 2);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuegoDeviceNiveles"});
    // Nobody arrived, so the menu opens with no list of winners at all, rather than an empty one.
    EXPECT_FALSE(menu.ultimosGanadores.has_value());
}

TEST_F(G042_JetPackTest, TheViewDampsOntoTheLastFlyerAndStopsAtTheGoal) {
    G042_JetPack& juego = Device(3);
    engine::Camera& camara = *juego.cameraMain;
    StepFrames(1);
    EXPECT_NEAR(camara.transform().position().x, juego.ObjetivoCamara(), 0.05f);
    EXPECT_NEAR(juego.Bordes().izquierdo, juego.MinPosXPlayerActivos() - 0.1f, 0.05f);
    // The last flyer jumps 4 ahead: the view follows smoothly, not at once.
    for (int k = 0; k < 3; ++k) {
        const engine::Vector2 p = Jet(k).rb->position();
        Jet(k).rb->SetPosition({p.x + 4, p.y});
        Jet(k).transform().SetPosition({p.x + 4, p.y, 0});
    }
    // The target is read after the jump, so it already lies about 4 ahead; a tenth of a second
    // later the view must still be more than 1 short of it.
    const float objetivo = juego.ObjetivoCamara();
    StepFrames(6);
    const float x1 = camara.transform().position().x;
    EXPECT_LT(x1, objetivo - 1);
    StepFrames(60);
    // Flying on at 1 a second, the damped view trails its target by about speed x smoothing time.
    EXPECT_NEAR(camara.transform().position().x, juego.ObjetivoCamara(), 0.5f);
    // This is the same as saying that the view's left edge stays at least 0.1 behind the last
    // flyer, so the smoothing never pushes him out of sight.
    EXPECT_LE(camara.transform().position().x, juego.MinPosXPlayerActivos() + juego.anchoCamara / 2 - 0.1f + 1e-3f);
    // Once the view reaches the goal line it stays on it, wherever the flyers go.
    juego.metaColocada = true;
    // The goal is put 1 behind the view's centre, so the view counts as having reached it and must
    // settle exactly on it in one frame.
    juego.posicionMeta = camara.transform().position().x - 1;
    StepFrames(1);
    EXPECT_FLOAT_EQ(camara.transform().position().x, juego.posicionMeta);
    for (int k = 0; k < 3; ++k) {
        const engine::Vector2 p = Jet(k).rb->position();
        Jet(k).rb->SetPosition({p.x + 30, p.y});
    }
    StepFrames(10);
    EXPECT_FLOAT_EQ(camara.transform().position().x, juego.posicionMeta);
}

TEST_F(G042_JetPackTest, AContinueBringsTheFlyerBackWithAThreeSecondShieldThenASecondDeathLoses) {
    G042_JetPack& juego = Single(1);
    StepFrames(2);
    // A death is staged in two calls, the flyer's own crash and then the game's count of it. In
    // Single the first one offers the continue and the second, further down, ends the game.
    Jet(0).Chocar();
    juego.Morir(0);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    StepFrames(120);  // crashed, he drops out of the track and is hidden
    juego.ContinuarJuego();
    PlayerJet& jet = Jet(0);
    EXPECT_TRUE(jet.gameObject().activeSelf());
    EXPECT_TRUE(jet.resucitando);
    EXPECT_FALSE(jet.finJuego);
    EXPECT_NEAR(jet.transform().position().y, 0, 1e-3f);
    engine::GameObject& escudo = jet.transform().GetChild(1)->gameObject();
    EXPECT_TRUE(escudo.activeSelf());
    // Shielded, he passes through everything and is held within y -4 to 4 (a step's fall past it
    // is taken back at the next step).
    float peor = 0;
    // 170 frames are about 2.83 seconds and the 15 after them make about 3.08, so the two checks
    // of resucitando close in on the three seconds from both sides.
    for (int i = 0; i < 170; ++i) {
        StepFrames(1);
        peor = std::max(peor, std::fabs(jet.rb->position().y));
    }
    EXPECT_LT(peor, 4.3f);
    EXPECT_TRUE(jet.resucitando);
    StepFrames(15);
    EXPECT_FALSE(jet.resucitando);
    EXPECT_FALSE(escudo.activeSelf());
    // With the collider on again he can be hit, as before the continue.
    EXPECT_TRUE(jet.GetComponent<engine::Collider2D>()->enabled());
    jet.Chocar();
    juego.Morir(0);
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G042_JetPackTest, ALevelLaysItsSixSectionsTurnedByTheirSignThenOneGoal) {
    G042_JetPack& juego = Single(5);  // -6, -2, -4, 5, -1, 3
    juego.jugando = false;
    // Twenty calls are far more than the six sections and the goal need; the surplus ones must add
    // nothing.
    for (int i = 0; i < 20; ++i) juego.SpawnTramo();
    const engine::Transform& tramos = juego.tramosGO->transform();
    ASSERT_EQ(tramos.childCount(), 8);
    const int fila[] = {-6, -2, -4, 5, -1, 3};
    for (int k = 0; k < 6; ++k) {
        // Child 0 is there ahead of the level's row, hence the k + 1: eight children are that one,
        // six sections and the goal.
        const engine::Transform& t = *tramos.GetChild(k + 1);
        EXPECT_EQ(t.gameObject().name, "Tramo" + std::to_string(std::abs(fila[k])) + "(Clone)");
        EXPECT_NEAR(t.up().y, fila[k] < 0 ? -1.f : 1.f, 1e-4f) << k;
    }
    EXPECT_NE(tramos.GetChild(7)->gameObject().GetComponent<Comun::TramoFinal>(), nullptr);
    EXPECT_TRUE(juego.metaColocada);
    EXPECT_EQ(juego.TablaNiveles().size(), 50u);
    for (const auto& [nivel, secciones] : juego.TablaNiveles()) {
        EXPECT_EQ(secciones.size(), 6u) << nivel;
        for (int s : secciones) EXPECT_LE(std::abs(s), 22) << nivel;
    }
}

TEST_F(G042_JetPackTest, DeviceEndsAtTheLastCountWithTheArrivalsAsWinners) {
    G042_JetPack& juego = Device(3);
    StepFrames(2);
    Jet(1).LlegadaMeta();
    juego.LlegadaMeta(1);
    Jet(0).Chocar();
    juego.Morir(0);
    // One arrival and one crash leave the third flyer in play, so the game must not end yet.
    EXPECT_TRUE(menu.llamadas.empty());
    Jet(2).Chocar();
    juego.Morir(2);
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuegoDeviceNiveles"});
    EXPECT_EQ(*menu.ultimosGanadores, std::vector<int>{1});
}

}  // namespace
}  // namespace N042_JetPack

namespace N042_JetPack {
namespace {

// A gunner or a rocket of the track's own templates, alone on a plain parent at x.
engine::GameObject& Pieza(G042_JetPack& juego, int plantilla, const char* nombre, float x) {
    // Templates are numbered from 1 and the list from 0: template 7 is listaTramos[6].
    engine::GameObject* tramo = engine::Instantiate(*juego.listaTramos[size_t(plantilla - 1)]);
    engine::GameObject* pieza = nullptr;
    for (engine::Transform* hijo : tramo->transform().children())
        if (!pieza && hijo->gameObject().name == nombre) pieza = &hijo->gameObject();
    EXPECT_NE(pieza, nullptr);
    engine::GameObject* padre = engine::GameObject::Create("Padre");
    // The piece has to leave the section before Destroy, which would take its children too.
    // Passing false keeps its local position, so under the new parent its height is the one it had
    // within the section.
    pieza->transform().SetParent(&padre->transform(), false);
    engine::Destroy(tramo);
    const engine::Vector3 p = pieza->transform().position();
    pieza->transform().SetPosition({x, p.y, 0});
    return *pieza;
}

int BalasActivas(const G042_JetPack& juego) {
    int n = 0;
    // Pooled bullets stay children of the pool while inactive, so the active ones are counted,
    // each adding 1.
    for (const engine::Transform* hijo : juego.PoolBalas->transform().children()) n += hijo->gameObject().activeSelf();
    return n;
}

TEST_F(G042_JetPackTest, AGunnerShootsFromTheFrameAfterHeComesIntoViewEveryOnePointSevenSeconds) {
    G042_JetPack& juego = Single(1);
    StepFrames(2);
    engine::GameObject& tirador = Pieza(juego, 7, "Pistolero", juego.Bordes().derecho + 0.5f);
    StepFrames(2);
    auto* pistolero = tirador.GetComponent<Pistolero>();
    EXPECT_FALSE(pistolero->disparando);
    EXPECT_EQ(BalasActivas(juego), 0);
    // Just inside the right edge: the next frame only raises disparando, and the first bullet
    // comes a frame later.
    tirador.transform().SetPosition({juego.Bordes().derecho - 1, tirador.transform().position().y, 0});
    StepFrames(1);
    EXPECT_TRUE(pistolero->disparando);
    EXPECT_EQ(BalasActivas(juego), 0);
    StepFrames(1);
    EXPECT_EQ(BalasActivas(juego), 1);
    StepFrames(100);  // 1.67 s: not yet
    EXPECT_EQ(BalasActivas(juego), 1);
    // 1.7 seconds are 102 frames, so the second bullet falls between the 100 frames above and
    // these 104.
    StepFrames(4);
    EXPECT_EQ(BalasActivas(juego), 2);
    // Left behind the view's left edge, he stops.
    tirador.transform().SetPosition({juego.Bordes().izquierdo - 1, tirador.transform().position().y, 0});
    StepFrames(1);
    EXPECT_FALSE(pistolero->disparando);
}

TEST_F(G042_JetPackTest, ARocketWaitsBeyondThirtyThenFliesAndIsSpentWithTheFlyerItKills) {
    G042_JetPack& juego = Single(1);
    StepFrames(60);  // he has settled on his floor
    PlayerJet& jet = Jet(0);
    // One unit beyond the waiting distance: flying at 1 a second, he closes only about 0.2 of it
    // in the 11 frames before the check.
    engine::GameObject& misil = Pieza(juego, 6, "Cohete", juego.posXMaxJugador + 31);
    StepFrames(1);
    Cohete& cohete = *misil.GetComponent<Cohete>();
    const float x0 = cohete.cohete->transform().position().x;
    StepFrames(10);
    EXPECT_NEAR(cohete.cohete->transform().position().x, x0, 1e-4f);  // still waiting
    // Brought within 30 at the flyer's height, it comes at 6 a second and kills.
    cohete.cohete->transform().SetPosition({jet.transform().position().x + 6, jet.transform().position().y, 0});
    StepFrames(30);
    // The flyer's position is read afresh, about 0.5 further on. In half a second the rocket
    // covers 3, from 6 ahead to 3 ahead of his old place, against a bound of about 4.
    EXPECT_LT(cohete.cohete->transform().position().x, jet.transform().position().x + 6 - 2.5f);
    ASSERT_TRUE(CorrerHasta([&] { return jet.finJuego; }, 3));
    EXPECT_FALSE(misil.activeSelf());
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
}

}  // namespace
}  // namespace N042_JetPack
