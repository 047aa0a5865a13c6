// The missiles game's rules: the Single levels and the Device seats on the ring, loading and firing,
// a missile's flight and its end, the first hit of a cycle, the cycle's timings and the target's
// rising speed, the route picked, turned, dotted evenly and ridden round past its end, the skin and
// its collider, an empty missile pool, the clouds, the ends of both modes, the continue, a handed
// seat, and a pilot that wins the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "framework/controls/Asientos.h"
#include "framework/controls/ControlBotones.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/026_PathBezier/Nube.h"
#include "games/sports/026_PathBezier/Puntos.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/026_PathBezier/PathBezierFixture.h"

namespace N026_PathBezier {
namespace {

using engine::Vector2;

// Opens missile games at chosen levels or seats, steps time and checks the target, its route, the
// missiles, the scores and the menus. Many tests first call Quietos, so that no plane fires by
// itself, and Parar, so that the target waits at a known point. A hit is then made either by a
// missile sent with Tiro or by calling ObjetivoAlcanzado directly. A hit counts only while the
// target is showing, so tests that score several times in a row switch it back on before each
// call.
class G026_PathBezierTest : public PathBezierFixture {
protected:
    // The seat slot of a plane's board.
    int Asiento(int n) {
        // The boards are not simply in plane order: the identity table is rearranged for the
        // number of planes in the open game, so the slot has to be worked out after the game is
        // opened.
        Asientos::Tabla tabla = Asientos::Identidad();
        Asientos::AsignarTransformacion(Juego().Total(), tabla);
        return tabla[size_t(n)];
    }
    // The parent is tested in the hierarchy, so a clock inside a hidden panel counts as hidden
    // too.
    bool Visible(const engine::Ref<engine::Text>& texto) { return texto->transform().parent()->gameObject().activeInHierarchy(); }
    // Stops every plane from spinning and firing, so only hand-fired missiles fly.
    void Quietos() {
        // Must come after the game is opened, since it changes that game's planes. The buttons
        // still work, so a test can fire by hand afterwards.
        for (int n = 0; n < Juego().Total(); ++n) {
            Avion(n).velocidadRotacion = 0;
            Avion(n).pilotadoPorBot = false;
        }
    }
    // The target held still at a point.
    Vector2 Parar(Vector2 donde) {
        // With no speed and no route the follower has nothing to move the target along, and the
        // sync lets physics see it at the new point before the next step.
        Seguidor().speed = 0;
        Juego().objetivoGO->transform().SetPosition({donde.x, donde.y, 0});
        Seguidor().ruta = nullptr;
        engine::Physics2D::SyncTransforms();
        return donde;
    }
};

TEST_F(G026_PathBezierTest, SingleLevelsSetBotsHitsAndTheFirstTargetsSpeed) {
    struct Nivel {
        int nivel, bots, aciertos;
        float velocidad;
    };
    // Level, bots, hits needed and speed. Bots are (level - 1) / 5 in whole numbers, hits are 5
    // plus the remainder, and speed is 1 plus 0.1 for each level after the first: level 30 gives
    // 29 / 5 = 5 bots, 5 + 4 = 9 hits and 1 + 2.9 = 3.9.
    const Nivel niveles[] = {{1, 0, 5, 1.0f}, {2, 0, 6, 1.1f}, {4, 0, 8, 1.3f}, {5, 0, 9, 1.4f},
                             {6, 1, 5, 1.5f}, {11, 2, 5, 2.0f}, {26, 5, 5, 3.5f}, {30, 5, 9, 3.9f}};
    for (const Nivel& n : niveles) {
        SCOPED_TRACE(n.nivel);
        G026_PathBezier& juego = Single(n.nivel);
        EXPECT_EQ(juego.plazas().bots, n.bots);
        EXPECT_EQ(juego.single_Totales, n.aciertos);
        EXPECT_EQ(juego.textMarcadorSingle->text, "0 / " + std::to_string(n.aciertos));
        EXPECT_NEAR(Seguidor().speed, n.velocidad, 1e-4f);
        // The game already holds the speed of the target to come, 0.2 above the one now flying.
        EXPECT_NEAR(juego.speedObjetivo, n.velocidad + 0.2f, 1e-4f) << "the next target's";
        // The clock: 120 s on the top display only.
        EXPECT_FALSE(Visible(juego.textosCuentaAtras[0]));
        EXPECT_TRUE(Visible(juego.textosCuentaAtras[1]));
        EXPECT_EQ(juego.textosCuentaAtras[1]->text, "120");
        EXPECT_FALSE(juego.marcadores->gameObject().activeSelf());
    }
}

TEST_F(G026_PathBezierTest, DeviceFitsTheBotsInSixAndSpacesThePlanesEvenlyOnTheRing) {
    struct Caso {
        int humanos, bots, total;
    };
    // Five people and four bots would be nine, so only one bot gets in. The other two cases fit as
    // they are.
    for (const Caso& c : {Caso{5, 4, 6}, Caso{2, 1, 3}, Caso{1, 0, 1}}) {
        SCOPED_TRACE(c.humanos);
        G026_PathBezier& juego = ConBots(c.humanos, c.bots);
        ASSERT_EQ(juego.Total(), c.total);
        for (int k = 0; k < c.total; ++k) {
            // Sine gives x and cosine gives y, so the angle starts at the top and grows clockwise.
            // Plane 0 sits at 275 degrees, about (-3.61, 0.32), at the left. With three planes the
            // next is 120 degrees back, at 155, about (1.53, -3.28).
            const float a = (275.f - 360.f / float(c.total) * float(k)) * engine::Mathf::Deg2Rad;
            const engine::Vector3 p = Avion(k).transform().position();
            EXPECT_NEAR(p.x, 3.62f * std::sin(a), 1e-3f);
            EXPECT_NEAR(p.y, 3.62f * std::cos(a), 1e-3f);
            EXPECT_EQ(Avion(k).gameObject().name, "Player" + std::to_string(k) + (juego.EsHumano(k) ? "" : "Bot"));
            // Every plane's board shows, the bots' too.
            EXPECT_EQ(juego.marcadores->TextoDeAsiento(Asiento(k)), "0");
        }
        EXPECT_FALSE(juego.panelSingle->activeSelf());
        EXPECT_EQ(juego.textosCuentaAtras[0]->text, "120");
        EXPECT_TRUE(Visible(juego.textosCuentaAtras[0]));
    }
}

TEST_F(G026_PathBezierTest, APlaneFiresStraightReloadsTwoSecondsLaterAndAMissGoesAfterFive) {
    G026_PathBezier& juego = Device(1);
    Quietos();
    PlayerBezier& avion = Avion(0);
    StepFrames(1);
    ASSERT_EQ(avion.estadoPlayer, EstadoPlayer::cargado) << "the first missile loads at once";
    // Far below the ring, so the shot is sure to miss and flies its full time.
    Parar({0, -20});
    Pulsar(0);
    StepFrames(1);
    ASSERT_EQ(Volando().size(), 1u);
    Misil& misil = *Volando()[0];
    EXPECT_EQ(misil.transform().parent(), &PoolMisiles::instance->elementosGO->transform()) << "it leaves the plane";
    const Vector2 p0 = misil.transform().position2D();
    const engine::Vector3 r = misil.transform().right();
    StepSeconds(1);
    // Three units in one second along the direction the missile had when it left, so it neither
    // turns nor slows.
    EXPECT_NEAR(engine::Vec2::Distance(p0 + Vector2(r.x, r.y) * 3.f, misil.transform().position2D()), 0, 0.06f);
    // Held all along: the next missile goes the moment it loads, 2 s after the shot.
    StepSeconds(0.9f);
    // 1.9 s after the shot, just short of the reload. The next step reaches 2.05 s, just past it.
    EXPECT_EQ(Volando().size(), 1u);
    StepSeconds(0.15f);
    EXPECT_EQ(Volando().size(), 2u);
    // A button still held would fire a third missile about 2 s after the second, inside the time
    // measured below.
    Soltar(0);
    StepSeconds(2.85f);
    EXPECT_TRUE(misil.disparado) << "4.9 s after its shot";
    StepSeconds(0.15f);
    // 2.05 + 2.85 + 0.15 makes 5.05 s. The missile must be inactive, marked as not fired and
    // without its collider before it is used again.
    EXPECT_FALSE(misil.gameObject().activeSelf()) << "5 s after its shot";
    EXPECT_FALSE(misil.disparado);
    EXPECT_FALSE(misil.colMisil->enabled());
    EXPECT_EQ(juego.Aciertos(0), 0);
}

TEST_F(G026_PathBezierTest, AHitScoresExplodesShowsThePlusOneAndBringsAFasterTargetLater) {
    G026_PathBezier& juego = ConBots(2, 1);
    Quietos();
    // Kept before the hit, because the game raises this value again when the next target appears.
    const float siguiente = juego.speedObjetivo;
    const Vector2 diana = Parar({1.5f, 0.5f});
    Tiro(2, diana - Vector2(1, 0), {1, 0});
    ASSERT_TRUE(CorrerHasta([&] { return !juego.ObjetivoVisible(); }, 1));
    // Taken right at the hit, as the three times below all count from it: the explosion goes at 2
    // s, the plus one at 2.5 s and the new target comes at 2.7 s. The waits must run in that
    // order.
    const float t0 = engine::Time::time();
    EXPECT_EQ(juego.Aciertos(2), 1);
    EXPECT_EQ(juego.marcadores->TextoDeAsiento(Asiento(2)), "1") << "a bot's board counts too";
    EXPECT_FALSE(juego.ObjetivoVisible());
    EXPECT_FALSE(juego.puntosGO->activeSelf());
    ASSERT_TRUE(juego.explosionGO->activeSelf());
    const Vector2 golpe = juego.explosionGO->transform().position2D();
    // The blast is where the missile touched, about 0.3 short of the target's centre on the side
    // it came from.
    EXPECT_NEAR(golpe.x, diana.x - 0.3f, 0.15f);
    EXPECT_EQ(juego.mas1GO->GetComponent<engine::SpriteRenderer>()->color, Comun::Globales().ColorJugador(2));
    EXPECT_NEAR(juego.mas1GO->transform().position().x, golpe.x - 2, 1e-4f);
    CorrerHasta([&] { return !juego.explosionGO->activeSelf(); }, 3);
    EXPECT_NEAR(engine::Time::time() - t0, 2, 0.05f);
    CorrerHasta([&] { return !juego.mas1GO->activeSelf(); }, 3);
    EXPECT_NEAR(engine::Time::time() - t0, 2.5f, 0.05f);
    CorrerHasta([&] { return juego.ObjetivoVisible(); }, 3);
    EXPECT_NEAR(engine::Time::time() - t0, 2.7f, 0.05f);
    EXPECT_TRUE(juego.puntosGO->activeSelf());
    EXPECT_NEAR(Seguidor().speed, siguiente, 1e-4f);
    EXPECT_NEAR(juego.speedObjetivo, siguiente + 0.2f, 1e-4f);
}

TEST_F(G026_PathBezierTest, ThePlusOneStandsBesideTheHitTowardTheMiddle) {
    G026_PathBezier& juego = Device(2);
    // Pairs of the hit's x and the plus one's x, always 2 apart. A hit on the right moves it left,
    // one on the left moves it right, and a hit at exactly 0 goes with the left.
    const float casos[][2] = {{1.5f, -0.5f}, {-1.5f, 0.5f}, {0, 2}};
    for (const auto& c : casos) {
        // The call before hid the target, and a hit on a hidden target is ignored, so the sign
        // would stay where it was.
        juego.objetivoGO->SetActive(true);
        juego.ObjetivoAlcanzado(1, c[0], 1);
        EXPECT_FLOAT_EQ(juego.mas1GO->transform().position().x, c[1]) << c[0];
        EXPECT_FLOAT_EQ(juego.mas1GO->transform().position().y, 1);
    }
}

TEST_F(G026_PathBezierTest, OnlyTheFirstOfTwoMissilesInOneCycleScores) {
    G026_PathBezier& juego = Device(3);
    Quietos();
    const Vector2 diana = Parar({0.5f, -0.5f});
    Tiro(1, diana - Vector2(1, 0), {1, 0});
    Tiro(2, diana + Vector2(1, 0), {-1, 0});
    StepFrames(30);
    // Both missiles start one unit away, and it does not matter which gets there first, so the sum
    // is checked and not one player's score.
    EXPECT_EQ(juego.Aciertos(1) + juego.Aciertos(2), 1);
    // And a missile that arrives while the target is away scores nothing.
    juego.ObjetivoAlcanzado(0, 0, 0);
    EXPECT_EQ(juego.Aciertos(0), 0);
}

TEST_F(G026_PathBezierTest, ALoadedMissileNeverScores) {
    G026_PathBezier& juego = Device(1);
    Quietos();
    StepFrames(1);
    ASSERT_TRUE(Avion(0).misil);
    const Vector2 nariz = Avion(0).misil->transform().position2D();
    // The target is laid right on top of the waiting missile for ten frames, so touching is
    // certain and only the missile not having been fired keeps the score at 0.
    Parar(nariz);
    StepFrames(10);
    EXPECT_EQ(juego.Aciertos(0), 0);
    EXPECT_TRUE(juego.ObjetivoVisible());
}

TEST_F(G026_PathBezierTest, EachCycleShowsOneRouteTurnedAnewWithEvenDotsAndATargetRidingRoundIt) {
    G026_PathBezier& juego = Device(2);
    Quietos();
    std::set<std::string> vistas;
    for (int ciclo = 0; ciclo < 12; ++ciclo) {
        SCOPED_TRACE(ciclo);
        engine::BezierPath* ruta = juego.RutaActual();
        ASSERT_NE(ruta, nullptr);
        vistas.insert(ruta->gameObject().name);
        int activas = 0;
        // Each active route adds one, and exactly one must be showing.
        for (engine::Transform* r : juego.rutasGO->transform().children()) activas += r->gameObject().activeSelf();
        EXPECT_EQ(activas, 1);
        EXPECT_TRUE(ruta->gameObject().activeSelf());
        // The 200 dots follow the route as it is turned, evenly spaced.
        const engine::Transform& puntos = juego.puntosGO->transform();
        ASSERT_EQ(puntos.childCount(), 200);
        // Divided by 200 and not 199 because the route is closed: dot 199 is followed by dot 0,
        // hence the remainder in the loop.
        const float paso = ruta->length() / 200.f;
        for (int k = 0; k < 200; ++k) {
            const engine::Vector3 p = puntos.GetChild(k)->position();
            const engine::Vector3 q = puntos.GetChild((k + 1) % 200)->position();
            // This is the straight line between two dots, a little shorter than the way along a
            // curve, so 3 % of slack is allowed.
            ASSERT_NEAR(glm::length(q - p), paso, paso * 0.03f) << "dot " << k;
            const engine::Vector3 enRuta = ruta->GetPointAtDistance(float(k) * paso);
            ASSERT_NEAR(glm::length(p - enRuta), 0, 1e-3f);
        }
        // The target rides round past the route's end, facing along it.
        PathFollower& f = Seguidor();
        // Put just before the end, so that the next 30 frames carry the target over it.
        f.dstTravelled = ruta->length() - 0.1f;
        StepFrames(30);
        // The distance is not set back at the end but keeps growing, so one length is taken off to
        // find the matching point near the start.
        EXPECT_GT(f.dstTravelled, ruta->length());
        const engine::Vector3 p = ruta->GetPointAtDistance(f.dstTravelled - ruta->length());
        EXPECT_NEAR(glm::length(juego.objetivoGO->transform().position() - p), 0, 1e-3f) << "from the start again";
        const engine::Vector3 d = ruta->GetDirectionAtDistance(f.dstTravelled);
        // Both have length one, so a product above 0.999 means they differ by less than about 3
        // degrees.
        EXPECT_GT(glm::dot(juego.objetivoGO->transform().right(), d), 0.999f);
        // One polygon collider, fitted to the look, and the look one of the game's.
        EXPECT_EQ(juego.objetivoGO->GetComponents<engine::Collider2D>().size(), 1u);
        EXPECT_NE(juego.objetivoGO->GetComponent<engine::PolygonCollider2D>(), nullptr);
        const engine::Sprite& look = juego.objetivoGO->GetComponent<engine::SpriteRenderer>()->sprite;
        EXPECT_NE(std::find(juego.enemigos.begin(), juego.enemigos.end(), look), juego.enemigos.end());
        // Next cycle: the route's turn changes on top of the last.
        const engine::Quaternion antes = ruta->transform().rotation();
        // Ends the cycle without a missile. The new target takes about 2.7 s to come, within the 3
        // s allowed.
        juego.ObjetivoAlcanzado(0, 0, 0);
        ASSERT_TRUE(CorrerHasta([&] { return juego.ObjetivoVisible(); }, 3));
        // Turns can be compared only when the same route was picked twice running.
        if (juego.RutaActual() == ruta) {
            // For unit quaternions the product is 1 or -1 when the rotation is the same, hence the
            // absolute value. Anything lower means the route was turned.
            EXPECT_LT(std::fabs(glm::dot(antes, ruta->transform().rotation())), 0.99999f);
        }
    }
    EXPECT_GE(vistas.size(), 3u) << "routes are picked at random";
}

TEST_F(G026_PathBezierTest, WithNoMissileFreeThePlaneWaitsAndLoadsOnceOneIsBack) {
    Device(1);
    Quietos();
    PlayerBezier& avion = Avion(0);
    StepFrames(1);
    Parar({0, -20});
    Pulsar(0);
    StepFrames(1);
    Soltar(0);
    // An inactive missile is a free one, so switching them all on leaves the pool with nothing to
    // give.
    for (const auto& ref : PoolMisiles::instance->listaElementos)
        if (!ref->activeSelf()) ref->SetActive(true);
    // Longer than the 2 s reload, yet short of the 5 s after which the fired missile would come
    // back and be free.
    StepSeconds(2.5f);
    EXPECT_EQ(avion.estadoPlayer, EstadoPlayer::esperandoRecarga);
    // Only number 7 is free now, so the name below shows that the plane took this very missile.
    PoolMisiles::instance->listaElementos[7]->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(avion.estadoPlayer, EstadoPlayer::cargado);
    EXPECT_EQ(avion.misil->name, "elementoPool7");
    EXPECT_TRUE(avion.misil->activeSelf()) << "the hand-out activates it";
}

TEST_F(G026_PathBezierTest, CloudsDriftLeftAndComeBackFromTheRight) {
    G026_PathBezier& juego = Device(2);
    std::vector<Nube*> nubes = engine::Engine::FindObjectsOfType<Nube>();
    ASSERT_FALSE(nubes.empty());
    Nube& nube = *nubes[0];
    EXPECT_NEAR(nube.transform().position().x, juego.bordeDerecho + 1.2f, 0.05f);
    EXPECT_GE(nube.velocidad, 0.2f);
    EXPECT_LE(nube.velocidad, 0.6f);
    const float x0 = nube.transform().position().x;
    StepSeconds(1);
    // The speed is in units a second to the left, so one second moves the cloud by just that much.
    EXPECT_NEAR(x0 - nube.transform().position().x, nube.velocidad, 0.02f);
    // Placed just past the point where a cloud turns back, so one frame is enough to see it return
    // at the right.
    nube.transform().SetPosition({juego.bordeIzquierdo - 1.25f, 0, 0});
    StepFrames(1);
    EXPECT_NEAR(nube.transform().position().x, juego.bordeDerecho + 1.2f, 0.02f);
    EXPECT_GE(nube.transform().position().y, -3.3f);
    EXPECT_LE(nube.transform().position().y, 3.2f);
}

TEST_F(G026_PathBezierTest, InSingleABotsHitTakesTheTargetAndCountsNothing) {
    G026_PathBezier& juego = Single(6);
    ASSERT_EQ(juego.plazas().bots, 1);
    juego.ObjetivoAlcanzado(1, 1, 1);
    EXPECT_FALSE(juego.ObjetivoVisible());
    EXPECT_EQ(juego.single_Actuales, 0);
    EXPECT_EQ(juego.textMarcadorSingle->text, "0 / 5");
    // One call more than the five needed, to show that the sixth changes neither the count nor the
    // menus.
    for (int k = 0; k < 6; ++k) {
        juego.objetivoGO->SetActive(true);
        juego.ObjetivoAlcanzado(0, 1, 1);
    }
    EXPECT_EQ(juego.single_Actuales, 5) << "nothing after the winning hit";
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G026_PathBezierTest, AContinueRunsSixtySecondsAndKeepsTheHits) {
    G026_PathBezier& juego = Single(1);
    Quietos();
    // One hit before the time runs out, so there is something for the continue to keep.
    juego.ObjetivoAlcanzado(0, 1, 1);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 121));
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    juego.ContinuarJuego();
    EXPECT_EQ(juego.textosCuentaAtras[1]->text, "60");
    EXPECT_EQ(juego.single_Actuales, 1);
    StepSeconds(59.5f);
    EXPECT_TRUE(juego.jugando);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 1));
    // Still the single offer from before: when the extra minute runs out too, the level is lost
    // with no second continue.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G026_PathBezierTest, TheDeviceClockRanksHumansByHitsLowerNumberFirstOnATie) {
    VariablesGlobales& globales = ArrancarDevice(3);
    globales.numeroBots = 1;
    // The settings are changed between starting and opening, so the game begins with them. Three
    // seconds spare the test the full 120.
    globales.G026_TiempoJuego = 3;
    G026_PathBezier& juego = Abrir();
    Quietos();
    // Players 0 and 2 get one hit each, player 1 none and bot 3 three. The tie puts 0 before 2,
    // and the bot's best score does not appear in the order.
    for (int n : {2, 3, 3, 3, 0}) {
        juego.objetivoGO->SetActive(true);
        juego.ObjetivoAlcanzado(n, 1, 1);
    }
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 4));
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Orden(), (std::vector<int>{0, 2, 1})) << "the bot is not ranked";
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(G026_PathBezierTest, AHandedSeatIsFlownByTheBot) {
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.numeroBots = 0;
    // Given away before the game is opened, so the plane is flown by the bot from the start.
    globales.EntregarAsientoAlBot(1);
    G026_PathBezier& juego = Abrir();
    ASSERT_EQ(juego.Total(), 2);
    EXPECT_TRUE(Avion(1).pilotadoPorBot);
    // The seat still counts as a person's even though the bot flies it, so being human and being
    // flown by a bot are separate facts.
    EXPECT_TRUE(juego.EsHumano(1));
    // A plane waiting to reload while a missile is in the air has just fired.
    ASSERT_TRUE(CorrerHasta([&] { return Avion(1).estadoPlayer == EstadoPlayer::esperandoRecarga && !Volando().empty(); }, 20))
        << "it fires with no button pressed";
}

TEST_F(G026_PathBezierTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    // The 125 s allowed go past the 120 s clock, so the clock itself can end each game.
    ComprobarLineaHeadless(
        9, "AbrirMenuJuegoFinJuego", 2, [&]() -> G026_PathBezier& { return ConBots(2, 3); },
        [&](G026_PathBezier& juego) { CorrerHasta([&] { return juego.terminado(); }, 125); });
}

// The pilot plays player 0 until the level ends, taking the continue if it is offered.
class G026_PilotoTest : public G026_PathBezierTest, public testing::WithParamInterface<int> {};

// No bot and five hits at level 1; two bots and nine hits at 15; five bots, nine hits and the
// fastest targets at 30.
TEST_P(G026_PilotoTest, APilotWinsTheLevel) {
    G026_PathBezier& juego = Single(GetParam());
    // The message tells how many hits were made if the pilot falls short.
    EXPECT_TRUE(GanarConPiloto([&] { Pilotar(); }, 125)) << juego.single_Actuales << " of " << juego.single_Totales;
}
INSTANTIATE_TEST_SUITE_P(Niveles, G026_PilotoTest, testing::Values(1, 15, 30));

}  // namespace
}  // namespace N026_PathBezier
