/*
 * Moves one ship by writing its transform directly and fires its shots from a shared pool. Update
 * does nothing unless the game is running; it then wraps the ship and takes one of two routes, bot
 * or button, which end in the same pair of actions: fly ahead, or release and spin. The flag
 * avanzando links the two, so the spin flips once per flight. A burst runs as a coroutine whose
 * handle, lastRoutine, keeps a second burst or a ring from starting meanwhile, and whose flag
 * IA_disparando switches the bot's target from pick-ups to ships.
 */
#include "games/shooters/023_DisparoNaves/PlayerDisparoNaves.h"

#include <cmath>
#include <limits>

#include "games/common/PoolDisparos.h"
#include "games/shooters/023_DisparoNaves/Disparo.h"
#include "games/shooters/023_DisparoNaves/G023_DisparoNaves.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace N023_DisparoNaves {

void PlayerDisparoNaves::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    aSource = GetComponent<engine::AudioSource>();
}

// Slows down ships whose bot flag is set, so that flag has to be in place before Start runs. A
// person's seat handed to the bot keeps full speed, because only bot is tested here.
void PlayerDisparoNaves::Start() {
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    if (bot && juego) {
        if (juego->EsSingle()) {
            // Level 1 adds nothing. With the default speeds, level 3 gives 3.5 / 6 + 2 * 0.05 =
            // 0.68 units and 240 / 5 + 2 * 8 = 64 degrees a second.
            const float nivel = float(juego->plazas().nivel - 1);
            velocidad = velocidad / 6.f + nivel * 0.05f;
            velocidadGiro = velocidadGiro / 5.f + nivel * 8.f;
        } else {
            velocidad *= 0.25f;
            velocidadGiro /= 3.f;
        }
    }
    if (engine::Random::Range(0, 2) == 1) sentido = -sentido;
}

// The ship's nose is its local x axis, flattened to the plane and brought back to length 1 so that
// velocidad alone sets the speed.
engine::Vector2 PlayerDisparoNaves::Frente() const {
    const engine::Vector3 x = transform().right();
    return engine::Vec2::Normalized({x.x, x.y});
}

