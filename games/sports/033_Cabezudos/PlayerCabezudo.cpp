/*
 * Turns a player's stick into jumps, kicks and sideways pushes at each physics step. Jumps and
 * kicks need the ground and have separate waits, while the push also works in the air.
 */
#include "games/sports/033_Cabezudos/PlayerCabezudo.h"

#include <cmath>

#include "games/sports/033_Cabezudos/G033_Cabezudos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace N033_Cabezudos {

void PlayerCabezudo::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

// Height alone decides, not contact: a player resting on something above posSuelo does not count
// as grounded.
bool PlayerCabezudo::EnSuelo() const { return transform().position().y < posSuelo; }

void PlayerCabezudo::FixedUpdate() { UpdateJugador(); }

void PlayerCabezudo::UpdateJugador() {
    const G033_Cabezudos* juego = G033_Cabezudos::instance.Get();
    if (!juego || !rb) return;
    const engine::Vector2 d = juego->Direccion(numPlayer);
    const float ahora = engine::Time::time();
    const bool suelo = EnSuelo();
    if (d.y > 0.7f && suelo && ahora > siguienteSalto) {
        rb->AddForce({0, fuerzaSalto}, engine::ForceMode2D::Impulse);
        // For the first steps of a jump the player is still below posSuelo; without this wait the
        // impulse would be added again.
        siguienteSalto = ahora + 0.3f;
    } else if (d.y < -0.7f && suelo && ahora > siguienteGolpeo) {
        GolpearPie(porteriaIzquierda);
    }
    if (d.x > 0.5f || d.x < -0.5f) {
        rb->AddForce({fuerzaDesplazamiento * d.x, 0});
        const engine::Vector2 v = rb->velocity();
        // Only the sideways speed is capped, so a jump or fall keeps its own.
        if (std::fabs(v.x) > maximaVelocidad) rb->SetVelocity({v.x > 0 ? maximaVelocidad : -maximaVelocidad, v.y});
    }
}

bool PlayerCabezudo::GolpearPie(bool izquierda) {
    const G033_Cabezudos* juego = G033_Cabezudos::instance.Get();
    engine::GameObject* pelota = juego ? juego->pelotaGO.Get() : nullptr;
    auto* rbPelota = pelota ? pelota->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!rbPelota) return false;
    const engine::Vector3 p = transform().position();
    const engine::Vector3 b = pelota->transform().position();
    const engine::Vector2 r{b.x - p.x, b.y - p.y};
    const bool delante = izquierda ? r.x > 0 : r.x < 0;
    // The ball must be lower than the player's centre, nearer than 1 unit and in front. For a
    // left-hand player, an offset of (0.5, -0.3) is 0.58 away and is kicked.
    if (r.y >= 0 || engine::Vec2::Magnitude(r) >= 1 || !delante) return false;
    // Forward and up: the right-hand side's kick mirrors the left-hand one.
    rbPelota->AddForce(engine::Vector2{izquierda ? 1.f : -1.f, 1} * fuerzaGolpeo, engine::ForceMode2D::Impulse);
    // A miss returns before this, so holding the stick down tries again at every step until a kick
    // lands.
    siguienteGolpeo = engine::Time::time() + 0.5f;
    return true;
}

}  // namespace N033_Cabezudos
