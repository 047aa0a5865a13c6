// A closed Bezier path: its length, points and directions by distance along it (not by curve
// parameter), the wrap past either end, and the world placement of the object that carries it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/BezierPath.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class BezierPathTest : public testing_support::EngineFixture {
protected:
    // The square (0,0)-(2,2) run anticlockwise, each side straight but with both handles bunched near
    // its start, so that the curve parameter runs unevenly along it.
    BezierPath& Cuadrado(GameObject* go = nullptr) {
        if (!go) go = Make("Ruta");
        auto* ruta = go->AddComponent<BezierPath>();
        const Vector2 esquinas[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
        std::vector<Vector2> puntos;
        for (int k = 0; k < 4; ++k) {
            const Vector2 a = esquinas[k];
            const Vector2 lado = esquinas[(k + 1) % 4] - a;
            puntos.insert(puntos.end(), {a, a + lado * 0.05f, a + lado * 0.15f});
        }
        ruta->SetControlPoints(puntos);
        return *ruta;
    }
    // A circle of radius r about the origin from four quarter arcs.
    BezierPath& Circulo(float r) {
        auto* ruta = Make("Circulo")->AddComponent<BezierPath>();
        const float k = 0.5522847f * r;
        ruta->SetControlPoints({{r, 0}, {r, k}, {k, r}, {0, r}, {-k, r}, {-r, k},
                                {-r, 0}, {-r, -k}, {-k, -r}, {0, -r}, {k, -r}, {r, -k}});
        return *ruta;
    }
};

void Cerca(Vector3 a, Vector3 b, float tolerancia = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerancia);
    EXPECT_NEAR(a.y, b.y, tolerancia);
}

TEST_F(BezierPathTest, PointsAndDirectionsGoByDistanceAndWrapPastEitherEnd) {
    BezierPath& ruta = Cuadrado();
    EXPECT_NEAR(ruta.length(), 8, 1e-3f);
    struct Caso {
        float distancia;
        Vector3 punto;
        Vector3 direccion;
    };
    const Caso casos[] = {
        {0, {0, 0, 0}, {1, 0, 0}},       {0.5f, {0.5f, 0, 0}, {1, 0, 0}}, {1.5f, {1.5f, 0, 0}, {1, 0, 0}},
        {3, {2, 1, 0}, {0, 1, 0}},       {5.25f, {0.75f, 2, 0}, {-1, 0, 0}}, {7.5f, {0, 0.5f, 0}, {0, -1, 0}},
        // Past the end it goes round again; before the start it counts back from the end.
        {9.5f, {1.5f, 0, 0}, {1, 0, 0}}, {8 * 3 + 3, {2, 1, 0}, {0, 1, 0}}, {-0.5f, {0, 0.5f, 0}, {0, -1, 0}},
        {-13, {2, 1, 0}, {0, 1, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.distancia);
        Cerca(ruta.GetPointAtDistance(c.distancia), c.punto);
        Cerca(ruta.GetDirectionAtDistance(c.distancia), c.direccion);
    }
}

TEST_F(BezierPathTest, ACurvedPathMeasuresItsArcAndSpacesPointsEvenly) {
    BezierPath& ruta = Circulo(2);
    EXPECT_NEAR(ruta.length(), 2 * Mathf::PI * 2, 0.01f);
    const int n = 200;
    const float paso = ruta.length() / float(n);
    for (int k = 0; k < n; ++k) {
        const Vector3 p = ruta.GetPointAtDistance(float(k) * paso);
        const Vector3 q = ruta.GetPointAtDistance(float(k + 1) * paso);
        EXPECT_NEAR(glm::length(q - p), paso, paso * 0.01f) << "dot " << k;
        EXPECT_NEAR(glm::length(Vector2(p.x, p.y)), 2, 0.002f);
        // Anticlockwise travel: the direction is the radius turned a quarter left.
        const Vector3 d = ruta.GetDirectionAtDistance(float(k) * paso);
        Cerca(d, Vector3(-p.y, p.x, 0) / 2.f, 0.01f);
    }
}

TEST_F(BezierPathTest, ThePathFollowsItsObjectsPlaceTurnAndScale) {
    GameObject* padre = Make("Padre");
    GameObject* go = Make("Ruta", &padre->transform());
    BezierPath& ruta = Cuadrado(go);
    go->transform().SetLocalPosition({5, 1, 0});
    go->transform().SetLocalEulerAngles({0, 0, 90});
    // Local (1, 0), half way along the first side, lands at (5, 1) + turned (0, 1).
    Cerca(ruta.GetPointAtDistance(1), {5, 2, 0});
    Cerca(ruta.GetDirectionAtDistance(1), {0, 1, 0});
    go->transform().SetLocalScale({2, 1, 1});
    EXPECT_NEAR(ruta.length(), 12, 1e-3f) << "the sides along x double";
    Cerca(ruta.GetPointAtDistance(2), {5, 3, 0});
    Cerca(ruta.GetPointAtDistance(5), {4, 5, 0});
    // Moving the parent moves the path, and a further turn turns it again.
    padre->transform().SetPosition({-5, -1, 0});
    go->transform().Rotate({0, 0, 90});
    Cerca(ruta.GetPointAtDistance(2), {-2, 0, 0});
    Cerca(ruta.GetDirectionAtDistance(2), {-1, 0, 0});
}

TEST_F(BezierPathTest, AnEmptyOrMalformedPathGivesItsObjectsPlace) {
    GameObject* go = Make("Ruta");
    go->transform().SetPosition({3, -2, 0});
    go->transform().SetEulerAngles({0, 0, 90});
    auto* ruta = go->AddComponent<BezierPath>();
    ruta->SetControlPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(ruta->segmentCount(), 0) << "four points are no whole segment";
    for (float d : {0.f, 7.f, -3.f, NAN}) {
        EXPECT_EQ(ruta->length(), 0);
        Cerca(ruta->GetPointAtDistance(d), {3, -2, 0});
        Cerca(ruta->GetDirectionAtDistance(d), {0, 1, 0});
    }
    BezierPath& cuadrado = Cuadrado();
    Cerca(cuadrado.GetPointAtDistance(NAN), {0, 0, 0});
}

TEST_F(BezierPathTest, ASmoothPathRunsThroughItsAnchors) {
    const std::vector<Vector2> anclas{{0, -3}, {1, 0}, {0, 3}, {-1, 0}};
    auto* ruta = Make("Ovalo")->AddComponent<BezierPath>();
    ruta->SetControlPoints(BezierPath::SmoothThrough(anclas));
    ASSERT_EQ(ruta->segmentCount(), 4);
    for (Vector2 a : anclas) {
        float cerca = 1e9f;
        for (int k = 0; k < 400; ++k) {
            const Vector3 p = ruta->GetPointAtDistance(ruta->length() * float(k) / 400.f);
            cerca = std::min(cerca, glm::length(Vector2(p.x, p.y) - a));
        }
        EXPECT_LT(cerca, 0.05f);
    }
}

}  // namespace
