/*
 * Runs a side-on race from the placing of the players to the last death or arrival. AlDespertar
 * loads the level rows and sizes the arrival flags, and AlEmpezar starts the section chain and
 * spreads the players. During play ActualizarJuego lays track ahead of the view and drops it
 * behind, while LateUpdate moves the view after the leader, which in turn makes more track due.
 * Players report through Morir and LlegadaMeta, which fix a score once per player. The goal line
 * found by SpawnTramo is both where the view stops and the score of those who arrive.
 */
#include "games/common/MotorRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "games/common/JugadorRunner.h"
#include "games/common/Nube.h"
#include "games/common/PoolDinamico.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Comun {

FichaJuego MotorRunner::FichaCarrera(int id) {
    return {
        .id = id,
        .plazas = {.botsSingle = 0, .plazasDevice = 0},
        // The player's colour is his trail's (AsignarColor), not his sprite's.
        .colorearJugador = false,
        .forma = FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .nivelesDevice = true,
        .conBot = false,
    };
}

std::map<int, std::vector<int>> MotorRunner::TablaNiveles() const { return TablaNivelesRunner(); }

JugadorRunner* MotorRunner::Corredor(int numPlayer) const { return JugadorComo<JugadorRunner>(numPlayer); }

int MotorRunner::PosicionBoton(int numPlayer) const {
    return controlBotones ? controlBotones->PosicionBoton(numPlayer) : -1;
}

// The range check also covers a call made before AlDespertar, when the flags are still empty: the
// answer is then false.
bool MotorRunner::Llegado(int numPlayer) const {
    return numPlayer >= 0 && numPlayer < int(llegados_.size()) && llegados_[size_t(numPlayer)];
}

int MotorRunner::Llegados() const { return int(std::count(llegados_.begin(), llegados_.end(), true)); }

void MotorRunner::AlDespertar() {
    nivel = plazas_.nivel;
    // One flag per seat. Morir and LlegadaMeta check numbers against Total(), so the two sizes
    // must agree for the indexing there to hold.
    llegados_.assign(size_t(Total()), false);
    dicNiveles = TablaNiveles();
    if (controlBotones) controlBotones->gameObject().SetActive(true);
}

void MotorRunner::PrepararJugador(int n, engine::GameObject& go) {
    JugadorRunner* jugador = go.GetComponent<JugadorRunner>();
    if (!jugador) {
        engine::Log::Error(gameObject().name + ": the player template has no runner player");
        return;
    }
    jugador->numPlayer = n;
    jugador->AsignarColor();
}

void MotorRunner::AlEmpezar() {
    // Only logged: the track still starts, and ColocarJugadores returns by itself when the parent
    // is missing.
    if (!prefabJugador || !jugadoresGO) engine::Log::Error(gameObject().name + ": no player template or players' parent");
    const BordesVista bordes = Bordes();
    cadena.tramosGO = tramosGO;
    cadena.girarAlAzar = false;
    cadena.margenSpawn = kMargenSpawn;
    cadena.margenDestruir = kMargenDestruir;
    cadena.Empezar(bordes.izquierdo, bordes.derecho);
    // Set on every start, so a game that wants another speed must assign it after calling this
    // method from its override.
    velocidad = 5;
    ColocarJugadores();
}

