/*
 * Moves the children of columnasGO slowly up and down between -limite and limite. Awake sizes the
 * lists, draws the speeds and places the first pad; Start then sets the directions, and Update
 * moves each column and reverses it at either end.
 */
#include "games/course_races/027_GravityRun/Tramo09.h"

#include <cmath>

#include "games/course_races/027_GravityRun/AzarTramo.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

using engine::Random;
using engine::Transform;

void Tramo09::Awake() {
    const auto columnas = AzarTramo::Hijos(columnasGO);
    velocidades.assign(columnas.size(), 0.f);
    sentidos.assign(columnas.size(), 1);
    // From end to end is 1.6 with limite at 0.8, so a column takes between 3.2 and 8 seconds for
    // one way.
    for (size_t i = 0; i < columnas.size(); ++i) velocidades[i] = Random::Range(0.2f, 0.5f);
    const auto pads = AzarTramo::Hijos(speedsGO);
    if (!pads.empty()) {
        const float x = Random::Range(0.f, 5.f);
        pads[0]->SetPosition({x, Random::Range(-3.f, 3.f), 0});
    }
}

void Tramo09::Start() {
    // Replaces the 1s from Awake: columns 0, 2, 4 start one way and 1, 3, 5 the other.
    for (size_t i = 0; i < sentidos.size(); ++i) sentidos[i] = i % 2 == 0 ? 1 : -1;
}

void Tramo09::Update() {
    const auto columnas = AzarTramo::Hijos(columnasGO);
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < columnas.size() && i < sentidos.size(); ++i) {
        Transform& c = *columnas[i];
        AzarTramo::MoverVertical(c, velocidades[i] * float(sentidos[i]) * dt);
        const float y = c.position().y;
        if (y > limite) {
            // The clamp stops an overshoot from reversing the column twice.
            AzarTramo::PonerY(c, limite);
            sentidos[i] = -sentidos[i];
        } else if (y < -limite) {
            AzarTramo::PonerY(c, -limite);
            sentidos[i] = -sentidos[i];
        }
    }
}

}  // namespace N027_GravityRun
