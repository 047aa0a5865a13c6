// The bots' waypoint rules: which target each section type gives and where it moves the runner on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "games/course_races/039_FallChicos/NodoPath.h"
#include "games/course_races/039_FallChicos/NodosPath.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace N039_FallChicos {
namespace {

using engine::Vector2;

class NodoPathTest : public testing_support::EngineFixture {
protected:
    // A section's node list of this type, its nodes at these points, appended to the course list.
    NodosPath& Lista(int numTramo, std::initializer_list<Vector2> puntos) {
        engine::GameObject* lista = Make("Nodos" + std::to_string(numTramo));
        for (Vector2 p : puntos) {
            engine::GameObject* nodo = Make("Nodo", &lista->transform());
            nodo->transform().SetPosition({p.x, p.y, 0});
            nodo->AddComponent<NodoPath>();
        }
        auto* nodos = lista->AddComponent<NodosPath>();
        nodos->numTramo = numTramo;
        nodos->Registrar(ruta);
        return *nodos;
    }
    engine::GameObject& Objeto(Vector2 p) {
        engine::GameObject* o = Make("Obstaculo");
        o->transform().SetPosition({p.x, p.y, 0});
        return *o;
    }
    // Asks the waypoint at `indice` for a runner at `p`; `indice` follows the runner on.
    std::optional<Vector2> Preguntar(Vector2 p, int& indice) {
        ConsultaRuta consulta{p, indice};
        auto target = ruta.at(size_t(indice))->CalcularTarget(consulta, ruta);
        indice = consulta.indiceNodo;
        return target;
    }

