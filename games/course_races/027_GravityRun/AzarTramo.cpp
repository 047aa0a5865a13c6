/*
 * Stateless helpers for the track sections: random draws for pad rows and directions, and small
 * moves of a section's parts, either along their own axis or to a world coordinate.
 */
#include "games/course_races/027_GravityRun/AzarTramo.h"

#include "platform/core/Random.h"

namespace N027_GravityRun {

// The draw is 0 to 5, the upper end being left out: 0 gives -3, 3 gives 0.6.
float AzarTramo::FilaPad() { return 1.2f * float(engine::Random::Range(0, 6)) - 3.f; }

int AzarTramo::Sentido() { return engine::Random::Range(0, 2) == 0 ? -1 : 1; }

std::vector<engine::Transform*> AzarTramo::Hijos(const engine::Ref<engine::GameObject>& grupo) {
    if (!grupo) return {};
    return grupo->transform().children();
}

void AzarTramo::MoverVertical(engine::Transform& parte, float distancia) {
    parte.Translate({0, distancia, 0}, engine::Space::Self);
}

void AzarTramo::PonerY(engine::Transform& parte, float y) {
    const engine::Vector3 p = parte.position();
    parte.SetPosition({p.x, y, 0});
}

void AzarTramo::PonerX(engine::Transform& parte, float x) {
    const engine::Vector3 p = parte.position();
    parte.SetPosition({x, p.y, 0});
}

}  // namespace N027_GravityRun
