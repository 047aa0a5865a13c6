/*
 * Checks the track sections: that a flip always finds track to land on, and that pads, crushers,
 * pillars, sliders, columns and portals keep to their ranges. SetUp builds the templates, and most
 * tests take a copy from Tramo, upright or turned by half a turn, after its first frame. They then
 * read world positions while frames run, or first force a part into an awkward state and watch it
 * recover. Several tests pick a section by its place in the template list, so the order of that
 * list matters here.
 */
#include "games/course_races/027_GravityRun/TramosG027.h"

#include <gtest/gtest.h>

#include <cmath>

#include "games/common/CadenaTramos.h"
#include "games/course_races/027_GravityRun/PiezasG027.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "games/course_races/027_GravityRun/Portal.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "games/course_races/027_GravityRun/Tramo01.h"
#include "games/course_races/027_GravityRun/Tramo02.h"
#include "games/course_races/027_GravityRun/Tramo05.h"
#include "games/course_races/027_GravityRun/Tramo07.h"
#include "games/course_races/027_GravityRun/Tramo09.h"
#include "games/course_races/027_GravityRun/Tramo12.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace N027_GravityRun {
namespace {

using engine::GameObject;

class TramosG027Test : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Physics is installed before the templates are built and before any test queries
        // colliders.
        engine::Physics2D::Install();
        plantillas = TramosG027::Plantillas(*engine::SceneManager::GetActiveScene());
    }
    // A copy of template i as the chain makes one: cloned at the origin, then maybe turned; its first
    // frame has run.
    GameObject& Tramo(size_t i, bool girado) {
        // The index counts from zero, so Tramo(6, ...) is the section that carries Tramo07 and
        // Tramo(11, ...) the one with Tramo12.
        GameObject* tramo = engine::Instantiate(*plantillas[i]);
        // The turn comes before the first frame, so parts that set themselves up in that frame
        // already find the section turned.
        if (girado) tramo->transform().Rotate({0, 0, 1}, 180.f, engine::Space::Self);
        StepFrames(1);
        engine::Physics2D::SyncTransforms();
        return *tramo;
    }
    // The mask leaves just the track layer, so a collider on another layer doesn't count as
    // somewhere to land.
    static bool Solido(float x, float y) {
        return engine::Physics2D::OverlapPoint({x, y}, engine::Layers::GetMask({PiezasG027::kCapaPista})) != nullptr;
    }
    std::vector<engine::TemplateRef> plantillas;
};

// At every x one side of the band is solid; across every gap the other side is solid from a unit
// before it to four after it (the bots' flip point and the flight of a flip); both sides are solid
// at the ends, so sections laid in any order and either way up keep that.
TEST_F(TramosG027Test, AFlipAlwaysHasSomewhereToLand) {
    // The probes run half a unit beyond the band's edge, inside the track itself rather than on
    // its surface.
    const float ladoSuelo = -(PiezasG027::kBordeBanda + 0.5f), ladoTecho = -ladoSuelo;
    for (uint64_t semilla : {1u, 2u, 3u}) {
        // Reseeding before each pass makes its random choices repeatable, and the seed in the
        // trace tells which pass failed.
        engine::Random::InitState(semilla);
        for (size_t i = 0; i < plantillas.size(); ++i) {
            for (bool girado : {false, true}) {
                SCOPED_TRACE(testing::Message() << plantillas[i]->name << (girado ? " turned" : "") << " seed " << semilla);
                GameObject& tramo = Tramo(i, girado);
                const engine::Bounds caja = Comun::CadenaTramos::GetMaxBounds(tramo);
                // The inset of 0.05 keeps the first and last probes off the exact ends of the
                // bounds, where rounding could decide the answer.
                const float x0 = caja.min().x + 0.05f, x1 = caja.max().x - 0.05f;
                for (float x = x0; x <= x1; x += 0.1f) {
                    const bool suelo = Solido(x, ladoSuelo), techo = Solido(x, ladoTecho);
                    ASSERT_TRUE(suelo || techo) << "no track at x " << x;
                    if (x < x0 + 4.f || x > x1 - 4.f) {
                        ASSERT_TRUE(suelo && techo) << "open end at x " << x;
                    }
                    if (!suelo || !techo) {
                        // The side that is solid at x is the one a runner flips to, so that side
                        // must hold from x - 1 to x + 4. A gap at x = 10 is probed from 9 to 14 in
                        // quarter units. The range is the same for a turned copy, since runners go
                        // right either way up.
                        const float otro = suelo ? ladoSuelo : ladoTecho;
                        for (float d = -1.f; d <= 4.f; d += 0.25f)
                            ASSERT_TRUE(Solido(std::clamp(x + d, x0, x1), otro)) << "gap at x " << x;
                    }
                }
                // The copy has to be gone before the next one is made at the same origin, or its
                // track could fill the other's gaps.
                engine::Destroy(&tramo);
                StepFrames(1);
            }
        }
    }
}

