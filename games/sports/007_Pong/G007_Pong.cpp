/*
 * Runs a round of ring pong from placing the goals to counting them. AlEmpezar sizes the
 * per-player lists, creates the goals, then places goals, paddles and ball in that order, since
 * the paddles take their direction and rotation from the goals. From then on ActualizarJuego
 * slides each active paddle along its own straight line, within a fixed reach of the rest point
 * stored at placement. Gol adds to the score of the player whose index it gets, and the lower
 * count ranks higher.
 */
#include "games/sports/007_Pong/G007_Pong.h"

#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/007_Pong/Bola.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N007_Pong {

const Comun::FichaJuego& G007_Pong::Ficha() const {
    // Built once, on the first call. The time limit is a lambda, so the setting is read when that
    // is called and not frozen in this record.
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // No bots: no free places for them.
        .plazas = {.plazasDevice = 0},
        .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .continuable = false,
        .conBot = false,
        .finConQuedan = -1,
        .cuentaAtras = {.limite = [](const VariablesGlobales& g) { return float(g.G007_TiempoJuego); }, .ocultaEnSingle = -1},
    };
    return ficha;
}

// Whole-number division: 4 players step by 90 degrees (240, 150, 60, -30), while 7 step by 51, so
// the last gap is 54. The max avoids dividing by zero with no players.
float G007_Pong::AnguloPorteria(int j, int n) { return 240.f - float(j * (360 / std::max(n, 1))); }

void G007_Pong::AlDespertar() {
    audioS = GetComponent<engine::AudioSource>();
    // A static setting, not one of this object: with no threshold, slow contacts still bounce.
    engine::Physics2D::velocityThreshold = 0;
}

void G007_Pong::AlEmpezar() {
    const int n = Total();
    const VariablesGlobales& globales = Comun::Globales();
    jugadoresActivos.assign(size_t(n), true);
    sentidos.assign(size_t(n), Comun::DireccionUnBoton(1));
    posicionesJugadores.assign(size_t(n), {0, 0});
    if (plantillaPorteria && porteriasGO)
        for (int i = 0; i < n; ++i) {
            engine::GameObject* porteria = engine::Instantiate(*plantillaPorteria, &porteriasGO->transform());
            porteria->name = "Porteria" + std::to_string(i);
            if (auto* sprite = porteria->GetComponent<engine::SpriteRenderer>()) sprite->color = globales.ColorJugador(i);
            porteria->SetActive(true);
        }
    for (int i = 0; i < n; ++i) FijarPuntos(i, 0);
    ColocarPorterias();
    ColocarJugadores();
    SaqueDeCentro();
}

void G007_Pong::ColocarPorterias() {
    if (!porteriasGO) return;
    const int n = Total();
    engine::Transform& porterias = porteriasGO->transform();
    for (int j = 0; j < porterias.childCount() && j < n; ++j) {
        const float b = AnguloPorteria(j, n) * engine::Mathf::Deg2Rad;
        engine::Transform& t = *porterias.GetChild(j);
        // Sine for x and cosine for y make 0 degrees point up and angles grow clockwise. Goal 0,
        // at 240, lands at about (-3.2, -1.85), lower left.
        const engine::Vector2 p{kRadioPorterias * std::sin(b), kRadioPorterias * std::cos(b)};
        t.SetPosition({p.x, p.y, 0});
        // Its local up toward the centre.
        const float giro = std::atan2(-p.y, -p.x) * engine::Mathf::Rad2Deg - 90.f;
        // The 90 comes off because atan2 measures from +x while the goal faces along its up. A
        // goal at the top gets -90 - 90 = -180, so its up points down to the centre.
        t.SetRotation(engine::Quat::Euler(0, 0, giro));
    }
}

void G007_Pong::ColocarJugadores() {
    if (!porteriasGO) return;
    engine::Transform& porterias = porteriasGO->transform();
    for (int j = 0; j < Total() && j < porterias.childCount(); ++j) {
        engine::GameObject* pala = Jugador(j);
        if (!pala) continue;
        const engine::Vector3 porteria = porterias.GetChild(j)->position();
        // Same direction as the goal but 0.6 nearer the centre (3.1 against 3.7).
        const engine::Vector2 sitio = engine::Vec2::Normalized({porteria.x, porteria.y}) * kRadioJugadores;
        pala->transform().SetPosition({sitio.x, sitio.y, 0});
        pala->transform().SetRotation(porterias.GetChild(j)->rotation());
        posicionesJugadores[size_t(j)] = sitio;
    }
}

void G007_Pong::SaqueDeCentro() {
    if (bolaScript) bolaScript->Sacar();
}

void G007_Pong::Gol(int i) {
    if (i < 0 || i >= Total()) return;
    if (audioS) audioS->Play();
    SumarPuntos(i, 1);
}

void G007_Pong::ActualizarJuego() {
    const float paso = velocidadJugadores * engine::Time::deltaTime();
    for (int i = 0; i < Total(); ++i) {
        if (!jugadoresActivos[size_t(i)]) continue;
        // Stepped before the paddle check, so the direction state follows the button even when
        // there is no paddle to move.
        const float sentido = sentidos[size_t(i)].Paso(Pulsado(i));
        engine::GameObject* pala = Jugador(i);
        if (sentido == 0 || !pala) continue;
        engine::Transform& t = pala->transform();
        const engine::Vector3 derecha = t.right();
        // The paddle shares its goal's rotation, so its right runs along the goal's face.
        engine::Vector2 p = engine::Vector2{t.position().x, t.position().y} + engine::Vector2{derecha.x, derecha.y} * paso * sentido;
        // Within its reach of the rest point, along the same line.
        const engine::Vector2 reposo = posicionesJugadores[size_t(i)];
        const engine::Vector2 fuera = p - reposo;
        // An offset of 1.05 is cut back to 1, which gives a paddle 2 units of travel from end to
        // end.
        if (engine::Vec2::Magnitude(fuera) > radioAvance) p = reposo + engine::Vec2::Normalized(fuera) * radioAvance;
        t.SetPosition({p.x, p.y, 0});
    }
}

}  // namespace N007_Pong
