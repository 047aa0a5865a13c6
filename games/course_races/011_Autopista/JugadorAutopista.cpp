/*
 * Moves one player a whole unit toward -x per step, whether the step comes from a button, a touch,
 * a bot or the network. Update first checks that the race runs and that he is still inside the
 * view, then picks the handler for the mode and the kind of player. Human handlers use pulsado to
 * turn a held press into a single step; bots use timers and raycasts against vehicles. In the
 * networked race the owner steps at once and sends his new position, which the server checks in
 * CmdAvanzar before storing it in posicion.
 */
#include "games/course_races/011_Autopista/JugadorAutopista.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/net/CommandRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"

namespace N011_Autopista {

namespace {
// Degrees about z in (-180, 180].
float GiroZ(const engine::Transform& t) {
    // fmod leaves a value between -360 and 360, and the two corrections fold it: 350 becomes -10,
    // and -180 becomes 180.
    float z = std::fmod(t.eulerAngles().z, 360.f);
    if (z > 180.f) z -= 360.f;
    if (z <= -180.f) z += 360.f;
    return z;
}

// The mask limits the ray to the vehicles' layer, so lanes and other players are not hits. Null
// means that the way is clear.
engine::Transform* Golpe(engine::Vector2 origen, engine::Vector2 direccion, float distancia) {
    const engine::RaycastHit2D golpe = engine::Physics2D::Raycast(
        origen, direccion, distancia, engine::Layers::GetMask({JugadorAutopista::kCapaVehiculos}));
    return golpe ? golpe.transform() : nullptr;
}
}  // namespace

// The vehicles are turned exactly 0 or 180 degrees; the margin only absorbs rounding of the turn.
bool JugadorAutopista::SubeHaciaArriba(const engine::Transform& vehiculo) { return std::fabs(GiroZ(vehiculo)) < 0.5f; }
bool JugadorAutopista::BajaHaciaAbajo(const engine::Transform& vehiculo) {
    // The inner fabs joins both sides of the half turn: 179.8 and -179.8 both pass.
    return std::fabs(std::fabs(GiroZ(vehiculo)) - 180.f) < 0.5f;
}

JugadorAutopista::JugadorAutopista() {
    // The static makes the registration happen once, with the first player constructed. The name
    // has to match the one AvanzarWifi sends.
    static const bool registrado = [] {
        engine::CommandRegistry::Register<JugadorAutopista>("CmdAvanzar", &JugadorAutopista::CmdAvanzar);
        return true;
    }();
    (void)registrado;
}

void JugadorAutopista::Start() {
    // Fetched first, because CambiarSprite does nothing without it.
    spr = GetComponent<engine::SpriteRenderer>();
    CambiarSprite();
    // A random first wait of 1 to 3 seconds keeps the bots from all setting off together.
    IA_tiempo = engine::Time::time() + engine::Random::Range(1.f, 3.f);
    if (spr) spr->color = Comun::Globales().ColorJugador(numPlayer);
}

void JugadorAutopista::Avanzar() {
    transform().Translate({-1, 0, 0});
    CambiarSprite();
}

// A step that is also reported to the race, for Single's count. The Device and networked handlers
// for humans call Avanzar directly.
void JugadorAutopista::Paso() {
    Avanzar();
    if (G011_Autopista* juego = G011_Autopista::instance.Get()) juego->PasoDado(numPlayer);
}

void JugadorAutopista::CambiarSprite() {
    if (!spr) return;
    // Alternates the two pictures with the parity of x: at -3 the remainder is 1 and gives picture
    // 0, at -4 it is 0 and gives picture 1.
    const float r = std::fmod(std::fabs(transform().position().x), 2.f);
    spr->sprite = r > 0 ? spritesPasos[0] : spritesPasos[1];
}

void JugadorAutopista::Update() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego || !juego->jugando) return;
    // The view has moved on without him: past the right edge he is out.
    if (transform().position().x > juego->bordeDerecho) {
        juego->Morir(&gameObject());
        return;
    }
    const TipoJugar modo = ModoEnJuego();
    if (modo != TipoJugar::single && modo != TipoJugar::device) {
        // The networked race: a human steps on his owner's phone, a bot only on the server.
        if (bot && isServer()) UpdateBotWifi();
        else if (!bot && hasAuthority()) UpdateWifi();
        return;
    }
    if (juego->EsBot(numPlayer)) UpdateBot();
    else if (modo == TipoJugar::device) UpdateDevice();
    else UpdateSingle();
}

void JugadorAutopista::UpdateDevice() {
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    const bool pulsando = juego && juego->Pulsado(numPlayer);
    if (!pulsando) {
        pulsado = false;
        return;
    }
    // A button held down over many frames gives one step; the next needs a release first.
    if (pulsado) return;
    pulsado = true;
    Avanzar();
}

void JugadorAutopista::UpdateSingle() {
    if (engine::Input::touchCount() <= 0) return;
    const engine::Touch toque = engine::Input::GetTouch(0);
    if (toque.phase == engine::TouchPhase::Began) {
        const engine::EventSystem* eventos = engine::EventSystem::current();
        // A touch that begins on the interface (the pause button, a menu) is not a step.
        if (eventos && (eventos->IsPointerOverGameObject() || eventos->IsPointerOverGameObject(toque.fingerId))) return;
        if (pulsado) return;
        pulsado = true;
        Paso();
    } else if (toque.phase == engine::TouchPhase::Ended) {
        pulsado = false;
    }
}

