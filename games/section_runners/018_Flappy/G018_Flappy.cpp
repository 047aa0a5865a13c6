/*
 * Runs the rules of a pipe-game match, from lining up the flappers to ranking the dead.
 * AlDespertar sets the pace and the gap, AlEmpezar lines up the players, and ActualizarJuego then
 * launches pairs and, in Device, tightens them. Each death goes through Morir, which freezes the
 * body, records a human's time and takes the player out. In Single a fall also holds the clock for
 * two seconds before the loss, and AlContinuar puts player 0 back in the air.
 */
#include "games/section_runners/018_Flappy/G018_Flappy.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N018_Flappy {

namespace {
// Gravity goes to zero along with the velocity, or the body would start falling again on the next
// physics step.
void PararCuerpo(JugadorFlappy& jugador) {
    if (engine::Rigidbody2D* rb = jugador.rb.Get()) {
        rb->SetGravityScale(0);
        rb->SetVelocity({0, 0});
    }
}
}  // namespace

const Comun::FichaJuego& G018_Flappy::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // Single: the human and five bots; Device: the humans and the bots asked for, six at most.
        .plazas = {.botsSingle = kMaxJugadores - 1, .plazasDevice = kMaxJugadores},
        // The flapper colours his own body (the eye, beak and wing keep theirs).
        .colorearJugador = false,
        // Ranked by the real time of each death, the survivor after the last of them.
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = true,
        // Single only: the level's seconds to survive, on the bottom display.
        .cuentaAtras = {.limite =
                            [](const VariablesGlobales&) {
                                // The record is static and outlives a scene, so the controller is
                                // looked up at each call instead of captured. Level 1 gives 35 s,
                                // level 30 gives 180 s.
                                const G018_Flappy* juego = instance.Get();
                                return juego && juego->EsSingle() ? TiempoNivel(juego->plazas().nivel) : 0.f;
                            },
                        .ocultaEnSingle = 1},
    };
    return ficha;
}

JugadorFlappy* G018_Flappy::Pajaro(int numPlayer) const { return JugadorComo<JugadorFlappy>(numPlayer); }

void G018_Flappy::AlDespertar() {
    // At level 16 this gives a pair every 2.25 s and gaps of 2.4. Device starts from 3 and 3, and
    // ActualizarDificultad narrows them from there.
    distanciaTuberias = EsSingle() ? DistanciaNivel(plazas().nivel) : 3;
    huecoMinimo = EsSingle() ? HuecoNivel(plazas().nivel) : 3;
}

void G018_Flappy::PrepararJugador(int n, engine::GameObject& go) {
    JugadorFlappy* jugador = go.GetComponent<JugadorFlappy>();
    if (!jugador) {
        engine::Log::Error("G018_Flappy: the player template has no JugadorFlappy");
        return;
    }
    // JugadorFlappy::Start reads both fields to pick the colour and which way up he flies, so they
    // have to be set before it runs.
    jugador->numPlayer = n;
    jugador->bot = EsBot(n);
}

void G018_Flappy::AlEmpezar() {
    if (!prefabJugador || !jugadoresGO) engine::Log::Error("G018_Flappy: no player template or players' parent");
    ColocarJugadores();
    timerDificultad = engine::Time::time() + frecuenciaDificultad;
}

