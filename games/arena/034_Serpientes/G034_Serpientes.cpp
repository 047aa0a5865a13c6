/*
 * Runs the snake match on top of the shared game base, which calls the overridden hooks.
 * AlDespertar sizes the snake list, PrepararJugador fills it, and AlEmpezar measures the arena,
 * places the snakes and scatters the food, in that order because each step uses the result of the
 * one before. During play the common speed grows by the clock, while deaths and ring counts come
 * in through Morir and ActualizarMarcador, which decide whether the game ends. Single and the
 * other modes part ways in both.
 */
#include "games/arena/034_Serpientes/G034_Serpientes.h"

#include <algorithm>
#include <string>

#include "framework/controls/Asientos.h"
#include "framework/controls/ControlJoystick.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/arena/034_Serpientes/Comida.h"
#include "games/arena/034_Serpientes/PlayerSerpientes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace N034_Serpientes {

// Built once and shared by later calls; the time limit is a function, so it reads the level and
// settings when it is called.
const Comun::FichaJuego& G034_Serpientes::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        // Each snake's root has no picture: its head and rings are tinted when it is configured.
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        .cuentaAtras = {.limite =
                            [](const VariablesGlobales& g) {
                                // Level 1 has 60 s and each further level 3 s more, so level 5 has
                                // 72 s.
                                return g.tipoJugar == TipoJugar::single ? 60.f + 3.f * float(g.nivelSingle - 1)
                                                                        : float(g.G034_TiempoJuego);
                            },
                        .ocultaEnSingle = 1,
                        // Single: the target was not reached in time (the continue is offered once).
                        .pierdeEnSingle = true,
                        .segundosContinuar = 30},
    };
    return ficha;
}

void G034_Serpientes::AlDespertar() {
    // Must have one slot for each player before PrepararJugador writes by index.
    arrayJugadores.assign(size_t(Total()), nullptr);
    muertosDispositivo = 0;
}

// Works out the free strip in screen pixels, converts it to world units, then fits walls, floor
// and rim to it. The results are the four edges that the placing of snakes and food relies on.
void G034_Serpientes::MedirArena() {
    const Comun::BordesVista b = Bordes();
    const engine::Camera* camara = Camara();
    const float anchoPx = camara ? float(camara->pixelWidth()) : 1280.f;
    const float altoPx = camara ? float(camara->pixelHeight()) : 720.f;
    // The margins are given for a width of 1280, so on a screen 1920 wide the 40 at the sides
    // becomes 60.
    const float escala = anchoPx / 1280.f;
    // Between the sticks in use on the left half of the screen and those on the right half.
    float izquierdaPx = holguras.lados * escala, derechaPx = anchoPx - holguras.lados * escala;
    if (controlJoystick)
        for (int asiento = 0; asiento < Asientos::kNumeroAsientos; ++asiento) {
            const engine::Joystick* mando = controlJoystick->JoystickDeAsiento(asiento);
            const auto* rect = mando && mando->gameObject().activeInHierarchy() ? mando->GetComponent<engine::RectTransform>() : nullptr;
            // A seat without a stick, or with a hidden one, takes no room from the arena.
            if (!rect) continue;
            const engine::UiRect r = rect->screenRect();
            // Each side keeps its innermost stick edge, so the largest reach wins whatever the
            // order of the seats.
            if (r.center().x < anchoPx / 2) izquierdaPx = std::max(izquierdaPx, r.max().x + holguras.mandos * escala);
            else derechaPx = std::min(derechaPx, r.min.x - holguras.mandos * escala);
        }
    const float porPx = (b.derecho - b.izquierdo) / anchoPx;
    const float franja = holguras.arribaAbajo * escala * (b.superior - b.inferior) / altoPx;
    bordeIzquierdo = b.izquierdo + izquierdaPx * porPx;
    bordeDerecho = b.izquierdo + derechaPx * porPx;
    // Whatever exceeds the widest arena is cut equally from both sides: 10 units of room against 8
    // moves each edge in by 1.
    const float sobra = bordeDerecho - bordeIzquierdo - holguras.anchoMaximo;
    if (sobra > 0) {
        bordeIzquierdo += sobra / 2;
        bordeDerecho -= sobra / 2;
    }
    bordeInferior = b.inferior + franja;
    bordeSuperior = b.superior - franja;
    const float ancho = bordeDerecho - bordeIzquierdo, alto = bordeSuperior - bordeInferior;
    const engine::Vector3 centro{(bordeIzquierdo + bordeDerecho) / 2, (bordeInferior + bordeSuperior) / 2, 0};
    // The walls stand half a unit outside the arena, each a unit thick.
    const engine::Vector3 sitios[] = {{centro.x, bordeSuperior + 0.5f, 0}, {centro.x, bordeInferior - 0.5f, 0},
                                      {bordeIzquierdo - 0.5f, centro.y, 0}, {bordeDerecho + 0.5f, centro.y, 0}};
    // The extra 2 makes the walls reach across the corners, so no gap is left between them: an
    // arena 8 wide gets top and bottom walls 10 long.
    const engine::Vector2 lados[] = {{ancho + 2, 1}, {ancho + 2, 1}, {1, alto + 2}, {1, alto + 2}};
    if (bordesGO)
        for (int k = 0; k < 4 && k < bordesGO->transform().childCount(); ++k) {
            engine::Transform* muro = bordesGO->transform().GetChild(k);
            muro->SetPosition(sitios[k]);
            if (auto* caja = muro->gameObject().GetComponent<engine::BoxCollider2D>()) caja->SetSize(lados[k]);
        }
    if (arenaGO)
        for (engine::Transform* parte : arenaGO->transform().children()) {
            // The rim is larger by 0.16 in all, so 0.08 of it shows on each side of the floor.
            const float rim = parte->gameObject().name == "Borde" ? 0.16f : 0.f;
            parte->SetPosition(centro);
            parte->SetLocalScale({ancho + rim, alto + rim, 1});
        }
}

