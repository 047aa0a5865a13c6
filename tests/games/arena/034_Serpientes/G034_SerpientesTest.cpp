// The snake arena's rules: the level table, the food, the speed-ups, the deaths (each counted once),
// both ends of Device, Single's loss, win and continue, and the ranking by rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/games/arena/034_Serpientes/SerpientesFixture.h"

namespace N034_Serpientes {
namespace {

using engine::Vec2;
using engine::Vector2;

// Opens the whole game in Device or Single mode through the fixture, then bends its public fields,
// steps frames and reads back the counts, the menus called and the ranking. Speeds, clock and
// speed-up timer belong to the game and are shared by the snakes, so a test freezes the ones that
// would disturb what it measures. Settings in the globals go in before Abrir, because the game it
// opens already has its bots. A moved transform has to be synced into physics before the next
// frames can report a contact.
class G034_SerpientesTest : public SerpientesFixture {
protected:
    // Device with these people and bots, every snake laid out in its own lane, still, clear of food.
    G034_Serpientes& Quietas(int personas, int bots) {
        ArrancarDevice(personas).numeroBots = bots;
        G034_Serpientes& juego = Abrir();
        juego.velocidad = 0;
        juego.velocidadGiro = 0;
        ApartarComida();
        // Lanes are one unit apart, so snake 0 stands at x = -2.5 and snake 5 at x = 2.5. Heading
        // 90 points up, and five rings 0.2 apart reach from the head at y = -2 down to y = -3, so
        // no two bodies touch.
        for (int n = 0; n < juego.Total(); ++n) Tender(n, {-2.5f + float(n), -2}, 90);
        StepFrames(1);
        return juego;
    }
    // Puts snake n's head on a point and lets the contact land.
    void Chocar(int n, Vector2 donde) {
        Serpiente(n).cabezaGO->transform().SetPosition({donde.x, donde.y, 0});
        engine::Physics2D::SyncTransforms();
        // Contacts come out of a physics step, not out of the move itself, so a few frames have to
        // pass.
        StepFrames(3);
    }
    Vector2 Anillo(int n, int k) { return Serpiente(n).anillos[size_t(k)]->transform().position2D(); }
};

TEST_F(G034_SerpientesTest, SingleLevelsSetTheClockAndTheTargetAgainstFiveBots) {
    struct Caso {
        int nivel;
        float segundos;
        int anillos;
    };
    // The clock is 60 s plus 3 per level after the first and the target 50 rings plus 5 per level:
    // level 30 gives 60 + 29 * 3 = 147 and 50 + 29 * 5 = 195.
    for (const Caso c : {Caso{1, 60, 50}, Caso{2, 63, 55}, Caso{30, 147, 195}}) {
        G034_Serpientes& juego = Single(c.nivel);
        ASSERT_EQ(juego.Total(), 6);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, c.segundos);
        EXPECT_EQ(juego.single_Totales, c.anillos);
        // The count starts at 5, not 0, because a new snake already has five rings.
        EXPECT_EQ(juego.textMarcadorSingle->text, "5 / " + std::to_string(c.anillos));
        EXPECT_FALSE(juego.textosCuentaAtras[1]->gameObject().activeInHierarchy());
        EXPECT_TRUE(juego.panelSingle->activeSelf());
        for (int n = 1; n < 6; ++n) EXPECT_TRUE(Serpiente(n).bot);
    }
}

TEST_F(G034_SerpientesTest, TwentyFiveColouredFoodsForTheBotsSearchAndFiveWhiteOnesOutOfIt) {
    G034_Serpientes& juego = Device(2);
    std::vector<Comida*> comidas = Comidas();
    ASSERT_EQ(comidas.size(), 30u);
    Comida prueba;
    int blancas = 0;
    for (Comida* c : comidas) {
        const Vector2 p = c->transform().position2D();
        EXPECT_GE(p.x, juego.bordeIzquierdo + 1);
        EXPECT_LE(p.x, juego.bordeDerecho - 1);
        EXPECT_GE(p.y, juego.bordeInferior + 1);
        EXPECT_LE(p.y, juego.bordeSuperior - 1);
        EXPECT_EQ(c->gameObject().name, c->quitar ? "quitar" : "comida");
        EXPECT_EQ(c->gameObject().layer, c->quitar ? engine::Layers::Default : engine::Layers::miLayer1);
        const engine::Color color = c->GetComponent<engine::SpriteRenderer>()->color;
        if (c->quitar) {
            blancas++;
            EXPECT_EQ(color, engine::Color::white());
        } else {
            EXPECT_NE(std::find(c->colores.begin(), c->colores.end(), color), c->colores.end());
        }
        // One random factor scales both axes, so food varies in size but not in proportions.
        const float escala = c->transform().localScale().x;
        EXPECT_GE(escala, 0.8f);
        EXPECT_LE(escala, 1.2f);
        EXPECT_FLOAT_EQ(c->transform().localScale().y, escala);
    }
    EXPECT_EQ(blancas, 5);
}

TEST_F(G034_SerpientesTest, FoodGrowsOrShrinksTheEaterAndMovesAwayEvenWhenItChangesNothing) {
    G034_Serpientes& juego = Quietas(2, 0);
    Comida* crecer = nullptr;
    Comida* quitar = nullptr;
    // Keeps the last food of each kind; which one it is does not matter.
    for (Comida* c : Comidas()) (c->quitar ? quitar : crecer) = c;
    const auto comer = [&](Comida* c) {
        // Eaten food jumps elsewhere, so it has to be brought back to the head for each bite.
        const Vector2 cabeza = Serpiente(0).Cabeza();
        c->transform().SetPosition({cabeza.x, cabeza.y, 0});
        engine::Physics2D::SyncTransforms();
        StepFrames(3);
    };
    comer(crecer);
    EXPECT_EQ(Serpiente(0).Longitud(), 6);
    EXPECT_GT(Vec2::Distance(crecer->transform().position2D(), Serpiente(0).Cabeza()), 0.3f);
    EXPECT_EQ(juego.Puntos(0), 6);
    // Four bites take the snake from 6 rings to 2, the least it can have; the fifth one below must
    // not shorten it.
    for (int k = 0; k < 4; ++k) comer(quitar);
    EXPECT_EQ(Serpiente(0).Longitud(), 2);
    comer(quitar);
    EXPECT_EQ(Serpiente(0).Longitud(), 2) << "used up at two rings, and moved";
    EXPECT_GT(Vec2::Distance(quitar->transform().position2D(), Serpiente(0).Cabeza()), 0.3f);
    EXPECT_FALSE(Serpiente(0).muerto);
}

TEST_F(G034_SerpientesTest, EverySnakeSpeedsUpTogetherEveryFiveSeconds) {
    // Two minutes of play keep the clock from ending the game during the minute measured here.
    ArrancarDevice(3).G034_TiempoJuego = 120;
    G034_Serpientes& juego = Abrir();
    for (int n = 0; n < juego.Total(); ++n) Aparcar(n);
    EXPECT_FLOAT_EQ(juego.velocidad, 1);
    EXPECT_FLOAT_EQ(juego.velocidadGiro, 2);
    StepSeconds(4.9f);
    EXPECT_FLOAT_EQ(juego.velocidad, 1);
    StepSeconds(0.2f);
    // 5.1 s have passed, so exactly one step of 0.1 has been added to both speeds: 1 to 1.1 and 2
    // to 2.1.
    EXPECT_NEAR(juego.velocidad, 1.1f, 1e-5f);
    EXPECT_NEAR(juego.velocidadGiro, 2.1f, 1e-5f);
    // Each one comes at the first frame past its time, so the twelfth lands just after a minute.
    StepSeconds(55.5f);
    // 60.6 s in, twelve steps make 12 * 0.1 = 1.2 on top of the starting 1 and 2.
    EXPECT_NEAR(juego.velocidad, 2.2f, 1e-4f);
    EXPECT_NEAR(juego.velocidadGiro, 3.2f, 1e-4f);
}

TEST_F(G034_SerpientesTest, HeadsThatMeetBothDie) {
    G034_Serpientes& juego = Quietas(4, 0);
    // Only snake 1 is moved, yet the contact has to kill both heads.
    Chocar(1, Serpiente(2).Cabeza());
    EXPECT_TRUE(Serpiente(1).muerto);
    EXPECT_TRUE(Serpiente(2).muerto);
    EXPECT_EQ(juego.muertosDispositivo, 2);
    EXPECT_TRUE(juego.jugando) << "two of four people are still alive";
}

TEST_F(G034_SerpientesTest, AHeadTurningTightOntoItsOwnRingsDies) {
    G034_Serpientes& juego = Quietas(3, 0);
    Aparcar(1);
    Aparcar(2);
    juego.velocidad = 1;
    // A steady error of 90 degrees times a gain of 6 turns 540 degrees a second, about 9.4
    // radians, so at speed 1 the radius is 1 / 9.4. That circle is about 0.67 long, shorter than
    // the body's 1.0, so the head must run into its rings.
    juego.velocidadGiro = 6;
    PlayerSerpientes& s = Serpiente(0);
    // The stick always a quarter turn to the left: a circle of about a tenth of a unit.
    ASSERT_TRUE(CorrerHasta([&] {
        // Left is relative to the heading, so the push has to be renewed as the head turns; a
        // fixed one would let the error shrink and the circle open.
        EntradaAsientos::Empujar(0, s.Izquierda());
        return s.muerto;
    }, 3));
    EXPECT_GT(s.Cabeza().y, -2.5f) << "it died on its own rings, not at an edge";
    EXPECT_EQ(juego.muertosDispositivo, 1);
    EXPECT_TRUE(juego.jugando);
}

TEST_F(G034_SerpientesTest, SeveralContactsInOneStepCountADeathOnce) {
    G034_Serpientes& juego = Quietas(3, 0);
    // Between two rings of snake 1: both touch the head in the same step.
    Chocar(0, (Anillo(1, 1) + Anillo(1, 2)) / 2.f);
    ASSERT_TRUE(Serpiente(0).muerto);
    // A double count would read as two dead of three people and end the game, which the next line
    // would catch.
    EXPECT_EQ(juego.muertosDispositivo, 1);
    EXPECT_TRUE(juego.jugando);
    juego.Morir(0);
    EXPECT_EQ(juego.muertosDispositivo, 1);
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 0);
}

