// The crossbows' rules: the Single levels and the Device seats, the crossbows spread along their
// route, the bar and the shot's speed, a shot needing a release, the bow's sweep, the gravity side,
// the ride and stop timers, what flying and loaded arrows hit, the "+1" marks, an empty arrow pool,
// the ends of both modes, the continue, and a pilot that wins the levels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/029_Blancos/MasUno.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/029_Blancos/BlancosFixture.h"

namespace N029_Blancos {
namespace {

using engine::Vector2;

// Plays the crossbows game frame by frame and checks its rules from the outside, through the state
// of the game, the arrows and a recorded menu. A test opens the scene with Single or Device, often
// calls Quietos so that nothing moves by itself, then presses and releases buttons or launches an
// arrow by hand and steps time. Tests about counting and endings skip the shooting and call the
// game's Diana directly, which adds a hit for a player. The order matters: Quietos and the other
// helpers read the open scene, and each new opening starts from the game's own timers again. The
// last tests hand player 0 to the pilot and play whole levels.
class G029_BlancosTest : public BlancosFixture {
protected:
    int ObstaculosMostrados() {
        int n = 0;
        for (int k = 0; k < 3; ++k) n += Juego().obstaculosGO->transform().GetChild(k)->gameObject().activeSelf();
        return n;
    }
    // The clock's text sits in a panel that is switched on or off as a whole, so the parent is
    // asked, along with all that is above it.
    bool Visible(const engine::Ref<engine::Text>& texto) {
        return texto->transform().parent()->gameObject().activeInHierarchy();
    }
    // Holds everything still and out of the way: the crossbows, the target and the obstacles.
    void Quietos() {
        G029_Blancos& juego = Juego();
        // Both the timers and the intervals they restart from are pushed far beyond the length of
        // these tests, so no ride starts or stops and no obstacle gets a new height. The bow's
        // sweep and the game clock are left running.
        juego.tiempoCambioMoviendose = juego.tiempoCambioMoviendoseDiana = 1000;
        juego.timerCambioMoviendose = juego.timerCambioMoviendoseDiana = juego.timerCambioMoviendoseObstaculos = 1000;
        // The crossbows begin a game riding, so putting off the next change isn't enough; the ride
        // itself has to be switched off.
        juego.moviendoseJugadores = juego.moviendoseDiana = false;
    }
    engine::Vector2 Diana() { return Juego().dianaGO->transform().position2D(); }
};

TEST_F(G029_BlancosTest, SingleLevelsSetHitsClockTargetSizeAndObstacles) {
    struct Nivel {
        int nivel, aciertos, segundos;
        float escala;
        int obstaculos;
    };
    // The rows follow simple steps: hits are the level plus 2, the clock is 178 plus twice the
    // level, and the target loses 0.01 of its size per level after the first. Level 21 gives 23
    // hits, 220 s and 0.80. Obstacles are (level - 1) / 10 rounded down, so levels 10 and 11 stand
    // on either side of the first one.
    const Nivel niveles[] = {{1, 3, 180, 1.f, 0},     {10, 12, 198, 0.91f, 0}, {11, 13, 200, 0.90f, 1},
                             {21, 23, 220, 0.80f, 2}, {31, 33, 240, 0.70f, 3}, {40, 42, 258, 0.61f, 3}};
    for (const Nivel& n : niveles) {
        SCOPED_TRACE(n.nivel);
        G029_Blancos& juego = Single(n.nivel);
        EXPECT_EQ(juego.Total(), 1);
        EXPECT_EQ(juego.single_Totales, n.aciertos);
        EXPECT_EQ(juego.textMarcadorSingle->text, "0 / " + std::to_string(n.aciertos));
        EXPECT_TRUE(juego.panelSingle->activeSelf());
        EXPECT_EQ(juego.textosCuentaAtras[0]->text, std::to_string(n.segundos));
        EXPECT_TRUE(Visible(juego.textosCuentaAtras[0]));
        // Clock 0 belongs to Single and clock 1 to Device; only one of the two panels may show.
        EXPECT_FALSE(Visible(juego.textosCuentaAtras[1]));
        EXPECT_NEAR(juego.dianaGO->transform().localScale().x, n.escala, 1e-4f);
        EXPECT_EQ(ObstaculosMostrados(), n.obstaculos);
        EXPECT_FALSE(juego.marcadores->gameObject().activeSelf());
    }
}

TEST_F(G029_BlancosTest, DeviceSpreadsThePeopleEvenlyAlongTheRouteWithNoBots) {
    for (int humanos : {2, 6}) {
        SCOPED_TRACE(humanos);
        // Bots are asked for on purpose: the total must still equal the number of people.
        ArrancarDevice(humanos).numeroBots = 4;
        G029_Blancos& juego = Abrir();
        ASSERT_EQ(juego.Total(), humanos);
        const float largo = juego.rutaBallestas->length();
        for (int n = 0; n < humanos; ++n) {
            PlayerBallesta& b = Ballesta(n);
            EXPECT_EQ(b.gameObject().name, "Player" + std::to_string(n));
            // Measured from player 0 and not from zero, so distance already ridden cancels out.
            // With six players on a route 12 long, player 2 is expected 4 further along than
            // player 0.
            const float esperada = Ballesta(0).dstTravelled + largo * float(n) / float(humanos);
            EXPECT_NEAR(b.dstTravelled, esperada, 1e-3f);
            const engine::Vector3 p = juego.rutaBallestas->GetPointAtDistance(esperada);
            EXPECT_NEAR(b.transform().position().x, p.x, 1e-4f);
            EXPECT_NEAR(b.transform().position().y, p.y, 1e-4f);
            // Boards are found by seat, not by player number, so the player's button position is
            // looked up first.
            EXPECT_EQ(juego.marcadores->TextoDeAsiento(juego.controlBotones->PosicionBoton(n)), "0");
        }
        EXPECT_EQ(ObstaculosMostrados(), 3);
        EXPECT_FALSE(juego.panelSingle->activeSelf());
        EXPECT_EQ(juego.textosCuentaAtras[1]->text, "120");
        EXPECT_TRUE(Visible(juego.textosCuentaAtras[1]));
        // The routes stand by the edges.
        EXPECT_NEAR(juego.rutaBallestas->transform().position().x, juego.bordeIzquierdo + 2, 1e-4f);
        EXPECT_NEAR(juego.rutaDiana->transform().position().x, juego.bordeDerecho - 1.2f, 1e-4f);
    }
}

TEST_F(G029_BlancosTest, TheBarGivesTheShotsSpeedFromWeakestToFull) {
    Device(1);
    Quietos();
    PlayerBallesta& b = Ballesta(0);
    StepFrames(1);
    ASSERT_EQ(b.estadoArquero, EstadoArquero::cargado) << "the first arrow loads at once";
    Pulsar(0);
    StepFrames(1);
    ASSERT_EQ(b.estadoArquero, EstadoArquero::disparando);
    // Released after a single frame of charge, the bar is still at its lowest, 0.01, and at 17
    // times the bar the shot leaves at 0.17.
    Soltar(0);
    StepFrames(1);
    ASSERT_EQ(Volando().size(), 1u);
    const Vector2 v0 = Volando()[0]->rb->velocity();
    EXPECT_LT(std::hypot(v0.x, v0.y), 0.5f) << "about 0.17, pulled by gravity for a frame";
    // The next arrow takes 0.8 s to load; pressing after 0.85 s makes the charge start on the next
    // frame, so the bar can be timed from there.
    StepSeconds(0.85f);
    Pulsar(0);
    StepFrames(1);
    StepSeconds(0.3f);
    EXPECT_NEAR(b.barraFuerzaScript->Mostrada(), 0.01f + 1.5f * 0.3f, 0.04f) << "1.5 a second";
    StepSeconds(0.7f);
    // A full second of charge would give 0.01 + 1.5 = 1.51, but the bar stops at 0.9 and stays
    // there while the button is held.
    EXPECT_FLOAT_EQ(b.barraFuerzaScript->Mostrada(), 0.9f);
    Soltar(0);
    StepFrames(1);
    // The weak first arrow may still be in the air, so the fastest one is taken as the new shot.
    float mas = 0;
    for (Flecha* f : Volando()) mas = std::max(mas, std::hypot(f->rb->velocity().x, f->rb->velocity().y));
    // A full bar gives 0.9 * 17 = 15.3; the margin leaves room for gravity's pull in the first
    // frame.
    EXPECT_NEAR(mas, 15.3f, 0.2f);
}

TEST_F(G029_BlancosTest, EveryShotNeedsAReleaseAndTheNextArrowLoadsAfterWards) {
    Device(1);
    Quietos();
    PlayerBallesta& b = Ballesta(0);
    Pulsar(0);
    StepSeconds(3);
    EXPECT_EQ(b.estadoArquero, EstadoArquero::disparando);
    EXPECT_TRUE(Volando().empty()) << "held without a break: no shot";
    Soltar(0);
    StepFrames(1);
    EXPECT_EQ(Volando().size(), 1u);
    EXPECT_EQ(b.estadoArquero, EstadoArquero::idle);
    // Pressed while no arrow is loaded, and held from here on. The two waits come to 0.75 s and
    // 0.85 s, one on each side of the 0.8 s load.
    Pulsar(0);
    StepSeconds(0.75f);
    EXPECT_EQ(b.estadoArquero, EstadoArquero::idle) << "the next arrow is 0.8 s away";
    EXPECT_FALSE(b.flechaScriptActual);
    StepSeconds(0.1f);
    EXPECT_EQ(b.estadoArquero, EstadoArquero::disparando) << "already held: the charge starts as it loads";
    ASSERT_TRUE(b.flechaScriptActual);
    EXPECT_EQ(b.flechaScriptActual->estadoFlecha, Comun::EstadoFlecha::cargada);
}

TEST_F(G029_BlancosTest, TheBowSweepsBetweenDownAndUpInAboutOneAndAFifthSeconds) {
    Device(1);
    Quietos();
    PlayerBallesta& b = Ballesta(0);
    std::vector<float> vueltas;
    int sentido = b.sentidoRotacion;
    for (int k = 0; k < 60 * 5; ++k) {
        StepFrames(1);
        const float a = b.AnguloArco();
        // Angles run from 0 to 360, so the allowed right half is 270 to 360 and 0 to 90; anything
        // strictly between 90 and 270 means that the bow went past an end.
        EXPECT_FALSE(a > 90.01f && a < 269.99f) << a;
        if (b.sentidoRotacion != sentido) {
            vueltas.push_back(engine::Time::time());
            sentido = b.sentidoRotacion;
            // The turn and the clamp happen in the same frame: a bow now going up must stand at
            // exactly 270, one now going down at 90.
            EXPECT_NEAR(a, sentido > 0 ? 270.f : 90.f, 0.01f);
        }
    }
    // Five seconds hold at least four turns at 1.2 s each; three are enough for two gaps to
    // compare.
    ASSERT_GE(vueltas.size(), 3u);
    // Half a circle in 1.2 s is 150 degrees a second. The first turn only starts the measuring,
    // since the sweep before it may not have begun at an end.
    for (size_t k = 1; k < vueltas.size(); ++k) EXPECT_NEAR(vueltas[k] - vueltas[k - 1], 1.2f, 0.04f);
}

TEST_F(G029_BlancosTest, ArrowsAboveTheMiddleFallTowardTheTop) {
    Device(1);
    Quietos();
    Flecha& arriba = Tiro(0, {-3, 2}, {1, 0}, 3);
    Flecha& abajo = Tiro(0, {-3, -2}, {1, 0}, 3);
    // The side is chosen by the height of the launch: above zero the gravity scale turns negative
    // and the arrow is pulled up, below zero it falls as usual.
    EXPECT_LT(arriba.rb->gravityScale(), 0);
    EXPECT_GT(abajo.rb->gravityScale(), 0);
    StepSeconds(0.3f);
    EXPECT_GT(arriba.rb->velocity().y, 0);
    EXPECT_LT(abajo.rb->velocity().y, 0);
}

TEST_F(G029_BlancosTest, CrossbowsRideElevenSecondsOnAndOffTheTargetSeventeenOffAndOn) {
    G029_Blancos& juego = Device(1);
    PlayerBallesta& b = Ballesta(0);
    const float inicio = engine::Time::time();
    struct Marca {
        float segundo;
        bool ballestas, diana;
    };
    // On 0-11 s, off 11-22, on 22-33, off 33-44; the target off 0-17, on 17-34, off 34-51.
    const Marca marcas[] = {{5, true, false}, {14, false, false}, {19, false, true}, {25, true, true}, {35.5f, false, false}};
    for (const Marca& m : marcas) {
        SCOPED_TRACE(m.segundo);
        // Each wait is worked out from the start of the game, so the one-second measurements and
        // rounding to frames don't add up from mark to mark.
        StepSeconds(m.segundo - (engine::Time::time() - inicio));
        const float d0 = b.dstTravelled, t0 = juego.dstTravelledDiana;
        const Vector2 p0 = b.transform().position2D();
        StepSeconds(1);
        EXPECT_EQ(juego.moviendoseJugadores, m.ballestas);
        EXPECT_EQ(juego.moviendoseDiana, m.diana);
        // Riding goes at one unit a second, so the distance gained in the measured second is 1 or
        // 0. Each mark leaves that second well inside a stretch: 25 to 26 lies in the crossbows'
        // 22 to 33 and in the target's 17 to 34.
        EXPECT_NEAR(b.dstTravelled - d0, m.ballestas ? 1.f : 0.f, 0.02f);
        EXPECT_NEAR(juego.dstTravelledDiana - t0, m.diana ? 1.f : 0.f, 0.02f);
        // The crossbow rides its route, or stands.
        const engine::Vector3 enRuta = juego.rutaBallestas->GetPointAtDistance(b.dstTravelled);
        EXPECT_NEAR(engine::Vec2::Distance({enRuta.x, enRuta.y}, b.transform().position2D()), 0, 1e-3f);
        if (!m.ballestas) {
            // Compared exactly, not within a margin: a stopped crossbow must not drift at all.
            EXPECT_EQ(p0, b.transform().position2D());
        }
    }
}

TEST_F(G029_BlancosTest, ObstaclesGetNewHeightsEveryTwentyThreeSecondsAndGlideThere) {
    G029_Blancos& juego = Device(2);
    const float inicio = engine::Time::time();
    // A copy, because the game overwrites its own heights at the change and the glide is later
    // measured from these.
    const auto alturas = juego.posicionesObstaculosY;
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(alturas[size_t(k)], -3.f);
        EXPECT_LE(alturas[size_t(k)], 3.f);
        EXPECT_FLOAT_EQ(juego.obstaculosGO->transform().GetChild(k)->position().y, alturas[size_t(k)]) << "placed at once";
    }
    // Stops at 22.9 s, and the next step reaches 23.1 s, so the change has to fall between them.
    StepSeconds(22.9f - (engine::Time::time() - inicio));
    EXPECT_EQ(juego.posicionesObstaculosY, alturas);
    StepSeconds(0.2f);
    EXPECT_NE(juego.posicionesObstaculosY, alturas);
    StepSeconds(1);
    for (int k = 0; k < 3; ++k) {
        const float y = juego.obstaculosGO->transform().GetChild(k)->position().y;
        // The way covered is taken as a share from old height to new, which makes one expected
        // value fit all three obstacles whether they go up or down. By now about 1.1 s have passed
        // since the change, which puts the share nearer 0.65, still within the margin.
        const float desde = alturas[size_t(k)], hacia = juego.posicionesObstaculosY[size_t(k)];
        // About a second into a critically damped glide with a smoothing time of 1 s: 1 - 3/e^2 of the way.
        EXPECT_NEAR((y - desde) / (hacia - desde), 0.6f, 0.08f) << k;
    }
    // Nine seconds after the change the glide has settled, and the next change is still well
    // ahead.
    StepSeconds(8);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(juego.obstaculosGO->transform().GetChild(k)->position().y, juego.posicionesObstaculosY[size_t(k)], 0.01f);
}

TEST_F(G029_BlancosTest, OnlyFlyingArrowsHitTheTargetScoringForTheirShooterAndRidingOnIt) {
    G029_Blancos& juego = Device(3);
    Quietos();
    // With the obstacles off, nothing can catch the arrow on its way to the target.
    for (int k = 0; k < 3; ++k) juego.obstaculosGO->transform().GetChild(k)->gameObject().SetActive(false);
    StepFrames(2);
    // A loaded arrow carried onto the target scores nothing.
    PlayerBallesta& b = Ballesta(1);
    ASSERT_TRUE(b.flechaScriptActual);
    b.transform().SetPosition({Diana().x - 0.2f, Diana().y, 0});
    // The crossbow was moved through its transform, so physics has to be told before the next
    // steps can see the loaded arrow touching the target.
    engine::Physics2D::SyncTransforms();
    StepFrames(3);
    EXPECT_EQ(juego.Aciertos(1), 0);
    b.transform().SetPosition({-6, 0, 0});
    // A flying one scores for its shooter, sticks and rides on the target, and goes back after 6 s.
    Flecha& f = Tiro(2, Diana() - Vector2(1.5f, 0), {1, 0}, 8);
    // At speed 8, 15 frames carry the arrow 2 units, more than the 1.5 to the target's middle.
    StepFrames(15);
    EXPECT_EQ(juego.Aciertos(2), 1);
    EXPECT_EQ(juego.Aciertos(0) + juego.Aciertos(1), 0);
    ASSERT_TRUE(f.clavada());
    EXPECT_EQ(f.transform().parent(), &juego.dianaGO->transform());
    // Quietos had stopped the target; its far-off timer now keeps it riding, about one unit in the
    // next second.
    juego.moviendoseDiana = true;
    const Vector2 antes = f.transform().position2D();
    StepSeconds(1);
    EXPECT_GT(engine::Vec2::Distance(antes, f.transform().position2D()), 0.5f);
    EXPECT_EQ(juego.Aciertos(2), 1) << "a stuck arrow scores once";
    // With the second above this makes 6 s since the flight was stepped, and the arrow stuck
    // during that flight, so its 6 s are over.
    StepSeconds(5);
    EXPECT_FALSE(f.gameObject().activeSelf());
    EXPECT_EQ(f.estadoFlecha, Comun::EstadoFlecha::pool);
    // Going back to the pool must also undo the parenting, or the idle arrow would still travel
    // with the target.
    EXPECT_EQ(f.transform().parent(), &juego.flechasGO->transform());
}

TEST_F(G029_BlancosTest, AnObstacleCatchesAnArrowForNothingAndCarriesIt) {
    G029_Blancos& juego = Device(1);
    Quietos();
    engine::Transform& obstaculo = *juego.obstaculosGO->transform().GetChild(1);
    const Vector2 o = obstaculo.position2D();
    // The target right behind the obstacle.
    juego.dianaGO->transform().SetPosition({o.x + 1, o.y, 0});
    engine::Physics2D::SyncTransforms();
    Flecha& f = Tiro(0, o - Vector2(1.5f, 0), {1, 0}, 8);
    StepFrames(20);
    ASSERT_TRUE(f.clavada());
    EXPECT_EQ(juego.Aciertos(0), 0);
    EXPECT_EQ(f.transform().parent(), &obstaculo);
    // Writing the wanted height directly starts a glide without waiting for the timer. It goes 2
    // units toward the middle, and over beyond it when the obstacle is nearer than that.
    juego.posicionesObstaculosY[1] = o.y > 0 ? o.y - 2 : o.y + 2;
    StepSeconds(3);
    // The arrow was shot along the obstacle's middle line, so equal heights after the glide show
    // that it was carried along.
    EXPECT_NEAR(f.transform().position().y - obstaculo.position().y, 0, 0.1f) << "it rides with the obstacle";
}

TEST_F(G029_BlancosTest, APlusOneAboveTheMiddleRisesOneBelowSinksAndEachVanishesPastSix) {
    G029_Blancos& juego = Device(2);
    Quietos();
    for (float y : {2.f, -2.f}) {
        SCOPED_TRACE(y);
        // The mark appears one unit to the left of the target, so with the target at 7 it is
        // expected at 6.
        juego.dianaGO->transform().SetPosition({7, y, 0});
        juego.Diana(1);
        StepFrames(1);
        std::vector<MasUno*> marcas = engine::Engine::FindObjectsOfType<MasUno>();
        ASSERT_EQ(marcas.size(), 1u);
        engine::GameObject& marca = marcas[0]->gameObject();
        EXPECT_NEAR(marca.transform().position().x, 6, 1e-4f);
        EXPECT_EQ(marca.GetComponent<engine::SpriteRenderer>()->color, Comun::Globales().ColorJugador(1));
        const float y0 = marca.transform().position().y;
        StepSeconds(1);
        EXPECT_NEAR(marca.transform().position().y - y0, y > 0 ? 1.f : -1.f, 0.05f);
        // At one unit a second, 4.2 s in all is enough to go from 2 to beyond 6. The list must be
        // empty before the second round, which expects exactly one mark.
        StepSeconds(3.2f);
        EXPECT_TRUE(engine::Engine::FindObjectsOfType<MasUno>().empty());
    }
    EXPECT_EQ(juego.Aciertos(1), 2);
}

TEST_F(G029_BlancosTest, WithNoArrowFreeTheCrossbowWaitsAndLoadsOnceOneIsBack) {
    Device(1);
    Quietos();
    PlayerBallesta& b = Ballesta(0);
    StepFrames(1);
    // One shot is made first, so that the crossbow is left idle with no arrow before the pool is
    // emptied.
    Pulsar(0);
    StepFrames(1);
    Soltar(0);
    StepFrames(1);
    ASSERT_EQ(b.estadoArquero, EstadoArquero::idle);
    // Every other arrow taken.
    for (const auto& ref : Comun::PoolFlechas::instance->listaElementos)
        if (!ref->activeSelf()) ref->SetActive(true);
    // Well past the 0.8 s load: the crossbow must stay idle and not take an arrow that is in use.
    StepSeconds(1.5f);
    EXPECT_EQ(b.estadoArquero, EstadoArquero::idle);
    EXPECT_FALSE(b.flechaScriptActual);
    // An inactive element counts as free, so the crossbow has just this one to take. The button is
    // up, so it ends loaded and not charging.
    Comun::PoolFlechas::instance->listaElementos[5]->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(b.estadoArquero, EstadoArquero::cargado);
    EXPECT_EQ(b.flechaScriptActual->gameObject().name, "elementoPool5");
}

TEST_F(G029_BlancosTest, SingleWinsAtTheNeededHitAndCountsNoneAfter) {
    G029_Blancos& juego = Single(1);
    juego.Diana(0);
    juego.Diana(0);
    EXPECT_EQ(juego.textMarcadorSingle->text, "2 / 3");
    EXPECT_TRUE(menu.llamadas.empty());
    juego.Diana(0);
    // The fourth hit comes after the win: it must neither raise the count past 3 nor open the menu
    // again.
    juego.Diana(0);
    EXPECT_EQ(juego.single_Actuales, 3);
    EXPECT_EQ(juego.textMarcadorSingle->text, "3 / 3");
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G029_BlancosTest, ALostClockOffersAContinueOfThirtySecondsThatKeepsTheHits) {
    G029_Blancos& juego = Single(2);
    juego.Diana(0);
    // Level 2 has a clock of 182 s, so a limit of 183 is just enough to see it run out.
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 183));
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    juego.ContinuarJuego();
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "30");
    EXPECT_EQ(juego.single_Actuales, 1);
    EXPECT_EQ(juego.textMarcadorSingle->text, "1 / 4");
    StepSeconds(29.5f);
    EXPECT_TRUE(juego.jugando);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 1));
    // The continue is offered once. When the extra 30 s run out, the count of offers stays at 1
    // and the end menu opens with the player lost.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G029_BlancosTest, TheDeviceClockRanksMostHitsFirstAndEqualHitsLowerNumberFirst) {
    // The clock is shortened before the scene opens, so that the game starts with 3 s and not its
    // usual 120.
    ArrancarDevice(4).G029_TiempoJuego = 3;
    G029_Blancos& juego = Abrir();
    juego.Diana(2);
    juego.Diana(2);
    juego.Diana(1);
    juego.Diana(3);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 4));
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    // Player 2 has two hits, 1 and 3 have one each and 0 has none; the tie goes to player 1.
    EXPECT_EQ(Orden(), (std::vector<int>{2, 1, 3, 0}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 2);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    juego.Diana(0);
    EXPECT_EQ(juego.Aciertos(0), 0) << "nothing counts after the end";
}

