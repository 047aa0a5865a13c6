// The pool of inactive children: handing out, growing, and where the next search begins.
#include <gtest/gtest.h>

#include <string>

#include "games/common/PoolDinamico.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

using engine::GameObject;

// Checks a pool whose elements are simply its child objects, free when inactive and busy when
// active. Pool builds one with its template and size in place and then runs the frame in which it
// fills itself. ObtenerElemento searches the children from indice, wraps round, and adds a child
// when none is free. It hands the element over inactive, so the caller must activate it or the
// next request will give the same one again.
class PoolDinamicoTest : public testing_support::EngineFixture {
protected:
    PoolDinamico& Pool(int tamano) {
        GameObject* go = Make("Pool");
        go->transform().SetPosition({5, 1, 0});
        auto* pool = go->AddComponent<PoolDinamico>();
        pool->prefabElementoPool = engine::MakeTemplate("Bala", [](GameObject& raiz) {
            raiz.transform().SetLocalPosition({1, 0, 0});
        });
        pool->sizePool = tamano;
        StepFrames(1);
        return *pool;
    }
    static GameObject& Hijo(PoolDinamico& pool, int k) { return pool.transform().GetChild(k)->gameObject(); }
};

TEST_F(PoolDinamicoTest, StartFillsItWithInactiveNamedCopiesPlacedUnderThePool) {
    PoolDinamico& pool = Pool(3);
    ASSERT_EQ(pool.transform().childCount(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Hijo(pool, k).name, "elementoPool" + std::to_string(k));
        EXPECT_FALSE(Hijo(pool, k).activeSelf());
        // The pool stands at x 5 and the template's local x is 1. A copy keeps that local place
        // under the pool, so it ends up at 6.
        EXPECT_FLOAT_EQ(Hijo(pool, k).transform().position().x, 6);
    }
}

TEST_F(PoolDinamicoTest, AnEmptyPoolGrowsOneElementPerRequestInUse) {
    PoolDinamico& pool = Pool(0);
    GameObject* primero = pool.ObtenerElemento();
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(primero->name, "elementoPool0");
    EXPECT_EQ(pool.indice, 0);
    // The first element has to be in use before the second request, or it would be handed out
    // again and the pool would not grow.
    primero->SetActive(true);
    GameObject* segundo = pool.ObtenerElemento();
    ASSERT_NE(segundo, nullptr);
    EXPECT_EQ(segundo->name, "elementoPool1");
    EXPECT_FALSE(segundo->activeSelf());
    EXPECT_EQ(pool.transform().childCount(), 2);
}

// Five elements; which are in use, where the search begins -> what comes out and where it stops.
TEST_F(PoolDinamicoTest, TheSearchBeginsAtIndiceAndWrapsRound) {
    // With 3 and 4 busy, a search from 3 tries 3, 4 and then 0. When all five are busy the new
    // child is number 5, but indice moves just one past the start: from 2 it becomes 3, not 5.
    // Only a start at 4 leaves it on the new child.
    struct Caso {
        std::vector<int> enUso;
        int indice;
        std::string esperado;
        int indiceDespues;
        int hijosDespues;
    };
    const Caso casos[] = {
        {{3, 4}, 3, "elementoPool0", 0, 5},
        {{}, 2, "elementoPool2", 2, 5},
        {{0, 1, 2, 3, 4}, 2, "elementoPool5", 3, 6},  // full: a new last child, indice one past the start
        {{0, 1, 2, 3, 4}, 4, "elementoPool5", 5, 6},  // started on the old last: indice on the new one
        {{0, 1, 2, 3, 4}, 0, "elementoPool5", 1, 6},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE("indice " + std::to_string(caso.indice) + ", " + std::to_string(caso.enUso.size()) + " in use");
        // Each case builds its own pool, because a full one grows and would give the next case six
        // children.
        PoolDinamico& pool = Pool(5);
        for (int k : caso.enUso) Hijo(pool, k).SetActive(true);
        pool.indice = caso.indice;
        GameObject* elemento = pool.ObtenerElemento();
        ASSERT_NE(elemento, nullptr);
        EXPECT_EQ(elemento->name, caso.esperado);
        EXPECT_FALSE(elemento->activeSelf());
        EXPECT_EQ(pool.indice, caso.indiceDespues);
        EXPECT_EQ(pool.transform().childCount(), caso.hijosDespues);
    }
}

TEST_F(PoolDinamicoTest, WhatIsNotActivatedComesBackAndWhatIsDeactivatedIsFreeAtOnce) {
    PoolDinamico& pool = Pool(3);
    GameObject* a = pool.ObtenerElemento();
    EXPECT_EQ(pool.ObtenerElemento(), a);  // never activated: still free
    a->SetActive(true);
    GameObject* b = pool.ObtenerElemento();
    EXPECT_NE(b, a);
    b->SetActive(true);
    // With all three busy, the only free element can be the one given back on the next line.
    Hijo(pool, 2).SetActive(true);
    a->SetActive(false);  // given back behind where the search stands
    // The search stands on child 1, finds 1 and 2 busy and wraps to 0. Stopping at the end of the
    // list would add a fourth child instead.
    EXPECT_EQ(pool.ObtenerElemento(), a);
    EXPECT_EQ(pool.transform().childCount(), 3);
}

TEST_F(PoolDinamicoTest, ChildrenTheScenePlacedCountAndAPoolWithoutTemplateGivesNothing) {
    GameObject* go = Make("Pool");
    Make("Puesto", &go->transform())->SetActive(false);
    auto* pool = go->AddComponent<PoolDinamico>();
    // No frame has run, so the pool has not filled itself. The request still succeeds because it
    // looks at the children present, wherever they came from.
    EXPECT_EQ(pool->ObtenerElemento()->name, "Puesto");
    pool->transform().GetChild(0)->gameObject().SetActive(true);
    // The only child is busy and there is no template to copy, so the pool cannot grow: it returns
    // null and logs the reason.
    EXPECT_EQ(pool->ObtenerElemento(), nullptr);
    EXPECT_TRUE(log.Contains("no template"));
}

}  // namespace
}  // namespace Comun
