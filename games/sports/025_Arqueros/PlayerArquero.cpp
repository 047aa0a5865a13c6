/*
 * Runs one archer as a three-state machine: idle, walking, charging. Each frame Update spins the
 * bow and keeps the archer inside his row, then either hands over to UpdateIA or reads the stick.
 * Both ways charge through Cargar and shoot through DispararFlecha, which returns the state to
 * idle and starts the pause before the next charge. Start has to find the game's instance already
 * set, or the bot is not scaled to the level.
 */
#include "games/sports/025_Arqueros/PlayerArquero.h"

#include <cmath>
#include <vector>

#include "games/common/BarraFuerza.h"
#include "games/common/PoolFlechas.h"
#include "games/sports/025_Arqueros/Flecha.h"
#include "games/sports/025_Arqueros/G025_Arqueros.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N025_Arqueros {

void PlayerArquero::Start() {
    const G025_Arqueros* juego = G025_Arqueros::instance.Get();
    // Level 1 adds nothing; at level 11 b is 10, giving 30 % attacks, a spin of -243, a walk of
    // 1.4 and a firing angle of 18.
    const float b = juego && juego->EsSingle() ? float(juego->plazas().nivel - 1) : 0.f;
    IA_porcentajeAtaque = 20 + int(b);
    IA_velocidadRotacion = velocidadRotacion + 0.7f * b;
    IA_velocidad = velocidad + 0.04f * b;
    IA_umbralDisparo = 20 - 0.2f * b;
    estadoArquero = EstadoArquero::idle;
}

void PlayerArquero::Update() {
    G025_Arqueros* juego = G025_Arqueros::instance.Get();
    if (!juego || !juego->jugando) return;
    // Goes by bot, not pilotadoPorBot: a person's seat handed to the bot keeps the person's spin.
    const float giro = bot ? IA_velocidadRotacion : velocidadRotacion;
    if (arco) arco->transform().Rotate({0, 0, giro * engine::Time::deltaTime()});
    engine::Vector3 p = transform().position();
    // Runs before this frame's step, so a step past the edge is pulled back on the next frame;
    // borders of -8 and 8 leave -7.5 to 7.5.
    p.x = engine::Mathf::Clamp(p.x, juego->bordeIzquierdo + accurateBordes, juego->bordeDerecho - accurateBordes);
    p.z = 0;
    transform().SetPosition(p);
    if (pilotadoPorBot) {
        UpdateIA();
        return;
    }
    const engine::Vector2 d = juego->Direccion(numPlayer);
    switch (estadoArquero) {
        case EstadoArquero::idle:
            // Sideways wins when the stick is pushed both ways; after that only a centred stick
            // leads out of the state.
            if (std::fabs(d.x) > 0.6f) estadoArquero = EstadoArquero::desplazando;
            else if (std::fabs(d.y) > 0.7f && engine::Time::time() > timeSiguienteFlecha) Cargar();
            break;
        case EstadoArquero::desplazando:
            if (d.x == 0 && d.y == 0) {
                estadoArquero = EstadoArquero::idle;
            } else {
                // Normalized, so a light push sideways walks as fast as a full one, while a
                // diagonal one loses speed to y.
                const float paso = engine::Vec2::Normalized(d).x * engine::Time::deltaTime() * velocidad;
                transform().Translate({paso, 0, 0}, engine::Space::World);
            }
            break;
        case EstadoArquero::disparando:
            if (d.x == 0 && d.y == 0) DispararFlecha();
            break;
    }
}

void PlayerArquero::Cargar() {
    estadoArquero = EstadoArquero::disparando;
    if (barraFuerzaScript) barraFuerzaScript->IniciarMovimiento();
}

void PlayerArquero::UpdateIA() {
    G025_Arqueros& juego = *G025_Arqueros::instance;
    const float x = transform().position().x;
    switch (estadoArquero) {
        case EstadoArquero::idle: {
            const int r = engine::Random::Range(0, 100);
            // Rolled anew on every idle frame: at level 1 a roll below 20 tries to attack and the
            // rest walk.
            if (r < IA_porcentajeAtaque) {
                // The rivals its arrows can hurt: a bot aims at the humans, a handed seat at anyone.
                std::vector<const PlayerArquero*> candidatos;
                for (const auto& ref : juego.arrayJugadores) {
                    const PlayerArquero* otro = ref.Get();
                    if (!otro || otro == this || !otro->gameObject().activeInHierarchy()) continue;
                    if (bot && otro->bot) continue;
                    candidatos.push_back(otro);
                }
                // Stays idle, so the next frame rolls again and may walk instead.
                if (candidatos.empty() || engine::Time::time() <= timeSiguienteFlecha) return;
                const PlayerArquero* elegido = candidatos[size_t(engine::Random::Range(0, int(candidatos.size())))];
                // Taken once, at the start of the charge: a rival who walks on is still aimed at
                // where he stood.
                IA_posicionObjetivo = elegido->transform().position2D();
                Cargar();
            } else {
                IA_posXDesplazamiento = engine::Random::Range(juego.bordeIzquierdo + accurateBordes, juego.bordeDerecho - accurateBordes);
                estadoArquero = EstadoArquero::desplazando;
            }
            break;
        }
        case EstadoArquero::desplazando:
            if (std::fabs(x - IA_posXDesplazamiento) < 0.2f) {
                estadoArquero = EstadoArquero::idle;
            } else {
                const float paso = engine::Mathf::Sign(IA_posXDesplazamiento - x) * engine::Time::deltaTime() * IA_velocidad;
                transform().Translate({paso, 0, 0}, engine::Space::World);
            }
            break;
        case EstadoArquero::disparando: {
            if (!arco) break;
            const engine::Vector3 derecha = arco->transform().right();
            const float a = engine::Vec2::Angle({derecha.x, derecha.y}, IA_posicionObjetivo - transform().position2D());
            // A fresh random cut each frame narrows the window, at level 1 to somewhere between 14
            // and 20; the bar must also show more than half.
            const float umbral = IA_umbralDisparo - engine::Random::Range(0.f, 6.f);
            if (a < umbral && barraFuerzaScript && barraFuerzaScript->Mostrada() > 0.5f) DispararFlecha();
            break;
        }
    }
}

bool PlayerArquero::DispararFlecha() {
    Comun::PoolFlechas* pool = Comun::PoolFlechas::instance.Get();
    engine::GameObject* go = pool ? pool->ObtenerElemento() : nullptr;
    Flecha* flecha = go ? go->GetComponent<Flecha>() : nullptr;
    // No arrow free: the charge goes on and the shot is tried again next frame.
    if (!flecha) return false;
    go->SetActive(true);
    go->transform().SetPosition(transform().position());
    if (arco) go->transform().SetRotation(arco->transform().rotation());
    // Read before the bar is stopped; a bar at 0.5 gives 7.5, and no bar at all gives 0.15.
    const float fuerza = (barraFuerzaScript ? barraFuerzaScript->Mostrada() : 0.01f) * 15.f;
    flecha->Disparar(fuerza, numPlayer, bot, transform().position().y > 0);
    if (barraFuerzaScript) barraFuerzaScript->FinalizarMovimiento();
    estadoArquero = EstadoArquero::idle;
    timeSiguienteFlecha = engine::Time::time() + espaciadoFlechas;
    return true;
}

}  // namespace N025_Arqueros