TEST_F(G029_BlancosTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    // Both runs are built and played by the same two functions. The limit of 125 s is above the
    // Device clock of 120 s, so the game ends by its own clock.
    ComprobarLineaHeadless(
        5, "AbrirMenuJuegoFinJuego", 3, [&]() -> G029_Blancos& { return Device(3); },
        [&](G029_Blancos& juego) { CorrerHasta([&] { return juego.terminado(); }, 125); });
}

// The pilot plays player 0 until the level ends, taking the continue if it is offered.
class G029_PilotoTest : public G029_BlancosTest, public testing::WithParamInterface<int> {};

// No obstacle and the full target at level 1; at level 21 two obstacles; at 40 all three and the
// smallest target, 42 hits.
TEST_P(G029_PilotoTest, APilotWinsTheLevel) {
    G029_Blancos& juego = Single(GetParam());
    // The limit of 300 covers the longest case, level 40: 258 s of clock and 30 s of continue make
    // 288. On a failure the message tells how many hits were made.
    EXPECT_TRUE(GanarConPiloto([&] { Pilotar(); }, 300)) << juego.single_Actuales << " of " << juego.single_Totales;
}
INSTANTIATE_TEST_SUITE_P(Niveles, G029_PilotoTest, testing::Values(1, 21, 40));

}  // namespace
}  // namespace N029_Blancos