// Two timers work side by side: IA_tiempo2 spaces out the escapes and IA_tiempo the ordinary
// steps. An escape is tried first and does not wait for the ordinary timer.
void JugadorAutopista::UpdateBot() {
    const float ahora = engine::Time::time();
    const engine::Vector2 p = transform().position2D();
    if (ahora > IA_tiempo2) {
        // Flee forward from a vehicle about to hit him in his own lane.
        engine::Transform* abajo = Golpe(p, {0, -1}, kAlcanceHuida);
        // A vehicle below is a threat only if it drives up, and one above only if it drives down.
        // The upward ray is skipped when the first has already decided.
        engine::Transform* arriba = abajo && SubeHaciaArriba(*abajo) ? nullptr : Golpe(p, {0, 1}, kAlcanceHuida);
        if ((abajo && SubeHaciaArriba(*abajo)) || (arriba && BajaHaciaAbajo(*arriba))) {
            Paso();
            IA_tiempo2 = ahora + kPausaHuida;
            return;
        }
    }
    if (ahora <= IA_tiempo) return;
    engine::Transform* diagonalAbajo = Golpe(p, {-1, -1}, kAlcanceDiagonal);
    // Each refusal leaves IA_tiempo alone, so the bot looks again on the next frame instead of
    // waiting out another pause.
    if (diagonalAbajo && SubeHaciaArriba(*diagonalAbajo)) return;
    // Two parallel rays toward -x, one above and one below his row, look for vehicles in the lanes
    // ahead; here a hit blocks the step whatever its direction.
    const bool filaArriba = Golpe({p.x, p.y + kFilaBot}, {-1, 0}, kAlcanceAdelante) != nullptr;
    const bool filaAbajo = Golpe({p.x, p.y - kFilaBot}, {-1, 0}, kAlcanceAdelante) != nullptr;
    engine::Transform* diagonalArriba = Golpe(p, {-1, 1}, kAlcanceDiagonal);
    if (filaArriba || filaAbajo || (diagonalArriba && BajaHaciaAbajo(*diagonalArriba))) return;
    Paso();
    IA_tiempo = ahora + kPausaPaso;
}

void JugadorAutopista::SetPosicion(engine::Vector3, engine::Vector3 newPosicion) {
    transform().SetPosition(newPosicion);
}

void JugadorAutopista::UpdateWifi() {
    if (engine::Input::touchCount() <= 0) return;
    const engine::Touch toque = engine::Input::GetTouch(0);
    if (toque.phase == engine::TouchPhase::Began && !pulsado) {
        pulsado = true;
        AvanzarWifi();
    } else if (toque.phase == engine::TouchPhase::Ended) {
        pulsado = false;
    }
}

void JugadorAutopista::AvanzarWifi() {
    // The step is taken before sending, because the server expects the position after it, and the
    // owner sees his move without waiting for the reply.
    Avanzar();
    engine::NetWriter argumentos;
    argumentos.WriteVector3(transform().position());
    SendCommand("CmdAvanzar", argumentos);
}

void JugadorAutopista::UpdateBotWifi() {
    const float ahora = engine::Time::time();
    if (ahora <= IA_tiempo) return;
    Avanzar();
    // The server owns the bots, so it writes the synchronised position directly, with no command.
    posicion = transform().position();
    IA_tiempo = ahora + engine::Random::Range(3.f, 6.f);
}

engine::CommandResult JugadorAutopista::CmdAvanzar(engine::NetReader& argumentos, int conexion, std::string& rechazo) {
    engine::Vector3 nueva{};
    // Leftover data after the vector also makes the command malformed.
    if (!argumentos.ReadVector3(nueva) || !argumentos.atEnd()) return engine::CommandResult::Malformed;
    auto rechazar = [&](const std::string& por) {
        rechazo = "CmdAvanzar from connection " + std::to_string(conexion) + " for " + gameObject().name + " dropped: " + por;
        return engine::CommandResult::Refused;
    };
    // Needed before the tolerance test: comparisons with NaN are false, so such a position would
    // pass it.
    if (!std::isfinite(nueva.x) || !std::isfinite(nueva.y) || !std::isfinite(nueva.z))
        return rechazar("the position is not a finite point.");
    // Measured from the server's own record: with posicion at (-4, 0.7, 0) only a point within
    // kHolguraPaso of (-5, 0.7, 0) on each axis is accepted.
    const engine::Vector3 paso = posicion.Get() + engine::Vector3(-1, 0, 0);
    const engine::Vector3 error = nueva - paso;
    if (std::fabs(error.x) > kHolguraPaso || std::fabs(error.y) > kHolguraPaso || std::fabs(error.z) > kHolguraPaso)
        return rechazar("it is not one step toward -x from where he stands.");
    // Checked last, so a position refused above does not use up a step.
    if (!TomarPaso()) return rechazar("more than " + std::to_string(int(kPasosPorSegundo)) + " steps a second.");
    // The step itself, not the sender's rounding of it, so nothing drifts over many steps.
    posicion = paso;
    return engine::CommandResult::Applied;
}

// An allowance that refills with time up to kRafagaPasos and pays one unit per step. With 0.5 left
// and 0.3 gained the step is refused, but the 0.8 is kept for the next try.
bool JugadorAutopista::TomarPaso() {
    const float ahora = engine::Time::realtimeSinceStartup();
    // A negative time marks the first call, when there is no interval to credit yet.
    if (momentoPasos >= 0.f)
        pasosDisponibles = std::min(kRafagaPasos, pasosDisponibles + (ahora - momentoPasos) * kPasosPorSegundo);
    momentoPasos = ahora;
    if (pasosDisponibles < 1.f) return false;
    pasosDisponibles -= 1.f;
    return true;
}

}  // namespace N011_Autopista
