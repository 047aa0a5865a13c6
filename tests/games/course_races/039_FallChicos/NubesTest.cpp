// The cloud layer: both clouds start in view, upright, drift down it and wrap back above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/course_races/039_FallChicos/BuildG039Scene.h"
#include "games/course_races/039_FallChicos/Nubes.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace N039_FallChicos {
namespace {

class NubesTest : public testing_support::EngineFixture {};

TEST_F(NubesTest, CloudsStartInViewDriftDownAndWrapBackAbove) {
    engine::GameObject* camara = Make("Main Camera");
    camara->transform().SetPosition({-30, 0, -10});
    Nubes& capa = AgregarNubes(camara->transform());
    ASSERT_EQ(capa.transform().childCount(), 2);
    std::vector<engine::Vector3> inicio;
    for (engine::Transform* nube : capa.transform().children()) {
        const engine::Vector3 p = nube->position();
        // The 16:9 view of half-height 5 around the camera.
        EXPECT_LT(std::fabs(p.x + 30), 8.8f);
        EXPECT_LT(std::fabs(p.y), 5.f);
        // The picture stands upright.
        EXPECT_NEAR(nube->GetChild(0)->right().x, 1, 1e-3);
        inicio.push_back(p);
    }
    capa.velocidad = 6;
    float menor = 100;
    bool saltado = false;
    for (int frame = 0; frame < 400 && !saltado; ++frame) {
        const float antes = capa.transform().GetChild(0)->position().y;
        StepFrames(1);
        const engine::Vector3 p = capa.transform().GetChild(0)->position();
        menor = std::min(menor, p.y);
        EXPECT_NEAR(p.x, inicio[0].x, 1e-3);  // it moves down only
        if (p.y > antes) {
            saltado = true;
            // Below -12 after this frame's step of 0.1, then back up by 32.
            EXPECT_LT(antes - 0.1f, -12.f);
            EXPECT_NEAR(p.y - antes, 31.9f, 0.01f);
        }
    }
    EXPECT_TRUE(saltado);
    // It never goes further down than one step past the wrap line.
    EXPECT_GT(menor, -12.f - 0.11f);
}

}  // namespace
}  // namespace N039_FallChicos
