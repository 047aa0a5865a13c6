#include "games/arena/034_Serpientes/G034_Serpientes.h"

#include <string>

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
#include "platform/physics/Physics2D.h"
#include "platform/ui/Text.h"

namespace N034_Serpientes {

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
                                return g.tipoJugar == TipoJugar::single ? 60.f + 3.f * float(g.nivelSingle - 1)
                                                                        : float(g.G034_TiempoJuego);
                            },
                        .ocultaEnSingle = 1},
    };
    return ficha;
}

void G034_Serpientes::AlDespertar() {
    const Comun::BordesVista b = Bordes();
    const float ancho = b.derecho - b.izquierdo, alto = b.superior - b.inferior;
    bordeIzquierdo = b.izquierdo + ancho * margenes.izquierdo;
    bordeDerecho = b.derecho - ancho * margenes.derecho;
    bordeInferior = b.inferior + alto * margenes.inferior;
    bordeSuperior = b.superior - alto * margenes.superior;
    // The walls stand half a unit outside the arena.
    const engine::Vector3 sitios[] = {{0, bordeSuperior + 0.5f, 0}, {0, bordeInferior - 0.5f, 0},
                                      {bordeIzquierdo - 0.5f, 0, 0}, {bordeDerecho + 0.5f, 0, 0}};
    if (bordesGO)
        for (int k = 0; k < 4 && k < bordesGO->transform().childCount(); ++k) bordesGO->transform().GetChild(k)->SetPosition(sitios[k]);
    arrayJugadores.assign(size_t(Total()), nullptr);
    muertosDispositivo = 0;
}

void G034_Serpientes::PrepararJugador(int n, engine::GameObject& go) {
    auto* serpiente = go.GetComponent<PlayerSerpientes>();
    if (!serpiente) return;
    // A person's seat handed to the bot is steered by the bot code.
    serpiente->ConfigurarSerpiente(n, EsBot(n));
    arrayJugadores[size_t(n)] = serpiente;
    FijarPuntos(n, float(serpiente->Longitud()));
}

PlayerSerpientes* G034_Serpientes::Serpiente(int n) const {
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

void G034_Serpientes::AlEmpezar() {
    ColocarJugadores();
    // The food goes round the snakes where they now lie.
    CrearComidas();
    frecuenciaVelocidad = 5;
    velocidad = 1;
    velocidadGiro = 2;
    temporizadorVelocidad = engine::Time::time() + frecuenciaVelocidad;
    if (EsSingle()) {
        single_Totales = 5 * plazas().nivel + 45;
        single_Actuales = anillosIniciales;
        if (marcadores) marcadores->gameObject().SetActive(false);
        MostrarSingle();
    } else {
        if (panelSingle) panelSingle->SetActive(false);
        if (marcadores) marcadores->PosicionarMarcadores(140, 30);
    }
}

void G034_Serpientes::ColocarJugadores() {
    const int n = Total();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = Jugador(i);
        PlayerSerpientes* serpiente = Serpiente(i);
        if (!go || !serpiente) continue;
        // On a circle of radius 1 round the centre, facing away from it.
        const engine::Vector3 p = PosicionAnillo(i, n, 1);
        go->transform().SetPosition(p);
        go->transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(p.y, p.x)));
        serpiente->CrearPath();
    }
    engine::Physics2D::SyncTransforms();
}

void G034_Serpientes::CrearComidas() {
    if (!prefabComida) return;
    engine::Transform* padre = comidasGO ? &comidasGO->transform() : nullptr;
    for (int k = 0; k < kComidasCrecer + kComidasQuitar; ++k) {
        engine::GameObject* go = engine::Instantiate(*prefabComida, padre);
        auto* comida = go->GetComponent<Comida>();
        if (!comida) continue;
        const bool quitar = k >= kComidasCrecer;
        if (quitar) comida->ConfigurarQuitar();
        comida->ColocarComida();
        engine::Physics2D::SyncTransforms();
        go->name = quitar ? "quitar" : "comida";
    }
}

void G034_Serpientes::ActualizarJuego() {
    if (engine::Time::time() > temporizadorVelocidad) {
        velocidad += 0.1f;
        velocidadGiro += 0.1f;
        temporizadorVelocidad = engine::Time::time() + frecuenciaVelocidad;
    }
}

void G034_Serpientes::FinTiempo() {
    // Single: the target was not reached in time (the continue is offered once).
    if (EsSingle()) FinSingle(true);
    else Terminar();
}

void G034_Serpientes::Morir(int numPlayer) {
    PlayerSerpientes* serpiente = Serpiente(numPlayer);
    if (!serpiente || serpiente->muerto) return;
    serpiente->Morir();
    if (controlJoystick && EsHumano(numPlayer)) controlJoystick->DesactivarJoystick(numPlayer);
    if (aSource && aSource->clip) aSource->PlayOneShot(aSource->clip);
    if (!EsSingle()) {
        if (EsHumano(numPlayer)) muertosDispositivo++;
        // With one person, the first death of any snake ends the game.
        if (muertosDispositivo >= plazas().humanos - 1) Terminar();
        return;
    }
    if (numPlayer != 0 || terminado()) return;
    // The person's death loses the level at once, with no continue offered.
    jugando = false;
    fin_.Single(true, true);
}

void G034_Serpientes::ActualizarMarcador(int numPlayer, int longitud) {
    if (!EsSingle()) {
        FijarPuntos(numPlayer, float(longitud));
        return;
    }
    if (numPlayer != 0) return;
    FijarPuntos(0, float(longitud));
    single_Actuales = longitud;
    MostrarSingle();
    if (single_Actuales >= single_Totales) FinSingle(false);
}

void G034_Serpientes::AlContinuar() {
    // Thirty more seconds after a standstill of 3 s; the snakes stay as they were.
    tiempoTranscurrido = 0;
    tiempoLimite = 30;
    MostrarCuentaAtras();
    jugando = false;
    Invoke(&G034_Serpientes::ReaunudarJuego, 3);
}

void G034_Serpientes::ReaunudarJuego() {
    if (!terminado()) jugando = true;
}

void G034_Serpientes::MostrarSingle() {
    if (textMarcadorSingle) textMarcadorSingle->text = std::to_string(single_Actuales) + " / " + std::to_string(single_Totales);
}

}  // namespace N034_Serpientes
