// The shared track chain: measuring, placing, adding ahead and dropping behind, both directions.
#include <gtest/gtest.h>

#include <cmath>

#include "games/common/CadenaTramos.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A drawn box of this size whose centre lies at `centro` from its parent's origin.
void Dibujo(GameObject& padre, Vector2 centro, Vector2 tamano) {
    // The box hangs from a child of its own, so it moves, turns and hides apart from its siblings
    // under the same parent.
    GameObject* hijo = GameObject::Create("Dibujo", &padre.transform());
    hijo->transform().SetLocalPosition({centro.x, centro.y, 0});
    auto* sprite = hijo->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Shape(engine::ShapeKind::Rectangle, tamano);
}

// Gives a test an empty container in the scene and a chain bound to it, with random turning
// switched off so that a placed section has one predictable position. Tests set bordeUltimo or
// bordePrimero by hand where they need a known edge.
class CadenaTramosTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        contenedor = Make("Tramos");
        cadena.tramosGO = contenedor;
        cadena.girarAlAzar = false;
    }
    // A template of a section drawn from its origin 4 units toward +x, 2 high.
    static engine::TemplateRef TramoDerecha(float ancho = 4) {
        return engine::MakeTemplate("Tramo", [ancho](GameObject& raiz) {
            // The root starts far from the expected places, with y 3 and z 1, so a section that
            // kept its template position would fail the checks. The box is centred at half its
            // width: 4 wide, it covers 0 to 4, with its left edge on the root's origin.
            raiz.transform().SetLocalPosition({-50, 3, 1});
            Dibujo(raiz, {ancho / 2, 0}, {ancho, 2});
        });
    }

    GameObject* contenedor = nullptr;
    CadenaTramos cadena;
};

TEST_F(CadenaTramosTest, BoxGrowsFromTheOriginOverActiveRenderersOnly) {
    GameObject* tramo = Make("Tramo");
    tramo->transform().SetPosition({10, 0, 0});
    // With no renderer the box has zero size and sits at the object's own position, not at the
    // world origin.
    const engine::Bounds vacio = CadenaTramos::GetMaxBounds(*tramo);
    EXPECT_EQ(vacio.center, Vector3(10, 0, 0));
    EXPECT_EQ(vacio.size(), Vector3(0));

    Dibujo(*tramo, {3, 0}, {2, 2});     // x 12 .. 14
    Dibujo(*tramo, {-6, 1}, {2, 4});    // x 3 .. 5, hidden below
    // Child 1 is the second box created. If hidden boxes counted, the minimum x would be 3 instead
    // of 10.
    tramo->transform().GetChild(1)->gameObject().SetActive(false);
    const engine::Bounds b = CadenaTramos::GetMaxBounds(*tramo);
    EXPECT_FLOAT_EQ(b.min().x, 10);  // the origin counts though nothing is drawn there
    EXPECT_FLOAT_EQ(b.max().x, 14);
    EXPECT_FLOAT_EQ(b.min().y, -1);
}

TEST_F(CadenaTramosTest, TowardPlusXASectionLandsFlushAtTheEndOnTheAxis) {
    // The end at 2 plus a width of 4 gives the new end, 6.
    cadena.bordeUltimo = 2;
    GameObject* tramo = cadena.AnadirTramo(*TramoDerecha(), false);
    const engine::Bounds b = CadenaTramos::GetMaxBounds(*tramo);
    EXPECT_FLOAT_EQ(b.min().x, 2);
    EXPECT_FLOAT_EQ(tramo->transform().position().y, 0);
    EXPECT_FLOAT_EQ(tramo->transform().position().z, 0);
    EXPECT_FLOAT_EQ(cadena.bordeUltimo, 6);
}

TEST_F(CadenaTramosTest, ASectionWithNothingDrawnMovesToTheEndWithoutLengtheningIt) {
    cadena.bordeUltimo = 7;
    auto vacio = engine::MakeTemplate("Vacio", [](GameObject& raiz) { raiz.transform().SetLocalPosition({-3, 0, 0}); });
    GameObject* tramo = cadena.AnadirTramo(*vacio, false);
    EXPECT_FLOAT_EQ(tramo->transform().position().x, 7);
    EXPECT_FLOAT_EQ(cadena.bordeUltimo, 7);
}