TEST_F(TramosG027Test, PadsAndMovingPartsStayInsideTheirSection) {
    for (size_t i = 0; i < plantillas.size(); ++i) {
        SCOPED_TRACE(plantillas[i]->name);
        GameObject& tramo = Tramo(i, false);
        const float ancho = Comun::CadenaTramos::GetMaxBounds(tramo).size().x;
        StepSeconds(6.f);
        // Moving parts may change the width by up to 1.5 in the six seconds. A part that drifted
        // away would stretch the bounds further.
        EXPECT_NEAR(Comun::CadenaTramos::GetMaxBounds(tramo).size().x, ancho, 1.5f);
        engine::Destroy(&tramo);
    }
}

TEST_F(TramosG027Test, CratesShowOnlyInATurnedCopy) {
    for (bool girado : {false, true}) {
        GameObject& tramo = Tramo(1, girado);
        EXPECT_EQ(tramo.GetComponent<Tramo02>()->cajasGO->activeSelf(), girado);
    }
}

TEST_F(TramosG027Test, PadRowsAreTheSixHeights) {
    // Twenty copies are tried, as one copy shows no more than three of the possible heights.
    for (int k = 0; k < 20; ++k) {
        GameObject& tramo = Tramo(0, false);
        const auto* t = tramo.GetComponent<Tramo01>();
        for (const Sprint* pad : {t->sprint1.Get(), t->sprint2.Get(), t->sprint3.Get()}) {
            // Turns a height into a row number: rows lie at -3, -1.8, -0.6, 0.6, 1.8 and 3, so 1.8
            // gives 4.8 / 1.2 = 4. A height between rows gives a fraction and fails.
            const float fila = (pad->transform().position().y + 3.f) / 1.2f;
            EXPECT_NEAR(fila, std::round(fila), 1e-4f);
            EXPECT_GE(std::round(fila), 0.f);
            EXPECT_LE(std::round(fila), 5.f);
        }
        engine::Destroy(&tramo);
    }
}

TEST_F(TramosG027Test, CrusherPairsNeverCloseUnderTheirDistanceAndTheCeilingGivesWay) {
    for (bool girado : {false, true}) {
        SCOPED_TRACE(girado);
        GameObject& tramo = Tramo(6, girado);
        auto* t = tramo.GetComponent<Tramo07>();
        engine::Transform& suelo = *t->sueloGO->transform().GetChild(0);
        engine::Transform& techo = *t->techoGO->transform().GetChild(0);
        // A half turn negates world heights, so s lets the same numbers serve both ways up.
        const float s = girado ? -1.f : 1.f;
        // The pair starts 7 apart, under its distance of 9, with both directions set to close
        // further.
        suelo.SetPosition({suelo.position().x, -3.f * s, 0});
        techo.SetPosition({techo.position().x, 4.f * s, 0});
        t->sentidosSuelo[0] = 1;
        t->sentidosTecho[0] = -1;
        StepFrames(1);
        const float paso = 1.f / 60.f;
        // The floor part still finishes its inward step from -3 and then reverses. The ceiling
        // part ends at 9 from it plus one outward step, so it is the ceiling that makes room.
        EXPECT_NEAR(suelo.position().y, (-3.f + t->velocidadesSuelo[0] * paso) * s, 1e-4f);
        EXPECT_NEAR(std::fabs(techo.position().y - suelo.position().y), 9.f + t->velocidadesTecho[0] * paso, 1e-3f);
        EXPECT_EQ(t->sentidosSuelo[0], -1);
        for (int f = 0; f < 600; ++f) {
            StepFrames(1);
            for (int i = 0; i < t->sueloGO->transform().childCount(); ++i) {
                const float ys = t->sueloGO->transform().GetChild(i)->position().y;
                const float yt = t->techoGO->transform().GetChild(i)->position().y;
                // The slack of 8 * paso, about 0.13, allows for movement within one frame, so a
                // pair may be seen at about 8.87 but no closer. Child i of the floor group is
                // paired with child i of the ceiling group.
                ASSERT_GE(std::fabs(ys - yt), 9.f - 8.f * paso);
                ASSERT_LE(std::fabs(ys), 7.5f + 1e-3f);
                ASSERT_LE(std::fabs(yt), 7.5f + 1e-3f);
            }
        }
        engine::Destroy(&tramo);
    }
}

TEST_F(TramosG027Test, PillarsHoldTheirAnchoredEdgeWhileTheyGrowAndShrink) {
    struct Caso {
        bool girado;
        int pilar;  // even pillars stand on the floor, odd ones hang flipped from the ceiling
        bool arriba;
    };
    // The upper edge is the anchored one when exactly one of the two holds: an odd pillar or a
    // turned section. With both or neither, it is the lower edge.
    for (const Caso caso : {Caso{false, 0, false}, Caso{false, 1, true}, Caso{true, 0, true}, Caso{true, 1, false}}) {
        SCOPED_TRACE(testing::Message() << caso.girado << " " << caso.pilar);
        GameObject& tramo = Tramo(11, caso.girado);
        auto* t = tramo.GetComponent<Tramo12>();
        EXPECT_EQ(t->AnclaArriba(size_t(caso.pilar)), caso.arriba);
        const engine::SpriteRenderer* spr = t->sprs[size_t(caso.pilar)].Get();
        const float ancla = t->posiciones[size_t(caso.pilar)];
        float menor = 10, mayor = 0;
        for (int f = 0; f < 240; ++f) {
            StepFrames(1);
            const engine::Bounds b = spr->bounds();
            // Growing must move the free edge alone. Scaling about the centre would shift the
            // anchored edge and open a space between pillar and track.
            EXPECT_NEAR(caso.arriba ? b.max().y : b.min().y, ancla, 1e-3f);
            menor = std::min(menor, b.size().y);
            mayor = std::max(mayor, b.size().y);
        }
        // Without this a pillar that never changed size would pass the edge check above.
        EXPECT_GT(mayor - menor, 1.f);
        engine::Destroy(&tramo);
    }
}