    ListaNodos ruta;
};

void ExpectNear(Vector2 esperado, std::optional<Vector2> obtenido) {
    ASSERT_TRUE(obtenido.has_value());
    EXPECT_NEAR(esperado.x, obtenido->x, 1e-4f);
    EXPECT_NEAR(esperado.y, obtenido->y, 1e-4f);
}

TEST_F(NodoPathTest, RegistrationNumbersNodesAcrossTheCourse) {
    Lista(0, {{0, 0}, {-1, 0}});
    NodosPath& segunda = Lista(5, {{-2, 0}, {-3, 0}, {-4, 0}});
    ASSERT_EQ(ruta.size(), 5u);
    EXPECT_EQ(segunda.nodos.size(), 3u);
    EXPECT_EQ(ruta[3]->indiceGlobal, 3);
    EXPECT_EQ(ruta[3]->posicionEnLista, 1);
    EXPECT_EQ(ruta[3]->nodoPath.Get(), &segunda);
}

TEST_F(NodoPathTest, StartSectionPassesAllItsNodesAtOnceAndStopsAtTheLastOfTheCourse) {
    Lista(0, {{0, 0}, {-1, 1}, {-2, -1}});
    int indice = 0;
    ExpectNear({-2, -1}, Preguntar({5, 0}, indice));
    EXPECT_EQ(indice, 2);
}

TEST_F(NodoPathTest, StartSectionHandsOverToTheNextSection) {
    Lista(0, {{0, 0}, {-1, 0}});
    Lista(7, {{-5, 2}, {-6, 2}});
    int indice = 0;
    ExpectNear({-5, 2}, Preguntar({5, 0}, indice));
    EXPECT_EQ(indice, 2);
}

TEST_F(NodoPathTest, DefaultRulePassesEachNodeWithinThreeTenths) {
    for (int tipo : {7, 10, 42}) {
        ruta.clear();
        Lista(tipo, {{0, 0}, {-2, 0}, {-4, 0}});
        int indice = 0;
        ExpectNear({0, 0}, Preguntar({0.31f, 0}, indice));
        EXPECT_EQ(indice, 0) << tipo;
        ExpectNear({-2, 0}, Preguntar({0.29f, 0}, indice));
        EXPECT_EQ(indice, 1) << tipo;
        // The last node of the course is kept even when reached.
        indice = 2;
        ExpectNear({-4, 0}, Preguntar({-4, 0}, indice));
        EXPECT_EQ(indice, 2) << tipo;
    }
}

TEST_F(NodoPathTest, GoalAimsAtTheLineAtTheRunnersClampedHeightAndNeverAdvances) {
    Lista(NodosPath::kTramoFinal, {{-20, 0.5f}, {-25, 0}});
    struct Caso {
        float y, esperado;
    };
    for (Caso caso : {Caso{3, 2}, Caso{-3, -2}, Caso{1.2f, 1.2f}}) {
        int indice = 0;
        ExpectNear({-20, caso.esperado}, Preguntar({-30, caso.y}, indice));
        EXPECT_EQ(indice, 0);
    }
}

TEST_F(NodoPathTest, Type1EntryChoosesAnUpperLaneAboveTheMiddleAndALowerOneOtherwise) {
    Lista(1, {{0, 0}, {-2, 1}, {-2, 2}, {-2, -1}, {-2, -2}, {-6, 1}, {-6, 2}, {-6, -1}, {-6, -2}, {-8, 0}});
    struct Caso {
        float y;
        std::set<int> saltos;
    };
    for (const Caso& caso : {Caso{0.5f, {1, 2}}, Caso{0.f, {3, 4}}, Caso{-1.f, {3, 4}}}) {
        std::set<int> vistos;
        for (int intento = 0; intento < 64; ++intento) {
            int indice = 0;
            const auto target = Preguntar({3, caso.y}, indice);
            ASSERT_TRUE(target.has_value());
            vistos.insert(indice);
            ExpectNear(ruta[size_t(indice)]->transform().position2D(), target);
        }
        EXPECT_EQ(vistos, caso.saltos) << "y " << caso.y;
    }
}

TEST_F(NodoPathTest, Type1LaneNodesStepFourAtATimeAndTheLastHandsOn) {
    // entry, four lanes, four lanes further on, exit
    Lista(1, {{0, 0}, {-2, 1}, {-2, 2}, {-2, -1}, {-2, -2}, {-6, 1}, {-6, 2}, {-6, -1}, {-6, -2}, {-8, 0}});
    Lista(7, {{-12, 0}});
    int indice = 2;
    ExpectNear({-2, 2}, Preguntar({3, 2}, indice));  // not reached: the node itself
    EXPECT_EQ(indice, 2);
    ExpectNear({-6, 2}, Preguntar({-2.1f, 2}, indice));  // passed in x: four further, same lane
    EXPECT_EQ(indice, 6);
    // From the last lane row the step is cut to reach the exit, and the exit hands on at once.
    ExpectNear({-12, 0}, Preguntar({-6.1f, 2}, indice));
    EXPECT_EQ(indice, 10);
}

TEST_F(NodoPathTest, Type2EntrySplitsByHeightWhileTheRunnerIsStillRightOfIt) {
    Lista(2, {{0, 0}, {-2, 2}, {-2, -2}, {-2, 0}, {-5, 0}, {-7, 0}});
    struct Caso {
        float y;
        int indice;
    };
    for (Caso caso : {Caso{1.5f, 1}, Caso{-1.5f, 2}, Caso{1.f, 3}, Caso{-1.f, 3}, Caso{0.f, 3}}) {
        int indice = 0;
        Preguntar({3, caso.y}, indice);
        EXPECT_EQ(indice, caso.indice) << "y " << caso.y;
    }
}

TEST_F(NodoPathTest, Type2LanesMeetAtChildFourThenFollowItUntilLevelWithIt) {
    Lista(2, {{0, 0}, {-2, 2}, {-2, -2}, {-2, 0}, {-5, 0}, {-7, 0}});
    int indice = 1;
    ExpectNear({-2, 2}, Preguntar({-1, 2}, indice));
    ExpectNear({-5, 0}, Preguntar({-2.05f, 2}, indice));  // passed lane node: to child 4
    EXPECT_EQ(indice, 4);
    ExpectNear({-5, 0}, Preguntar({-4.3f, 0}, indice));  // 0.7 right of it: keep
    ExpectNear({-7, 0}, Preguntar({-4.5f, 0}, indice));  // under 0.6: on
    EXPECT_EQ(indice, 5);
    // The entry once passed in x also goes straight to child 4.
    indice = 0;
    ExpectNear({-5, 0}, Preguntar({-0.1f, 0}, indice));
}

TEST_F(NodoPathTest, Type3LaneNodesStepFourUpToTheNinthChildThenToTheExit) {
    // entry, 3 rows of 4 lanes (children 1-12), exit (child 13)
    Lista(3, {{0, 0},
              {-2, 1}, {-2, 2}, {-2, -1}, {-2, -2},
              {-4, 1}, {-4, 2}, {-4, -1}, {-4, -2},
              {-6, 1}, {-6, 2}, {-6, -1}, {-6, -2},
              {-8, 0}});
    Lista(7, {{-10, 0}});
    struct Caso {
        int desde, hasta;
    };
    for (Caso caso : {Caso{1, 5}, Caso{8, 12}, Caso{9, 14}, Caso{12, 14}}) {
        int indice = caso.desde;
        Preguntar(ruta[size_t(caso.desde)]->transform().position2D(), indice);
        EXPECT_EQ(indice, caso.hasta) << "from child " << caso.desde;
    }
    // Passing a lane node in x without touching it does not count in this type.
    int indice = 1;
    ExpectNear({-2, 1}, Preguntar({-3, 1.5f}, indice));
}

TEST_F(NodoPathTest, Type4OuterNodesSkipOneAndTheFifthChildStepsOne) {
    Lista(4, {{0, 0}, {-2, 1}, {-2, -1}, {-4, 1}, {-4, -1}, {-6, 0}, {-8, 0}, {-9, 0}});
    struct Caso {
        int desde, hasta;
    };
    // s = 1, 2 within 0.3: two further; s = 4: one further; s = 3, 5: two further.
    for (Caso caso : {Caso{1, 3}, Caso{2, 4}, Caso{3, 5}, Caso{4, 5}, Caso{5, 7}}) {
        int indice = caso.desde;
        const Vector2 nodo = ruta[size_t(caso.desde)]->transform().position2D();
        Preguntar(nodo + Vector2(0.05f, 0), indice);
        EXPECT_EQ(indice, caso.hasta) << "from child " << caso.desde;
    }
    int indice = 0;
    Preguntar({3, 0.1f}, indice);
    EXPECT_EQ(indice, 1);
    indice = 0;
    Preguntar({3, 0}, indice);
    EXPECT_EQ(indice, 2);
    // Children from 3 on need 0.1: 0.15 away is not reached.
    indice = 3;
    Preguntar({-3.85f, 1}, indice);
    EXPECT_EQ(indice, 3);
}

TEST_F(NodoPathTest, Type5FollowsEveryNodeAndSkipsThroughEntryAndExit) {
    Lista(5, {{0, 0}, {-2, 1}, {-4, -1}, {-6, 0}});
    Lista(7, {{-9, 0}});
    int indice = 0;
    ExpectNear({-2, 1}, Preguntar({3, 0}, indice));
    EXPECT_EQ(indice, 1);
    ExpectNear({-4, -1}, Preguntar({-2.1f, 3}, indice));  // passed in x
    ExpectNear({-9, 0}, Preguntar({-4, -0.8f}, indice));  // reached; the exit hands on
    EXPECT_EQ(indice, 4);
}

TEST_F(NodoPathTest, Type6HeadsForTheFirstObjectAheadAndTheNextOneWhenClose) {
    NodosPath& lista = Lista(6, {{0, 0}, {-3, 0}, {-10, 0}});
    Lista(7, {{-12, 0}});
    lista.listaObjetos1 = {&Objeto({-2, 1}), &Objeto({-3, -0.5f}), &Objeto({-6, 1})};
    struct Caso {
        Vector2 p;
        Vector2 target;
    };
    for (Caso caso : {Caso{{-7, 0}, {-3, 0}},         // every object behind: the node
                      Caso{{-1.6f, 0}, {-2, 1}},      // first one ahead, the next 1.49 away
                      Caso{{-2, 0}, {-3, -0.5f}},     // level with the first, the next 1.12 away
                      Caso{{-1.2f, 1.5f}, {-2, 1}}})  // the next one too far
    {
        int indice = 1;
        ExpectNear(caso.target, Preguntar(caso.p, indice));
        EXPECT_EQ(indice, 1);
    }
    // The last object reached: on to the exit, which follows in x.
    int indice = 1;
    ExpectNear({-10, -1}, Preguntar({-5.8f, -1}, indice));
    EXPECT_EQ(indice, 2);
    ExpectNear({-12, 0}, Preguntar({-9.6f, 0}, indice));
    EXPECT_EQ(indice, 3);
}

TEST_F(NodoPathTest, Type6SkipsObjectsThatAreGone) {
    NodosPath& lista = Lista(6, {{0, 0}, {-3, 0}, {-10, 0}});
    engine::GameObject& ido = Objeto({-2, 1});
    lista.listaObjetos1 = {&ido, &Objeto({-4, -1})};
    engine::Destroy(&ido);
    StepFrames(1);
    int indice = 1;
    // Only the second object is left; it is the last one, so reaching it hands on.
    ExpectNear({-10, -1}, Preguntar({-3.6f, -1}, indice));
}

TEST_F(NodoPathTest, Type8WandersAroundTheBotsHeightWithinTheLane) {
    Lista(8, {{0, 0}, {-5, 0}, {-9, 0}});
    for (float y : {0.f, 1.3f, -1.2f}) {
        float menor = 10, mayor = -10;
        for (int intento = 0; intento < 200; ++intento) {
            int indice = 1;
            const auto target = Preguntar({0, y}, indice);
            ASSERT_TRUE(target.has_value());
            EXPECT_FLOAT_EQ(target->x, -5);
            EXPECT_GE(target->y, std::max(-1.4f, y - 0.5f) - 1e-5f);
            EXPECT_LE(target->y, std::min(1.4f, y + 0.5f) + 1e-5f);
            menor = std::min(menor, target->y);
            mayor = std::max(mayor, target->y);
        }
        EXPECT_GT(mayor - menor, 0.3f) << "the height wanders at y " << y;
    }
    // Within 1 of the node in x: on to the next, which wanders the same way.
    int indice = 1;
    const auto target = Preguntar({-4.1f, 0}, indice);
    ASSERT_TRUE(target.has_value());
    EXPECT_FLOAT_EQ(target->x, -9);
    EXPECT_EQ(indice, 2);
}

TEST_F(NodoPathTest, Type9PassesObjectsOnTheSideOfTheMiddleLine) {
    struct Caso {
        float objetoY;
        Vector2 target;
    };
    for (Caso caso : {Caso{0.5f, {-3.1f, -1.2f}}, Caso{-0.5f, {-3.1f, 1.2f}}}) {
        ruta.clear();
        NodosPath& lista = Lista(9, {{0, 0}, {-2, 0}, {-8, 0}});
        lista.listaObjetos1 = {&Objeto({-3, caso.objetoY})};
        int indice = 1;
        ExpectNear(caso.target, Preguntar({-2.8f, 0}, indice));
        EXPECT_EQ(indice, 1);
    }
    // With every object behind the runner, the middle nodes hand on to the exit.
    int indice = 1;
    ExpectNear({-8, 0.3f}, Preguntar({-3.5f, 0.3f}, indice));
    EXPECT_EQ(indice, 2);
}

TEST_F(NodoPathTest, Type11KeepsTheBotInTheLaneOnItsSideOfTheNode) {
    Lista(11, {{0, 0}, {-4, 0}, {-8, 0}});
    struct Caso {
        float y, altura;
    };
    for (Caso caso : {Caso{0.3f, 0.7f}, Caso{2.5f, 1.7f}, Caso{-0.3f, -0.7f}, Caso{-2.f, -1.7f}, Caso{1.f, 1.f}}) {
        int indice = 1;
        ExpectNear({-4, caso.altura}, Preguntar({0, caso.y}, indice));
    }
    int indice = 1;
    Preguntar({-3.6f, 0}, indice);
    EXPECT_EQ(indice, 2);
}

TEST_F(NodoPathTest, AdvancePastTheLastNodeKeepsTheTargetAndTheRunnerWhereItWas) {
    Lista(5, {{0, 0}, {-2, 0}});
    int indice = 1;
    // The exit of the last section asks for a node that does not exist yet.
    EXPECT_FALSE(Preguntar({-2, 0}, indice).has_value());
    EXPECT_EQ(indice, 1);
    // Once the next section is there, the same call goes on to it.
    Lista(7, {{-5, 0}});
    ExpectNear({-5, 0}, Preguntar({-2, 0}, indice));
    EXPECT_EQ(indice, 2);
}

TEST_F(NodoPathTest, MergeIntoAMissingChildKeepsTheTarget) {
    // A type 2 list needs a child 4; this one stops at 3.
    Lista(2, {{0, 0}, {-2, 2}, {-2, -2}, {-2, 0}});
    Lista(7, {{-9, 0}});
    int indice = 3;
    EXPECT_FALSE(Preguntar({-2.1f, 0}, indice).has_value());
    EXPECT_EQ(indice, 3);
}

TEST_F(NodoPathTest, ANodeOutsideAnyListAimsAtTheOrigin) {
    engine::GameObject* suelto = Make("Nodo");
    suelto->transform().SetPosition({4, 4, 0});
    auto* nodo = suelto->AddComponent<NodoPath>();
    ConsultaRuta consulta{{1, 1}, 0};
    ExpectNear({0, 0}, nodo->CalcularTarget(consulta, ruta));
}

}  // namespace
}  // namespace N039_FallChicos
