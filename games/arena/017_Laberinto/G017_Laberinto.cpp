/*
 * Runs the race's rules: size, light and time limit per level, the start line-up, and what an
 * arrival means. AlDespertar chooses the measures and hands them to the generator, which must have
 * them before its Start builds the maze. AlEmpezar then sets up the players, and Goal reports each
 * arrival to SalidaJugador, which ends the race or records a person's time. The limit from Limite
 * also serves as the score of a person who does not get out.
 */
#include "games/arena/017_Laberinto/G017_Laberinto.h"

#include <string>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "games/arena/017_Laberinto/JugadorLaberinto.h"
#include "games/arena/017_Laberinto/MazeGenerator.h"
#include "games/common/JuegoComun.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace N017_Laberinto {

namespace {
// The view shows the maze a fifth larger than its height, so its corners stay clear of the corner seats.
constexpr float kMargenVista = 1.2f;

float Limite(const VariablesGlobales& g) {
    if (g.tipoJugar == TipoJugar::single) return G017_Laberinto::TiempoSingle(g.nivelSingle);
    switch (g.G017_NivelJuego) {
        case 1: return 120;
        case 2: return 180;
        case 3: return 240;
        // A level outside 1 to 3 gets no time, and ActualizarJuego then ends a Device race at
        // once.
        default: return 0;
    }
}
}  // namespace

const Comun::FichaJuego& G017_Laberinto::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = true,
        .continuable = false,
        .finConQuedan = -1,
        .cuentaAtras = {.limite = Limite, .ocultaEnSingle = 1, .pierdeEnSingle = true},
    };
    return ficha;
}

// Values are rows, columns and half the maze's height for the camera. An unknown level gives
// zeros: the camera keeps its size and the generator falls back to its smallest grid.
G017_Laberinto::Medidas G017_Laberinto::MedidasNivel(int nivel) {
    if (nivel == 1) return {12, 16, 6};
    if (nivel == 2) return {14, 18, 7};
    if (nivel == 3) return {16, 20, 8};
    return {};
}

// The time shrinks by 5 seconds a level and jumps up when the maze grows: level 1 has 105, level
// 10 has 60, level 11 has 135, level 20 has 90 and level 21 has 165.
float G017_Laberinto::TiempoSingle(int nivel) {
    if (nivel <= 10) return 110.f - 5.f * float(nivel);
    if (nivel <= 20) return 190.f - 5.f * float(nivel);
    return 270.f - 5.f * float(nivel);
}

void G017_Laberinto::AlDespertar() {
    const VariablesGlobales& g = Comun::Globales();
    Medidas medidas;
    if (EsSingle()) {
        const int n = plazas().nivel;
        medidas = MedidasNivel(n <= 10 ? 1 : n <= 20 ? 2 : 3);
        // Each block of ten starts with five day levels and ends with five night ones: 11 to 15
        // are day, 16 to 20 are night, since 20 % 10 is 0.
        juegoDia = n % 10 >= 1 && n % 10 <= 5;
    } else {
        medidas = MedidasNivel(g.G017_NivelJuego);
        juegoDia = g.G017_JuegoDia;
    }
    rows = medidas.rows;
    cols = medidas.cols;
    // For 12 rows this is 6 * 1.2 = 7.2, half the height of the view.
    if (engine::Camera* camara = Camara(); camara && medidas.camara > 0) camara->orthographicSize = medidas.camara * kMargenVista;
    if (generador) {
        generador->filas = rows;
        generador->columnas = cols;
        generador->goalGO = goalGO;
    }
    MantoSegunJuego();
}

void G017_Laberinto::MantoSegunJuego() {
    if (mantoNocheGO) mantoNocheGO->SetActive(!juegoDia);
}

void G017_Laberinto::AlEmpezar() {
    salidasDevice = 0;
    const int n = Total();
    for (int k = 0; k < n; ++k) {
        if (auto* jugador = JugadorComo<JugadorLaberinto>(k)) {
            jugador->numPlayer = k;
            jugador->bot = !EsHumano(k);
        }
        // Every person's time is the whole limit until he gets out.
        FijarPuntos(k, tiempoLimite);
        engine::GameObject* go = Jugador(k);
        if (!go) continue;
        const engine::Vector3 p = PosicionAnillo(k, n, 0.5f);
        go->transform().SetPosition(p);
        // The angle of the start position is also the heading, so each racer faces away from the
        // centre; bots need this because they drive along their own right axis.
        go->transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(p.y, p.x)));
    }
}

void G017_Laberinto::ActualizarJuego() {
    // A Device race without a time limit ends at once.
    if (!EsSingle() && tiempoLimite <= 0) FinTiempo();
}

void G017_Laberinto::SalidaJugador(engine::GameObject& player) {
    const auto* jugador = player.GetComponent<JugadorLaberinto>();
    if (!jugador || !jugando) return;
    const int n = jugador->numPlayer;
    engine::Log::Message("Salida: " + std::to_string(n));
    const bool persona = EsHumano(n);
    const size_t clip = persona ? 1 : 0;
    if (aSource && clip < clipsSonido.size()) aSource->PlayOneShot(clipsSonido[clip]);
    if (EsSingle()) {
        engine::Log::Message(persona ? "Fin Juego, llegaste" : "Fin Juego, llegó bot");
        FinSingle(!persona);
        return;
    }
    // One bot getting out ends a Device race for everybody; people still inside keep the whole
    // limit as their time.
    if (!persona) {
        engine::Log::Message("Fin Juego, llegó bot device");
        Terminar();
        return;
    }
    // Someone already out must not be counted twice or have his time overwritten by a later one.
    if (!EnJuego(n)) return;
    FijarPuntos(n, tiempoTranscurrido);
    enJuego_[size_t(n)] = false;
    if (controlJoystick) controlJoystick->DesactivarJoystick(n);
    player.SetActive(false);
    salidasDevice++;
    // With four people the third exit ends the race, and the last one keeps the limit set at the
    // start.
    if (plazas().humanos == salidasDevice + 1) {
        engine::Log::Message("Fin Juego, salieron todos los jugandores menos 1");
        Terminar();
    }
}

}  // namespace N017_Laberinto