void G034_Serpientes::PrepararJugador(int n, engine::GameObject& go) {
    auto* serpiente = go.GetComponent<PlayerSerpientes>();
    if (!serpiente) return;
    // A person's seat handed to the bot is steered by the bot code.
    serpiente->ConfigurarSerpiente(n, EsBot(n));
    arrayJugadores[size_t(n)] = serpiente;
    // The score starts at the snake's length, not at zero, since rings are what is ranked.
    FijarPuntos(n, float(serpiente->Longitud()));
}

// Gives null for a number out of range or a slot not filled yet, so callers must test the result.
PlayerSerpientes* G034_Serpientes::Serpiente(int n) const {
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

void G034_Serpientes::AlEmpezar() {
    // The sticks are laid out by now: the arena goes between those in use.
    MedirArena();
    ColocarJugadores();
    // The food goes round the snakes where they now lie.
    CrearComidas();
    frecuenciaVelocidad = 5;
    velocidad = 1;
    velocidadGiro = 2;
    temporizadorVelocidad = engine::Time::time() + frecuenciaVelocidad;
    if (EsSingle()) {
        // Level 1 asks for 50 rings and level 5 for 70.
        single_Totales = 5 * plazas().nivel + 45;
        single_Actuales = anillosIniciales;
        if (marcadores) marcadores->gameObject().SetActive(false);
        MostrarSingle();
    } else {
        if (panelSingle) panelSingle->SetActive(false);
        if (marcadores) marcadores->PosicionarMarcadores(140, 30);
    }
}

// Needs the measured edges, since the circle is centred on the arena and not on the world's
// origin.
void G034_Serpientes::ColocarJugadores() {
    const int n = Total();
    const engine::Vector3 centro{(bordeIzquierdo + bordeDerecho) / 2, (bordeInferior + bordeSuperior) / 2, 0};
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = Jugador(i);
        PlayerSerpientes* serpiente = Serpiente(i);
        if (!go || !serpiente) continue;
        // On a circle of radius 1 round the arena's centre, facing away from it.
        const engine::Vector3 p = PosicionAnillo(i, n, 1);
        go->transform().SetPosition(centro + p);
        // Turns local x outwards: a snake placed straight above the centre gets 90 degrees. The
        // trail is made afterwards, once position and rotation are final.
        go->transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(p.y, p.x)));
        serpiente->CrearPath();
    }
    // Brings the colliders to the new places at once; otherwise the food's overlap tests would
    // look at where the snakes were before.
    engine::Physics2D::SyncTransforms();
}

