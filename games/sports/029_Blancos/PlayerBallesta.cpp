/*
 * Runs a crossbow as a cycle of three states: idle waits for the reload time, cargado for the
 * button, disparando for its release. Update sweeps the bow and moves along the route before it
 * looks at the state, so a shot leaves from this frame's pose. CargarFlecha puts the arrow in
 * flechaScriptActual, and DispararFlecha empties it and starts the next wait.
 */
#include "games/sports/029_Blancos/PlayerBallesta.h"

#include "games/common/BarraFuerza.h"
#include "games/common/PoolFlechas.h"
#include "games/sports/029_Blancos/Flecha.h"
#include "games/sports/029_Blancos/G029_Blancos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N029_Blancos {

void PlayerBallesta::Start() {
    if (arco) arco->transform().Rotate({0, 0, engine::Random::Range(-60.f, 60.f)});
    estadoArquero = EstadoArquero::idle;
}

float PlayerBallesta::AnguloArco() const {
    return arco ? engine::Mathf::Repeat(arco->transform().localEulerAngles().z, 360) : 0.f;
}

void PlayerBallesta::Barrer(float dt) {
    if (!arco) return;
    arco->transform().Rotate({0, 0, velocidadRotacion * dt * float(sentidoRotacion)});
    // The sweep turns round at straight down and straight up, through the right.
    const float a = AnguloArco();
    // AnguloArco wraps the angle, so a downward sweep goes from 0 to just under 360 and on towards
    // 270. From 271, a step of 2.5 degrees gives 268.5, which is set back to 270 before the way
    // turns. Each window is 90 degrees wide, so a single step must stay smaller than that to be
    // caught.
    if (sentidoRotacion < 0 && a > 180 && a < 270) {
        arco->transform().SetLocalEulerAngles({0, 0, 270});
        sentidoRotacion = 1;
    } else if (sentidoRotacion > 0 && a > 90 && a < 180) {
        arco->transform().SetLocalEulerAngles({0, 0, 90});
        sentidoRotacion = -1;
    }
}

void PlayerBallesta::Update() {
    G029_Blancos* juego = G029_Blancos::instance.Get();
    if (!juego || !juego->jugando) return;
    const float dt = engine::Time::deltaTime();
    Barrer(dt);
    if (juego->moviendoseJugadores && ruta) {
        dstTravelled += speed * dt;
        transform().SetPosition(ruta->GetPointAtDistance(dstTravelled, end));
    }
    const bool pulsado = juego->Pulsado(numPlayer);
    switch (estadoArquero) {
        case EstadoArquero::idle:
            // timeSiguienteFlecha begins at 0, so the first arrow does not wait for
            // espaciadoFlechas.
            if (engine::Time::time() > timeSiguienteFlecha) CargarFlecha();
            break;
        case EstadoArquero::cargado:
            // The level of the button is read, not a fresh press: one already held when the arrow
            // loads starts charging on the next frame.
            if (pulsado) {
                estadoArquero = EstadoArquero::disparando;
                if (barraFuerzaScript) barraFuerzaScript->IniciarMovimiento();
            }
            break;
        case EstadoArquero::disparando:
            if (!pulsado) DispararFlecha();
            break;
    }
}

bool PlayerBallesta::CargarFlecha() {
    Comun::PoolFlechas* pool = Comun::PoolFlechas::instance.Get();
    engine::GameObject* go = pool ? pool->ObtenerElemento() : nullptr;
    Flecha* flecha = go ? go->GetComponent<Flecha>() : nullptr;
    // Tested before the arrow is switched on or parented, so a failed load leaves the state idle.
    if (!flecha || !arco) return false;
    go->SetActive(true);
    // On the bow, a little ahead of it, swinging with it.
    go->transform().SetParent(&arco->transform(), false);
    // The old local pose is cleared first, so the 0.2 is counted from the bow and not from where
    // the arrow last lay.
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalRotation(engine::Quat::identity());
    go->transform().Translate({0.2f, 0, 0});
    flecha->estadoFlecha = Comun::EstadoFlecha::cargada;
    flecha->numPlayer = numPlayer;
    flecha->AsignarColor();
    flechaScriptActual = flecha;
    estadoArquero = EstadoArquero::cargado;
    return true;
}

void PlayerBallesta::DispararFlecha() {
    // The bar is read before FinalizarMovimiento ends its movement. A reading of 0.5 gives a force
    // of 8.5; with no bar the force is 0.17.
    const float fuerza = (barraFuerzaScript ? barraFuerzaScript->Mostrada() : 0.01f) * 17.f;
    if (Flecha* flecha = flechaScriptActual.Get()) flecha->Disparar(fuerza, numPlayer, bot);
    flechaScriptActual = nullptr;
    if (barraFuerzaScript) barraFuerzaScript->FinalizarMovimiento();
    estadoArquero = EstadoArquero::idle;
    timeSiguienteFlecha = engine::Time::time() + espaciadoFlechas;
}

}  // namespace N029_Blancos