TEST_F(CadenaTramosTest, ATurnedSectionIsMeasuredAfterTheTurn) {
    cadena.bordeUltimo = 0;
    // A half turn about z takes the box from 0 .. 4 to -4 .. 0 around the origin, so the origin
    // must land at 4 for the left edge to touch 0. Measuring before the turn would leave the box
    // over -4 .. 0. The tolerance absorbs the rounding of the rotation.
    GameObject* tramo = cadena.AnadirTramo(*TramoDerecha(), true);
    // Drawn left of its origin once turned, and still placed with its left edge on the end.
    const engine::Bounds b = CadenaTramos::GetMaxBounds(*tramo);
    EXPECT_NEAR(b.min().x, 0, 1e-4);
    EXPECT_NEAR(tramo->transform().position().x, 4, 1e-4);
    EXPECT_GT(tramo->transform().eulerAngles().z, 0);
}

TEST_F(CadenaTramosTest, TowardMinusXTheRightEdgeTouchesTheLeftEnd) {
    cadena.sentido = SentidoCadena::HaciaMenosX;
    // In this direction bordeUltimo is the chain's left end and falls as sections are added: -5
    // minus a width of 6 gives -11.
    cadena.bordeUltimo = -5;
    GameObject* tramo = cadena.AnadirTramo(*TramoDerecha(6), false);
    const engine::Bounds b = CadenaTramos::GetMaxBounds(*tramo);
    EXPECT_FLOAT_EQ(b.max().x, -5);
    EXPECT_FLOAT_EQ(cadena.bordeUltimo, -11);
}

TEST_F(CadenaTramosTest, TemplatesUnlockEveryTwoSingleLevels) {
    struct Caso {
        bool single;
        int nivel, cantidad, base, esperado;
    };
    // The Single rows fit base + (nivel - 1) / 2 in whole numbers, capped at cantidad: level 30
    // from base 2 gives 2 + 14 = 16, or 5 when there are five templates. Outside Single, level 1
    // already opens all 7. The cap also covers a list shorter than the base, down to an empty one.
    for (Caso c : {Caso{true, 1, 20, 2, 2}, Caso{true, 2, 20, 2, 2}, Caso{true, 3, 20, 2, 3}, Caso{true, 30, 20, 2, 16},
                   Caso{true, 30, 5, 2, 5}, Caso{true, 1, 20, 3, 3}, Caso{false, 1, 7, 2, 7}, Caso{true, 1, 1, 2, 1},
                   Caso{true, 1, 0, 2, 0}}) {
        EXPECT_EQ(CadenaTramos::TramoMaximo(c.single, c.nivel, c.cantidad, c.base), c.esperado)
            << "single " << c.single << " level " << c.nivel << " of " << c.cantidad;
    }
}

TEST_F(CadenaTramosTest, LeadingPlayerCountsOnlyActivePlayers) {
    GameObject* jugadores = Make("Jugadores");
    EXPECT_EQ(CadenaTramos::MaxPosXPlayerActivos(*jugadores, SentidoCadena::HaciaMasX), -engine::Mathf::Infinity);
    for (float x : {1.f, 9.f, -4.f}) Make("Player", &jugadores->transform())->transform().SetPosition({x, 0, 0});
    // Hides the player at 9, which leaves 1 and -4: the leader is the largest x toward +x and the
    // smallest toward -x.
    jugadores->transform().GetChild(1)->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(CadenaTramos::MaxPosXPlayerActivos(*jugadores, SentidoCadena::HaciaMasX), 1);
    EXPECT_FLOAT_EQ(CadenaTramos::MaxPosXPlayerActivos(*jugadores, SentidoCadena::HaciaMenosX), -4);
    // With nobody active the result is the infinity that any real position would beat in that
    // direction.
    for (auto* hijo : jugadores->transform().children()) hijo->gameObject().SetActive(false);
    EXPECT_EQ(CadenaTramos::MaxPosXPlayerActivos(*jugadores, SentidoCadena::HaciaMenosX), engine::Mathf::Infinity);
}

