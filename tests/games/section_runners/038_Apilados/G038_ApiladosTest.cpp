// The stacked-heads race as players meet it: whole races in both modes over every section template,
// the level's track with its turned sections, the continue, and the ends.
#include <gtest/gtest.h>

#include <cmath>

#include "games/common/TramosRunner.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "tests/games/section_runners/038_Apilados/ApiladosFixture.h"

namespace N038_Apilados {
namespace {

class G038_ApiladosTest : public ApiladosFixture {};

// Levels whose sections the careful pilot is known to clear on both sides.
class NivelesApilados : public ApiladosFixture, public testing::WithParamInterface<int> {};

TEST_P(NivelesApilados, CarefulHeadsOnBothSidesReachTheGoalAndAllAreRanked) {
    G038_Apilados& juego = Device(6, GetParam());
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Head(k).signo, k < 3 ? 1 : -1) << k;  // slots 3-5: the ceiling
    const bool acabado = CorrerHasta(
        [&] {
            Pilotar();
            return !menu.llamadas.empty();
        },
        120);
    ASSERT_TRUE(acabado);
    EXPECT_EQ(juego.Llegados(), 6);
    ASSERT_TRUE(menu.ultimosGanadores.has_value());
    EXPECT_EQ(*menu.ultimosGanadores, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const Posiciones& tabla = VariablesGlobales::instance->posicionesFinales[38];
    ASSERT_EQ(tabla.listaPosiciones.size(), 6u);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(tabla.listaPosiciones[size_t(k)].jugador, k);
    // Every arrival drops its column at once.
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(Columna(k).empty()) << k;
}

INSTANTIATE_TEST_SUITE_P(G038, NivelesApilados, testing::Values(1, 6, 7, 12, 22, 33, 40, 46, 50));

// Every section template on its own, upright and then turned over, cleared by careful heads on
// both sides.
class TramosApilados : public ApiladosFixture, public testing::WithParamInterface<int> {};

TEST_P(TramosApilados, CarefulHeadsOnBothSidesClearTheSectionBothWaysUp) {
    G038_Apilados& juego = DeviceConFila(6, {GetParam(), -GetParam()});
    const bool acabado = CorrerHasta(
        [&] {
            Pilotar();
            return !menu.llamadas.empty();
        },
        60);
    ASSERT_TRUE(acabado);
    EXPECT_EQ(juego.Llegados(), 6);
}

INSTANTIATE_TEST_SUITE_P(G038, TramosApilados, testing::Range(1, 13));

}  // namespace
}  // namespace N038_Apilados

namespace N038_Apilados {
namespace {

TEST_F(G038_ApiladosTest, LevelTwentyTwoTurnsItsNegativeSectionsOver) {
    G038_Apilados& juego = Single(22);
    juego.jugando = false;
    while (!juego.metaColocada) juego.SpawnTramo();
    const engine::Transform& tramos = juego.tramosGO->transform();
    // Row -12, 8, 1, -10, then the goal.
    const std::vector<std::pair<std::string, bool>> esperado = {
        {"Tramo12(Clone)", true}, {"Tramo8(Clone)", false}, {"Tramo1(Clone)", false}, {"Tramo10(Clone)", true}};
    ASSERT_EQ(tramos.childCount(), int(esperado.size()) + 2);
    float borde = Comun::CadenaTramos::GetMaxBounds(tramos.GetChild(0)->gameObject()).max().x;
    for (size_t k = 0; k < esperado.size(); ++k) {
        const engine::Transform& t = *tramos.GetChild(int(k) + 1);
        EXPECT_EQ(t.gameObject().name, esperado[k].first);
        EXPECT_NEAR(t.up().y, esperado[k].second ? -1.f : 1.f, 1e-4f) << k;
        const engine::Bounds b = Comun::CadenaTramos::GetMaxBounds(t.gameObject());
        EXPECT_NEAR(b.min().x, borde, 1e-3f) << k;  // edge to edge, turned or not
        borde = b.max().x;
    }
    EXPECT_NE(tramos.GetChild(tramos.childCount() - 1)->gameObject().GetComponent<Comun::TramoFinal>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Physics2D::defaultContactOffset, 0.0025f);
}

TEST_F(G038_ApiladosTest, ABlockGoesToTheHeadsHeightRoundedHalfToEvenAndTheHeadOneAbove) {
    EXPECT_FLOAT_EQ(Cabeza::AlturaBloque(-2.5f), -2);
    EXPECT_FLOAT_EQ(Cabeza::AlturaBloque(-3.4f), -3);
    EXPECT_FLOAT_EQ(Cabeza::AlturaBloque(-3.5f), -4);
    EXPECT_FLOAT_EQ(Cabeza::AlturaBloque(0.5f), 0);
    EXPECT_FLOAT_EQ(Cabeza::AlturaBloque(1.5f), 2);

    Device(6);
    for (int k : {0, 3}) {  // a floor head stacks upward, a ceiling head downward
        Cabeza& cabeza = Head(k);
        const float antes = cabeza.transform().position().y;
        Tocar(k);
        ASSERT_EQ(Columna(k).size(), 1u) << k;
        const float bloque = Columna(k)[0]->transform().position().y;
        EXPECT_NEAR(bloque, std::nearbyint(antes), 0.05f) << k;
        EXPECT_NEAR(cabeza.transform().position().y, bloque + float(cabeza.signo), 0.05f) << k;
        EXPECT_EQ(Columna(k)[0]->sentido, cabeza.signo);
    }
    EXPECT_LT(Head(3).transform().position().y, 5.f);
}

TEST_F(G038_ApiladosTest, NoRoomUnderGroundButRoomUnderAnObstacleOrWhileBlinking) {
    Device(1);
    Cabeza& cabeza = Head(0);
    const engine::Vector3 p = cabeza.transform().position();
    struct Caso {
        const char* tag;
        bool resucitando;
        bool apila;
    };
    const Caso casos[] = {{"Untagged", false, false}, {Cabeza::kTagObstaculo, false, true}, {"Untagged", true, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.tag) + (caso.resucitando ? " blinking" : ""));
        engine::GameObject* techo = engine::GameObject::Create("Techo");
        techo->tag = caso.tag;
        techo->transform().SetPosition({p.x, p.y + 1.2f, 0});
        techo->AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.3f});
        StepFrames(1);
        const size_t antes = Columna(0).size();
        cabeza.resucitando = caso.resucitando;
        cabeza.Apilar();
        EXPECT_EQ(Columna(0).size(), antes + (caso.apila ? 1 : 0));
        cabeza.resucitando = false;
        engine::Destroy(techo);
        StepFrames(1);
    }
}

