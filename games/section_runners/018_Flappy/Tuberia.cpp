/*
 * Opens one pair of pipes to the current gap, sets its height a random step from the previous
 * pair's, and slides it left until it is off screen. The height passes from pair to pair through
 * the controller's posicionAnterior.
 */
#include "games/section_runners/018_Flappy/Tuberia.h"

#include <cmath>

#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N018_Flappy {

// A step that would cross the limit is taken the other way: from 1.5 with step 1 and limit 2,
// going up gives 0.5, not 2.5.
float Tuberia::SiguientePosicion(float anterior, float paso, bool sube, float limite) {
    if (sube) return anterior + paso > limite ? anterior - paso : anterior + paso;
    return anterior - paso < -limite ? anterior + paso : anterior - paso;
}

void Tuberia::Start() {
    G018_Flappy* juego = G018_Flappy::instance.Get();
    velocidad = 2;
    if (juego) huecoMinimo = juego->huecoMinimo;
    minDiferenciaDesplazamiento = 0.5f;
    limitePosicionTuberia = limitePosicion - huecoMinimo / 2;
    const float anterior = juego ? juego->posicionAnterior : 0.f;
    // This cap keeps a reversed step at least 1 inside the opposite limit, which SiguientePosicion
    // does not check.
    maxDiferenciaDesplazamiento = limitePosicionTuberia + std::fabs(anterior) - 1;

    // Child 0 must be the lower pipe and child 1 the upper, the order in which ConstruirTuberia
    // adds them.
    if (engine::Transform* abajo = transform().GetChild(0)) abajo->Translate({0, -huecoMinimo / 2, 0});
    if (engine::Transform* arriba = transform().GetChild(1)) arriba->Translate({0, huecoMinimo / 2, 0});

    const float paso = engine::Random::Range(minDiferenciaDesplazamiento, maxDiferenciaDesplazamiento);
    const bool sube = engine::Random::Range(0, 2) == 1;
    posicion = SiguientePosicion(anterior, paso, sube, limitePosicionTuberia);
    if (juego) juego->posicionAnterior = posicion;
    transform().Translate({0, posicion, 0}, engine::Space::World);
}

void Tuberia::Update() {
    const G018_Flappy* juego = G018_Flappy::instance.Get();
    if (!juego || !juego->jugando) return;
    transform().Translate({-velocidad * engine::Time::deltaTime(), 0, 0});
    if (transform().position().x < juego->Bordes().izquierdo - 2) engine::Destroy(&gameObject());
}

}  // namespace N018_Flappy
