/*
 * Holds the filling steps that the sections combine in their Start. Zombies are cloned into the
 * game's own group in the coordinates of the measured box, while pickups and barrels are already
 * children of the section and are only moved or hidden in their group's local space. Medir has to
 * run before CrearEnemigos(extra) and Dispersar, since both read bounds_.
 */
#include "games/course_races/032_Comandos/TramoComandos.h"

#include "games/common/CadenaTramos.h"
#include "games/course_races/032_Comandos/G032_Comandos.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

using engine::Random;

engine::Bounds TramoComandos::GetMaxBounds(const engine::GameObject& g) { return Comun::CadenaTramos::GetMaxBounds(g); }

int TramoComandos::Dificultad() const {
    const G032_Comandos* juego = G032_Comandos::instance.Get();
    return juego ? juego->nivelDificultad : 1;
}

int TramoComandos::CrearEnemigos(float c, float d, float minX, float maxX) {
    G032_Comandos* juego = G032_Comandos::instance.Get();
    if (!juego || !juego->prefabEnemigo || !juego->enemigosGO) return 0;
    int k = 0;
    // The limit is drawn again on each pass, so every further zombie is less likely than the one
    // before. With c = 23 and d = 28 the loop always reaches 23 and ends at 28 at the latest.
    while (Random::Range(c, d) > float(k)) {
        const float x = Random::Range(minX, maxX);
        const float y = Random::Range(-kAltoZombies, kAltoZombies);
        engine::Instantiate(*juego->prefabEnemigo, {x, y, 0}, engine::Quaternion(1, 0, 0, 0), &juego->enemigosGO->transform());
        k += 1;
    }
    return k;
}

void TramoComandos::CrearEnemigos(int extra) {
    // Difficulty 3 with an extra of 20 gives c = 23 and d = 28.
    const float c = float(Dificultad() + extra);
    CrearEnemigos(c, c + float(kZombiesExtra), bounds_.min().x, bounds_.max().x);
}

void TramoComandos::Dispersar(engine::GameObject* grupo) const {
    if (!grupo) return;
    const float e = bounds_.extents.x;
    for (engine::Transform* hijo : grupo->transform().children()) {
        // The integer draw leaves out its upper end: 0 hides the thing, 1 places it.
        if (Random::Range(0, 2) == 0) {
            hijo->gameObject().SetActive(false);
            continue;
        }
        // Keeps 2 units clear at both ends: a half width of 12 gives x from -10 to 10.
        const float x = Random::Range(2.f - e, e - 2.f);
        const float y = float(Random::Range(-3, 3));
        hijo->SetLocalPosition({x, y, hijo->localPosition().z});
    }
}

void TramoComandos::MantenerBarriles() const {
    if (!barrilesGO) return;
    for (engine::Transform* barril : barrilesGO->transform().children()) {
        // Dispersar only hides; this switches on a barrel that was inactive.
        barril->gameObject().SetActive(true);
        const engine::Vector3 p = barril->localPosition();
        barril->SetLocalPosition({p.x, float(Random::Range(-3, 3)), p.z});
    }
}

void TramoComandos::GiroAleatorio(engine::Transform& t) {
    t.Rotate({0, 0, 1}, Random::Range(0.f, 360.f), engine::Space::Self);
}

}  // namespace N032_Comandos