TEST_F(G038_ApiladosTest, AnObstacleKnocksOnlyTheBlockItHitsAndTheColumnDropsOntoWhatIsLeft) {
    G038_Apilados& juego = Device(2);
    for (int i = 0; i < 3; ++i) Tocar(0);
    Tocar(1);
    StepFrames(20);
    ASSERT_EQ(Columna(0).size(), 3u);
    const float cabezaAntes = Head(0).transform().position().y;
    std::vector<Cuerpo*> columna = Columna(0);
    std::sort(columna.begin(), columna.end(), [](Cuerpo* a, Cuerpo* b) {
        return a->transform().position().y < b->transform().position().y;
    });
    columna[0]->Chocar();  // as an obstacle's touch does
    StepFrames(40);
    EXPECT_EQ(Columna(0).size(), 2u);
    EXPECT_NEAR(Head(0).transform().position().y, cabezaAntes - 1, 0.1f);
    EXPECT_FALSE(Head(0).finJuego);
    // A head's death drops its whole column, and no one else's.
    juego.Morir(0);
    EXPECT_TRUE(Columna(0).empty());
    EXPECT_EQ(Columna(1).size(), 1u);
}

TEST_F(G038_ApiladosTest, ASingleHeadThatStacksNothingDiesAndIsOfferedOneContinue) {
    G038_Apilados& juego = Single(1);
    ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, 30));
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    EXPECT_TRUE(Head(0).finJuego);
    juego.ContinuarJuego();
    EXPECT_TRUE(Head(0).resucitando);
    EXPECT_TRUE(juego.jugando);
    EXPECT_NEAR(Head(0).transform().position().y, 0, 1e-3f);
    // Blinking it runs through the deadly faces; a head that stacks nothing then dies again (if
    // pressed against a block of ground, as the blink ends), and the level is lost without a
    // second offer.
    ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, 30));
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G038_ApiladosTest, DeviceHeadsThatAllDieEndWithNoWinnersAndTheLeaderFirst) {
    G038_Apilados& juego = Device(3);
    ASSERT_TRUE(CorrerHasta([&] { return !menu.llamadas.empty(); }, 30));
    EXPECT_EQ(juego.Total() - juego.Quedan(), 3);
    EXPECT_FALSE(menu.ultimosGanadores.has_value());
    const Posiciones& tabla = VariablesGlobales::instance->posicionesFinales[38];
    ASSERT_EQ(tabla.listaPosiciones.size(), 3u);
    for (size_t k = 1; k < 3; ++k)
        EXPECT_GE(tabla.listaPosiciones[k - 1].puntuacion, tabla.listaPosiciones[k].puntuacion);
}

}  // namespace
}  // namespace N038_Apilados
