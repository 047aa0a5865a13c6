/*
 * On start, one section type leaves active just the layout chosen for the current level, and
 * another adds an upside-down copy of its template.
 */
#include "games/common/TramosRunner.h"

#include "games/common/MotorRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace Comun {

int Tramo00::DisposicionDeNivel(int nivel, int cantidad) {
    if (cantidad <= 0) return -1;
    // Adding cantidad before the second modulo keeps the index non-negative: level 0 of 3 gives
    // -1, then 2.
    return ((nivel - 1) % cantidad + cantidad) % cantidad;
}

void Tramo00::Start() {
    for (const auto& disposicion : disposiciones)
        if (disposicion) disposicion->SetActive(false);
    const MotorRunner* motor = MotorRunner::actual.Get();
    const int elegida = DisposicionDeNivel(motor ? motor->nivel : 1, int(disposiciones.size()));
    if (elegida >= 0 && disposiciones[size_t(elegida)]) disposiciones[size_t(elegida)]->SetActive(true);
}

void TramoGenerico::Start() {
    if (!espejoGO) return;
    engine::GameObject* copia = engine::Instantiate(*espejoGO, &transform());
    copia->transform().Rotate({1, 0, 0}, 180.f, engine::Space::Self);
}

}  // namespace Comun