TEST_F(TramosG027Test, SliderBeyondTheBandMovingOutwardComesBack) {
    for (bool girado : {false, true}) {
        GameObject& tramo = Tramo(4, girado);
        auto* t = tramo.GetComponent<Tramo05>();
        engine::Transform& d = *t->deslizantesGO->transform().GetChild(0);
        // Places the slider past its turning point by hand, a state in which a plain reversal on
        // every frame would leave it shaking in place.
        d.SetPosition({d.position().x, 5.f, 0});
        // Outward: up in the world (reversed in a turned section).
        t->sentidos[0] = girado ? -1 : 1;
        StepFrames(1);
        EXPECT_EQ(t->sentidos[0], girado ? 1 : -1);
        const float y = d.position().y;
        StepFrames(30);
        // Half a second later it must be at least 0.3 lower, so the reversal held and wasn't
        // undone on the next frame.
        EXPECT_LT(d.position().y, y - 0.3f);
        engine::Destroy(&tramo);
    }
}

TEST_F(TramosG027Test, ColumnsAlternateAndStayWithinTheirLimit) {
    GameObject& tramo = Tramo(8, false);
    auto* t = tramo.GetComponent<Tramo09>();
    for (size_t i = 0; i < t->sentidos.size(); ++i) EXPECT_EQ(t->sentidos[i], i % 2 == 0 ? 1 : -1);
    // At 60 frames a second this watches the columns for 15 seconds.
    for (int f = 0; f < 900; ++f) {
        StepFrames(1);
        for (engine::Transform* c : t->columnasGO->transform().children()) ASSERT_LE(std::fabs(c->position().y), 0.8f + 1e-4f);
    }
}

TEST_F(TramosG027Test, PortalsSendAnythingAndPadsSpeedRunnersOnly) {
    GameObject* solo = Make("Grupo");
    GameObject& portal = PiezasG027::PortalEn(*solo, {3, 1});
    GameObject* caja = Make("Caja");
    auto* colCaja = caja->AddComponent<engine::BoxCollider2D>();
    // The handler is called directly, so no physics step is needed. A portal alone in its group
    // sends the box to itself, half a unit to the right: 3 becomes 3.5.
    portal.GetComponent<Portal>()->OnTriggerEnter2D(*colCaja);
    EXPECT_EQ(caja->transform().position(), engine::Vector3(3.5f, 1, 0));

    GameObject* par = Make("Par");
    PiezasG027::PortalEn(*par, {10, 0});
    PiezasG027::PortalEn(*par, {20, 2});
    // Counts arrivals at the second portal. Out of 40 sends it must get between 6 and 34, loose
    // bounds that still fail if one exit is nearly always chosen.
    int aLaSegunda = 0;
    for (int k = 0; k < 40; ++k) {
        par->transform().GetChild(0)->gameObject().GetComponent<Portal>()->OnTriggerEnter2D(*colCaja);
        const engine::Vector3 p = caja->transform().position();
        EXPECT_TRUE(p == engine::Vector3(10.5f, 0, 0) || p == engine::Vector3(20.5f, 2, 0));
        // 15 lies between the two exits at 10.5 and 20.5, so the comparison adds 1 for the second
        // portal alone.
        aLaSegunda += p.x > 15;
    }
    EXPECT_GT(aLaSegunda, 5);
    EXPECT_LT(aLaSegunda, 35);

    GameObject& pad = PiezasG027::Pad(*solo, {0, 0});
    GameObject* corredor = Make("Player0");
    corredor->tag = PlayerGravity::kTag;
    corredor->AddComponent<engine::Rigidbody2D>();
    auto* colCorredor = corredor->AddComponent<engine::BoxCollider2D>();
    auto* jugador = corredor->AddComponent<PlayerGravity>();
    jugador->bot = true;
    // The box has neither the runner tag nor a PlayerGravity, so the pad must take the call and
    // start no sprint.
    pad.GetComponent<Sprint>()->OnTriggerEnter2D(*colCaja);
    EXPECT_FALSE(jugador->enSprint);
    pad.GetComponent<Sprint>()->OnTriggerEnter2D(*colCorredor);
    EXPECT_TRUE(jugador->enSprint);
}

}  // namespace
}  // namespace N027_GravityRun
