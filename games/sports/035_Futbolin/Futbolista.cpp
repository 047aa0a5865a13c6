/*
 * Turns a ball's contact with a figure into a kick and shows it on the rod. A contact during play
 * gives a direction from the two positions, which is scaled and passed to the ball as an impulse.
 * The kits and the ball's script come from the controller, so without its instance nothing
 * happens.
 */
#include "games/sports/035_Futbolin/Futbolista.h"

#include <cmath>

#include "games/sports/035_Futbolin/G035_Futbolin.h"
#include "games/sports/035_Futbolin/Pelota.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N035_Futbolin {

void Futbolista::Awake() { spr = GetComponent<engine::SpriteRenderer>(); }

// The kit waits for Start because ConfigurarMando sets equipoLocal only after instantiating the
// figure.
void Futbolista::Start() {
    const G035_Futbolin* juego = G035_Futbolin::instance.Get();
    if (!juego) return;
    indiceSprite = equipoLocal ? juego->KitLocal() : juego->KitVisitante();
    sentido = equipoLocal ? engine::Vector2{1, 0} : engine::Vector2{-1, 0};
    if (spr) {
        spr->sprite = juego->idle[size_t(indiceSprite)];
        // The visitors face the other way.
        spr->flipX = !equipoLocal;
    }
}

// Attacking +x, a ball at (-0.3, 0.2) from the figure gives (0.3, 0.2), and with force 2.5 an
// impulse of (0.75, 0.5). The result is not normalised, so a contact farther from the figure's
// centre kicks harder.
engine::Vector2 Futbolista::DireccionGolpeo(engine::Vector2 figura, engine::Vector2 pelota, engine::Vector2 sentido) {
    engine::Vector2 d = pelota - figura;
    const bool detras = sentido.x > 0 ? d.x < 0 : d.x > 0;
    if (detras) d.x = -d.x;
    // A ball on the rod's own line would be knocked straight up and down between the rod's figures
    // for ever: it always leaves with some forward push.
    if (std::fabs(d.x) < kEmpujeMinimo) d.x = kEmpujeMinimo * (sentido.x < 0 ? -1.f : 1.f);
    return d;
}

void Futbolista::OnCollisionEnter2D(const engine::Collision2D& collision) {
    G035_Futbolin* juego = G035_Futbolin::instance.Get();
    if (!juego || !juego->jugando || !collision.gameObject || !collision.gameObject->CompareTag(Pelota::kTag)) return;
    const engine::Vector3 figura = transform().position();
    const engine::Vector3 pelota = collision.gameObject->transform().position();
    const engine::Vector2 d = DireccionGolpeo({figura.x, figura.y}, {pelota.x, pelota.y}, sentido);
    if (juego->pelotaScript) juego->pelotaScript->Golpear(d * fuerzaGolpeo);
    AnimiacionGolpear();
}

// A rod carries one team, so this figure's kit suits all its siblings. Only their own renderers
// change; the heads, one level down, keep their picture.
void Futbolista::PonerSpriteMando(bool golpeando) {
    const G035_Futbolin* juego = G035_Futbolin::instance.Get();
    engine::Transform* fila = transform().parent();
    if (!juego || !fila) return;
    const engine::Sprite& dibujo = golpeando ? juego->golpeo[size_t(indiceSprite)] : juego->idle[size_t(indiceSprite)];
    for (engine::Transform* hermano : fila->children())
        if (auto* sprite = hermano->gameObject().GetComponent<engine::SpriteRenderer>()) sprite->sprite = dibujo;
}

void Futbolista::AnimiacionGolpear() {
    PonerSpriteMando(true);
    InvokeNamed("Levantarse", [this] { PonerSpriteMando(false); }, kDuracionGolpeo);
}

}  // namespace N035_Futbolin
