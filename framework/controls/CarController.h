#pragma once
// A two-wheeled physics car driven by the horizontal axis: torque on both wheels and on the body,
// with the main camera following the body along x.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody2D.h"

class CarController : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Rigidbody2D> carRigidbody;
    engine::Ref<engine::Rigidbody2D> backTire;
    engine::Ref<engine::Rigidbody2D> frontTire;
    // Torque factors of the wheels and of the body.
    float speed = 100.f;
    float carTorque = 10.f;

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    float Movimiento() const { return movement; }

private:
    // The last horizontal axis, -1 … 1; right (1) turns the wheels clockwise.
    float movement = 0.f;
};
