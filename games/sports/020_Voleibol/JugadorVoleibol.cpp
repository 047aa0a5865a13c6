/*
 * Moves a person's volleyball player from his stick in each physics step. FixedUpdate lets through
 * only running games and players who are not bots; UpdateJugador then picks one action at most:
 * jump, step right or step left.
 */
#include "games/sports/020_Voleibol/JugadorVoleibol.h"

#include <algorithm>
#include <string>

#include "games/sports/020_Voleibol/G020_Voleibol.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace N020_Voleibol {

void JugadorVoleibol::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

// The height test keeps the top of a jump, where the vertical speed can also be 0, from counting
// as ground.
bool JugadorVoleibol::EnSuelo() const { return rb && rb->velocity().y == 0.f && rb->position().y <= posSuelo; }

void JugadorVoleibol::FixedUpdate() {
    const G020_Voleibol* juego = G020_Voleibol::instance.Get();
    // Only people move: the bots stand still.
    if (!juego || !juego->jugando || juego->EsBot(numPlayer)) return;
    UpdateJugador();
}

void JugadorVoleibol::UpdateJugador() {
    const G020_Voleibol* juego = G020_Voleibol::instance.Get();
    if (!rb || !juego) return;
    const engine::Vector2 d = juego->Direccion(numPlayer);
    const bool suelo = EnSuelo();
    const engine::Vector2 p = rb->position();
    const float paso = velocidadX * engine::Time::fixedDeltaTime();
    // Jumping is tested first, so a diagonal stick jumps instead of walking. The lean is capped at
    // 0.3, which is 150 sideways against 500 upwards.
    if (d.y > 0.5f && suelo) {
        rb->AddForce(engine::Vector2{std::clamp(d.x, -0.3f, 0.3f), 1} * fuerzaSalto);
    } else if (d.x > 0.5f && suelo) {
        rb->MovePosition({p.x + paso, p.y});
    } else if (d.x < -0.5f && suelo) {
        rb->MovePosition({p.x - paso, p.y});
        engine::Log::Message(std::to_string(p.x - paso));
    }
}

}  // namespace N020_Voleibol
