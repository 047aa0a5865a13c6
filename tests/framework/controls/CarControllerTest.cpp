/*
 * Steers a car made of three gravity-free bodies through the horizontal axis and checks the
 * direction in which the wheels and the body turn, then that the main camera keeps up with the
 * body. Input is taken in one frame and turned into torque by the fixed steps of the following
 * ones, so the order inside the driving helper matters.
 */
#include "framework/controls/CarController.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {
class CarControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Physics2D::Install();
        camara = Make("Main Camera");
        camara->tag = "MainCamera";
        camara->AddComponent<engine::Camera>();
        camara->transform().SetPosition({0, 2, -10});

        coche = Make("Coche")->AddComponent<CarController>();
        coche->carRigidbody = Cuerpo("Carroceria", {0, 1});
        coche->backTire = Cuerpo("RuedaTrasera", {-1, 0});
        coche->frontTire = Cuerpo("RuedaDelantera", {1, 0});
    }
    void TearDown() override {
        // The override is global state and would otherwise still steer in the next test.
        engine::Input::ClearAxisOverride("Horizontal");
        EngineFixture::TearDown();
    }
    // A free body without gravity, so only the car's torque turns it.
    engine::Rigidbody2D* Cuerpo(const char* nombre, engine::Vector2 donde) {
        engine::GameObject* objeto = Make(nombre);
        objeto->transform().SetPosition({donde.x, donde.y, 0});
        auto* cuerpo = objeto->AddComponent<engine::Rigidbody2D>();
        cuerpo->SetGravityScale(0);
        objeto->AddComponent<engine::CircleCollider2D>();
        return cuerpo;
    }
    // The axis is read in Update, after the frame's fixed steps: one frame to read it, then drive.
    void Conducir(float eje) {
        engine::Input::SetAxis("Horizontal", eje);
        StepFrames(1, engine::Time::fixedDeltaTime());
        // The first frame's fixed step still ran with the previous axis value. Removing the spin
        // left from it lets the next two frames show the effect of the new value alone; otherwise
        // the case with axis 0 would still find the bodies turning.
        for (auto* cuerpo : {coche->carRigidbody.Get(), coche->backTire.Get(), coche->frontTire.Get()})
            cuerpo->SetAngularVelocity(0);
        StepFrames(2, engine::Time::fixedDeltaTime());
    }
    static int Signo(float v) { return v > 1e-6f ? 1 : v < -1e-6f ? -1 : 0; }

    engine::GameObject* camara = nullptr;
    CarController* coche = nullptr;
};
}  // namespace

TEST_F(CarControllerTest, TheAxisTurnsWheelsAndBodyTheOtherWay) {
    const std::pair<float, int> casos[] = {{1.f, -1}, {-1.f, 1}, {0.f, 0}};
    for (auto [eje, signo] : casos) {
        Conducir(eje);
        EXPECT_EQ(coche->Movimiento(), eje);
        EXPECT_EQ(Signo(coche->backTire->angularVelocity()), signo) << "axis " << eje;
        EXPECT_EQ(Signo(coche->frontTire->angularVelocity()), signo) << "axis " << eje;
        EXPECT_EQ(Signo(coche->carRigidbody->angularVelocity()), signo) << "axis " << eje;
    }
}

TEST_F(CarControllerTest, TheMainCameraFollowsTheBodyAlongX) {
    coche->carRigidbody->SetPosition({7.5f, 3});
    StepFrames(1);
    const engine::Vector3 vista = camara->transform().position();
    EXPECT_FLOAT_EQ(vista.x, 7.5f);
    // Only x follows: the body is at height 3, but the camera stays at its own height of 2 and
    // depth of -10.
    EXPECT_FLOAT_EQ(vista.y, 2.f);
    EXPECT_FLOAT_EQ(vista.z, -10.f);
}
