// The platform shooter's rules: who plays on which side of gravity, the stick's jump, shot and lock,
// the jump cooldown, bullets and hits, the bots' aim and moves, the camera, and the ends of each mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "tests/games/shooters/040_LuchaPlataformas/LuchaPlataformasFixture.h"

namespace N040_LuchaPlataformas {
namespace {

using engine::Vector2;

// Opens the whole game scene for each test through the fixture, then drives it with stick pushes,
// fighters placed by hand or direct calls, and reads the outcome from fighters, bullets, camera,
// log and menu calls. Tests about exact timing advance one physics step at a time, while the rest
// run frames or seconds. Fighters are looked up by number in the current game on each call, so a
// loop that opens a new game reaches the new fighters. The helpers find a seat on each side of the
// screen, count a fighter's bullets in flight and hold a fighter in place.
class G040_LuchaPlataformasTest : public LuchaPlataformasFixture {
protected:
    // The first seat on the near (bottom) side and the first on the far side.
    int Abajo() {
        // A seat's side comes from the sign of its stick's screen y. The result is the lowest
        // matching seat number, or -1 when no human sits there, so it needs a check before it is
        // used as an index.
        for (int n = 0; n < Juego().plazas().humanos; ++n)
            if (Juego().controlJoystick->PosicionPantallaJoystick(n).y > 0) return n;
        return -1;
    }
    int Arriba() {
        // This is the exact complement of the near-side test, so a stick at y 0 counts as far and
        // no human seat falls between the two.
        for (int n = 0; n < Juego().plazas().humanos; ++n)
            if (Juego().controlJoystick->PosicionPantallaJoystick(n).y <= 0) return n;
        return -1;
    }
    int BalasDe(int n) {
        int cuantas = 0;
        // Ownership is decided by comparing addresses, and only active bullets are listed. A
        // bullet that has gone back to the pool drops out of the count, so this is not a total of
        // shots fired.
        for (BalaJugador* b : Balas()) cuantas += b && b->player.Get() == &Luchador(n);
        return cuantas;
    }
    // A fighter held in the air where nothing touches it (a target or a stand-in that does not move).
    void Fijar(int n, Vector2 p) {
        Poner(n, p);
        Cuerpo(n).SetSimulated(false);
    }
    // The health left in the bar, of which a hit takes 10. It is separate from Puntos, which still
    // reads 5 after a fighter is destroyed.
    float Vida(int n) { return Luchador(n).barraVida->vida; }
};

TEST_F(G040_LuchaPlataformasTest, SingleHasABotMoreEveryFourLevelsAllTheRightWayUpWithFiveLives) {
    struct Caso {
        int nivel, bots;
    };
    // The bots follow 1 + (level - 1) / 4 in whole numbers: level 4 gives 1 + 0, level 5 gives 1 +
    // 1 and level 50 gives 1 + 12. Levels 4 and 5 stand on either side of a step.
    for (const Caso& c : {Caso{1, 1}, Caso{4, 1}, Caso{5, 2}, Caso{9, 3}, Caso{50, 13}}) {
        G040_LuchaPlataformas& juego = Single(c.nivel);
        ASSERT_EQ(juego.Total(), c.bots + 1) << "level " << c.nivel;
        EXPECT_EQ(Luchador(0).gameObject().name, "Player0");
        for (int n = 0; n < juego.Total(); ++n) {
            EXPECT_EQ(Luchador(n).sentidoJugador, 1);
            EXPECT_FLOAT_EQ(juego.Puntos(n), 5);
            if (n > 0) {
                EXPECT_EQ(Luchador(n).gameObject().name, "Player" + std::to_string(n) + "Bot");
            }
        }
    }
}

TEST_F(G040_LuchaPlataformasTest, FarSeatsPlayUpsideDownOnTheirOwnLayerAndBotsNever) {
    // Three humans and five bots would make eight; the cap of six leaves three bots, so numbers 0
    // to 2 are humans and 3 to 5 are bots.
    G040_LuchaPlataformas& juego = ConBots(3, 5);
    ASSERT_EQ(juego.Total(), 6) << "bots only up to six fighters";
    StepFrames(1);
    int alReves = 0;
    for (int n = 0; n < 6; ++n) {
        const PlayerLucha& l = Luchador(n);
        // The n < 3 test comes first so that a bot's number is never used to ask for a stick
        // position.
        const bool lejos = n < 3 && juego.controlJoystick->PosicionPantallaJoystick(n).y <= 0;
        alReves += lejos;
        EXPECT_EQ(l.sentidoJugador, lejos ? -1 : 1) << "fighter " << n;
        EXPECT_EQ(l.gameObject().layer, lejos ? engine::Layers::miLayer1 : engine::Layers::miLayer0);
        if (n < 3) {
            EXPECT_EQ(l.facingRight, !lejos);
        }
        EXPECT_EQ(Cuerpo(n).gravityScale() < 0, lejos);
        EXPECT_NEAR(l.transform().up().y, lejos ? -1.f : 1.f, 1e-4f) << "turned 180 degrees";
        const int suelo = lejos ? engine::Layers::miLayer3 : engine::Layers::miLayer2;
        // A fighter can jump off the floor of his own side and off fighters of either layer, so
        // the mask must hold all three bits.
        EXPECT_TRUE(l.layerMaskSalto & (1 << suelo));
        EXPECT_TRUE(l.layerMaskSalto & (1 << engine::Layers::miLayer0));
        EXPECT_TRUE(l.layerMaskSalto & (1 << engine::Layers::miLayer1));
    }
    // Without a far seat, the upside-down expectations above would pass without having tested
    // anything.
    EXPECT_GE(alReves, 1);
    // Each side stands on its own floor.
    StepSeconds(1.5f);
    for (int n = 0; n < 6; ++n) EXPECT_TRUE(Luchador(n).grounded) << "fighter " << n;
}

TEST_F(G040_LuchaPlataformasTest, TheStickJumpsTowardTheFightersUpAndFiresTowardHisDown) {
    ConBots(2, 0);
    StepSeconds(1);
    for (int n : {Abajo(), Arriba()}) {
        ASSERT_GE(n, 0);
        // Either 1 or -1. Multiplying pushes and speeds by it lets one set of expectations serve
        // both sides: for the far fighter a jump is a push of -0.9 and a negative y speed.
        const float lado = float(Luchador(n).sentidoJugador);
        Empujar(n, {0, 0.9f * lado});
        Pasos(3);
        EXPECT_GT(Cuerpo(n).velocity().y * lado, 3.f) << "fighter " << n << " jumps";
        EXPECT_EQ(BalasDe(n), 0);
        Soltar(n);
        // Time to land again. A fighter still falling would fail the check below that firing
        // leaves his vertical speed under 1.
        StepSeconds(1.5f);
        ASSERT_TRUE(Luchador(n).grounded);
        Empujar(n, {0, -0.5f * lado});
        Pasos(3);
        EXPECT_EQ(BalasDe(n), 1) << "fighter " << n << " fires";
        EXPECT_LT(std::fabs(Cuerpo(n).velocity().y), 1.f) << "and does not jump";
        Soltar(n);
        Pasos(2);
    }
}

TEST_F(G040_LuchaPlataformasTest, HoldingTheFiringSideFiresOnceUntilTheStickComesBack) {
    ConBots(2, 0);
    StepSeconds(1);
    const int n = Arriba();
    const float lado = float(Luchador(n).sentidoJugador);
    Empujar(n, {0, -0.9f * lado});
    // The count can stay at 1 only if the first bullet is still flying, as bullets that have ended
    // are not counted. The same holds for the 2 expected at the end.
    Pasos(40);
    EXPECT_EQ(BalasDe(n), 1);
    // Still past the line: nothing; back inside it: unlocked, and the next push fires.
    Empujar(n, {0, -0.4f * lado});
    Pasos(5);
    EXPECT_EQ(BalasDe(n), 1);
    EXPECT_TRUE(Luchador(n).balaBloqueada);
    // The lock opens somewhere between 0.1 and 0.4 of the stick's travel: at 0.4 the shot is still
    // locked, at 0.1 it is released.
    Empujar(n, {0, -0.1f * lado});
    Pasos(3);
    EXPECT_FALSE(Luchador(n).balaBloqueada);
    Empujar(n, {0, -0.9f * lado});
    Pasos(3);
    EXPECT_EQ(BalasDe(n), 2);
}

TEST_F(G040_LuchaPlataformasTest, AJumpIsBlockedForAFifthOfASecondAfterTheLast) {
    ConBots(1, 0);
    StepSeconds(1);
    PlayerLucha& l = Luchador(0);
    l.Saltar();
    Pasos(1);
    const float arranque = Cuerpo(0).velocity().y;
    // The jump is a force of 1100 acting for a single physics step, so the speed gained is force /
    // mass * step time. The tolerance leaves room for the other effects of that step, such as
    // gravity.
    EXPECT_NEAR(arranque, 1100.f / Cuerpo(0).mass() * engine::Time::fixedDeltaTime(), 0.6f);
    // With the step already taken this makes five, 0.1 s at 0.02 s a step, which is still inside
    // the cooldown. The later six bring the total to twelve, or 0.24 s, which is past it.
    Pasos(4);
    const float antes = Cuerpo(0).velocity().y;
    l.Saltar();
    Pasos(1);
    EXPECT_LT(Cuerpo(0).velocity().y, antes) << "0.1 s after the jump no new push";
    Pasos(6);
    l.Saltar();
    Pasos(1);
    // Matching the first take-off speed shows that the old vertical speed is cleared first;
    // otherwise the push would add to whatever speed was left.
    EXPECT_NEAR(Cuerpo(0).velocity().y, arranque, 0.6f) << "past 0.2 s the vertical speed is reset and pushed again";
}

TEST_F(G040_LuchaPlataformasTest, ABotFiresAtPlayerZeroAtMostOnceASecond) {
    Single(1);
    StepSeconds(1);
    const float x0 = Luchador(0).transform().position().x;
    Poner(1, {x0 + 1.5f, Luchador(0).transform().position().y});
    // Ends the shots fired during the first second, before the health is read, so that only the
    // shots of the timed window count.
    for (BalaJugador* b : Balas()) b->Impacto();
    Luchador(1).IA_temporizadorBala = 0;
    const float vida = Vida(0);
    // With the timer at zero the first shot leaves at once and the others at 1 s and 2 s, 10
    // damage each. The last half second lets the third bullet arrive, and a fourth would not leave
    // before 3 s.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(Vida(0), vida - 30) << "shots at 0, 1 and 2 s";
    EXPECT_FALSE(Luchador(1).facingRight) << "it turned to face him";
}

TEST_F(G040_LuchaPlataformasTest, ABotLevelWithPlayerZeroButTooCloseTurnsEveryStep) {
    Single(1);
    StepSeconds(1);
    const engine::Vector3 p = Luchador(1).transform().position();
    Fijar(0, {p.x + 0.2f, p.y});
    std::vector<bool> mira;
    // The facing is sampled after every single step, since two turns between samples would look
    // like none.
    for (int k = 0; k < 4; ++k) {
        Pasos(1);
        mira.push_back(Luchador(1).facingRight);
    }
    for (size_t k = 1; k < mira.size(); ++k) EXPECT_NE(mira[k], mira[k - 1]);
    EXPECT_TRUE(log.Contains("FLIP A"));
}

TEST_F(G040_LuchaPlataformasTest, ABotJumpsACrateAndTurnsAtAWall) {
    struct Caso {
        float x;
        bool mirandoDerecha;
        const char* mensaje;
    };
    // The same climbing attempt meets a different obstacle in each case: facing left at x -9.7 it
    // is a crate to jump, facing right at x 25.6 a wall to turn at. The log message tells which
    // branch ran.
    for (const Caso& c : {Caso{-9.7f, false, "SALTAR B en subiendo"}, Caso{25.6f, true, "FLIP En subiendo"}}) {
        Single(1);
        StepSeconds(1);
        const float y = Luchador(1).transform().position().y;
        // Player 0 high above: the bot tries to climb where no platform is within its jump.
        Fijar(0, {c.x, 6});
        Poner(1, {c.x, y});
        // Flip toggles the facing, so it is called only when the bot looks the wrong way. The
        // speed set next must agree with that facing.
        if (Luchador(1).facingRight != c.mirandoDerecha) Luchador(1).Flip();
        Cuerpo(1).SetVelocity({c.mirandoDerecha ? 0.5f : -0.5f, 0});
        // Cleared after the setup, so a message logged during the first second cannot satisfy the
        // check.
        log.Clear();
        Pasos(3);
        std::string visto;
        for (const auto& e : log.entries()) visto += e.text + " | ";
        EXPECT_TRUE(log.Contains(c.mensaje)) << c.mensaje << ": " << visto;
    }
}

TEST_F(G040_LuchaPlataformasTest, ABotCanJumpUpOnlyUnderAPlatform) {
    Single(1);
    StepSeconds(1);
    const float y = Luchador(1).transform().position().y;
    // The bot is held at its standing height in both places, so only the x changes: there is a
    // platform overhead at 0 and none at -10.5.
    Fijar(1, {0, y});
    EXPECT_TRUE(Luchador(1).IA_PuedoSaltar());
    Fijar(1, {-10.5f, y});
    EXPECT_FALSE(Luchador(1).IA_PuedoSaltar());
}

TEST_F(G040_LuchaPlataformasTest, AShotHurtsAnotherFighterNotItsShooterAndBotsHurtBots) {
    G040_LuchaPlataformas& juego = ConBots(1, 2);
    StepSeconds(1);
    const float y = Luchador(0).transform().position().y;
    // All three stand in one line at the same height, so a bullet going left from 2 meets bot 1 at
    // 0 before it could reach the human at -2.
    Poner(0, {-2, y});
    Poner(1, {0, y});
    Poner(2, {2, y});
    // Bot 2 faces left and fires through itself into bot 1.
    if (Luchador(2).facingRight) Luchador(2).Flip();
    // A huge timer keeps the bots from firing by themselves, which leaves the shot made by hand as
    // the only source of damage.
    Luchador(2).IA_temporizadorBala = 1e9f;
    Luchador(1).IA_temporizadorBala = 1e9f;
    for (BalaJugador* b : Balas()) b->Impacto();
    const float antes[3] = {Vida(0), Vida(1), Vida(2)};
    Luchador(2).Disparar();
    ASSERT_TRUE(CorrerHasta([&] { return Balas().empty(); }, 2));
    EXPECT_FLOAT_EQ(Vida(1), antes[1] - 10);
    EXPECT_FLOAT_EQ(Vida(2), antes[2]);
    EXPECT_FLOAT_EQ(Vida(0), antes[0]) << "the bullet stopped at bot 1";
    EXPECT_TRUE(juego.jugando);
}

TEST_F(G040_LuchaPlataformasTest, BulletsLeaveAtTheMovingCamerasSidesNotTheFirstScreens) {
    G040_LuchaPlataformas& juego = ConBots(1, 0);
    StepSeconds(0.5f);
    Fijar(0, {20, 0});
    // The camera follows the held fighter to the right. Waiting for a gap of more than 10 between
    // the two borders puts the bullet's start, 2 past the fixed one, well inside the moving one.
    ASSERT_TRUE(CorrerHasta([&] { return juego.bordeDerechoCamara > juego.bordeDerecho + 10; }, 5));
    auto* bala = Juego().poolBalas->ObtenerElemento()->GetComponent<BalaJugador>();
    bala->AsignarBalaJugador(Luchador(0));
    bala->InicializarBala({juego.bordeDerecho + 2, 5, 0}, 1);
    StepFrames(5);
    EXPECT_TRUE(bala->gameObject().activeSelf()) << "past the first screen's side, inside the camera's";
    ASSERT_TRUE(CorrerHasta([&] { return !bala->gameObject().activeSelf(); }, 10));
    EXPECT_GT(bala->transform().position().x, juego.bordeDerechoCamara + BalaJugador::kMargenBorde - 0.2f);
}

TEST_F(G040_LuchaPlataformasTest, TheCameraEasesTowardTheLiveFightersInsideItsBoxAndStaysWhenNoneIsLeft) {
    G040_LuchaPlataformas& juego = Single(1);
    StepFrames(1);
    engine::Transform& camara = juego.Camara()->transform();
    camara.SetPosition({0, 0, camara.position().z});
    // The two fighters' midpoint is (30, -5), outside the camera's box, so the target is held to
    // (14, -2.9). One frame covers a tenth of that from the origin: 1.4 and -0.29.
    Fijar(0, {40, 10});
    Fijar(1, {20, -20});
    StepFrames(1);
    EXPECT_NEAR(camara.position().x, 1.4f, 1e-3f) << "a tenth of the way to x 14";
    EXPECT_NEAR(camara.position().y, -0.29f, 1e-3f) << "a tenth of the way to y -2.9";
    Destruir(1);
    StepFrames(1);
    // Only the fighter at (40, 10) is left, so the target becomes (14, 2.9). The next tenth leads
    // to x 1.4 + 1.26 = 2.66 and y -0.29 + 0.319 = 0.029.
    EXPECT_NEAR(camara.position().x, 1.4f + (14 - 1.4f) * 0.1f, 1e-3f);
    EXPECT_NEAR(camara.position().y, -0.29f + (2.9f + 0.29f) * 0.1f, 1e-3f) << "the destroyed fighter no longer counts";
    Destruir(0);
    // This must be a copy, because camara is a reference to the live transform and would always
    // equal itself.
    const engine::Vector3 quieta = camara.position();
    StepFrames(10);
    EXPECT_EQ(camara.position(), quieta);
    EXPECT_TRUE(juego.jugando);
}

TEST_F(G040_LuchaPlataformasTest, ADestroyedFighterTiltsFallsThroughAndLeavesTheSceneOnce) {
    G040_LuchaPlataformas& juego = Single(1);
    StepSeconds(1);
    Destruir(1);
    PlayerLucha& l = Luchador(1);
    EXPECT_TRUE(l.muerto);
    EXPECT_NEAR(l.transform().eulerAngles().z, 45, 1e-3f);
    for (auto* collider : l.GetComponentsInChildren<engine::Collider2D>()) EXPECT_FALSE(collider->enabled());
    // Both ways of dying a second time, another hit and a direct call, must leave the bot death
    // count at 1.
    l.RecibirDisparo();
    juego.Morir(1);
    EXPECT_EQ(juego.muertosBot, 1) << "each death counts once";
    ASSERT_TRUE(CorrerHasta([&] { return !l.gameObject().activeSelf(); }, 5));
    EXPECT_GT(std::fabs(l.transform().position().y), PlayerLucha::kAlturaFuera);
    EXPECT_TRUE(juego.jugando) << "Single goes on";
    EXPECT_TRUE(menu.llamadas.empty());
}

TEST_F(G040_LuchaPlataformasTest, TheLifeBarStartsFullAtItsWidthAndStandsStillWhilePlayIsStopped) {
    G040_LuchaPlataformas& juego = Single(1);
    StepFrames(2);
    Comun::BarraVida& barra = *Luchador(0).barraVida;
    EXPECT_FLOAT_EQ(barra.vida, 100000);
    EXPECT_FLOAT_EQ(barra.vidaMaxima, 100000);
    EXPECT_NEAR(barra.transform().localScale().x, 7.8f, 1e-4f);
    barra.vida = 50000;
    // The bar's width follows its health only while play is on. The halved health therefore shows
    // after play resumes, as 7.8 * 50000 / 100000 = 3.9.
    juego.jugando = false;
    StepFrames(1);
    EXPECT_NEAR(barra.transform().localScale().x, 7.8f, 1e-4f);
    juego.jugando = true;
    StepFrames(1);
    EXPECT_NEAR(barra.transform().localScale().x, 3.9f, 1e-4f);
}

TEST_F(G040_LuchaPlataformasTest, DeviceWithOneHumanEndsAtTheFirstFighterDestroyedBotOrHuman) {
    // Number 2 is a bot and 0 the only human; either fall ends the game. The results list just the
    // human in both cases.
    for (int caido : {2, 0}) {
        G040_LuchaPlataformas& juego = ConBots(1, 2);
        StepFrames(1);
        Destruir(caido);
        EXPECT_FALSE(juego.jugando) << "fighter " << caido;
        EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
        EXPECT_EQ(Orden(), (std::vector<int>{0}));
        EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 5);
        // The recorded menu calls outlive the game, so the second round would otherwise count two
        // endings.
        menu.llamadas.clear();
    }
}

TEST_F(G040_LuchaPlataformasTest, DeviceEndsOnceWhenOneHumanIsLeftWithEveryHumanOnFive) {
    G040_LuchaPlataformas& juego = ConBots(3, 1);
    StepFrames(1);
    // A bot's fall does not end a game that still has several humans, nor does it enter
    // muertosDispositivo. After fighter 1 falls, humans 0 and 2 remain and play goes on; the fall
    // of 2 leaves one and ends it.
    Destruir(3);
    Destruir(1);
    juego.Morir(1);
    EXPECT_EQ(juego.muertosDispositivo, 1);
    EXPECT_TRUE(juego.jugando);
    EXPECT_FALSE(juego.controlJoystick->JoystickDeJugador(1)->gameObject().activeInHierarchy()) << "his stick is hidden";
    Destruir(2);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1, 2})) << "equal lives: player number order, whoever fell";
    for (const auto& e : Tabla().listaPosiciones) EXPECT_FLOAT_EQ(e.puntuacion, 5);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    Destruir(0);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1) << "the end runs once";
}

