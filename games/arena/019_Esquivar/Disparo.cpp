/*
 * Moves one ball along its lane from one side of the arena to the other and reports the players it
 * touches. SpawnDisparos fills in the lane, axis and direction, Start derives the rest from them,
 * and Update advances the ball once enMovimiento is set. On arrival the ball destroys itself, and
 * the one marked avisador first asks the game for the next wave.
 */
#include "games/arena/019_Esquivar/Disparo.h"

#include "games/arena/019_Esquivar/G019_Esquivar.h"
#include "games/arena/019_Esquivar/JugadorEsquivar.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N019_Esquivar {

// Relies on posicionInicial, horizontal and direccion being set beforehand. The speed is copied
// here, so later rises in velocidadDisparo leave this ball alone.
void Disparo::Start() {
    const G019_Esquivar* juego = G019_Esquivar::instance.Get();
    transform().SetPosition({posicionInicial.x, posicionInicial.y, 0});
    velocidad = juego ? juego->velocidadDisparo : 3.f;
    // With horizontal set, the ball keeps its x and travels along y. Starting at y = -3.5 it ends
    // past 3.5, the mirrored point.
    valorFinal = -(horizontal ? posicionInicial.y : posicionInicial.x);
    vectorDireccion = horizontal ? engine::Vector2{0, float(direccion)} : engine::Vector2{float(direccion), 0};
    if (juego && !juego->pelotas.empty())
        if (auto* dibujo = GetComponent<engine::SpriteRenderer>())
            dibujo->sprite = juego->pelotas[size_t(engine::Random::Range(0, int(juego->pelotas.size())))];
}

void Disparo::Update() {
    const G019_Esquivar* juego = G019_Esquivar::instance.Get();
    if (!juego || !juego->jugando || !enMovimiento) return;
    engine::Vector3 p = transform().position();
    // A reference into p, so adding to eje changes the coordinate that is written back below.
    float& eje = horizontal ? p.y : p.x;
    eje += velocidad * float(direccion) * engine::Time::deltaTime();
    if (horizontal) p.x = posicionInicial.x;
    else p.y = posicionInicial.y;
    p.z = 0;
    transform().SetPosition(p);
    const float valor = horizontal ? p.y : p.x;
    if ((direccion > 0 && valor > valorFinal) || (direccion < 0 && valor < valorFinal)) LLegueFinal();
}

void Disparo::LLegueFinal() {
    // The wave's first ball calls the next one once.
    if (avisador)
        if (G019_Esquivar* juego = G019_Esquivar::instance.Get()) {
            // Cleared before the call so that this ball cannot ask for a second wave.
            avisador = false;
            juego->SpawnDisparos();
        }
    enMovimiento = false;
    engine::Destroy(&gameObject());
}

// The ball is not used up by a hit: it flies on and can touch other players.
void Disparo::OnTriggerEnter2D(engine::Collider2D& otro) {
    const G019_Esquivar* juego = G019_Esquivar::instance.Get();
    if (!juego || !juego->jugando || !otro.gameObject().CompareTag(G019_Esquivar::kTagJugador)) return;
    engine::Log::Message("Toque");
    if (auto* jugador = otro.gameObject().GetComponent<JugadorEsquivar>()) jugador->Toque();
}

}  // namespace N019_Esquivar
