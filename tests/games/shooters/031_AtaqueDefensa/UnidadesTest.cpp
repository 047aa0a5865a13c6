// The lane game's units on the board: attackers that stop at the defender in front and hit it once a
// second, the jumper, bullets that hurt once, amplifiers, mines, bombs, producers and guns, life bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/BarraVida.h"
#include "games/common/JuegoComun.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "games/shooters/031_AtaqueDefensa/Explosion.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/shooters/031_AtaqueDefensa/AtaqueDefensaFixture.h"

namespace G031_AtaqueDefensa {
namespace {

// Each test starts on a two-player board with the coin timers pushed out of reach, and then builds
// its own small scene with PonerDefensor, PonerAtacante and Disparar. Units that may die are held
// in engine::Ref, which tests false once its object is destroyed, so a death can be checked
// without touching a dead object.
class UnidadesTest : public AtaqueDefensaFixture {
protected:
    void SetUp() override {
        AtaqueDefensaFixture::SetUp();
        Dos();
        // No falling coins or bot on this board: only the units the test puts there.
        Juego().proximaPrimaRoja = Juego().proximaPrimaAzul = 1e9f;
    }
    static int Celda(const Atacante& a) { return G031_AtaqueDefensa::Celda(a.transform().position().x); }
};

TEST_F(UnidadesTest, AttackersStopInTheColumnBeforeAnEnemyDefenderAndHitItOnceASecond) {
    // Each side against each kind of defender, the amplifier's narrower box included.
    const struct {
        int lado;
        TipoDefensor tipo;
        int x, fila;
    } casos[] = {{0, TipoDefensor::barrera2, 8, 0}, {1, TipoDefensor::barrera2, 3, 1}, {0, TipoDefensor::amplificador, 9, 2},
                 {1, TipoDefensor::amplificador, 2, 3}, {0, TipoDefensor::productor, 7, 4}, {1, TipoDefensor::pistolero2, 1, 5}};
    std::vector<engine::Ref<Atacante>> atacantes;
    std::vector<engine::Ref<Defensor>> defensores;
    for (const auto& c : casos) {
        defensores.emplace_back(&PonerDefensor(1 - c.lado, c.tipo, c.x, c.fila));
        // Red walks to the right and blue to the left, so each starts 2.5 columns away on its own
        // side. In the first case red starts at 5.5 against a wall in column 8 and must stop in
        // column 7.
        const float desde = c.lado == 0 ? float(c.x) - 2.5f : float(c.x) + 2.5f;
        atacantes.emplace_back(&PonerAtacante(c.lado, TipoAtacante::atacante1, desde, float(c.fila)));
        atacantes.back()->velocidad = 1;  // the walk sped up, the rules as they are
    }
    // They meet after some 1.85 s; the weakest defenders (life 2) fall to the second blow, at 2.85 s.
    StepSeconds(2.5f);
    for (size_t k = 0; k < std::size(casos); ++k) {
        const auto& c = casos[k];
        ASSERT_TRUE(atacantes[k]) << k;
        ASSERT_TRUE(defensores[k]) << k;
        EXPECT_EQ(atacantes[k]->estado, EstadosAtacante::atacando) << k;
        // The opponent is kept as a game object and not as a Defensor, hence the comparison with
        // gameObject().
        EXPECT_EQ(atacantes[k]->openente.Get(), &defensores[k]->gameObject()) << k;
        EXPECT_EQ(Celda(*atacantes[k]), c.lado == 0 ? c.x - 1 : c.x + 1) << k;
        // While it strikes, an attacker wears its side's colour; it turns white again when it
        // walks on, as the test of the strongest wall checks.
        EXPECT_EQ(atacantes[k]->spriteRenderer->color, Comun::Globales().coloresJugadores[size_t(c.lado)]) << k;
    }
    // A wall of 45 against atacante1's blows of 1: one at once, then one a second.
    const float vida = defensores[0]->Vida();
    // Any stretch of 2 s holds two blows when they come 1 s apart, so the loss is 2 wherever in
    // the beat the stretch begins.
    StepSeconds(2);
    EXPECT_NEAR(vida - defensores[0]->Vida(), 2, 0.01f);
}

TEST_F(UnidadesTest, AnAttackerPassesItsOwnDefendersAndOnlyEnemiesAheadStopIt) {
    PonerDefensor(0, TipoDefensor::barrera1, 5, 2);
    // A blue wall behind a red attacker does not stop it.
    PonerDefensor(1, TipoDefensor::barrera1, 6, 3);
    Atacante& a = PonerAtacante(0, TipoAtacante::atacante1, 4, 2);
    Atacante& b = PonerAtacante(0, TipoAtacante::atacante1, 6.5f, 3);
    a.velocidad = b.velocidad = 1;
    // In 1.5 s at speed 1 the first attacker goes from 4 to about 5.5, past the centre of its own
    // wall at 5. The second starts at 6.5, already beyond the blue wall's centre at 6, which is
    // what counts as behind it.
    StepSeconds(1.5f);
    EXPECT_EQ(a.estado, EstadosAtacante::moviendo);
    EXPECT_EQ(b.estado, EstadosAtacante::moviendo);
    EXPECT_GT(a.transform().position().x, 5.4f);
}

TEST_F(UnidadesTest, TheStrongestAttackerBreaksTheStrongestWallInNineBlowsThenWalksOn) {
    engine::Ref<Defensor> muro = &PonerDefensor(1, TipoDefensor::barrera2, 7, 2);
    Atacante& a = PonerAtacante(0, TipoAtacante::atacante5, 5.9f, 2);
    EXPECT_FLOAT_EQ(a.fuerzaAtaque, 5);
    EXPECT_FLOAT_EQ(a.Vida(), 25);
    ASSERT_TRUE(CorrerHasta([&] { return a.estado == EstadosAtacante::atacando; }, 3)) << a.transform().position().x;
    // The first blow falls as the attack begins, so the time is taken here. A life of 45 at 5 a
    // blow needs nine blows, with eight waits of 1 s between them.
    const float inicio = engine::Time::time();
    ASSERT_TRUE(CorrerHasta([&] { return !muro; }, 12));
    // Nine blows: at once, then 1 s apart (each in the first frame past the second), so the ninth
    // lands 8 s after the first.
    EXPECT_NEAR(engine::Time::time() - inicio, 8, 0.25f);
    // The attacker needs a moment after the wall is gone to notice it and go back to walking.
    StepFrames(2);
    EXPECT_EQ(a.estado, EstadosAtacante::moviendo);
    EXPECT_EQ(a.spriteRenderer->color, engine::Color::white());
}

TEST_F(UnidadesTest, TheJumperWalksThroughTheFirstDefenderAndStopsAtTheSecond) {
    PonerDefensor(1, TipoDefensor::barrera1, 7, 1);
    engine::Ref<Defensor> segundo = &PonerDefensor(1, TipoDefensor::barrera1, 8, 1);
    Atacante& a = PonerAtacante(0, TipoAtacante::atacanteSalto, 5.5f, 1);
    a.velocidad = 1;
    StepSeconds(4);
    // The jump is good for one defender: salto turns false once it is spent, and the next wall
    // stops the jumper like any other attacker. It ends in column 7, on the cell of the wall it
    // passed.
    EXPECT_FALSE(a.salto);
    EXPECT_EQ(a.estado, EstadosAtacante::atacando);
    EXPECT_EQ(a.openente.Get(), &segundo->gameObject());
    EXPECT_EQ(Celda(a), 7);
}

TEST_F(UnidadesTest, ABulletHurtsOnlyTheFirstEnemyItEntersAndPassesItsOwnSide) {
    // Two blue attackers on one spot and a red one: a red bullet arrives in one step.
    engine::Ref<Atacante> a = &PonerAtacante(1, TipoAtacante::atacante2, 5, 2, true);
    engine::Ref<Atacante> b = &PonerAtacante(1, TipoAtacante::atacante2, 5, 2, true);
    engine::Ref<Atacante> propio = &PonerAtacante(0, TipoAtacante::atacante2, 4.6f, 2, true);
    Bala& bala = Disparar(0, 4.3f, 2);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(propio->Vida(), 7) << "a bullet of its own side";
    // Either of the two blue attackers may be the one hit, since they share a spot, so their lives
    // are added: 7 + 7 - 1 = 13. A bullet that hurt both would leave 12.
    EXPECT_FLOAT_EQ(a->Vida() + b->Vida(), 13) << "one blow of 1 between them";
    EXPECT_FALSE(bala.gameObject().activeSelf());
    // The force drops to zero with the first hit, so another contact in the same step has nothing
    // left to take off.
    EXPECT_FLOAT_EQ(bala.fuerzaAtaque, 0);
}

TEST_F(UnidadesTest, ABulletTakesItsForceOffAndKillsAtZeroLife) {
    engine::Ref<Atacante> a = &PonerAtacante(1, TipoAtacante::atacante1, 5, 3, true);
    for (int k = 0; k < 3; ++k) {
        // The target must still be alive before each shot, which shows that two bullets leave it
        // standing and that the third takes the last point of life.
        ASSERT_TRUE(a) << k;
        Disparar(0, 4.5f, 3);
        StepSeconds(0.8f);
    }
    StepFrames(1);
    EXPECT_FALSE(a) << "three bullets of 1 against a life of 3";
}

TEST_F(UnidadesTest, TwoOwnAmplifiersGiveABulletForceTwoAndScaleOnePointFourFour) {
    PonerDefensor(0, TipoDefensor::amplificador, 2, 4);
    PonerDefensor(0, TipoDefensor::amplificador, 3, 4);
    // An enemy amplifier on the way does nothing to it.
    PonerDefensor(1, TipoDefensor::amplificador, 6, 4);
    Bala& bala = Disparar(0, 1, 4);
    // The starting scale is read before the bullet meets an amplifier, so the later checks measure
    // growth against it. Each amplifier multiplies the scale by 1.2, giving 1.2 x 1.2 = 1.44,
    // where adding 0.2 twice would give 1.4.
    const engine::Vector3 escala = bala.escalaInicial;
    StepSeconds(4.2f);
    ASSERT_TRUE(bala.gameObject().activeSelf());
    EXPECT_GT(bala.transform().position().x, 5);
    EXPECT_FLOAT_EQ(bala.fuerzaAtaque, 2);
    EXPECT_NEAR(bala.transform().localScale().x, escala.x * 1.44f, 1e-4f);
    EXPECT_NEAR(bala.transform().localScale().y, escala.y * 1.44f, 1e-4f);
    // At the first check the bullet is past x = 5, beyond both red amplifiers. These 1.5 s take it
    // over the blue one at 6, and the force must still be 2.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(bala.fuerzaAtaque, 2);
    // Taken again from the pool it starts afresh.
    bala.AsignarBalaJugador(1);
    // A pooled bullet keeps its old values until it is assigned again. Assigning has to restore
    // force and scale, or bullets would grow stronger with each reuse, and it sets the direction
    // for the new side.
    EXPECT_FLOAT_EQ(bala.fuerzaAtaque, 1);
    EXPECT_EQ(bala.transform().localScale(), escala);
    EXPECT_EQ(bala.sentido, -1);
}

TEST_F(UnidadesTest, AnAmplifiersBoxNarrowsTowardsTheOpponentAndKeepsItsBody) {
    const struct {
        int lado;
        float desplazamiento;
    } casos[] = {{0, 0.1f}, {1, -0.1f}};
    for (const auto& c : casos) {
        Defensor& amp = PonerDefensor(c.lado, TipoDefensor::amplificador, c.lado == 0 ? 1 : 10, 0);
        const auto* caja = amp.GetComponent<engine::BoxCollider2D>();
        // With a width of 0.6 and an offset of 0.1, red's box runs from -0.2 to 0.4 around its
        // centre. Blue's runs from -0.4 to 0.2, so the longer part faces the opponent on both
        // sides.
        EXPECT_NEAR(caja->size().x, 0.6f, 1e-5f);
        EXPECT_NEAR(caja->offset().x, c.desplazamiento, 1e-5f);
        StepFrames(1);
        EXPECT_NE(amp.GetComponent<engine::Rigidbody2D>(), nullptr);
    }
    Defensor& muro = PonerDefensor(0, TipoDefensor::barrera1, 2, 0);
    StepFrames(1);
    EXPECT_EQ(muro.GetComponent<engine::Rigidbody2D>(), nullptr);
}

TEST_F(UnidadesTest, AMineTakesBlowsUntilArmedThenBlastsTheAttackerFromTheNextCell) {
    engine::Ref<Defensor> mina = &PonerDefensor(1, TipoDefensor::mina, 8, 3);
    EXPECT_FLOAT_EQ(mina->Vida(), 5);
    // It blinks while unarmed.
    StepSeconds(0.3f);
    // The blink alternates between half and full opacity: 0.5 at 0.3 s, and 1 at 0.8 s. Full
    // opacity alone therefore does not mean armed, which is why activadaMina is checked
    // separately.
    EXPECT_FLOAT_EQ(mina->sprite->color.a, 0.5f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(mina->sprite->color.a, 1);
    mina->MeAtacan(1);
    EXPECT_FLOAT_EQ(mina->Vida(), 4);
    EXPECT_FALSE(mina->activadaMina);
    // About 15.8 s have passed since the mine was placed, enough for it to be armed.
    StepSeconds(15);
    ASSERT_TRUE(mina->activadaMina);
    EXPECT_FLOAT_EQ(mina->sprite->color.a, 1);
    // A red attacker walks up; one at its far side and one in the next row stay.
    engine::Ref<Atacante> a = &PonerAtacante(0, TipoAtacante::atacante5, 6, 3);
    engine::Ref<Atacante> lejos = &PonerAtacante(0, TipoAtacante::atacante1, 9.2f, 3, true);
    engine::Ref<Atacante> otraFila = &PonerAtacante(0, TipoAtacante::atacante1, 7, 2, true);
    a->velocidad = 1;
    // The walker sets off the mine by attacking it from column 7. The blast reaches that cell in
    // the mine's row, but not column 9 on the far side, nor column 7 one row below.
    ASSERT_TRUE(CorrerHasta([&] { return !mina; }, 3));
    StepFrames(1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(lejos);
    EXPECT_TRUE(otraFila);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<Explosion>().size(), 1u);
    EXPECT_NEAR(engine::Engine::FindObjectsOfType<Explosion>()[0]->transform().localScale().x, 0.33f, 1e-5f);
    StepSeconds(2.1f);
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<Explosion>().empty()) << "a blast shows for 2 s";
}

TEST_F(UnidadesTest, ABombBlastsEnemiesInItsThreeByThreeSquareAfterThreeSeconds) {
    PonerDefensor(0, TipoDefensor::bomba, 3, 2);
    struct Caso {
        int lado;
        float x, y;
        bool muere;
    };
    // The square around (3, 2) covers columns 2 to 4 and rows 1 to 3, judged by rounded cells. So
    // (4.4, 3.1) counts as (4, 3) and dies, while x = 4.6 counts as column 5 and lives. The one
    // red attacker stands inside the square and is spared as the bomb's own side.
    const Caso casos[] = {{1, 3, 2, true},    {1, 2, 1, true},     {1, 4.4f, 3.1f, true}, {1, 2, 3, true},
                          {1, 5, 2, false},   {1, 1, 2, false},    {1, 3, 4, false},      {1, 3, 0, false},
                          {0, 3, 2.9f, false}, {1, 4.6f, 2, false}};
    std::vector<engine::Ref<Atacante>> atacantes;
    for (const Caso& c : casos) atacantes.emplace_back(&PonerAtacante(c.lado, TipoAtacante::atacante5, c.x, c.y, true));
    // All the targets have a life of 25 and must be whole at 2.5 s. By 3.5 s the fuse has ended
    // and the blast kills outright.
    StepSeconds(2.5f);
    for (const auto& a : atacantes) ASSERT_TRUE(a);
    StepSeconds(1);
    for (size_t k = 0; k < std::size(casos); ++k) EXPECT_EQ(!atacantes[k], casos[k].muere) << k;
    EXPECT_EQ(DefensorEn(3, 2), nullptr) << "the bomb goes with its blast";
}

TEST_F(UnidadesTest, ABombAndAMineOnOneAttackerInOneFrameKillItOnce) {
    // A blue attacker in cell 5 of row 1, busy with the bomb beside it, the mine on its own cell.
    engine::Ref<Atacante> a = &PonerAtacante(1, TipoAtacante::atacante1, 4.6f, 1, true);
    engine::Ref<Atacante> otro = &PonerAtacante(1, TipoAtacante::atacante1, 8, 1, true);
    engine::Ref<Defensor> bomba = &PonerDefensor(0, TipoDefensor::bomba, 4, 1);
    engine::Ref<Defensor> mina = &PonerDefensor(0, TipoDefensor::mina, 5, 1);
    ASSERT_TRUE(a);
    // The bomb's fuse ends in the frame the armed mine is hit, twice.
    mina->activadaMina = true;
    bomba->temporizadorBomba = engine::Time::time();
    // The first blow sets off the armed mine and the second comes before the next frame, when the
    // mine may still exist. It must not produce a second explosion, as the count of two below
    // confirms.
    mina->MeAtacan(1);
    mina->MeAtacan(1);
    // The log is captured from here on, so the check for no warnings or errors covers the frames
    // in which both blasts and the removals are worked out.
    engine::LogCapture registro;
    StepFrames(2);
    EXPECT_FALSE(a);
    EXPECT_TRUE(otro);
    EXPECT_FALSE(bomba);
    EXPECT_FALSE(mina);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<Explosion>().size(), 2u) << "one blast each, the mine's once";
    EXPECT_EQ(registro.Count(engine::LogLevel::Warning) + registro.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(Juego().jugando);
}

TEST_F(UnidadesTest, AProducerPaysEveryTenSecondsAndGunsFireAtOnceThenOnTheirBeat) {
    PonerDefensor(0, TipoDefensor::pistolero1, 0, 0);
    PonerDefensor(1, TipoDefensor::pistolero2, 11, 5);
    const auto balas = [](int lado) {
        std::vector<Bala*> de;
        for (Bala* b : engine::Engine::FindObjectsOfType<Bala>())
            if (b->numPlayer == lado) de.push_back(b);
        return de;
    };
    ASSERT_EQ(balas(0).size(), 1u);
    ASSERT_EQ(balas(1).size(), 1u);
    EXPECT_EQ(balas(0)[0]->sentido, 1);
    EXPECT_EQ(balas(1)[0]->sentido, -1);
    EXPECT_NEAR(balas(1)[0]->transform().position().y, 5.1f, 1e-4f) << "the fast gun fires a little higher";
    EXPECT_EQ(balas(0)[0]->spr->color, Comun::Globales().coloresJugadores[0]);
    StepSeconds(6.1f);
    // With one shot at once, the slow gun has fired once more by 6.1 s and the fast one twice
    // more.
    EXPECT_EQ(balas(0).size(), 2u);
    EXPECT_EQ(balas(1).size(), 3u);
    // A bullet leaves the board and goes back to the pool.
    StepSeconds(8);
    for (Bala* b : balas(0)) EXPECT_LT(b->transform().position().x, 12.01f);
}

TEST_F(UnidadesTest, EveryUnitStartsWithItsLifeOnABarOfFullWidthFifteen) {
    const struct {
        TipoAtacante tipo;
        float fuerza, vida;
    } atacantes[] = {{TipoAtacante::atacante1, 1, 3},  {TipoAtacante::atacante2, 2, 7},  {TipoAtacante::atacante3, 3, 12},
                     {TipoAtacante::atacante4, 4, 18}, {TipoAtacante::atacante5, 5, 25}, {TipoAtacante::atacanteSalto, 4, 22}};
    for (const auto& c : atacantes) {
        Atacante& a = PonerAtacante(1, c.tipo, 9, 0, true);
        EXPECT_FLOAT_EQ(a.fuerzaAtaque, c.fuerza);
        EXPECT_FLOAT_EQ(a.barraVida->vida, c.vida);
        EXPECT_FLOAT_EQ(a.barraVida->vidaMaxima, c.vida);
        EXPECT_EQ(a.spriteRenderer->sprite, Juego().spriteAtacantes[size_t(c.tipo)]);
        EXPECT_FALSE(a.spriteRenderer->flipX) << "blue's attackers face the way they walk";
        // All the attackers are made on the same spot, so each is removed before the next arrives.
        engine::Engine::Destroy(&a.gameObject());
    }
    const struct {
        TipoDefensor tipo;
        float vida;
    } defensores[] = {{TipoDefensor::productor, 2}, {TipoDefensor::pistolero1, 3}, {TipoDefensor::pistolero2, 6},
                      {TipoDefensor::barrera1, 35}, {TipoDefensor::barrera2, 45}, {TipoDefensor::bomba, 2},
                      {TipoDefensor::mina, 5},      {TipoDefensor::amplificador, 2}};
    int y = 0;
    for (const auto& c : defensores) {
        // The counter y fills columns first, despite its name: the first six defenders go to
        // columns 0 to 5 of row 0, and the last two to columns 0 and 1 of row 1. All of them stay
        // on red's half, each in its own cell.
        Defensor& d = PonerDefensor(0, c.tipo, y % 6, y / 6);
        ++y;
        EXPECT_FLOAT_EQ(d.barraVida->vidaMaxima, c.vida);
        EXPECT_EQ(d.sprite->sprite, Juego().spriteDefensores[size_t(c.tipo)]);
    }
    Atacante& rojo = PonerAtacante(0, TipoAtacante::atacante1, 2, 5, true);
    EXPECT_TRUE(rojo.spriteRenderer->flipX);
    EXPECT_FLOAT_EQ(rojo.barraVida->escalaXOriginal, 15);
    EXPECT_NEAR(rojo.barraVida->transform().localScale().x, 15, 1e-4f);
    rojo.MeAtacan(2);
    // The bar takes up the new life within a frame. With 1 of 3 left its width is 15 x 1/3 = 5,
    // and its colour is picked by the same fraction of a third.
    StepFrames(1);
    EXPECT_NEAR(rojo.barraVida->transform().localScale().x, 5, 1e-4f);
    EXPECT_EQ(rojo.barraVida->GetComponent<engine::SpriteRenderer>()->color, Comun::BarraVida::ColorDe(1.f / 3.f));
}

}  // namespace
}  // namespace G031_AtaqueDefensa
