/*
 * The first appearance and each wrap share one placement routine, so a cloud draws a new height
 * and speed for every crossing.
 */
#include "games/sports/026_PathBezier/Nube.h"

#include "games/sports/026_PathBezier/G026_PathBezier.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N026_PathBezier {

void Nube::Start() { IniciarPosicion(); }

void Nube::IniciarPosicion() {
    const G026_PathBezier* juego = G026_PathBezier::instance.Get();
    // Without a game instance the edge falls back to 8.9, which with the default margin puts the
    // cloud at x 10.1.
    const float derecho = juego ? juego->bordeDerecho : 8.9f;
    transform().SetPosition({derecho + accurate, engine::Random::Range(-3.3f, 3.2f), 0});
    velocidad = engine::Random::Range(0.2f, 0.6f);
}

void Nube::Update() {
    const G026_PathBezier* juego = G026_PathBezier::instance.Get();
    if (!juego || !juego->jugando) return;
    transform().Translate({-velocidad * engine::Time::deltaTime(), 0, 0}, engine::Space::World);
    if (transform().position().x < juego->bordeIzquierdo - accurate) IniciarPosicion();
}

}  // namespace N026_PathBezier
