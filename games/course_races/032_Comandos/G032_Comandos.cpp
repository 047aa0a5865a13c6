#include "games/course_races/032_Comandos/G032_Comandos.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "games/common/BarraVida.h"
#include "games/course_races/032_Comandos/CapasG032.h"
#include "games/course_races/032_Comandos/PlayerComandos.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace N032_Comandos {

const Comun::FichaJuego& G032_Comandos::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = kMaxJugadores - 1, .plazasDevice = kMaxJugadores},
        // The soldier paints his own body in his colour.
        .colorearJugador = false,
        // The least x, the furthest along the street, first.
        .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = true,
        // Single only: survive the level's seconds.
        .cuentaAtras = {.limite =
                            [](const VariablesGlobales&) {
                                const G032_Comandos* juego = instance.Get();
                                return juego && juego->EsSingle() ? TiempoNivel(juego->plazas().nivel) : 0.f;
                            },
                        .ocultaEnSingle = -1},
    };
    return ficha;
}

std::vector<float> G032_Comandos::Filas(int soldados) {
    static constexpr float kFilas[kMaxJugadores] = {0.f, 1.2f, -1.2f, 2.4f, -2.4f, 3.6f};
    const int n = std::clamp(soldados, 0, kMaxJugadores);
    // An even number of soldiers stands about the middle of the street.
    const float desplazamiento = n % 2 == 0 ? -0.6f : 0.f;
    std::vector<float> filas;
    for (int i = 0; i < n; ++i) filas.push_back(kFilas[i] + desplazamiento);
    return filas;
}

PlayerComandos* G032_Comandos::Soldado(int numPlayer) const { return JugadorComo<PlayerComandos>(numPlayer); }

void G032_Comandos::AlDespertar() {
    GuardarCapas();
    CapasG032::Configurar();
    puntuaciones.assign(size_t(Total()), 0);
    if (controlBotones) controlBotones->gameObject().SetActive(true);
    cadena.sentido = Comun::SentidoCadena::HaciaMenosX;
    cadena.margenSpawn = kMargenSpawn;
    cadena.margenDestruir = kMargenDestruir;
}

void G032_Comandos::PrepararJugador(int n, engine::GameObject& go) {
    PlayerComandos* soldado = go.GetComponent<PlayerComandos>();
    if (!soldado) {
        engine::Log::Error("G032_Comandos: the soldier template has no PlayerComandos");
        return;
    }
    soldado->numPlayer = n;
    soldado->AsignarColor();
}

float G032_Comandos::MinPosXPlayerActivos() const {
    if (!jugadoresGO) return engine::Mathf::Infinity;
    return cadena.MaxPosXPlayerActivos(*jugadoresGO);
}

void G032_Comandos::AlEmpezar() {
    ColocarJugadores();
    // The starting section stays where the scene put it; the street grows from its left edge.
    engine::Transform* inicio = cadena.tramosGO ? cadena.tramosGO->transform().GetChild(0) : nullptr;
    cadena.bordePrimero = cadena.bordeUltimo =
        inicio ? Comun::CadenaTramos::GetMaxBounds(inicio->gameObject()).min().x : Bordes().izquierdo;
    cadena.tramoMaximo = Comun::CadenaTramos::TramoMaximo(EsSingle(), plazas().nivel, int(cadena.listaTramos.size()), 3);
    nivelDificultad = EsSingle() ? 2 * plazas().nivel : 1;
    velocidadCamara = kVelocidadCamara;
    temporizadorNivel = engine::Time::time() + frecuenciaAumentoNivel;
    StartCoroutine(SonidosZombies());
    if (EsSingle()) ApartarAsientoSingle();
}

void G032_Comandos::ApartarAsientoSingle() {
    // Zombies come in from the left: the one seat goes to the right-hand corner of its edge, over
    // street the soldiers have already walked.
    const int asiento = controlBotones ? controlBotones->PosicionBoton(0) : -1;
    engine::Transform* slot = asiento >= 0 ? controlBotones->transform().GetChild(asiento) : nullptr;
    auto* rect = slot ? slot->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || rect->anchorMin.x != 0.f) return;
    rect->anchorMin.x = rect->anchorMax.x = 1.f;
    rect->anchoredPosition.x = -rect->anchoredPosition.x;
}

