// The soldier and his bullet: walking, turning by the button, pickups and how long they last, the
// fire rate, the zombies' drain, going out, the bot's ray rules, and where bullets leave play.
#include <gtest/gtest.h>

#include <cmath>

#include "games/common/PoolDinamico.h"
#include "games/course_races/032_Comandos/BalaJugador.h"
#include "games/course_races/032_Comandos/TramosG032.h"
#include "platform/core/Time.h"
#include "tests/games/course_races/032_Comandos/ComandosFixture.h"

namespace N032_Comandos {
namespace {

class PlayerComandosTest : public ComandosFixture {
protected:
    // One soldier alone on a clear street, the view held still around him.
    PlayerComandos& Solo(int n = 0) {
        SinZombies();
        SoloJugadores({n});
        return Jugador(n);
    }
    float Velocidad(int n, float segundos) {
        const float antes = Donde(n).x;
        StepSeconds(segundos);
        return (antes - Donde(n).x) / segundos;
    }
    // A pickup of this kind right where soldier n stands.
    void Recoger(int n, const char* tag) {
        engine::GameObject* grupo = Make("Recogidas");
        engine::GameObject& r = TramosG032::Recogida(*grupo, tag, Donde(n));
        StepFrames(3);
        EXPECT_FALSE(r.activeSelf()) << tag;
    }
};

TEST_F(PlayerComandosTest, AHumanWhoNeverPressesWalksStraightFasterThanTheView) {
    Device(1, 0);
    PlayerComandos& p = Solo();
    const float y = Donde(0).y;
    EXPECT_NEAR(Velocidad(0, 2.f), 0.78f, 0.02f);
    EXPECT_NEAR(Donde(0).y, y, 1e-3f);
    // He reaches the view's centre and leads it from then on.
    EXPECT_NEAR(Juego().cameraMain->transform().position().x, Donde(0).x, 0.05f);
    EXPECT_FLOAT_EQ(p.Angulo(), 0.f);
}

TEST_F(PlayerComandosTest, HoldingTurnsAtFortyFiveDegreesAndEachReleaseReversesTheNextTurn) {
    Device(2, 0);
    PlayerComandos& p = Solo(1);
    Pulsar(1);
    StepSeconds(1.f);
    Soltar(1);
    StepFrames(1);
    // The first hold turns toward -y.
    EXPECT_NEAR(p.Angulo(), -45.f, 1.5f);
    EXPECT_LT(p.Adelante().y, 0.f);
    EXPECT_EQ(p.sentido, 1);
    Pulsar(1);
    StepSeconds(2.f);
    Soltar(1);
    StepFrames(1);
    EXPECT_NEAR(p.Angulo(), 45.f, 3.f);
    EXPECT_EQ(p.sentido, -1);
}

TEST_F(PlayerComandosTest, PickupsAndHowLongTheyLast) {
    Device(1, 0);
    PlayerComandos& p = Solo();
    // Health: back to the full ten.
    p.barraVida->vida = 3;
    Recoger(0, CapasG032::kTagVida);
    EXPECT_FLOAT_EQ(p.Vida(), 10.f);
    // Speed: 1.3 a second for ten seconds after the last one, taken again half way.
    // (The pace he is set; a parked car on the street may slow his actual walk.)
    Recoger(0, CapasG032::kTagVelocidad);
    EXPECT_NEAR(Velocidad(0, 5.f), 1.3f, 0.02f);
    Recoger(0, CapasG032::kTagVelocidad);
    StepSeconds(9.5f);
    EXPECT_NEAR(p.velocidad, 1.3f, 0.02f);
    StepSeconds(1.6f);
    EXPECT_NEAR(p.velocidad, 0.78f, 0.02f);
    // Firing: every quarter second for twenty seconds, then every half second.
    Recoger(0, CapasG032::kTagDisparo);
    EXPECT_FLOAT_EQ(p.frecuenciaDisparo, 0.25f);
    StepSeconds(19.8f);
    EXPECT_FLOAT_EQ(p.frecuenciaDisparo, 0.25f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(p.frecuenciaDisparo, 0.5f);
}

TEST_F(PlayerComandosTest, FiresFromTheFirstFrameEveryHalfSecondOrQuarterWithThePickup) {
    for (const bool pickup : {false, true}) {
        SCOPED_TRACE(pickup);
        Device(1, 0);
        PlayerComandos& p = Solo();
        // The first shot went in the first frame of play.
        EXPECT_GT(p.siguienteDisparo, 0.f);
        if (pickup) p.temporizadorDisparo = engine::Time::time() + 20.f;
        std::vector<float> tiros;
        for (int i = 0; i < 150; ++i) {
            const float antes = p.siguienteDisparo;
            StepFrames(1);
            if (p.siguienteDisparo != antes) tiros.push_back(engine::Time::time());
        }
        ASSERT_GE(tiros.size(), 3u);
        // Gaps between shots, to within a frame.
        for (size_t k = 1; k < tiros.size(); ++k) EXPECT_NEAR(tiros[k] - tiros[k - 1], pickup ? 0.25f : 0.5f, 0.02f);
    }
}

TEST_F(PlayerComandosTest, TwoZombiesTouchingForASecondTakeTwoOfTen) {
    Device(1, 0);
    PlayerComandos& p = Solo();
    p.velocidad = 0;
    p.minimaFrecuenciaDisparo = p.frecuenciaDisparo = 1000.f;
    p.siguienteDisparo = 1e6f;
    const engine::Vector2 aqui = Donde(0);
    Enemigo& a = ZombieEn({aqui.x - 0.55f, aqui.y});
    Enemigo& b = ZombieEn({aqui.x + 0.55f, aqui.y});
    // Each faces the soldier and leans on him.
    b.transform().SetLocalEulerAngles({0, 0, 180});
    StepFrames(1);
    a.velocidadMaximaEnemigo = b.velocidadMaximaEnemigo = 0.3f;
    ASSERT_TRUE(CorrerHasta([&] { return p.Vida() < 10.f; }, 2.f));
    const float inicio = p.Vida();
    StepSeconds(1.f);
    EXPECT_NEAR(inicio - p.Vida(), 2.f, 0.15f);
}

TEST_F(PlayerComandosTest, OutAtHealthExactlyZeroAndBehindTheRightEdge) {
    G032_Comandos& juego = Device(3, 0);
    SinZombies();
    Jugador(0).Herir(10.f);
    EXPECT_FALSE(Jugador(0).gameObject().activeSelf());
    EXPECT_FALSE(juego.EnJuego(0));
    EXPECT_EQ(juego.Quedan(), 2);
    Jugador(1).transform().SetPosition({juego.Bordes().derecho + 0.25f, 0, 0});
    Jugador(1).velocidad = 0;
    StepFrames(2);
    EXPECT_TRUE(Jugador(1).gameObject().activeSelf());
    Jugador(1).transform().SetPosition({juego.Bordes().derecho + 0.35f, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(Jugador(1).gameObject().activeSelf());
    EXPECT_FALSE(juego.jugando);
}

TEST_F(PlayerComandosTest, BotRayRules) {
    struct Caso {
        const char* regla;
        bool c, u, l;
        float angulo;
        int sentidoAntes, sentidoDespues;
        int giro;  // -1 toward -y, +1 toward +y, 0 none
    };
    const Caso casos[] = {
        {"all three: keeps turning", true, true, true, 0, 1, 1, 1},
        {"C and U: down", true, true, false, 0, 1, -1, -1},
        {"C and L: up", true, false, true, 0, -1, 1, 1},
        {"U alone: down", false, true, false, 0, 1, -1, -1},
        {"L alone: up", false, false, true, 0, -1, 1, 1},
        {"C alone: keeps turning", true, false, false, 0, -1, -1, -1},
        {"clear, turned up: straightens", false, false, false, 10, 1, -1, -1},
        {"clear, turned down: straightens", false, false, false, -10, -1, 1, 1},
        {"clear, within two degrees: no turn", false, false, false, 1.5f, 1, 1, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.regla);
        G032_Comandos& juego = Device(1, 1);
        PlayerComandos& bot = Solo(1);
        ASSERT_TRUE(juego.EsBot(1));
        bot.velocidad = 0;
        bot.transform().SetPosition({0, 0, 0});
        bot.Orientar(caso.angulo);
        bot.sentido = caso.sentidoAntes;
        // Small blocks one unit ahead, one across each ray.
        if (caso.c) Bloque({-1.f, 0}, {0.2f, 0.16f});
        if (caso.u) Bloque({-1.f, PlayerComandos::kSeparacionRayos}, {0.2f, 0.16f});
        if (caso.l) Bloque({-1.f, -PlayerComandos::kSeparacionRayos}, {0.2f, 0.16f});
        StepFrames(1);
        EXPECT_EQ(bot.sentido, caso.sentidoDespues);
        const float cambio = bot.Angulo() - caso.angulo;
        if (caso.giro == 0) EXPECT_FLOAT_EQ(cambio, 0.f);
        else EXPECT_NEAR(cambio, float(caso.giro) * 45.f / 60.f, 0.05f);
    }
}

TEST_F(PlayerComandosTest, ABotFacingBackwardTurnsBackTheShortWay) {
    struct Caso {
        float angulo;
        int sentido;
    };
    for (const Caso c : {Caso{120.f, -1}, Caso{-120.f, 1}, Caso{179.f, -1}}) {
        SCOPED_TRACE(c.angulo);
        Device(1, 1);
        PlayerComandos& bot = Solo(1);
        bot.velocidad = 0;
        bot.Orientar(c.angulo);
        StepFrames(1);
        EXPECT_EQ(bot.sentido, c.sentido);
        ASSERT_TRUE(CorrerHasta([&] { return std::fabs(bot.Angulo()) < 90.f; }, 3.f));
        EXPECT_GT(std::fabs(bot.Angulo()), 88.f);
    }
}

TEST_F(PlayerComandosTest, BulletsLeavePlayAtEitherSideEdgeTheStreetsEdgesAndObstacles) {
    G032_Comandos& juego = Device(1, 0);
    PlayerComandos& p = Solo();
    p.siguienteDisparo = 1e6f;
    auto bala = [&](float angulo, engine::Vector2 donde) -> BalaJugador& {
        p.Orientar(angulo);
        p.transform().SetPosition({donde.x, donde.y, 0});
        engine::GameObject* go = juego.poolBalasJugador->ObtenerElemento();
        BalaJugador* b = go->GetComponent<BalaJugador>();
        b->AsignarBalaJugador(0);
        go->SetActive(true);
        return *b;
    };
    struct Caso {
        const char* por;
        float angulo;
        float segundos;
    };
    const engine::Vector3 centro = juego.cameraMain->transform().position();
    // Toward +x: back to the pool past the right edge, not kept flying for ever.
    for (const Caso c : {Caso{"left edge", 0.f, 3.f}, Caso{"right edge", 180.f, 3.f}, Caso{"top", -90.f, 1.5f},
                         Caso{"bottom", 90.f, 1.5f}}) {
        SCOPED_TRACE(c.por);
        BalaJugador& b = bala(c.angulo, {centro.x, 0});
        p.velocidad = 0;
        ASSERT_TRUE(CorrerHasta([&] { return !b.gameObject().activeSelf(); }, c.segundos));
        const engine::Vector3 fin = b.transform().position();
        EXPECT_TRUE(fin.x < juego.Bordes().izquierdo - 0.25f || fin.x > juego.Bordes().derecho + 0.25f ||
                    std::fabs(fin.y) > 4.25f);
    }
    // An obstacle stops it at once.
    Bloque({centro.x - 1.5f, 0}, {0.4f, 2.f});
    BalaJugador& b = bala(0.f, {centro.x, 0});
    ASSERT_TRUE(CorrerHasta([&] { return !b.gameObject().activeSelf(); }, 1.f));
    EXPECT_GT(b.transform().position().x, centro.x - 1.8f);
}

}  // namespace
}  // namespace N032_Comandos