// Items 0 to 24 make a snake grow and 25 to 29 make it shrink.
void G034_Serpientes::CrearComidas() {
    if (!prefabComida) return;
    engine::Transform* padre = comidasGO ? &comidasGO->transform() : nullptr;
    for (int k = 0; k < kComidasCrecer + kComidasQuitar; ++k) {
        engine::GameObject* go = engine::Instantiate(*prefabComida, padre);
        auto* comida = go->GetComponent<Comida>();
        if (!comida) continue;
        const bool quitar = k >= kComidasCrecer;
        // Has to follow the instantiation, whose random colour it replaces with white.
        if (quitar) comida->ConfigurarQuitar();
        comida->ColocarComida();
        // Done for each item so that the next one's free-place test already sees this one.
        engine::Physics2D::SyncTransforms();
        go->name = quitar ? "quitar" : "comida";
    }
}

// Six steps take the speed from 1 to 1.6 and the turning from 2 to 2.6. The next step is timed
// from the present frame, so a late frame delays it rather than causing two at once.
void G034_Serpientes::ActualizarJuego() {
    if (engine::Time::time() > temporizadorVelocidad) {
        velocidad += 0.1f;
        velocidadGiro += 0.1f;
        temporizadorVelocidad = engine::Time::time() + frecuenciaVelocidad;
    }
}

void G034_Serpientes::Morir(int numPlayer) {
    PlayerSerpientes* serpiente = Serpiente(numPlayer);
    if (!serpiente || serpiente->muerto) return;
    serpiente->Morir();
    // Bots have no stick to take away, and a dead person's stick would steer nothing.
    if (controlJoystick && EsHumano(numPlayer)) controlJoystick->DesactivarJoystick(numPlayer);
    if (aSource && aSource->clip) aSource->PlayOneShot(aSource->clip);
    if (!EsSingle()) {
        if (EsHumano(numPlayer)) muertosDispositivo++;
        // With one person, the first death of any snake ends the game.
        if (muertosDispositivo >= plazas().humanos - 1) Terminar();
        return;
    }
    // In Single a bot's death costs just that bot; seat 0 is the person's.
    if (numPlayer != 0 || terminado()) return;
    // The person's death loses the level at once, with no continue offered.
    jugando = false;
    fin_.Single(true, true);
}

// Outside Single this just updates the score. In Single bots are ignored, and the person's count
// also drives the counter and the goal.
void G034_Serpientes::ActualizarMarcador(int numPlayer, int longitud) {
    if (!EsSingle()) {
        FijarPuntos(numPlayer, float(longitud));
        return;
    }
    if (numPlayer != 0) return;
    FijarPuntos(0, float(longitud));
    single_Actuales = longitud;
    MostrarSingle();
    // Reaching the target exactly is enough, and the level ends at once without waiting for the
    // clock.
    if (single_Actuales >= single_Totales) FinSingle(false);
}

void G034_Serpientes::AlContinuar() {
    // The thirty more seconds start after a standstill of 3 s; the snakes stay as they were.
    jugando = false;
    Invoke(&G034_Serpientes::ReaunudarJuego, 3);
}

void G034_Serpientes::ReaunudarJuego() {
    // The game may have ended during the pause, and then it must not be set going again.
    if (!terminado()) jugando = true;
}

// Shows rings held against rings needed, as in "5 / 50" at the start of level 1.
void G034_Serpientes::MostrarSingle() {
    if (textMarcadorSingle) textMarcadorSingle->text = std::to_string(single_Actuales) + " / " + std::to_string(single_Totales);
}

}  // namespace N034_Serpientes
