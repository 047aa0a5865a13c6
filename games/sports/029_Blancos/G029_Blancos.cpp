/*
 * Runs the match around the crossbows: setup, timed movement and scoring. AlDespertar sizes the
 * player list, applies the Single level and places the crossbows' route, which PrepararJugador
 * needs to seat each player. AlEmpezar then resets the display, arms three independent timers and
 * places the target and obstacles. ActualizarJuego flips the movement flags and moves target and
 * obstacles, while arrows report hits through Diana. The obstacle arrays share one index, the
 * child number under obstaculosGO.
 */
#include "games/sports/029_Blancos/G029_Blancos.h"

#include <string>

#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BarraFuerza.h"
#include "games/common/JuegoComun.h"
#include "games/sports/029_Blancos/MasUno.h"
#include "games/sports/029_Blancos/PlayerBallesta.h"
#include "platform/core/BezierPath.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace N029_Blancos {

// The record is built on the first call and shared afterwards; its time limit is a function, so it
// reads the level and mode when it is asked.
const Comun::FichaJuego& G029_Blancos::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // No bots in either mode.
        .plazas = {.plazasDevice = 0},
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        // People only: no bot can take a seat.
        .conBot = false,
        .finConQuedan = -1,
        // Single: two seconds more a level from 180; the top display hidden.
        .cuentaAtras = {.limite = [](const VariablesGlobales& g) {
                            // Level 1 gives 180 seconds and level 10 gives 198; outside Single the
                            // configured game time is used.
                            return g.tipoJugar == TipoJugar::single ? float(2 * g.nivelSingle + 178) : float(g.G029_TiempoJuego);
                        },
                        .ocultaEnSingle = 1,
                        // Single: the clock beat him; a continue gives thirty seconds more.
                        .pierdeEnSingle = true,
                        .segundosContinuar = 30},
    };
    return ficha;
}

int G029_Blancos::ObstaculosDeNivel(int nivel) {
    if (nivel <= 10) return 0;
    if (nivel <= 20) return 1;
    if (nivel <= 30) return 2;
    return 3;
}

void G029_Blancos::AlDespertar() {
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    arrayJugadores.assign(size_t(Total()), nullptr);
    const int mostrados = EsSingle() ? ObstaculosDeNivel(plazas().nivel) : 3;
    // Obstacles are switched on from child 0 upward: level 15 shows one, so only child 0 stays
    // active. The placing and moving code skips inactive ones, so this choice holds for the whole
    // match.
    for (int k = 0; k < 3; ++k)
        if (engine::GameObject* obstaculo = Obstaculo(k)) obstaculo->SetActive(k < mostrados);
    if (EsSingle()) {
        // Level 1 asks for 3 hits and level 10 for 12.
        single_Totales = plazas().nivel + 2;
        single_Actuales = 0;
        // The target shrinks by a hundredth a level.
        if (dianaGO) {
            // Level 1 keeps full size and level 21 has 0.8 of it. The factor multiplies the scale
            // the target already has, so applying it twice would shrink it twice.
            const float f = 1 - 0.01f * float(plazas().nivel - 1);
            const engine::Vector3 s = dianaGO->transform().localScale();
            dianaGO->transform().SetLocalScale({s.x * f, s.y * f, 1});
        }
    }
    // The crossbows' route along the left edge, before they are placed on it.
    if (rutaBallestas) {
        rutaBallestas->transform().SetPosition({bordeIzquierdo + 2, 0, 0});
        dstSiguienteBallesta_ = engine::Random::Range(0.f, rutaBallestas->length());
    }
}

