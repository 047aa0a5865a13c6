/*
 * Drives the car in three stages: Update samples the axis, FixedUpdate turns the last sample into
 * torque on the physics step, and LateUpdate moves the camera after the frame's updates. Unset
 * parts are skipped.
 */
#include "framework/controls/CarController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void CarController::Update() { movement = engine::Input::GetAxis("Horizontal"); }

void CarController::FixedUpdate() {
    const float t = engine::Time::fixedDeltaTime();
    // Positive torque is anticlockwise, hence the minus: axis 1, speed 100 and a step of 0.02 give
    // -2.
    if (engine::Rigidbody2D* rueda = backTire.Get()) rueda->AddTorque(-movement * speed * t);
    if (engine::Rigidbody2D* rueda = frontTire.Get()) rueda->AddTorque(-movement * speed * t);
    if (engine::Rigidbody2D* cuerpo = carRigidbody.Get()) cuerpo->AddTorque(-movement * carTorque * t);
}

void CarController::LateUpdate() {
    engine::Camera* camara = engine::Camera::main();
    const engine::Rigidbody2D* cuerpo = carRigidbody.Get();
    if (!camara || !cuerpo) return;
    engine::Transform& vista = camara->transform();
    const engine::Vector3 posicion = vista.position();
    // Only x follows the body; keeping z preserves the camera's distance from the scene.
    vista.SetPosition({cuerpo->transform().position().x, posicion.y, posicion.z});
}
