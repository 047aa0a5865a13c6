// Zombies and barrels: hits to kill each kind and the shooter's tally, when a zombie wakes and whom it
// chases, leaving it behind, and the barrel's blast.
#include <gtest/gtest.h>

#include "games/common/PoolDinamico.h"
#include "games/course_races/032_Comandos/BalaJugador.h"
#include "games/course_races/032_Comandos/Barril.h"
#include "games/course_races/032_Comandos/TramosG032.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/games/course_races/032_Comandos/ComandosFixture.h"

namespace N032_Comandos {
namespace {

// Stages small scenes inside an opened race and checks how zombies, barrels and bullets act on
// each other. A test opens the race with Device, clears its zombies, then places its own and steps
// frames until the effect shows. Quieto keeps soldiers from adding shots or pulling the view
// along, and Bala supplies the one bullet whose owner should be credited. Results are read from
// the object hit and from the race's shared puntuaciones, so a stray zombie or shot would spoil
// the sums.
class EnemigoTest : public ComandosFixture {
protected:
    // A bullet of soldier n standing at a point, flying along its own x (toward -x unless turned).
    BalaJugador& Bala(int n, engine::Vector2 donde, float grados = 180.f) {
        // The bullet is taken from the race's own pool and switched on last, once its owner, place
        // and heading are set.
        engine::GameObject* go = Juego().poolBalasJugador->ObtenerElemento();
        BalaJugador* b = go->GetComponent<BalaJugador>();
        b->numPlayer = n;
        go->transform().SetPosition({donde.x, donde.y, 0});
        go->transform().SetLocalEulerAngles({0, 0, grados});
        go->SetActive(true);
        return *b;
    }
    // A soldier that neither walks nor shoots.
    void Quieto(int n) {
        Jugador(n).velocidad = 0;
        // The next shot is due at second 1,000,000 of the game clock, which no test here comes
        // near.
        Jugador(n).siguienteDisparo = 1e6f;
    }
};

TEST_F(EnemigoTest, FiveHitsKillAZombieEightALanzadorAndTheShooterIsCredited) {
    struct Caso {
        bool lanzador;
        int golpes;
    };
    for (const Caso c : {Caso{false, 5}, Caso{true, 8}}) {
        SCOPED_TRACE(c.lanzador);
        G032_Comandos& juego = Device(2, 0);
        SinZombies();
        // Twenty units beyond the leading edge is too far for the zombie to wake, so only the
        // direct calls to Herir touch it.
        Enemigo& z = ZombieEn({juego.Bordes().izquierdo - 20.f, 0}, c.lanzador);
        StepFrames(1);
        EXPECT_FLOAT_EQ(z.barraVida->vida, float(c.golpes));
        EXPECT_FLOAT_EQ(z.barraVida->escalaXOriginal, 10.f);
        if (c.lanzador) EXPECT_FLOAT_EQ(z.velocidadMaximaEnemigo, 0.2f);
        else {
            EXPECT_GE(z.velocidadMaximaEnemigo, 0.2f);
            EXPECT_LE(z.velocidadMaximaEnemigo, 0.25f);
        }
        // Stops one hit short: four hits of five, or seven of eight, with one point for each.
        for (int k = 1; k < c.golpes; ++k) z.Herir(1, 1);
        EXPECT_FALSE(z.gameObject().isPendingDestroy());
        EXPECT_EQ(juego.puntuaciones[1], c.golpes - 1);
        z.Herir(1, 1);
        // The zombie is only marked for destruction until a frame runs, so z can still be used for
        // the extra hit below.
        EXPECT_TRUE(z.gameObject().isPendingDestroy());
        // The killing hit is worth six, one for the hit and five for the kill: 4 becomes 10, and 7
        // becomes 13.
        EXPECT_EQ(juego.puntuaciones[1], c.golpes + 5);
        // A killed zombie takes no more hits, so it is not counted twice.
        z.Herir(1, 1);
        EXPECT_EQ(juego.puntuaciones[1], c.golpes + 5);
        EXPECT_EQ(juego.puntuaciones[0], 0);
    }
}

TEST_F(EnemigoTest, ABulletHitsAZombieOnceAndGoesBackToThePool) {
    G032_Comandos& juego = Device(1, 0);
    SinZombies();
    Quieto(0);
    const float x = juego.Bordes().izquierdo + 3.f;
    Enemigo& z = ZombieEn({x, 3.5f});
    z.velocidadMaximaEnemigo = 0;
    StepFrames(1);
    BalaJugador& b = Bala(0, {x + 1.f, 3.5f});
    ASSERT_TRUE(CorrerHasta([&] { return !b.gameObject().activeSelf(); }, 1.f));
    // Five less one: a bullet overlapping the zombie for several frames must still count once.
    EXPECT_FLOAT_EQ(z.barraVida->vida, 4.f);
    EXPECT_EQ(juego.puntuaciones[0], 1);
}

TEST_F(EnemigoTest, AZombieFarBeyondTheViewOrWithNobodyToChaseStandsStill) {
    G032_Comandos& juego = Device(1, 0);
    SinZombies();
    Quieto(0);
    // The view creeps on meanwhile, less than a unit in this second.
    const float xLejos = juego.Bordes().izquierdo - 3.f, xCerca = juego.Bordes().izquierdo - 1.5f;
    Enemigo& lejos = ZombieEn({xLejos, 0});
    Enemigo& cerca = ZombieEn({xCerca, 0});
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(lejos.transform().position().x, xLejos);
    EXPECT_GT(cerca.transform().position().x, xCerca + 0.1f);
    SoloJugadores({});
    const engine::Vector3 antes = cerca.transform().position();
    StepSeconds(1.f);
    EXPECT_NEAR(cerca.transform().position().x, antes.x, 1e-4f);
    EXPECT_NEAR(cerca.transform().position().y, antes.y, 1e-4f);
}

TEST_F(EnemigoTest, ChasesTheNearestSoldierTheEarlierOneOnEqualDistances) {
    Device(3, 0);
    SinZombies();
    for (int n = 0; n < 3; ++n) Quieto(n);
    // The distances from the origin are 3, 3 and 4, so soldiers 0 and 1 tie.
    Jugador(0).transform().SetPosition({0, 3.f, 0});
    Jugador(1).transform().SetPosition({0, -3.f, 0});
    Jugador(2).transform().SetPosition({4.f, 0, 0});
    StepFrames(1);
    Enemigo& z = ZombieEn({0, 0});
    EXPECT_EQ(z.Objetivo(), &Jugador(0).gameObject());
    Jugador(0).gameObject().SetActive(false);
    // No frame runs between these calls, so Objetivo has to answer from the present positions and
    // active soldiers.
    EXPECT_EQ(z.Objetivo(), &Jugador(1).gameObject());
    Jugador(2).transform().SetPosition({1.f, 0, 0});
    EXPECT_EQ(z.Objetivo(), &Jugador(2).gameObject());
}

TEST_F(EnemigoTest, AZombieLeftBehindTheViewGoes) {
    G032_Comandos& juego = Device(1, 0);
    SinZombies();
    Quieto(0);
    // The two stand either side of the limit behind the right edge, and are held still so that
    // only the view moves.
    Enemigo& dentro = ZombieEn({juego.Bordes().derecho + 0.2f, 4.f});
    Enemigo& fuera = ZombieEn({juego.Bordes().derecho + 0.4f, 4.f});
    dentro.velocidadMaximaEnemigo = fuera.velocidadMaximaEnemigo = 0;
    StepFrames(2);
    EXPECT_FALSE(dentro.gameObject().isPendingDestroy());
    // The one further back may already be destroyed, so the survivors are counted instead of
    // reading it.
    EXPECT_EQ(Zombies().size(), 1u);
}

TEST_F(EnemigoTest, ABarrelBlastKillsTheZombiesItTouchesForItsShooterAndIgnoresLaterBullets) {
    G032_Comandos& juego = Device(2, 0);
    SinZombies();
    Quieto(0);
    Quieto(1);
    const float x = juego.Bordes().izquierdo + 4.f;
    engine::GameObject* grupo = Make("Barriles");
    engine::GameObject& go = TramosG032::BarrilEn(*grupo, {x, 3.f});
    Barril& barril = *go.GetComponent<Barril>();
    // A zombie just beside the barrel, out of reach until the blast grows it.
    engine::Ref<Enemigo> z = &ZombieEn({x - 0.85f, 3.f});
    // A Ref turns false once its object is destroyed, which lets both zombies be asked about after
    // the blast.
    engine::Ref<Enemigo> aparte = &ZombieEn({x + 3.f, -3.f});
    z->velocidadMaximaEnemigo = aparte->velocidadMaximaEnemigo = 0;
    StepFrames(2);
    const float vidaSoldado = Jugador(1).Vida();
    BalaJugador& primera = Bala(1, {x + 0.8f, 3.f});
    ASSERT_TRUE(CorrerHasta([&] { return barril.explosionado; }, 1.f));
    EXPECT_FALSE(primera.gameObject().activeSelf());
    EXPECT_EQ(barril.numPlayer, 1);
    EXPECT_FLOAT_EQ(barril.circulo->radius(), 1.f);
    // A second bullet passes through the set-off barrel.
    BalaJugador& segunda = Bala(0, {x + 0.8f, 3.f});
    StepFrames(20);
    EXPECT_TRUE(segunda.gameObject().activeSelf());
    EXPECT_EQ(barril.numPlayer, 1);
    EXPECT_FALSE(z);
    // One for the hit and five for the kill, as with a bullet; setting off the barrel itself adds
    // nothing.
    EXPECT_EQ(juego.puntuaciones[1], 6);
    EXPECT_TRUE(aparte);
    EXPECT_FLOAT_EQ(Jugador(1).Vida(), vidaSoldado);
    // The blast animation ends it.
    ASSERT_TRUE(CorrerHasta([&] { return !go.activeSelf(); }, 2.f));
}

}  // namespace
}  // namespace N032_Comandos
