/*
 * Runs the pool match from seating to the last ring afloat. PrepararJugador fills arrayRB and
 * jugadoresActivos by player number, FixedUpdate drives the rings still active, and Morir, called
 * by the pool, takes a ring out and asks the base class whether the match is over. The two arrays
 * share their index with the base class's players, so an entry must keep its place after a player
 * is out.
 */
#include "games/arena/002_Flotadores/G002_Flotadores.h"

#include <string>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N002_Flotadores {

const Comun::FichaJuego& G002_Flotadores::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // People only: no seat is left for a bot.
        .plazas = {.plazasDevice = 0},
        // Child 0's sprite is tinted, not the root's.
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::Eliminacion,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = false,
        .puntuacionEliminado = -1,
        .continuable = false,
        .conBot = false,
        .finConQuedan = 1,
        .anillo = {.radio = 2},
    };
    return ficha;
}

void G002_Flotadores::PrepararJugador(int n, engine::GameObject& go) {
    go.name = std::to_string(n) + "_Jugador";
    engine::Transform* aro = go.transform().childCount() > 0 ? go.transform().GetChild(0) : nullptr;
    // A ring without children or without a sprite keeps its look and is still set up for play.
    if (auto* sprite = aro ? aro->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr)
        sprite->color = Comun::Globales().ColorJugador(n);
    // Sized for the full table at once, so players may be prepared in any order; on later calls
    // with the same total the resize changes nothing.
    arrayRB.resize(size_t(Total()));
    jugadoresActivos.resize(size_t(Total()), true);
    arrayRB[size_t(n)] = go.GetComponent<engine::Rigidbody2D>();
    jugadoresActivos[size_t(n)] = true;
}

void G002_Flotadores::AlEmpezar() {
    const int n = Total();
    for (int k = 0; k < n; ++k) {
        // The winner is written with -1 too.
        FijarPuntos(k, -1);
        // Facing the centre along its local x axis.
        if (engine::GameObject* go = Jugador(k)) {
            const engine::Vector3 p = go->transform().position();
            // The negated position points from the ring to the origin: a ring at (0, 2) is turned
            // to -90 degrees, straight down.
            go->transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(-p.y, -p.x)));
        }
    }
}

void G002_Flotadores::FixedUpdate() {
    if (!jugando) return;
    for (int i = 0; i < Total(); ++i) {
        engine::Rigidbody2D* rb = Activo(i) ? arrayRB[size_t(i)].Get() : nullptr;
        if (!rb) continue;
        // The stick gives a direction and no strength, since normalising makes a slight tilt push
        // as hard as a full one.
        rb->AddForce(engine::Vec2::Normalized(Direccion(i)) * velocidad * engine::Time::deltaTime());
        const engine::Vector2 v = rb->velocity();
        // The cap shortens the velocity but keeps its direction: with a limit of 3, (3, 4) of
        // length 5 becomes (1.8, 2.4).
        if (engine::Vec2::Magnitude(v) > maxVelocidad) rb->SetVelocity(engine::Vec2::Normalized(v) * maxVelocidad);
    }
}

int G002_Flotadores::Indice(const engine::GameObject* flotador) const {
    for (int n = 0; n < Total(); ++n)
        if (flotador && Jugador(n) == flotador) return n;
    return -1;
}

void G002_Flotadores::Morir(engine::GameObject* flotador) {
    // The player is found by his object, not read from its name.
    const int i = Indice(flotador);
    // Covers both a ring already out and an object that is no player's, for which Indice gives -1.
    if (!Activo(i)) return;
    if (sonidosGO && i < int(sonidosGO->transform().childCount()))
        if (auto* sonido = sonidosGO->transform().GetChild(i)->gameObject().GetComponent<engine::AudioSource>()) sonido->Play();
    // Cleared before the object is switched off, so a further call for the same ring stops at the
    // check above.
    jugadoresActivos[size_t(i)] = false;
    flotador->SetActive(false);
    // Out of the standings once play has stopped: a ring leaving after the end changes none of it.
    Eliminar(i);
    if (!terminado()) return;
    // Finds the ring still active and halts it. FixedUpdate no longer steers after the end, but
    // leftover momentum could still carry the winner out of the pool.
    for (int n = 0; n < Total(); ++n) {
        if (!Activo(n)) continue;
        if (controlJoystick) controlJoystick->DesactivarJoystick(n);
        if (engine::Rigidbody2D* rb = arrayRB[size_t(n)].Get()) {
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
        }
        break;
    }
}

}  // namespace N002_Flotadores
