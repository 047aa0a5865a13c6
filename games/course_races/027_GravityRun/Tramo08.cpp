/*
 * Slides each child of filasGO back and forth along x, about the x of the section itself. Awake
 * gives each row a random speed, direction and starting x, and places the pads. Update moves the
 * rows and reverses each one that passes limite on either side.
 */
#include "games/course_races/027_GravityRun/Tramo08.h"

#include <cmath>

#include "games/course_races/027_GravityRun/AzarTramo.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

using engine::Random;
using engine::Transform;

void Tramo08::Awake() {
    const auto filas = AzarTramo::Hijos(filasGO);
    velocidades.assign(filas.size(), 0.f);
    sentidos.assign(filas.size(), 1);
    for (size_t i = 0; i < filas.size(); ++i) {
        velocidades[i] = Random::Range(0.5f, 2.f);
        sentidos[i] = AzarTramo::Sentido();
        AzarTramo::PonerX(*filas[i], Random::Range(-15.f, 15.f));
    }
    for (Transform* pad : AzarTramo::Hijos(speedsGO)) {
        const float x = Random::Range(-15.f, 15.f);
        pad->SetPosition({x, AzarTramo::FilaPad(), 0});
    }
}

void Tramo08::Update() {
    const auto filas = AzarTramo::Hijos(filasGO);
    // Read each frame, so the limits follow the section wherever it is placed.
    const float centro = transform().position().x;
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < filas.size() && i < sentidos.size(); ++i) {
        Transform& f = *filas[i];
        f.Translate({velocidades[i] * float(sentidos[i]) * dt, 0, 0}, engine::Space::Self);
        const float x = f.position().x;
        if (x > centro + limite) {
            // Putting the row exactly on the limit matters: the tests are strict, so a row at the
            // limit doesn't reverse again on the next frame and get stuck there.
            AzarTramo::PonerX(f, centro + limite);
            sentidos[i] = -sentidos[i];
        } else if (x < centro - limite) {
            AzarTramo::PonerX(f, centro - limite);
            sentidos[i] = -sentidos[i];
        }
    }
}

}  // namespace N027_GravityRun
