// The list pools: a fixed set of copies made before the first frame, handed out in index order,
// none when all are busy, never growing; and the explosion and shot pools built on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/PoolDisparos.h"
#include "games/common/PoolExplosiones.h"
#include "games/common/PoolLista.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

using engine::GameObject;

// Checks pools that keep their copies in a list of fixed size and return null when none is free.
// Explosiones sets the template and the parent object first, then runs a frame, after which the
// list is full. Requests search from indice, wrap round and leave indice on the copy handed out.
// These pools hand a copy over inactive and leave activating it to the user, while a
// PoolLista::Forma can ask for it to be activated on the way out. Both styles run through the same
// cases of busy, destroyed and missing copies.
class PoolListaTest : public testing_support::EngineFixture {
protected:
    static engine::TemplateRef Plantilla() {
        return engine::MakeTemplate("Elemento", [](GameObject&) {});
    }
    PoolExplosiones& Explosiones() {
        GameObject* go = Make("PoolExplosiones");
        auto* pool = go->AddComponent<PoolExplosiones>();
        pool->prefabElementoPool = Plantilla();
        pool->elementosGO = Make("Explosiones");
        StepFrames(1);
        return *pool;
    }
    static void Activar(PoolExplosiones& pool, std::vector<int> cuales) {
        for (int k : cuales) pool.listaElementos[size_t(k)]->SetActive(true);
    }
};

TEST_F(PoolListaTest, FillingMakesEveryCopyInactiveNamedInOrderUnderTheParent) {
    PoolExplosiones& explosiones = Explosiones();
    ASSERT_EQ(explosiones.sizePool, 50);
    ASSERT_EQ(explosiones.listaElementos.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        GameObject& e = *explosiones.listaElementos[size_t(i)];
        EXPECT_EQ(e.name, "elementoPool" + std::to_string(i));
        EXPECT_EQ(e.transform().parent(), &explosiones.elementosGO->transform());
        EXPECT_FALSE(e.activeSelf());
    }
    auto* disparos = Make("PoolDisparos")->AddComponent<PoolDisparos>();
    disparos->prefabDisparo = Plantilla();
    disparos->disparosGO = Make("Disparos");
    disparos->sizePool = 7;  // the scene's value gives way to the pool's own
    StepFrames(1);
    ASSERT_EQ(disparos->listaDisparos.size(), 100u);
    // The 7 set above has been overwritten, so sizePool and the list agree and 99 is the last
    // index.
    EXPECT_EQ(disparos->sizePool, 100);
    EXPECT_EQ(disparos->listaDisparos[99]->name, "disparoPool99");
    EXPECT_EQ(disparos->listaDisparos[99]->transform().parent(), &disparos->disparosGO->transform());
    EXPECT_FALSE(disparos->listaDisparos[99]->activeSelf());
}

// Busy copies and where the search begins -> the copy handed out and where indice stays.
TEST_F(PoolListaTest, TheHandOutScansFromIndiceAndWraps) {
    // With 48 and 49 busy, a search from 48 passes both and wraps to 0. indice ends on the copy
    // given, not one past it.
    struct Caso {
        std::vector<int> ocupados;
        int indice;
        int esperado;
    };
    const Caso casos[] = {
        {{}, 0, 0},
        {{0, 1, 2}, 0, 3},
        {{48, 49}, 48, 0},
        {{}, 17, 17},
    };
    for (const Caso& caso : casos) {
        // While one explosion pool lives, a second removes its own object. Each row therefore
        // starts and ends the engine itself, to get a pool of its own.
        SetUp();
        PoolExplosiones& pool = Explosiones();
        Activar(pool, caso.ocupados);
        pool.indice = caso.indice;
        GameObject* dado = pool.ObtenerElemento();
        ASSERT_NE(dado, nullptr);
        EXPECT_EQ(dado->name, "elementoPool" + std::to_string(caso.esperado));
        EXPECT_EQ(pool.indice, caso.esperado);
        EXPECT_FALSE(dado->activeSelf()) << "the user activates it";
        TearDown();
    }
}