PlayerBallesta* G029_Blancos::Ballesta(int n) const {
    // Null for a number outside the list as well as for a seat not yet prepared, so callers must
    // test the result.
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

engine::GameObject* G029_Blancos::Obstaculo(int k) const {
    engine::Transform* t = obstaculosGO ? obstaculosGO->transform().GetChild(k) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Needs the list already sized by AlDespertar, because the seat number indexes it unchecked.
void G029_Blancos::PrepararJugador(int n, engine::GameObject& go) {
    auto* ballesta = go.GetComponent<PlayerBallesta>();
    if (!ballesta) return;
    const engine::Color color = Comun::Globales().ColorJugador(n);
    // Child 1 is the power bar and child 2 the mount; the bow, child 0, keeps its wood colours.
    for (int hijo : {1, 2})
        if (engine::Transform* t = go.transform().GetChild(hijo))
            if (auto* dibujo = t->gameObject().GetComponent<engine::SpriteRenderer>()) dibujo->color = color;
    ballesta->numPlayer = n;
    ballesta->bot = false;
    if (ballesta->barraFuerzaScript) ballesta->barraFuerzaScript->juego = this;
    arrayJugadores[size_t(n)] = ballesta;
    if (!rutaBallestas) return;
    // Spread evenly along the route.
    ballesta->ruta = rutaBallestas;
    ballesta->dstTravelled = dstSiguienteBallesta_;
    go.transform().SetPosition(rutaBallestas->GetPointAtDistance(dstSiguienteBallesta_, ballesta->end));
    // Each seat moves the start on by an equal share: with length 8, four players and a first
    // start of 3, they get 3, 5, 7 and 9. The last lies beyond the length and is left to the
    // crossbow's end mode.
    dstSiguienteBallesta_ += rutaBallestas->length() / float(Total());
}

void G029_Blancos::AlEmpezar() {
    const float ahora = engine::Time::time();
    if (EsSingle()) {
        if (marcadores) marcadores->gameObject().SetActive(false);
        MostrarSingle();
    } else {
        if (panelSingle) panelSingle->SetActive(false);
        if (marcadores) marcadores->PosicionarMarcadores(140, 30);
        for (int n = 0; n < Total(); ++n) FijarPuntos(n, 0);
    }
    // Crossbows start with their flag on and the target with its flag off, so by default the
    // crossbows' first stop comes after 11 seconds and the target's first move after 17.
    moviendoseJugadores = true;
    timerCambioMoviendose = ahora + tiempoCambioMoviendose;
    if (rutaDiana) rutaDiana->transform().SetPosition({bordeDerecho - 1.2f, 0, 0});
    moviendoseDiana = false;
    timerCambioMoviendoseDiana = ahora + tiempoCambioMoviendoseDiana;
    if (rutaDiana && dianaGO) {
        // The route must be in its final place first, since the target's position is taken from
        // it.
        dstTravelledDiana = engine::Random::Range(0.f, rutaDiana->length());
        dianaGO->transform().SetPosition(rutaDiana->GetPointAtDistance(dstTravelledDiana));
    }
    if (obstaculosGO) obstaculosGO->transform().SetPosition({bordeDerecho - 3, 0, 0});
    timerCambioMoviendoseObstaculos = ahora + tiempoCambioMoviendoseObstaculos;
    // Heights are drawn before the obstacles are placed, so each starts on its own goal and rests
    // there until the first change.
    NuevosObjetivosObstaculos();
    for (int k = 0; k < 3; ++k)
        if (engine::GameObject* obstaculo = Obstaculo(k); obstaculo && obstaculo->activeSelf()) {
            const engine::Vector3 p = obstaculo->transform().position();
            obstaculo->transform().SetPosition({p.x, posicionesObstaculosY[size_t(k)], 0});
        }
    if (lineaGO) lineaGO->transform().SetPosition({bordeIzquierdo + 3.5f, 0, 0});
    // Passes the new positions to physics at once, so collisions don't use the places from before
    // the start.
    engine::Physics2D::SyncTransforms();
}

void G029_Blancos::NuevosObjetivosObstaculos() {
    for (int k = 0; k < 3; ++k)
        if (engine::GameObject* obstaculo = Obstaculo(k); obstaculo && obstaculo->activeSelf())
            posicionesObstaculosY[size_t(k)] = engine::Random::Range(-3.f, 3.f);
}

void G029_Blancos::ActualizarJuego() {
    const float ahora = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    // Each timer is armed again from the current time, not from its missed deadline, so a long
    // frame causes one flip and not a burst of them.
    if (ahora > timerCambioMoviendose) {
        moviendoseJugadores = !moviendoseJugadores;
        timerCambioMoviendose = ahora + tiempoCambioMoviendose;
    }
    if (ahora > timerCambioMoviendoseDiana) {
        moviendoseDiana = !moviendoseDiana;
        timerCambioMoviendoseDiana = ahora + tiempoCambioMoviendoseDiana;
    }
    if (ahora > timerCambioMoviendoseObstaculos) {
        NuevosObjetivosObstaculos();
        engine::Log::Message("CambioObstaculos");
        timerCambioMoviendoseObstaculos = ahora + tiempoCambioMoviendoseObstaculos;
    }
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* obstaculo = Obstaculo(k);
        if (!obstaculo || !obstaculo->activeSelf()) continue;
        const engine::Vector3 p = obstaculo->transform().position();
        const float objetivo = posicionesObstaculosY[size_t(k)];
        // An obstacle already on its goal needs no move, which also spares its transform a write
        // each frame.
        if (p.y == objetivo) continue;
        // SmoothDamp keeps its running speed in the referenced element, so each obstacle needs its
        // own and it must last between frames. With it, a new goal bends the motion instead of
        // restarting it.
        const float y = engine::Mathf::SmoothDamp(p.y, objetivo, referenciasObstaculos[size_t(k)], 1);
        obstaculo->transform().SetPosition({p.x, y, 0});
    }
    if (moviendoseDiana && rutaDiana && dianaGO) {
        // The distance is kept while the target is stopped, so it goes on from the same point when
        // the flag turns on again.
        dstTravelledDiana += speedDiana * dt;
        dianaGO->transform().SetPosition(rutaDiana->GetPointAtDistance(dstTravelledDiana));
    }
}

void G029_Blancos::Diana(int player) {
    // Arrows still in flight after play ends can reach the target, but they neither score nor show
    // a "+1".
    if (!jugando) return;
    if (prefabMasUnoGO)
        if (auto* mas = engine::Instantiate(*prefabMasUnoGO, nullptr)->GetComponent<MasUno>()) mas->CambiarColor(player);
    if (EsSingle()) {
        // The level stops at its last hit: nothing counts past it.
        if (single_Actuales >= single_Totales) return;
        single_Actuales++;
        MostrarSingle();
        // The count is raised and shown before this test, so the display already reads 3 / 3 when
        // level 1 ends.
        if (single_Actuales >= single_Totales) FinSingle(false);
        return;
    }
    SumarPuntos(player, 1);
}

void G029_Blancos::MostrarSingle() {
    if (panelSingle) panelSingle->SetActive(true);
    if (textMarcadorSingle) textMarcadorSingle->text = std::to_string(single_Actuales) + " / " + std::to_string(single_Totales);
}

}  // namespace N029_Blancos
