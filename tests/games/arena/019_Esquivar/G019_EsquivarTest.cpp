// Ball dodging as players meet it: the level table, waves and lanes on alternating axes, hits and the
// blink, the square's limits, the continue and the ranking by hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/games/arena/019_Esquivar/EsquivarFixture.h"

namespace N019_Esquivar {
namespace {

// Plays dodging scenes through the game's own calls and compares scores, labels and menus with the
// rules. Some tests let the clock run so that balls arrive, blinks end or the level finishes;
// others call SpawnDisparos, Toque or FijarPuntos directly to reach a state without waiting for
// it. Device settings such as the bot count and the game time are put in place before Abrir. Ball
// checks rely on the order of the balls under their parent, where earlier waves come first.
class G019_EsquivarTest : public EsquivarFixture {
};

TEST_F(G019_EsquivarTest, SingleLevelsSetTheClockAndTheHitsToSpare) {
    struct Caso {
        int nivel;
        float segundos;
        int toques;
    };
    // The two rows fit a steady step of 5 seconds and one hit per level: nine levels after the
    // first, 60 + 45 = 105 and 10 + 9 = 19.
    for (const Caso c : {Caso{1, 60, 10}, Caso{10, 105, 19}}) {
        G019_Esquivar& juego = Single(c.nivel);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, c.segundos);
        EXPECT_EQ(juego.single_Totales, c.toques);
        EXPECT_EQ(juego.textMarcadorSingle->text, std::to_string(c.toques) + " / " + std::to_string(c.toques));
        EXPECT_EQ(juego.Total(), 6);
        EXPECT_FALSE(juego.textosCuentaAtras[1]->gameObject().activeInHierarchy());
    }
}

TEST_F(G019_EsquivarTest, WavesGrowToThreeBallsOnDifferentLanesAndAlternateTheirAxis) {
    G019_Esquivar& juego = Single(1);
    // The first wave moves and the second waits, both at 3.2.
    EXPECT_EQ(juego.rondas, 2);
    // Two waves of two balls: indexes 0 and 1 are the moving wave, 2 and 3 the waiting one, so
    // comparing 0 with 2 compares the waves' axes.
    std::vector<Disparo*> bolas = Bolas();
    ASSERT_EQ(bolas.size(), 4u);
    for (Disparo* d : bolas) EXPECT_NEAR(d->velocidad, 3.2f, 1e-4f);
    EXPECT_NE(bolas[0]->horizontal, bolas[2]->horizontal);
    EXPECT_TRUE(bolas[0]->enMovimiento);
    EXPECT_FALSE(bolas[2]->enMovimiento);
    // Waves 3 to 6 are made by hand, without waiting for any ball to arrive.
    for (int k = 3; k <= 6; ++k) juego.SpawnDisparos();
    EXPECT_EQ(juego.rondas, 6);
    EXPECT_EQ(juego.disparosRonda, 3);
    // The last wave made: three balls on three lanes, all starting on one side at 3.5.
    StepFrames(1);
    std::vector<Disparo*> ultimas;
    for (Disparo* d : Bolas())
        if (!d->enMovimiento) ultimas.push_back(d);
    ASSERT_EQ(ultimas.size(), 3u);
    std::set<float> carriles;
    for (Disparo* d : ultimas) {
        // A ball flagged horizontal has its lane on x and travels along y; the others are the
        // reverse. It ends at the mirror of its start, so one starting at 3.5 has -3.5 as its
        // final value.
        carriles.insert(d->horizontal ? d->posicionInicial.x : d->posicionInicial.y);
        EXPECT_FLOAT_EQ(std::fabs(d->horizontal ? d->posicionInicial.y : d->posicionInicial.x), 3.5f);
        EXPECT_FLOAT_EQ(d->valorFinal, -(d->horizontal ? d->posicionInicial.y : d->posicionInicial.x));
    }
    EXPECT_EQ(carriles.size(), 3u);
    EXPECT_NEAR(ultimas[0]->velocidad, 3.6f, 1e-4f);
}

TEST_F(G019_EsquivarTest, TheFirstBallsArrivalSetsTheWaitingWaveOff) {
    G019_Esquivar& juego = Single(1);
    // Takes the notifying role from the waiting balls and leaves it with those already moving, so
    // the third wave can only be brought on by the first wave's arrival.
    for (auto* d : Bolas()) d->avisador = d->avisador && d->enMovimiento;
    ASSERT_TRUE(CorrerHasta([&] { return juego.rondas == 3; }, 4));
    int moviendo = 0;
    for (Disparo* d : Bolas()) moviendo += d->enMovimiento ? 1 : 0;
    EXPECT_EQ(moviendo, 2);
}

TEST_F(G019_EsquivarTest, HitsRestartTheTwoSecondBlinkAndOnlyAPersonsCount) {
    ArrancarDevice(1).numeroBots = 1;
    G019_Esquivar& juego = Abrir();
    SinBolas();
    // With hits at 0 and 1.5 s, the blink has to last until 3.5 s. It is still on at 3.3 s, when a
    // blink that had not restarted would have ended at 2 s, and is off at 3.7 s.
    Dodger(0).Toque();
    StepSeconds(1.5f);
    Dodger(0).Toque();
    EXPECT_EQ(juego.Puntos(0), 2);
    StepSeconds(1.8f);
    EXPECT_TRUE(Dodger(0).parpadeando);
    StepSeconds(0.4f);
    EXPECT_FALSE(Dodger(0).parpadeando);
    EXPECT_FLOAT_EQ(Dodger(0).spr->color.a, 1.f);
    // A bot's hit starts the blink like a person's but leaves its score at zero.
    Dodger(1).Toque();
    EXPECT_TRUE(Dodger(1).parpadeando);
    EXPECT_EQ(juego.Puntos(1), 0);
}

TEST_F(G019_EsquivarTest, BotsStayWithinTwoPointFourAndPeopleWithinTwoPointSeven) {
    ArrancarDevice(1).numeroBots = 1;
    Abrir();
    for (int n : {0, 1}) {
        // The dodger is put beyond the corner on both axes, and a move with no push is enough to
        // bring him back to the limit.
        Dodger(n).rb->SetPosition({5, -5});
        Dodger(n).Moverse({0, 0});
        const float l = n == 0 ? 2.7f : 2.4f;
        EXPECT_NEAR(Dodger(n).rb->position().x, l, 1e-4f);
        EXPECT_NEAR(Dodger(n).rb->position().y, -l, 1e-4f);
    }
}

TEST_F(G019_EsquivarTest, TheLastHitOffersOneContinueWithFourMoreThenLoses) {
    G019_Esquivar& juego = Single(1);
    // Ten hits are level 1's whole allowance, so the tenth stops play and opens the continue
    // offer.
    for (int k = 0; k < 10; ++k) juego.Toque(0);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    // A hit while play is stopped is ignored, so the count stays at 10.
    juego.Toque(0);
    EXPECT_EQ(juego.Puntos(0), 10);
    juego.ContinuarJuego();
    EXPECT_EQ(juego.textMarcadorSingle->text, "4 / 10");
    // These use up the four hits the continue gave. The offer's count stays at 1 because the
    // second loss goes straight to the final menu.
    for (int k = 0; k < 4; ++k) juego.Toque(0);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G019_EsquivarTest, DeviceRanksFewestHitsFirstWithTiesToTheHigherNumber) {
    VariablesGlobales& globales = ArrancarDevice(3);
    globales.numeroBots = 0;
    globales.G019_TiempoJuego = 2;
    G019_Esquivar& juego = Abrir();
    // Players 0 and 2 tie on two hits, and 2 is placed ahead of 0.
    juego.FijarPuntos(0, 2);
    juego.FijarPuntos(1, 1);
    juego.FijarPuntos(2, 2);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 4));
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

}  // namespace
}  // namespace N019_Esquivar
