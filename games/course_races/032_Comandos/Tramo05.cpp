/*
 * Fills the crossing when it starts, drawing one speed per car slot, then moves the cars every
 * frame with those speeds.
 */
#include "games/course_races/032_Comandos/Tramo05.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

using engine::Random;

void Tramo05::Start() {
    Medir();
    ColocarObstaculos();
    CrearEnemigos(kZombiesBase);
    ColocarVidas();
    MantenerBarriles();
    ColocarVelocidades();
    ColocarDisparos();
    for (float& v : velocidadesCoches) v = Random::Range(minVel, maxVel);
}

void Tramo05::ColocarObstaculos() {
    RecolocarObstaculos([](engine::Transform& hijo, engine::Vector3& p) {
        // The side comes from the world height, the new place is local; a height of exactly 0 goes
        // to the lower kerb.
        p.y = hijo.position().y > 0 ? Random::Range(2.f, 3.f) : Random::Range(-3.f, -2.f);
    });
}

void Tramo05::Update() {
    if (!cochesGO) return;
    const float dt = engine::Time::deltaTime();
    const auto& coches = cochesGO->transform().children();
    // Car i uses speed i, so the shorter of the two lists ends the loop.
    for (size_t i = 0; i < coches.size() && i < velocidadesCoches.size(); ++i) {
        engine::Transform& coche = *coches[i];
        // Along the car's own x: turned 90 degrees it drives up, turned -90 it drives down.
        coche.Translate({velocidadesCoches[i] * dt, 0, 0}, engine::Space::Self);
        const engine::Vector3 p = coche.position();
        // Re-entry at 5.5 is inside the limit of 6, so the car does not wrap back on the next
        // frame.
        if (p.y > kLimiteY) coche.SetPosition({p.x, -kEntradaY, p.z});
        else if (p.y < -kLimiteY) coche.SetPosition({p.x, kEntradaY, p.z});
    }
}

}  // namespace N032_Comandos
