/*
 * Attaches configured audio and physics components to objects the caller supplies, and rearranges
 * the controls of a scene that is already built. The wall and the ball both get a material with
 * zero friction, so only their bounce is left to the caller. Nothing is kept between calls: the
 * pointer returned leads to a component living on its object.
 */
#include "games/common/PiezasCampo.h"

#include <cmath>
#include <vector>

#include "games/common/AsientosLaterales.h"
#include "games/common/PreambuloEscena.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "shell/menus/AgregarMenus.h"

namespace Comun {

engine::AudioSource* Fuente(engine::GameObject& go, const std::string& clip) {
    auto* fuente = go.AddComponent<engine::AudioSource>();
    fuente->playOnAwake = false;
    // With an empty name the clip stays unset, leaving the caller to assign one.
    if (!clip.empty()) fuente->clip = engine::AudioClip::Synth(clip);
    return fuente;
}

engine::EdgeCollider2D* BordeElipse(engine::GameObject& padre, const std::string& nombre, engine::Vector2 ejes,
                                    int lados, float rebote) {
    std::vector<engine::Vector2> puntos;
    // The last point closes the loop on the first.
    for (int k = 0; k <= lados; ++k) {
        // Four pieces on half axes (2, 1) give (2, 0), (0, 1), (-2, 0), (0, -1) and (2, 0) again:
        // five points for four segments.
        const float a = float(k) * 2.f * engine::Mathf::PI / float(std::max(lados, 3));
        puntos.push_back({ejes.x * std::cos(a), ejes.y * std::sin(a)});
    }
    engine::GameObject* go = engine::GameObject::Create(nombre, &padre.transform());
    auto* borde = go->AddComponent<engine::EdgeCollider2D>();
    borde->SetPoints(puntos);
    borde->SetSharedMaterial({0.f, rebote});
    return borde;
}

engine::Rigidbody2D* BolaDesdeArriba(engine::GameObject& go, float radio, float masa, float rebote) {
    auto* rb = go.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(masa);
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circulo = go.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(radio);
    circulo->SetSharedMaterial({0.f, rebote});
    return rb;
}

// Expects a base already filled by PreambuloEscena, which sets at most one of the two controls; a
// null part is skipped.
void ApartarDelCampo(const EscenaJuego& base, float anclaPausa) {
    if (base.botones) AsientosCentralesALosLados(*base.botones);
    if (base.joysticks) AsientosCentralesALosLados(*base.joysticks);
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {anclaPausa, 1});
}

}  // namespace Comun
