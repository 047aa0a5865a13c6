/*
 * Turns a travelled distance into a position and a heading on the route. Update advances the
 * distance while the game is being played and RandomDistancia replaces it; both then call Colocar,
 * which alone writes the transform. CambiarSkin works apart from the route: it swaps the sprite
 * and rebuilds the collider from that sprite's size.
 */
#include "games/sports/026_PathBezier/PathFollower.h"

#include <cmath>
#include <vector>

#include "games/sports/026_PathBezier/G026_PathBezier.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N026_PathBezier {

void PathFollower::Colocar() {
    const engine::BezierPath* camino = ruta.Get();
    if (!camino) return;
    // The distance is not wrapped here; the end mode tells the path how to read one beyond its
    // length.
    transform().SetPosition(camino->GetPointAtDistance(dstTravelled, end));
    // Facing along the route.
    const engine::Vector3 direccion = camino->GetDirectionAtDistance(dstTravelled, end);
    const engine::Vector3 derecha = transform().right();
    // The signed angle is a correction from the present heading, so any starting rotation works:
    // facing 30 degrees on a route heading 90, the turn is 60.
    const float giro = engine::Vec2::SignedAngle({derecha.x, derecha.y}, {direccion.x, direccion.y});
    transform().Rotate({0, 0, giro}, engine::Space::World);
}

void PathFollower::Update() {
    const G026_PathBezier* juego = G026_PathBezier::instance.Get();
    if (!juego || !juego->jugando || !ruta) return;
    dstTravelled += speed * engine::Time::deltaTime();
    Colocar();
}

void PathFollower::RandomDistancia() {
    const engine::BezierPath* camino = ruta.Get();
    if (!camino) return;
    dstTravelled = engine::Random::Range(0.f, camino->length());
    Colocar();
}

void PathFollower::CambiarSkin() {
    const G026_PathBezier* juego = G026_PathBezier::instance.Get();
    auto* dibujo = GetComponent<engine::SpriteRenderer>();
    if (!juego || !dibujo || juego->enemigos.empty()) return;
    dibujo->sprite = juego->enemigos[size_t(engine::Random::Range(0, int(juego->enemigos.size())))];
    // Looked up before the new collider is added, so the one destroyed belongs to the previous
    // look.
    if (auto* anterior = GetComponent<engine::Collider2D>()) engine::Destroy(anterior);
    // The looks are round glyphs: an octagon just inside the picture's box.
    const engine::Vector2 centro = dibujo->sprite.localCenter();
    const engine::Vector2 medio = dibujo->sprite.size * 0.45f;
    std::vector<engine::Vector2> contorno;
    for (int k = 0; k < 8; ++k) {
        // Corners fall at 22.5, 67.5 and so on to 337.5 degrees, which leaves flat sides facing
        // the axes.
        const float a = (22.5f + 45.f * float(k)) * engine::Mathf::Deg2Rad;
        contorno.push_back(centro + engine::Vector2(std::cos(a) * medio.x, std::sin(a) * medio.y));
    }
    gameObject().AddComponent<engine::PolygonCollider2D>()->FitOutline(contorno);
}

}  // namespace N026_PathBezier
