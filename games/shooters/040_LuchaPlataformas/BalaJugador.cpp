/*
 * Sets up a pooled bullet, flies it and retires it. AsignarBalaJugador ties it to a shooter and
 * copies his turn and colour, while InicializarBala gives the direction and activates it. Both
 * write the position, so the later call decides where the flight starts. Update moves the bullet
 * only while play runs, and both a hit and the camera's edge end in Impacto.
 */
#include "games/shooters/040_LuchaPlataformas/BalaJugador.h"

#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/shooters/040_LuchaPlataformas/G040_LuchaPlataformas.h"
#include "games/shooters/040_LuchaPlataformas/PlayerLucha.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N040_LuchaPlataformas {

void BalaJugador::Awake() { spr = GetComponent<engine::SpriteRenderer>(); }

void BalaJugador::AsignarBalaJugador(PlayerLucha& jugador) {
    player = &jugador;
    engine::Transform* boca = jugador.transform().GetChild(0);
    transform().SetPosition(boca ? boca->position() : jugador.transform().position());
    transform().SetRotation(jugador.transform().rotation());
    if (spr) spr->color = Comun::Globales().ColorJugador(jugador.numPlayer);
}

void BalaJugador::InicializarBala(engine::Vector3 posicion, int sentidoBala) {
    transform().SetPosition(posicion);
    sentido = float(sentidoBala);
    engine::Vector3 escala = transform().localScale();
    // The scale survives from the last shot, so the sign is set from the absolute value: a
    // leftover -1 becomes 1 for a shot with a positive direction.
    escala.x = sentido < 0 ? -std::fabs(escala.x) : std::fabs(escala.x);
    transform().SetLocalScale(escala);
    gameObject().SetActive(true);
}

void BalaJugador::Update() {
    const G040_LuchaPlataformas* juego = G040_LuchaPlataformas::instance.Get();
    if (!juego || !juego->jugando) return;
    // The bullet's own right axis includes the shooter's turn, and the sign then picks the way
    // along it; at speed 6, a 0.02 s frame covers 0.12 units.
    transform().Translate(transform().right() * (velocidadBala * engine::Time::deltaTime() * sentido), engine::Space::World);
    const float x = transform().position().x;
    // The camera moves, so its edges are read afresh each frame.
    if (x > juego->bordeDerechoCamara + kMargenBorde || x < juego->bordeIzquierdoCamara - kMargenBorde) Impacto();
}

void BalaJugador::OnTriggerEnter2D(engine::Collider2D& otro) {
    engine::GameObject& go = otro.gameObject();
    if (!go.CompareTag(G040_LuchaPlataformas::kTagJugador)) return;
    auto* herido = go.GetComponent<PlayerLucha>();
    // The shooter's own body (and his feet) are passed through.
    if (!herido || herido == player.Get()) return;
    herido->RecibirDisparo();
    Impacto();
}

void BalaJugador::Impacto() { gameObject().SetActive(false); }

}  // namespace N040_LuchaPlataformas