void MotorRunner::ColocarJugadores() {
    if (!jugadoresGO) return;
    // A shuffled list of places, one per child, so that no seat has a fixed head start.
    std::vector<int> orden(size_t(jugadoresGO->transform().childCount()));
    std::iota(orden.begin(), orden.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    for (int k = 0; k < int(orden.size()); ++k) {
        engine::Transform* hijo = jugadoresGO->transform().GetChild(k);
        // Place p moves the player by 2 - p * separation: at the default 1.8, places 0, 1 and 2
        // give +2, +0.2 and -1.6. The move is relative, so a second call would shift everyone
        // again.
        hijo->Translate({2.f - SeparacionJugadores() * float(orden[size_t(k)]), 0, 0}, engine::Space::Self);
    }
}

void MotorRunner::ActualizarJuego() {
    const BordesVista bordes = Bordes();
    // At most one section is added and one dropped per update. With the right border at 9, a new
    // one is due once the chain ends before x 19.
    if (cadena.bordeUltimo < bordes.derecho + kMargenSpawn) SpawnTramo();
    if (cadena.bordePrimero < bordes.izquierdo - kMargenDestruir) cadena.DestruirTramo();
    // The timer begins at 0, so the first cloud is due at once and the next ones 1 to 4 seconds
    // apart. It is set again even if the pool had no cloud to give.
    if (ConNubes() && engine::Time::time() >= temporizadorNubes) {
        LanzarNube();
        temporizadorNubes = engine::Time::time() + engine::Random::Range(1.f, 4.f);
    }
}

void MotorRunner::LanzarNube() {
    PoolDinamico* pool = PoolNubes.Get();
    if (!pool) return;
    engine::GameObject* go = pool->ObtenerElemento();
    if (Nube* nube = go ? go->GetComponent<Nube>() : nullptr) nube->ActivarNube();
}

void MotorRunner::SpawnTramo() {
    if (!metaColocada) {
        const auto fila = dicNiveles.find(nivel);
        // A level without a row counts as length 0, which makes the goal section the next one
        // laid.
        const int largo = fila == dicNiveles.end() ? 0 : int(fila->second.size());
        if (fila == dicNiveles.end() && indiceTramo == 0)
            engine::Log::Warning(gameObject().name + ": level " + std::to_string(nivel) + " has no row; straight to the goal");
        if (indiceTramo < largo) {
            const int entrada = fila->second[size_t(indiceTramo)];
            // Entry -3 takes the third template, index 2, and turns it only if GirarNegativos says
            // so. Entry 0, or one past the list, is logged and skipped.
            const int k = std::abs(entrada);
            if (k >= 1 && k <= int(listaTramos.size()) && listaTramos[size_t(k - 1)])
                cadena.AnadirTramo(*listaTramos[size_t(k - 1)], entrada < 0 && GirarNegativos());
            else
                engine::Log::Warning(gameObject().name + ": no section template " + std::to_string(k) + ", skipped");
        } else if (tramoFinalGO) {
            // The goal counts as placed only when a section really came back; otherwise the next
            // call tries again.
            if (engine::GameObject* meta = cadena.AnadirTramo(*tramoFinalGO, false)) {
                // The line lies 2 units inside the section's left edge: an edge at x 120 puts it
                // at 122.
                posicionMeta = CadenaTramos::GetMaxBounds(*meta).min().x + 2.f;
                metaColocada = true;
            }
        } else if (indiceTramo == largo) {
            // The equality makes this error appear once, since the index has moved past the row's
            // length by the next call.
            engine::Log::Error(gameObject().name + ": no goal section template");
        }
    }
    // Advances on a skipped entry too, so one bad number cannot hold up the rest of the course.
    indiceTramo++;
}

float MotorRunner::MaxPosXPlayerActivos() const {
    return jugadoresGO ? CadenaTramos::MaxPosXPlayerActivos(*jugadoresGO, SentidoCadena::HaciaMasX)
                       : -engine::Mathf::Infinity;
}

void MotorRunner::LateUpdate() {
    if (!jugando) return;
    ActualizarCamara();
}

void MotorRunner::ActualizarCamara() {
    engine::Camera* camara = Camara();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    const engine::Vector3 p = t.position();
    // The test is on the view, not the leader. As the view keeps 2 behind, a line at 122 stops it
    // when the leader reaches 124, and from then on it stays there.
    if (metaColocada && p.x >= posicionMeta) {
        t.SetPosition({posicionMeta, p.y, p.z});
    } else {
        // With nobody active the view keeps its place rather than flying off to minus infinity.
        const float lider = MaxPosXPlayerActivos();
        if (std::isfinite(lider)) {
            posXMaxJugador = lider;
            t.SetPosition({posXMaxJugador - 2.f, p.y, p.z});
        }
    }
}

void MotorRunner::Morir(int numPlayer) {
    // A death is counted once, and never for a player already past the goal.
    if (numPlayer < 0 || numPlayer >= Total() || Contado(numPlayer)) return;
    // Comes before the score is read and before Eliminar, so the hook still finds the player in
    // play and a position it changes is the one scored.
    AntesDeContar(numPlayer);
    // Rounds down to whole units: x 37.8 scores 37. If the player object is gone, the score is
    // left as it was.
    if (const JugadorRunner* jugador = Corredor(numPlayer)) FijarPuntos(numPlayer, std::floor(jugador->transform().position().x));
    Eliminar(numPlayer);
}

void MotorRunner::LlegadaMeta(int numPlayer) {
    if (numPlayer < 0 || numPlayer >= Total() || Contado(numPlayer)) return;
    AntesDeContar(numPlayer);
    // Must be set before DebeTerminar, which counts this arrival, and it also makes later reports
    // from the same player return early.
    llegados_[size_t(numPlayer)] = true;
    // All who arrive get the same score, whatever their own x: a line at 122.4 gives 122.
    FijarPuntos(numPlayer, std::floor(posicionMeta));
    if (controlBotones) controlBotones->DesactivarBoton(numPlayer);
    if (EsSingle()) FinSingle(false);
    else if (DebeTerminar()) Terminar();
}

// Those who arrived are not eliminated, so they still count in Quedan. With four players, one dead
// and two arrived, 3 <= 2 fails and play goes on; the last arrival makes it 3 <= 3.
bool MotorRunner::DebeTerminar() const { return Quedan() <= Llegados(); }

// The result follows the order of Humanos(), not the order of arrival.
std::vector<int> MotorRunner::OrdenSupervivientes() const {
    std::vector<int> llegados;
    for (int n : Humanos())
        if (Llegado(n)) llegados.push_back(n);
    return llegados;
}

void MotorRunner::AlContinuar() {
    if (JugadorRunner* jugador = Corredor(0)) jugador->Resucitar();
}

}  // namespace Comun