void G018_Flappy::ColocarJugadores() {
    std::vector<int> orden(static_cast<size_t>(Total()));
    std::iota(orden.begin(), orden.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    const float izquierdo = Bordes().izquierdo;
    // Each player gets a different slot, 0.8 apart, so nobody overlaps. The shift adds to the
    // template's own x of 8: slot 0 stands 9 units inside the left edge, slot 5 stands 13.
    for (int n = 0; n < Total(); ++n)
        if (engine::GameObject* jugador = Jugador(n))
            jugador->transform().Translate({izquierdo + 0.8f * float(orden[size_t(n)]) + 1.f, 0, 0}, engine::Space::World);
}

// Rounding up shows 1 while 0.2 s are left, and 0 only once the time is used up.
int G018_Flappy::SegundosRestantes() const { return int(std::ceil(tiempoLimite - tiempoTranscurrido)); }

void G018_Flappy::ActualizarJuego() {
    const float ahora = engine::Time::time();
    // Puts the clock back to the moment of the fall on every update, so the countdown cannot run
    // out while the loss is pending.
    if (pararContador) tiempoTranscurrido = tiempoParado_;
    if (!EsSingle() && ahora > timerDificultad) ActualizarDificultad();
    // proximaTuberia starts at 0, so the first pair comes at once. The next is timed from now, not
    // from the missed due time, so a slow frame delays later pairs instead of bunching them.
    if (ahora > proximaTuberia) {
        SpawnTuberia();
        proximaTuberia = ahora + distanciaTuberias;
    }
}

void G018_Flappy::FinTiempo() {
    // A level already lost by a fall is not won by the clock in the two seconds after it.
    if (pararContador) return;
    // False means the level was survived; PerderSingle passes true for a loss.
    FinSingle(false);
}

void G018_Flappy::ActualizarDificultad() {
    // The first step goes from 3 to 2.87 s and from a gap of 3 to 2.92. The distance reaches its
    // floor at the 12th step and the gap at the 15th; max keeps both from going below.
    distanciaTuberias = std::max(distanciaTuberias - kPasoDistancia, kDistanciaMinima);
    huecoMinimo = std::max(huecoMinimo - kPasoHueco, kHuecoMinimoLimite);
    engine::Log::Message(std::to_string(huecoMinimo) + " " + std::to_string(distanciaTuberias));
    timerDificultad = engine::Time::time() + frecuenciaDificultad;
}

void G018_Flappy::SpawnTuberia() {
    if (!plantillaTuberia || !tuberiasGO) return;
    engine::GameObject* par = engine::Instantiate(*plantillaTuberia, &tuberiasGO->transform());
    // Starts the pair out of sight beyond the right edge. Only x is set here; Tuberia::Start picks
    // the height.
    par->transform().Translate({Bordes().derecho + 3, 0, 0}, engine::Space::World);
}

void G018_Flappy::Morir(engine::GameObject& go) {
    JugadorFlappy* jugador = go.GetComponent<JugadorFlappy>();
    if (!jugador) return;
    const int n = jugador->numPlayer;
    // A death reported twice in one step (a pipe and the ground) counts once; once the game has
    // ended, nothing more counts.
    if (!EnJuego(n) || terminado()) return;

    // With the collider off and the body still, the dead flapper stays where he fell and makes no
    // more contacts. AlContinuar has to undo each of these changes.
    if (auto* col = go.GetComponent<engine::Collider2D>()) col->SetEnabled(false);
    PararCuerpo(*jugador);
    if (auto* anim = go.GetComponent<engine::Animator>()) anim->SetTrigger("morir");
    if (auto* audio = go.GetComponent<engine::AudioSource>()) audio->Play();
    // A later death has a larger time, and so ranks higher. Bots get no score here.
    if (EsHumano(n)) FijarPuntos(n, engine::Time::realtimeSinceStartup());
    Eliminar(n);
    // Checked again because taking this player out may have ended the game.
    if (terminado()) PararTodos();
    // The held time must be saved here, since ActualizarJuego writes it back while pararContador
    // is set.
    if (EsSingle() && n == 0) {
        pararContador = true;
        tiempoParado_ = tiempoTranscurrido;
        Invoke(&G018_Flappy::PerderSingle, 2.f);
    }
}

// Only the human seats count, so living bots do not prolong a game. Three humans end it at the
// second death; a lone human at his own, as max stops the threshold from being 0, which would end
// the game at once.
bool G018_Flappy::DebeTerminar() const {
    int muertos = 0;
    for (int n = 0; n < plazas().humanos; ++n) muertos += EnJuego(n) ? 0 : 1;
    return muertos >= std::max(plazas().humanos - 1, 1);
}

// The extra second has to be written before the base class turns the points into positions.
void G018_Flappy::EscribirPosicionesFin() {
    // The survivor ranks above the last to die, who fell in this same step.
    for (int n : OrdenSupervivientes()) FijarPuntos(n, engine::Time::realtimeSinceStartup() + 1);
    JuegoBase::EscribirPosicionesFin();
}

void G018_Flappy::PararTodos() {
    for (int n = 0; n < Total(); ++n) {
        if (JugadorFlappy* jugador = Pajaro(n)) PararCuerpo(*jugador);
        if (controlBotones && EsHumano(n)) controlBotones->DesactivarBoton(n);
    }
}

// Reverses Morir for player 0. Gravity is rebuilt from the constant and signo because PararCuerpo
// zeroed it, and the flying state is played directly because no transition leads back from
// "Morir". The new blink keeps him from dying again where he fell.
void G018_Flappy::AlContinuar() {
    if (JugadorFlappy* jugador = Pajaro(0)) {
        if (auto* col = jugador->GetComponent<engine::Collider2D>()) col->SetEnabled(true);
        if (engine::Rigidbody2D* rb = jugador->rb.Get()) rb->SetGravityScale(kGravedadJugador * float(jugador->signo));
        jugador->Parpadear();
        if (auto* anim = jugador->GetComponent<engine::Animator>()) anim->Play("Volar");
    }
    pararContador = false;
}

}  // namespace N018_Flappy