void G032_Comandos::ColocarJugadores() {
    const std::vector<float> filas = Filas(Total());
    std::vector<int> orden(filas.size());
    std::iota(orden.begin(), orden.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    for (size_t fila = 0; fila < orden.size(); ++fila)
        if (engine::GameObject* go = Jugador(orden[fila])) go->transform().SetPosition({0, filas[fila], 0});
}

int G032_Comandos::SegundosRestantes() const { return int(std::ceil(tiempoLimite - tiempoTranscurrido)); }

void G032_Comandos::ActualizarJuego() {
    if (!EsSingle() && engine::Time::time() > temporizadorNivel) {
        nivelDificultad += 1;
        temporizadorNivel = engine::Time::time() + frecuenciaAumentoNivel;
    }
    const Comun::BordesVista bordes = Bordes();
    cadena.Actualizar(bordes.izquierdo, bordes.derecho);
}

void G032_Comandos::FixedUpdate() {
    if (!jugando) return;
    engine::Camera* camara = Camara();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    engine::Vector3 p = t.position();
    // The view creeps on, and jumps to the foremost soldier once he is further on than its centre.
    p.x = std::min(MinPosXPlayerActivos(), p.x - velocidadCamara * engine::Time::deltaTime());
    t.SetPosition(p);
}

void G032_Comandos::SubirPuntuacion(int numPlayer, int puntuacion) {
    if (numPlayer < 0 || numPlayer >= int(puntuaciones.size())) return;
    puntuaciones[size_t(numPlayer)] += puntuacion;
}

void G032_Comandos::Morir(int numPlayer) {
    if (!jugando) return;
    PlayerComandos* soldado = Soldado(numPlayer);
    // A soldier already out is not counted again (two reasons can arrive in one step).
    if (!soldado || !soldado->gameObject().activeSelf()) return;
    soldado->gameObject().SetActive(false);
    Eliminar(numPlayer);
}

bool G032_Comandos::DebeTerminar() const {
    // The race is over once at most one person (handed seats included) is still walking.
    return int(eliminados_.size()) >= plazas().humanos - 1;
}

std::optional<bool> G032_Comandos::ResultadoSingle(int eliminado) const {
    // Only soldier 0's death decides a Single level; the clock decides the rest.
    if (eliminado == 0) return true;
    return std::nullopt;
}

void G032_Comandos::EscribirPosicionesFin() {
    // A person's count is the x he reached (a dead one keeps where he fell).
    for (int n : Humanos())
        if (const engine::GameObject* go = Jugador(n)) FijarPuntos(n, go->transform().position().x);
    JuegoBase::EscribirPosicionesFin();
}

void G032_Comandos::AlContinuar() {
    PlayerComandos* soldado = Soldado(0);
    if (!soldado) return;
    const engine::Camera* camara = Camara();
    const engine::Vector3 centro = camara ? camara->transform().position() : engine::Vector3(Bordes().izquierdo, 0, 0);
    soldado->transform().SetPosition({centro.x, centro.y, 0});
    soldado->Orientar(0);
    const engine::Vector2 aqui = soldado->transform().position2D();
    if (enemigosGO)
        for (engine::Transform* zombie : enemigosGO->transform().children())
            if (engine::Vec2::Distance(zombie->position2D(), aqui) < kRadioLimpieza) engine::Destroy(&zombie->gameObject());
    if (soldado->barraVida) soldado->barraVida->CogerVida();
    soldado->gameObject().SetActive(true);
}

engine::Routine G032_Comandos::SonidosZombies() {
    const int espera = engine::Random::Range(6, 10);
    for (;;) {
        co_await engine::WaitForSeconds(float(espera));
        if (jugando && audioSZombie && !clipsZombies.empty())
            audioSZombie->PlayOneShot(clipsZombies[size_t(engine::Random::Range(0, int(clipsZombies.size())))]);
    }
}

}  // namespace N032_Comandos