// Takes degrees, positive counter-clockwise: {1, 0} turned by 90 gives {0, 1}.
engine::Vector2 PlayerDisparoNaves::RotarVector2D(engine::Vector2 v, float angle) {
    const float a = angle * engine::Mathf::Deg2Rad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

void PlayerDisparoNaves::Update() {
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    if (!juego || !juego->jugando) return;
    Envolver();
    if (pilotadoPorBot) {
        UpdateBot();
    } else if (juego->Pulsado(numPlayer)) {
        avanzando = true;
        Avanzar();
    } else {
        SoltarBoton();
        Girar();
    }
}

void PlayerDisparoNaves::FixedUpdate() {
    // Contacts never set a ship drifting.
    if (rb) rb->SetVelocity({0, 0});
}

// A ship must pass an edge by accurateBordes before it jumps, and it lands exactly on the opposite
// edge, inside that margin, so it does not jump straight back. Update has already checked the
// instance that is dereferenced here.
void PlayerDisparoNaves::Envolver() {
    const G023_DisparoNaves& juego = *G023_DisparoNaves::instance;
    engine::Vector3 p = transform().position();
    if (p.y > juego.bordeSuperior + accurateBordes) p.y = juego.bordeInferior;
    if (p.y < juego.bordeInferior - accurateBordes) p.y = juego.bordeSuperior;
    if (p.x < juego.bordeIzquierdo - accurateBordes) p.x = juego.bordeDerecho;
    if (p.x > juego.bordeDerecho + accurateBordes) p.x = juego.bordeIzquierdo;
    if (p != transform().position()) transform().SetPosition(p);
}

void PlayerDisparoNaves::Avanzar() {
    const engine::Vector2 paso = Frente() * (velocidad * engine::Time::deltaTime());
    // Frente is already a world direction; moving in local space would apply the ship's rotation
    // twice.
    transform().Translate({paso.x, paso.y, 0}, engine::Space::World);
}

void PlayerDisparoNaves::Girar() { transform().Rotate({0, 0, sentido * velocidadGiro * engine::Time::deltaTime()}); }

// Runs on every frame without flight, but only the first one after a flight finds avanzando set
// and reverses the spin.
void PlayerDisparoNaves::SoltarBoton() {
    if (!avanzando) return;
    sentido = -sentido;
    avanzando = false;
}

// Leaves objetivo untouched and returns false when there is no candidate. At equal distance the
// first one found stays.
bool PlayerDisparoNaves::IA_Objetivo(engine::Vector2& objetivo) const {
    const G023_DisparoNaves& juego = *G023_DisparoNaves::instance;
    const engine::Vector2 yo = transform().position2D();
    float mejor = std::numeric_limits<float>::infinity();
    bool hallado = false;
    auto probar = [&](engine::Vector2 p) {
        const float d = engine::Vec2::Distance(yo, p);
        if (d < mejor) {
            mejor = d;
            objetivo = p;
            hallado = true;
        }
    };
    if (IA_disparando) {
        // The nearest ship its shots can hurt: a bot aims at the humans, a handed seat at anyone.
        for (const auto& ref : juego.arrayJugadores) {
            const PlayerDisparoNaves* otra = ref.Get();
            if (!otra || otra == this || !otra->gameObject().activeInHierarchy()) continue;
            if (bot && otra->bot) continue;
            probar(otra->transform().position2D());
        }
    } else {
        for (const auto& item : juego.listaItems)
            if (const engine::GameObject* go = item.Get()) probar(go->transform().position2D());
    }
    return hallado;
}

// Without a new target the bot keeps heading for the last one, at first the origin. Within 5
// degrees it snaps onto the line and flies; otherwise it spins in its current sense, even if that
// is the longer way round. The window is 10 degrees wide, and a spin of 240 degrees a second turns
// 4 a frame at 60 frames, so it is not stepped over.
void PlayerDisparoNaves::UpdateBot() {
    engine::Vector2 objetivo;
    if (IA_Objetivo(objetivo)) IA_objetivo = objetivo;
    const float a = engine::Vec2::SignedAngle(Frente(), IA_objetivo - transform().position2D());
    if (std::fabs(a) < 5.f) {
        transform().Rotate({0, 0, a});
        avanzando = true;
        Avanzar();
    } else {
        SoltarBoton();
        Girar();
    }
}

bool PlayerDisparoNaves::Disparar(engine::Vector2 direccion) {
    Comun::PoolDisparos* pool = Comun::PoolDisparos::instance.Get();
    engine::GameObject* go = pool ? pool->ObtenerDisparo() : nullptr;
    Disparo* disparo = go ? go->GetComponent<Disparo>() : nullptr;
    if (!disparo) return false;
    disparo->InicializarDisparo(numPlayer, bot, transform().position2D(), direccion);
    return true;
}

void PlayerDisparoNaves::DispararLineal() {
    if (lastRoutine) return;
    lastRoutine = StartCoroutine(RutinaDisparo(this));
}

engine::Routine PlayerDisparoNaves::RutinaDisparo(engine::Ref<PlayerDisparoNaves> nave) {
    if (nave->bot || nave->pilotadoPorBot) nave->IA_disparando = true;
    for (int k = 0; k < 10; ++k) {
        nave->Disparar(nave->Frente());
        if (nave->sonidoLineal) nave->sonidoLineal->Play();
        co_await engine::WaitForSeconds(0.25f);
        // A ship taken out of play fires no more.
        if (!nave || !nave->gameObject().activeInHierarchy()) co_return;
    }
    nave->lastRoutine = {};
    nave->IA_disparando = false;
}

void PlayerDisparoNaves::DispararCircular() {
    if (lastRoutine) return;
    if (sonidoCircular) sonidoCircular->Play();
    const engine::Vector2 frente = Frente();
    // A shot the pool cannot give is skipped; the next one takes its angle.
    int k = 0;
    // There are eight attempts in all, so failures shorten the ring at its end: with two, the six
    // shots cover 0 to 225 degrees.
    for (int intento = 0; intento < 8; ++intento) {
        if (Disparar(RotarVector2D(frente, float(k) * 45.f))) ++k;
        else engine::Log::Message("No hay disparos libres");
    }
}

}  // namespace N023_DisparoNaves