TEST_F(G034_SerpientesTest, WithOnePersonTheFirstDeathOfAnySnakeEndsTheGame) {
    G034_Serpientes& juego = Quietas(1, 3);
    juego.Morir(2);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    // The bots are left out of the ranking, so the one person stands alone in it.
    EXPECT_EQ(Orden(), std::vector<int>{0});
}

TEST_F(G034_SerpientesTest, BotDeathsNeverEndAGameOfSeveralPeopleAndTheDeadAreRankedByLength) {
    G034_Serpientes& juego = Quietas(3, 3);
    for (int n : {3, 4, 5}) juego.Morir(n);
    EXPECT_TRUE(juego.jugando);
    Serpiente(1).NuevoAnillo();
    Serpiente(1).NuevoAnillo();
    Serpiente(2).NuevoAnillo();
    Serpiente(0).NuevoAnillo();
    juego.Morir(1);
    EXPECT_TRUE(juego.jugando);
    // A dead snake's count stays as it was.
    Serpiente(2).NuevoAnillo();
    juego.Morir(2);
    EXPECT_FALSE(juego.jugando);
    // Snake 1 died with 7 rings, snake 2 reached 7 before dying and snake 0 has 6. The tie goes to
    // the lower number, and outliving the others earns snake 0 nothing.
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(G034_SerpientesTest, TheClockEndsDeviceWithTiesToTheLowerNumber) {
    VariablesGlobales& globales = ArrancarDevice(3);
    globales.numeroBots = 0;
    globales.G034_TiempoJuego = 2;
    G034_Serpientes& juego = Abrir();
    juego.velocidad = 0;
    ApartarComida();
    // Snake 2 grows first, so a ranking by who reached six rings first would put it ahead of snake
    // 1 and fail.
    Serpiente(2).NuevoAnillo();
    Serpiente(1).NuevoAnillo();
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 3));
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 0}));
}