TEST_F(PoolListaTest, TwoRequestsWithoutActivatingGiveTheSameCopy) {
    PoolExplosiones& pool = Explosiones();
    GameObject* a = pool.ObtenerElemento();
    EXPECT_EQ(pool.ObtenerElemento(), a);
    a->SetActive(true);
    // indice still points at copy 0, which is now busy, so the search moves on to 1.
    EXPECT_EQ(pool.ObtenerElemento()->name, "elementoPool1");
}

TEST_F(PoolListaTest, AllBusyGivesNoneWithoutGrowingUntilOneComesBack) {
    PoolExplosiones& pool = Explosiones();
    for (auto& e : pool.listaElementos) e->SetActive(true);
    pool.indice = 30;
    EXPECT_EQ(pool.ObtenerElemento(), nullptr);
    // A full pass without success must put indice back where it began, and neither the list nor
    // the parent's children may grow.
    EXPECT_EQ(pool.indice, 30);
    EXPECT_EQ(pool.listaElementos.size(), 50u);
    EXPECT_EQ(pool.elementosGO->transform().childCount(), 50);
    // The one given back is found by going on past the end.
    pool.listaElementos[12]->SetActive(false);
    // From 30 the search runs to 49, wraps to 0 and reaches 12 there.
    GameObject* dado = pool.ObtenerElemento();
    ASSERT_NE(dado, nullptr);
    EXPECT_EQ(dado->name, "elementoPool12");
    EXPECT_EQ(pool.indice, 12);
}

TEST_F(PoolListaTest, ADestroyedCopyCountsAsBusyAndTheScanGoesOn) {
    PoolExplosiones& pool = Explosiones();
    pool.indice = 5;
    // The list keeps its 50 places, and place 5 now holds an empty reference. The search has to
    // check for that before it looks at the object.
    engine::Destroy(pool.listaElementos[5].Get());
    StepFrames(1);
    GameObject* dado = pool.ObtenerElemento();
    ASSERT_NE(dado, nullptr);
    EXPECT_EQ(dado->name, "elementoPool6");
    // With every other copy busy, only a full pass ends in none.
    for (auto& e : pool.listaElementos)
        if (e) e->SetActive(true);
    // The search begins at 6 and passes 49 and the empty place 5 before it gives up. The destroyed
    // copy is not replaced.
    EXPECT_EQ(pool.ObtenerElemento(), nullptr);
    EXPECT_EQ(pool.indice, 6);
}

TEST_F(PoolListaTest, ARequestBeforeFillingGivesNone) {
    auto* pool = Make("PoolExplosiones")->AddComponent<PoolExplosiones>();
    pool->prefabElementoPool = Plantilla();
    // No frame has run, so the list is still empty. The request must notice this before it uses
    // indice on it.
    EXPECT_EQ(pool->ObtenerElemento(), nullptr);
}

TEST_F(PoolListaTest, ASecondPoolRemovesItsObjectAndTheFirstKeepsThePlace) {
    PoolExplosiones& primero = Explosiones();
    // A Ref turns empty when its object is destroyed, which lets the test ask about it afterwards;
    // a plain pointer would dangle.
    engine::Ref<GameObject> otro = Make("OtroPool");
    otro->AddComponent<PoolExplosiones>();
    StepFrames(1);
    EXPECT_EQ(PoolExplosiones::instance.Get(), &primero);
    EXPECT_FALSE(otro);
}

TEST_F(PoolListaTest, AFormThatActivatesHandsOutInOrderAndWithoutDoubles) {
    // The form holds the name prefix, the number of copies and whether handing one out also
    // activates it.
    const PoolLista::Forma forma{"misil", 3, true};
    std::vector<engine::Ref<GameObject>> lista;
    PoolLista::Llenar(forma, Plantilla(), nullptr, lista);
    int indice = 0;
    std::vector<std::string> dados;
    // Each copy is active as it leaves, so the next request cannot find it again. Three copies
    // serve three requests, and the fourth gets null, noted as "none".
    for (int k = 0; k < 4; ++k) {
        GameObject* go = PoolLista::Entregar(forma, lista, indice);
        dados.push_back(go ? go->name : "none");
        if (go) {
            EXPECT_TRUE(go->activeSelf());
        }
    }
    EXPECT_EQ(dados, (std::vector<std::string>{"misil0", "misil1", "misil2", "none"}));
}

}  // namespace
}  // namespace Comun
