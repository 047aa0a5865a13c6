/*
 * Scatters the pads once and keeps the sliders moving. Awake draws a speed and a first direction
 * for each slider, and Update moves them and reverses them at the limit. Both vectors are matched
 * to the sliders by index, so the list of sliders must keep its order after Awake.
 */
#include "games/course_races/027_GravityRun/Tramo05.h"

#include <cmath>

#include "games/course_races/027_GravityRun/AzarTramo.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

using engine::Random;
using engine::Transform;

void Tramo05::Awake() {
    const auto deslizantes = AzarTramo::Hijos(deslizantesGO);
    velocidades.assign(deslizantes.size(), 0.f);
    sentidos.assign(deslizantes.size(), 1);
    for (size_t i = 0; i < deslizantes.size(); ++i) {
        velocidades[i] = Random::Range(1.f, 2.f);
        sentidos[i] = AzarTramo::Sentido();
    }
    for (Transform* pad : AzarTramo::Hijos(speedsGO))
        pad->Translate({Random::Range(-18.f, 18.f), 0, 0}, engine::Space::Self);
}

void Tramo05::Update() {
    const auto deslizantes = AzarTramo::Hijos(deslizantesGO);
    // The limit is tested on world height, and in a turned copy a positive direction leads down: 1
    // times -1 counts as descending.
    const int giro = AzarTramo::Girado(transform()) ? -1 : 1;
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < deslizantes.size() && i < sentidos.size(); ++i) {
        Transform& d = *deslizantes[i];
        AzarTramo::MoverVertical(d, velocidades[i] * float(sentidos[i]) * dt);
        // Turned back at the band's edge; a slider already beyond it comes back on the next frame.
        const bool subiendo = sentidos[i] * giro > 0;
        const float y = d.position().y;
        // Testing the direction too stops a slider from being reversed twice: at 4.6 it turns
        // downward, and if still above 4.5 on the next frame it keeps going down.
        if ((subiendo && y > kLimite) || (!subiendo && y < -kLimite)) sentidos[i] = -sentidos[i];
    }
}

}  // namespace N027_GravityRun