TEST_F(G034_SerpientesTest, SingleIsLostAtOnceWhenThePersonDiesWithNoContinue) {
    G034_Serpientes& juego = Single(1);
    juego.Morir(3);
    EXPECT_TRUE(juego.jugando) << "a bot's death changes nothing";
    juego.Morir(0);
    // The second call checks that a repeated death does not open the end menu again.
    juego.Morir(0);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 0);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G034_SerpientesTest, ReachingTheTargetWinsTheLevelAtOnce) {
    G034_Serpientes& juego = Single(1);
    ApartarComida();
    // 5 + 44 = 49 rings, one short of the target.
    for (int k = 0; k < 44; ++k) Serpiente(0).NuevoAnillo();
    EXPECT_EQ(juego.textMarcadorSingle->text, "49 / 50");
    EXPECT_TRUE(juego.jugando);
    Serpiente(3).NuevoAnillo();
    EXPECT_EQ(juego.single_Actuales, 49) << "only the person's rings count";
    // The fiftieth ring ends the level inside the call itself; no frame is stepped before the
    // check.
    Serpiente(0).NuevoAnillo();
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G034_SerpientesTest, TheTimeOutOffersOneContinueThatStandsStillThreeSecondsThenPlaysThirtyMore) {
    G034_Serpientes& juego = Single(1);
    for (int n = 1; n < 6; ++n) Aparcar(n);
    ApartarComida();
    juego.velocidad = 0;
    // Puts the next speed-up out of reach, since one would set the stopped snake moving again.
    juego.temporizadorVelocidad = 1e9f;
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 62));
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    juego.velocidad = 0.5f;
    // Makes a speed-up due right now, so that it falls inside the standstill and has to wait.
    juego.temporizadorVelocidad = engine::Time::time();
    Tender(0, {0, -2}, 90);
    juego.ContinuarJuego();
    EXPECT_FALSE(juego.jugando);
    StepSeconds(2.9f);
    EXPECT_NEAR(Serpiente(0).Cabeza().y, -2, 1e-5f) << "nothing moves during the standstill";
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "30");
    StepSeconds(0.2f);
    EXPECT_TRUE(juego.jugando);
    // The speed-up was due long ago: it follows at once.
    StepFrames(1);
    // Only one step is added, 0.5 to 0.6, although the speed-up has been due for about three
    // seconds.
    EXPECT_NEAR(juego.velocidad, 0.6f, 1e-4f);
    EXPECT_GT(Serpiente(0).Cabeza().y, -2);
    juego.velocidad = 0;
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 31));
    // Still the one offer from before: the second time-out goes straight to a loss.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

}  // namespace
}  // namespace N034_Serpientes
