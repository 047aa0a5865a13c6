/*
 * Flies one flapper, by its player's button or by a small bot. Start fixes colour and orientation
 * and begins the blink; signo then turns both gravity and flaps the same way, so the rest of the
 * code works for either orientation. Update ends the blink and leads to Subir, on a fresh press or
 * when UpdateBot finds the bird too far below the next gap. Nothing moves here unless the game is
 * running and the player is still in it.
 */
#include "games/section_runners/018_Flappy/JugadorFlappy.h"

#include <limits>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/EfectoSprite.h"
#include "games/common/JuegoComun.h"
#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N018_Flappy {

namespace {
G018_Flappy* Juego() { return G018_Flappy::instance.Get(); }
}  // namespace

void JugadorFlappy::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    spr = GetComponent<engine::SpriteRenderer>();
}

void JugadorFlappy::PonerColores(float alfa) {
    // The body takes the player's colour; the eye, beak and wing keep their own pictures' colours.
    for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->color = engine::Color::white().WithAlpha(alfa);
    // The body's tint must come after the loop, which resets the renderers to white.
    if (spr) spr->color = Comun::Globales().ColorJugador(numPlayer).WithAlpha(alfa);
}

void JugadorFlappy::Start() {
    PonerColores(1);
    Parpadear();
    const G018_Flappy* juego = Juego();
    bool invertido = false;
    if (bot) {
        invertido = engine::Random::Range(0, 2) == 0;
    } else if (juego && juego->controlBotones) {
        // Seats 3 to 5 face the far side of the phone.
        invertido = juego->controlBotones->PosicionBoton(numPlayer) > 2;
    }
    signo = invertido ? -1 : 1;
    // Turning about x flips the figure top to bottom while the beak still points right, toward the
    // pipes.
    if (invertido) transform().Rotate({1, 0, 0}, 180.f);
    // Scales the template's gravity, so 2 becomes -2 for an inverted flapper.
    if (rb) rb->SetGravityScale(rb->gravityScale() * float(signo));
}

void JugadorFlappy::Parpadear() {
    // The effect is started only once; a call during a blink just moves the deadline, so two
    // effects never run on the same sprites.
    if (!parpadeando) {
        parpadeando = true;
        std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
        for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true)) sprites.push_back(sprite);
        lastRoutine = StartCoroutine(Comun::EfectoSprite::Efecto(Comun::Efectos::JugadorFlappy, sprites, nullptr, {}));
    }
    finParpadeo = engine::Time::time() + tiempoParpadeo;
}

void JugadorFlappy::FinParpadear() {
    parpadeando = false;
    StopCoroutine(lastRoutine);
    // The effect can be cut at any point, so full opacity is restored by hand.
    PonerColores(1);
}

void JugadorFlappy::Subir() {
    if (!rb) return;
    // Clearing the speed first makes each flap rise the same, however fast the fall was.
    rb->SetVelocity({0, 0});
    rb->AddForce({0, fuerza * float(signo)});
}

void JugadorFlappy::Update() {
    const G018_Flappy* juego = Juego();
    if (!juego || !juego->jugando) return;
    if (!juego->EnJuego(numPlayer)) return;
    const float ahora = engine::Time::time();
    if (parpadeando && ahora > finParpadeo) FinParpadear();
    if (bot) {
        // A bot's seat is hidden and never pressed: it only decides.
        if (ahora > IA_proximoPaso) UpdateBot();
        return;
    }
    const ControlBotones* botones = juego->controlBotones.Get();
    if (botones && botones->Pulsado(numPlayer)) {
        if (!pulsado) {
            Subir();
            pulsado = true;
        }
    } else {
        pulsado = false;
    }
}

void JugadorFlappy::UpdateBot() {
    const G018_Flappy* juego = Juego();
    if (!juego) return;
    // A gap of 3 lets the bot sink 0.25, one of 1.84 about 0.15.
    IA_margen = juego->huecoMinimo * kFraccionMargen;
    const int nivel = juego->EsSingle() ? juego->plazas().nivel : 0;
    // The occasional mistake: at level 1 one decision in 16 adds up to 1.48, at level 30 one in 45
    // adds up to 0.9. Device counts as level 0.
    if (engine::Random::Range(0, nivel + 15) == 0) IA_margen += engine::Random::Range(0.1f, 1.5f - 0.02f * float(nivel));

    // The nearest pair not yet passed.
    const engine::Vector3 yo = transform().position();
    const engine::Transform* objetivo = nullptr;
    float menorX = std::numeric_limits<float>::infinity();
    if (juego->tuberiasGO)
        for (const engine::Transform* par : juego->tuberiasGO->transform().children()) {
            if (par->gameObject().isPendingDestroy()) continue;
            const float x = par->position().x;
            // A pair stays the target until its centre is 0.8 behind, so the bot does not head for
            // the next gap while still between these pipes.
            if (x > yo.x - 0.8f && x < menorX) {
                menorX = x;
                objetivo = par;
            }
        }
    if (objetivo) {
        // How far the player has sunk below the gap's centre, measured toward his own up.
        const float hundido = (objetivo->position().y - yo.y) * float(signo);
        if (hundido > IA_margen) Subir();
    }
    // The jitter spaces decisions 0.035 to 0.065 s apart, so the bots do not flap in unison.
    IA_proximoPaso = engine::Time::time() + IA_frecuenciaPaso + engine::Random::Range(-0.015f, 0.015f);
}

}  // namespace N018_Flappy