TEST_F(G040_LuchaPlataformasTest, SingleNeverEndsAndAContinueGivesPlayerZeroThreeLives) {
    G040_LuchaPlataformas& juego = Single(5);
    StepFrames(1);
    // Level 5 has two bots, so these three calls destroy every fighter, and even then the mode
    // neither stops nor calls the menu.
    Destruir(0);
    Destruir(1);
    Destruir(2);
    StepFrames(5);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(menu.llamadas.empty());
    juego.ContinuarJuego();
    EXPECT_EQ(juego.numRewarded, 1);
    EXPECT_FLOAT_EQ(juego.Puntos(0), 3);
    EXPECT_TRUE(juego.jugando);
}

TEST_F(G040_LuchaPlataformasTest, AHandedSeatHuntsPlayerZeroAndEndsADeviceGame) {
    VariablesGlobales& globales = ArrancarDevice(2);
    // The seat is handed over before the scene is opened, so the game starts with fighter 1
    // already a bot. The seat still appears in the final order.
    globales.EntregarAsientoAlBot(1);
    G040_LuchaPlataformas& juego = Abrir();
    ASSERT_TRUE(juego.EsBot(1));
    EXPECT_EQ(Luchador(1).sentidoJugador, 1) << "the bot code stands the right way up";
    StepFrames(1);
    // Three hits of 10 now destroy a fighter. Nobody moves player 0, so the bot's own shots must
    // finish the game within the 60 s limit.
    VidaCorta(30);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 60));
    EXPECT_TRUE(Luchador(0).muerto);
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1}));
}

TEST_F(G040_LuchaPlataformasTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    ComprobarLineaHeadless(
        3, "AbrirMenuJuegoFinJuego", 1, [&]() -> G040_LuchaPlataformas& { return ConBots(1, 3); },
        [&](G040_LuchaPlataformas& juego) {
            // Health 40 means four hits, which lets the bots bring the fight to its end without
            // any stick input.
            StepFrames(1);
            VidaCorta(40);
            CorrerHasta([&] { return juego.terminado(); }, 60);
        });
}

}  // namespace
}  // namespace N040_LuchaPlataformas
