/*
 * Makes each child of crecidasGO grow and shrink in height while one of its edges stays put. Awake
 * picks directions, caches the sprites and spreads the pads; Start records which edge is anchored
 * and at what height; Update scales each pillar and then moves it to bring that edge back. The
 * lists share the child order, and a pillar without a sprite is left alone.
 */
#include "games/course_races/027_GravityRun/Tramo12.h"

#include <cmath>

#include "games/course_races/027_GravityRun/AzarTramo.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

using engine::Random;
using engine::Transform;

void Tramo12::Awake() {
    const auto pilares = AzarTramo::Hijos(crecidasGO);
    sentidos.assign(pilares.size(), 1);
    sprs.assign(pilares.size(), nullptr);
    for (size_t i = 0; i < pilares.size(); ++i) {
        sentidos[i] = AzarTramo::Sentido();
        sprs[i] = pilares[i]->gameObject().GetComponent<engine::SpriteRenderer>();
    }
    const auto pads = AzarTramo::Hijos(speedsGO);
    for (size_t k = 0; k < pads.size(); ++k) {
        const float x = Random::Range(-14.f, 18.f);
        // Three pads get heights -1.44, 0 and 1.44, so they never overlap whatever x they draw.
        pads[k]->SetPosition({x, 1.44f * float(k) - 1.44f, 0});
    }
}

// Answers false for an index out of range, and for any index before Start has filled the list.
bool Tramo12::AnclaArriba(size_t i) const { return i < anclaArriba_.size() && anclaArriba_[i]; }

void Tramo12::Start() {
    const auto pilares = AzarTramo::Hijos(crecidasGO);
    const bool girado = AzarTramo::Girado(transform());
    posiciones.assign(pilares.size(), 0.f);
    anclaArriba_.assign(pilares.size(), false);
    for (size_t i = 0; i < pilares.size() && i < sprs.size(); ++i) {
        const engine::SpriteRenderer* spr = sprs[i].Get();
        if (!spr) continue;
        // Turned or mirrored, but not both: the pillar hangs from its top edge.
        anclaArriba_[i] = girado != spr->flipY;
        const engine::Bounds b = spr->bounds();
        // The edge must be read before the random scale is set below, because scaling moves both
        // edges away from where the pillar was built.
        posiciones[i] = anclaArriba_[i] ? b.max().y : b.min().y;
        const engine::Vector3 escala = pilares[i]->localScale();
        pilares[i]->SetLocalScale({escala.x, Random::Range(min, max), 1});
    }
}

void Tramo12::Update() {
    const auto pilares = AzarTramo::Hijos(crecidasGO);
    const bool girado = AzarTramo::Girado(transform());
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < pilares.size() && i < sprs.size() && i < posiciones.size(); ++i) {
        const engine::SpriteRenderer* spr = sprs[i].Get();
        if (!spr) continue;
        Transform& p = *pilares[i];
        engine::Vector3 escala = p.localScale();
        // At 0.6 per second the full swing from 0.05 to 0.7 takes about 1.1 seconds.
        escala.y += velocidadCreciento * float(sentidos[i]) * dt;
        escala.z = 1;
        if (escala.y > max) {
            escala.y = max;
            sentidos[i] = -sentidos[i];
        } else if (escala.y < min) {
            escala.y = min;
            sentidos[i] = -sentidos[i];
        }
        p.SetLocalScale(escala);
        // Slide back so the anchored edge stays where it was on the first frame.
        const engine::Bounds b = spr->bounds();
        // Needs the bounds after the new scale. A pillar 10 high going from 0.4 to 0.7 about its
        // centre pushes each edge out by 1.5, and that is the distance to take back.
        const float borde = AnclaArriba(i) ? b.max().y : b.min().y;
        const float ancla = posiciones[i];
        const float distancia = std::fabs(ancla - borde);
        const float signo = ancla < borde ? -1.f : 1.f;
        // The signed distance is ancla minus borde; a turned section needs the opposite sign for
        // the same move.
        AzarTramo::MoverVertical(p, (girado ? -signo : signo) * distancia);
    }
}

}  // namespace N027_GravityRun
