/*
 * Turns one button, or a bot's aim at the nearest fruit, into running ahead or spinning on the
 * spot. Each Update first lets a slow or fast spell run out, then asks giro whether to run and
 * calls Avanzar or Girar with the current speeds. Those speeds are derived from the base ones in
 * CambiarEstadoJugador, so a change of base speed has no effect until the next change of state.
 * Without a controller, or while it is not playing, Update does nothing.
 */
#include "games/arena/021_ComeCome/PlayerCome.h"

#include <cmath>
#include <limits>

#include "games/arena/021_ComeCome/G021_ComeCome.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N021_ComeCome {

void PlayerCome::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void PlayerCome::Start() {
    const G021_ComeCome* juego = G021_ComeCome::instance.Get();
    // The level's speeds must be set before the change to normal below, which copies them into the
    // current ones. Level 1 gives 2.1 and 215, level 3 gives 2.5 and 225.
    if (bot && juego && juego->EsSingle()) {
        const float nivel = float(juego->plazas().nivel);
        velocidad = 2.5f - 0.6f + 0.2f * nivel;
        velocidadGiro = 240.f - 30.f + 5.f * nivel;
    }
    if (engine::Random::Range(0, 2) == 1) giro.Invertir();
    CambiarEstadoJugador(EstadoJugador::normal);
}

// Starts from the base speeds, so a new effect replaces the old one instead of multiplying it, and
// the same effect again restarts its time. With the defaults, slow gives 0.5 and 48, fast gives 5
// and 312.
void PlayerCome::CambiarEstadoJugador(EstadoJugador estado) {
    estadoJugador = estado;
    const float ahora = engine::Time::time();
    float factorVelocidad = 1, factorGiro = 1;
    if (estado == EstadoJugador::despacio) {
        factorVelocidad = factorGiro = 0.2f;
        temporizadorDespacio = ahora + tiempoDespacio;
    } else if (estado == EstadoJugador::rapido) {
        factorVelocidad = 2;
        factorGiro = 1.3f;
        temporizadorRapido = ahora + tiempoRapido;
    }
    velocidadActual = velocidad * factorVelocidad;
    velocidadGiroActual = velocidadGiro * factorGiro;
    if (engine::GameObject* go = indicadorDespacio.Get()) go->SetActive(estado == EstadoJugador::despacio);
    if (engine::GameObject* go = indicadorRapido.Get()) go->SetActive(estado == EstadoJugador::rapido);
}

engine::Vector2 PlayerCome::Frente() const {
    const engine::Vector3 x = transform().right();
    return engine::Vec2::Normalized({x.x, x.y});
}

void PlayerCome::Update() {
    const G021_ComeCome* juego = G021_ComeCome::instance.Get();
    if (!juego || !juego->jugando) return;
    const float ahora = engine::Time::time();
    // Just the timer of the present state is looked at; one left over from a replaced state has no
    // effect.
    if ((estadoJugador == EstadoJugador::rapido && ahora > temporizadorRapido) ||
        (estadoJugador == EstadoJugador::despacio && ahora > temporizadorDespacio))
        CambiarEstadoJugador(EstadoJugador::normal);
    if (juego->EsBot(numPlayer)) {
        UpdateBot();
        return;
    }
    // Held: run ahead. Let go: spin, the sense turned round at the release.
    avanzando = giro.Paso(juego->Pulsado(numPlayer)) != 0.f;
    if (avanzando) Avanzar();
    else Girar();
}

void PlayerCome::UpdateBot() {
    const G021_ComeCome& juego = *G021_ComeCome::instance;
    const engine::Vector2 yo = transform().position2D();
    float mejor = std::numeric_limits<float>::infinity();
    // The nearest fruit, blinking or not (the first on equal distances).
    for (const auto& fruta : juego.listaFrutas)
        if (const engine::GameObject* go = fruta.Get()) {
            const float d = engine::Vec2::Distance(yo, go->transform().position2D());
            if (d < mejor) {
                mejor = d;
                // With no fruit left, the target stays where the last one was seen.
                IA_objetivo = go->transform().position2D();
            }
        }
    const bool enLinea = engine::Vec2::Angle(Frente(), IA_objetivo - yo) < kAnguloObjetivo;
    // Being in line plays the part of the held button, so drifting out of line counts as a release
    // and reverses the spin.
    avanzando = giro.Paso(enLinea) != 0.f;
    if (avanzando) Avanzar();
    else Girar();
}

void PlayerCome::Girar() {
    transform().Rotate({0, 0, sentido() * velocidadGiroActual * engine::Time::deltaTime()});
}

void PlayerCome::Avanzar() {
    const G021_ComeCome* juego = G021_ComeCome::instance.Get();
    const engine::Vector2 paso = Frente() * (velocidadActual * engine::Time::deltaTime());
    engine::Vector3 p = transform().position() + engine::Vector3(paso.x, paso.y, 0);
    p.z = 0;
    if (juego) {
        // The field wraps: the four tests in this order, each on the position as it stands.
        if (p.y > juego->bordeSuperior + accurateBordes) p.y = juego->bordeInferior;
        // A y just wrapped to the lower edge does not pass this test and bounce back: with edges
        // at 4 and -4, 4.3 becomes -4, which is not below -4.25.
        if (p.y < juego->bordeInferior - accurateBordes) p.y = juego->bordeSuperior;
        if (p.x < juego->bordeIzquierdo - accurateBordes) p.x = juego->bordeDerecho;
        if (p.x > juego->bordeDerecho + accurateBordes) p.x = juego->bordeIzquierdo;
    }
    transform().SetPosition(p);
}

void PlayerCome::Comer() {
    if (G021_ComeCome* juego = G021_ComeCome::instance.Get()) juego->Comer(numPlayer);
    if (audioSource) audioSource->Play();
}

}  // namespace N021_ComeCome
