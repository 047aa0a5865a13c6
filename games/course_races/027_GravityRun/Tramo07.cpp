/*
 * Moves floor and ceiling blocks up and down in pairs, block i of sueloGO against block i of
 * techoGO. Awake draws a speed, a direction and a starting height for each block and places the
 * pads. Each frame Update moves the floor blocks first and settles each against its partner, then
 * moves the ceiling blocks. A block reverses at its own outer limit or when its pair comes too
 * close.
 */
#include "games/course_races/027_GravityRun/Tramo07.h"

#include <cmath>

#include "games/course_races/027_GravityRun/AzarTramo.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

using engine::Random;
using engine::Transform;

void Tramo07::Awake() {
    const auto suelo = AzarTramo::Hijos(sueloGO);
    const auto techo = AzarTramo::Hijos(techoGO);
    velocidadesSuelo.assign(suelo.size(), 0.f);
    sentidosSuelo.assign(suelo.size(), 1);
    velocidadesTecho.assign(techo.size(), 0.f);
    sentidosTecho.assign(techo.size(), 1);
    for (size_t i = 0; i < suelo.size(); ++i) {
        velocidadesSuelo[i] = Random::Range(1.f, 4.f);
        sentidosSuelo[i] = AzarTramo::Sentido();
        // With limite at 7.5 floor blocks start between -7.5 and -5.5 and ceiling blocks between
        // 5.5 and 7.5, so a pair starts at least 11 apart, beyond distancia.
        AzarTramo::PonerY(*suelo[i], Random::Range(-limite, 2.f - limite));
    }
    for (size_t i = 0; i < techo.size(); ++i) {
        velocidadesTecho[i] = Random::Range(1.f, 4.f);
        sentidosTecho[i] = AzarTramo::Sentido();
        AzarTramo::PonerY(*techo[i], Random::Range(limite - 2.f, limite));
    }
    const auto pads = AzarTramo::Hijos(speedsGO);
    // Each pad gets its own half of the section, so the two can't land on each other.
    if (pads.size() > 0) pads[0]->SetPosition({Random::Range(0.5f, 19.f), 0, 0});
    if (pads.size() > 1) pads[1]->SetPosition({Random::Range(21.f, 39.5f), 0, 0});
}

void Tramo07::Update() {
    const auto suelo = AzarTramo::Hijos(sueloGO);
    const auto techo = AzarTramo::Hijos(techoGO);
    const bool girado = AzarTramo::Girado(transform());
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < suelo.size() && i < sentidosSuelo.size(); ++i) {
        Transform& s = *suelo[i];
        AzarTramo::MoverVertical(s, velocidadesSuelo[i] * float(sentidosSuelo[i]) * dt);
        const float y = s.position().y;
        // In a turned section the floor blocks are on top, so their outer limit is +limite instead
        // of -limite.
        if (girado ? y > limite : y < -limite) {
            AzarTramo::PonerY(s, girado ? limite : -limite);
            sentidosSuelo[i] = -sentidosSuelo[i];
        } else if (i < techo.size() && i < sentidosTecho.size() &&
                   std::fabs(y - techo[i]->position().y) < distancia) {
            // The ceiling piece gives way: the pair never comes closer than distancia.
            AzarTramo::PonerY(*techo[i], y < techo[i]->position().y ? y + distancia : y - distancia);
            // Both reverse together. With the floor block at -4.4 and its partner at 4.5 they are
            // 8.9 apart, so the partner is put at 4.6 and the two swap directions.
            sentidosSuelo[i] = -sentidosSuelo[i];
            sentidosTecho[i] = -sentidosTecho[i];
        }
    }
    for (size_t i = 0; i < techo.size() && i < sentidosTecho.size(); ++i) {
        Transform& t = *techo[i];
        AzarTramo::MoverVertical(t, velocidadesTecho[i] * float(sentidosTecho[i]) * dt);
        const float y = t.position().y;
        // Only the outer limit is tested here; the inward turn comes from the pair test in the
        // loop above.
        if (girado ? y < -limite : y > limite) {
            AzarTramo::PonerY(t, girado ? -limite : limite);
            sentidosTecho[i] = -sentidosTecho[i];
        }
    }
}

}  // namespace N027_GravityRun