TEST_F(CadenaTramosTest, ChainCatchesUpOneSectionAFrameAndDropsOnlyPastTheMargin) {
    cadena.listaTramos = {TramoDerecha()};
    cadena.tramoMaximo = 1;
    cadena.margenSpawn = 10;
    cadena.margenDestruir = 20;
    GameObject* primero = Make("Primero", &contenedor->transform());
    primero->transform().SetPosition({-20, 0, 0});
    Dibujo(*primero, {2, 0}, {4, 2});
    // Empezar shifts the section from -20 so that its left edge meets the view's left side at -8;
    // 4 wide, it ends at -4. With a single section both stored edges are that right edge.
    cadena.Empezar(-8, 8);
    EXPECT_FLOAT_EQ(cadena.bordeUltimo, -4);
    EXPECT_FLOAT_EQ(cadena.bordePrimero, -4);

    // The end must reach 18: (18 - -4) / 4 = 5.5, so six sections, one a frame.
    for (int frame = 0; frame < 10; ++frame) {
        cadena.Actualizar(-8, 8);
        StepFrames(1);
    }
    EXPECT_EQ(contenedor->transform().childCount(), 7);
    EXPECT_FLOAT_EQ(cadena.bordeUltimo, 20);

    // The view moves right: the first section goes once its right edge is more than 20 behind.
    cadena.Actualizar(15.9f, 31.9f);
    StepFrames(1);
    EXPECT_EQ(contenedor->transform().GetChild(0)->gameObject().name, "Primero");
    const int antes = contenedor->transform().childCount();
    // The first section's right edge is -4. The view at 15.9 put the limit at 15.9 - 20 = -4.1, so
    // it stayed; 16.1 moves the limit to -3.9 and it goes. bordePrimero then becomes the next
    // section's right edge, -4 + 4 = 0.
    cadena.Actualizar(16.1f, 32.1f);
    StepFrames(1);
    // One section added ahead and the first dropped, in the same frame.
    EXPECT_EQ(contenedor->transform().childCount(), antes);
    EXPECT_NE(contenedor->transform().GetChild(0)->gameObject().name, "Primero");
    EXPECT_FLOAT_EQ(cadena.bordePrimero, 0);
}

TEST_F(CadenaTramosTest, DropNeedsASecondSection) {
    Make("Unico", &contenedor->transform());
    cadena.bordePrimero = 3;
    // A lone section leaves no next one to take the first edge from, so the call changes neither
    // the container nor bordePrimero.
    cadena.DestruirTramo();
    StepFrames(1);
    EXPECT_EQ(contenedor->transform().childCount(), 1);
    EXPECT_FLOAT_EQ(cadena.bordePrimero, 3);
}

TEST_F(CadenaTramosTest, RandomSpawnDrawsOnlyFromTheUnlockedTemplates) {
    cadena.listaTramos = {TramoDerecha(1), TramoDerecha(2), TramoDerecha(3)};
    // The width tells the templates apart: the third, 3 wide, lies beyond the first two and must
    // not turn up.
    cadena.tramoMaximo = 2;
    cadena.girarAlAzar = true;
    bool girado = false, derecho = false;
    for (int i = 0; i < 40; ++i) {
        const float antes = cadena.bordeUltimo;
        GameObject* tramo = cadena.SpawnTramo();
        ASSERT_NE(tramo, nullptr);
        // The growth of the end is the width of the section just placed, wherever the chain began.
        const float ancho = cadena.bordeUltimo - antes;
        EXPECT_TRUE(std::fabs(ancho - 1) < 1e-3 || std::fabs(ancho - 2) < 1e-3) << ancho;
        (tramo->transform().eulerAngles().z > 0 ? girado : derecho) = true;
    }
    EXPECT_TRUE(girado && derecho);
    cadena.tramoMaximo = 0;
    EXPECT_EQ(cadena.SpawnTramo(), nullptr);
}

}  // namespace
}  // namespace Comun
