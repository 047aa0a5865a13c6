#include "games/common/MotorRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/JuegoComun.h"
#include "games/common/JugadorRunner.h"
#include "games/common/Nube.h"
#include "games/common/PoolDinamico.h"
#include "games/common/SingletonEscena.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Comun {

std::map<int, std::vector<int>> MotorRunner::TablaNiveles() const { return TablaNivelesRunner(); }

bool MotorRunner::EsSingle() const { return plazas_.single; }

engine::Camera* MotorRunner::Camara() const { return cameraMain ? cameraMain.Get() : engine::Camera::main(); }

JugadorRunner* MotorRunner::Jugador(int numPlayer) const {
    if (numPlayer < 0 || numPlayer >= int(arrayJugadores.size())) return nullptr;
    return arrayJugadores[size_t(numPlayer)].Get();
}

bool MotorRunner::Pulsado(int numPlayer) const { return controlBotones && controlBotones->Pulsado(numPlayer); }

int MotorRunner::PosicionBoton(int numPlayer) const {
    return controlBotones ? controlBotones->PosicionBoton(numPlayer) : -1;
}

void MotorRunner::Awake() {
    if (!RegistrarInstancia(actual, this)) return;
    VariablesGlobales& globales = AwakeJuego(JuegoID());
    if (!cameraMain) cameraMain = engine::Camera::main();
    // Humans only; a Device chain at its first level marks them all in play.
    plazas_ = ResolverPlazas(globales, JuegoID(), Reglas());
    jugadoresDevice = plazas_.humanos;
    jugadoresTotales = plazas_.humanos;
    nivel = plazas_.nivel;
    arrayJugadores.assign(size_t(jugadoresTotales), nullptr);
    arrayMuertos.assign(size_t(jugadoresTotales), false);
    arrayLlegados.assign(size_t(jugadoresTotales), false);
    arrayPuntuacion.assign(size_t(jugadoresTotales), 0.f);
    dicNiveles = TablaNiveles();
    if (controlBotones) controlBotones->gameObject().SetActive(true);
    TrasCrear();
}

void MotorRunner::OnDestroy() { SoltarInstancia(actual, this); }

void MotorRunner::CalcularBordesCamara() {
    const BordesVista bordes = BordesVista::De(Camara());
    bordeIzquierdoCamara = bordes.izquierdo;
    bordeDerechoCamara = bordes.derecho;
}

void MotorRunner::Start() {
    VariablesGlobales& globales = StartJuego(this);
    if (controlBotones) controlBotones->ConfigurarControlJoystick(jugadoresDevice, globales.coloresJugadores);
    CalcularBordesCamara();

    cadena.tramosGO = tramosGO;
    cadena.girarAlAzar = false;
    cadena.margenSpawn = kMargenSpawn;
    cadena.margenDestruir = kMargenDestruir;
    cadena.Empezar(bordeIzquierdoCamara, bordeDerechoCamara);

    velocidad = 5;
    CrearJugadores();
    ColocarJugadores();
    jugando = true;
}

void MotorRunner::CrearJugadores() {
    if (!prefabJugador || !jugadoresGO) {
        engine::Log::Error(gameObject().name + ": no player template or players' parent");
        return;
    }
    const VariablesGlobales& globales = Globales();
    for (int i = 0; i < jugadoresTotales; ++i) {
        engine::GameObject* go = engine::Instantiate(*prefabJugador, &jugadoresGO->transform());
        JugadorRunner* jugador = go->GetComponent<JugadorRunner>();
        if (!jugador) {
            engine::Log::Error(gameObject().name + ": the player template has no runner player");
            engine::Destroy(go);
            continue;
        }
        jugador->numPlayer = i;
        jugador->AsignarColor();
        arrayJugadores[size_t(i)] = jugador;
        go->name = "Player" + std::to_string(i);
        // Only a Device level chain leaves seats out; Single always plays its one player.
        if (!plazas_.single && !globales.jugadoresDeviceActivos[size_t(i)]) {
            go->SetActive(false);
            arrayMuertos[size_t(i)] = true;
            numeroMuertosDevice++;
            if (controlBotones) controlBotones->DesactivarBoton(i);
        }
    }
}

void MotorRunner::ColocarJugadores() {
    if (!jugadoresGO) return;
    std::vector<int> orden(size_t(jugadoresGO->transform().childCount()));
    std::iota(orden.begin(), orden.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    for (int k = 0; k < int(orden.size()); ++k) {
        engine::Transform* hijo = jugadoresGO->transform().GetChild(k);
        hijo->Translate({2.f - SeparacionJugadores() * float(orden[size_t(k)]), 0, 0}, engine::Space::Self);
    }
}

void MotorRunner::Update() {
    if (!jugando) return;
    if (cadena.bordeUltimo < bordeDerechoCamara + kMargenSpawn) SpawnTramo();
    if (cadena.bordePrimero < bordeIzquierdoCamara - kMargenDestruir) cadena.DestruirTramo();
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
        const int largo = fila == dicNiveles.end() ? 0 : int(fila->second.size());
        if (fila == dicNiveles.end() && indiceTramo == 0)
            engine::Log::Warning(gameObject().name + ": level " + std::to_string(nivel) + " has no row; straight to the goal");
        if (indiceTramo < largo) {
            const int entrada = fila->second[size_t(indiceTramo)];
            const int k = std::abs(entrada);
            if (k >= 1 && k <= int(listaTramos.size()) && listaTramos[size_t(k - 1)])
                cadena.AnadirTramo(*listaTramos[size_t(k - 1)], entrada < 0 && GirarNegativos());
            else
                engine::Log::Warning(gameObject().name + ": no section template " + std::to_string(k) + ", skipped");
        } else if (tramoFinalGO) {
            if (engine::GameObject* meta = cadena.AnadirTramo(*tramoFinalGO, false)) {
                posicionMeta = CadenaTramos::GetMaxBounds(*meta).min().x + 2.f;
                metaColocada = true;
            }
        } else if (indiceTramo == largo) {
            engine::Log::Error(gameObject().name + ": no goal section template");
        }
    }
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
    CalcularBordesCamara();
}

bool MotorRunner::Contado(int numPlayer) const {
    return arrayMuertos[size_t(numPlayer)] || arrayLlegados[size_t(numPlayer)];
}

void MotorRunner::Morir(int numPlayer) {
    // A death is counted once, and never for a player already past the goal.
    if (numPlayer < 0 || numPlayer >= jugadoresTotales || Contado(numPlayer)) return;
    AntesDeContar(numPlayer);
    numeroMuertosDevice++;
    arrayMuertos[size_t(numPlayer)] = true;
    if (const JugadorRunner* jugador = Jugador(numPlayer))
        arrayPuntuacion[size_t(numPlayer)] = std::floor(jugador->transform().position().x);
    if (controlBotones) controlBotones->DesactivarBoton(numPlayer);
    if (EsSingle()) Single_FinJuego(true);
    else if (numeroMuertosDevice + numeroLlegadosDevice >= jugadoresDevice) FinJuegoDevice(numeroLlegadosDevice == 0);
}

void MotorRunner::LlegadaMeta(int numPlayer) {
    if (numPlayer < 0 || numPlayer >= jugadoresTotales || Contado(numPlayer)) return;
    AntesDeContar(numPlayer);
    numeroLlegadosDevice++;
    arrayLlegados[size_t(numPlayer)] = true;
    arrayPuntuacion[size_t(numPlayer)] = std::floor(posicionMeta);
    if (controlBotones) controlBotones->DesactivarBoton(numPlayer);
    if (EsSingle()) Single_FinJuego(false);
    else if (numeroMuertosDevice + numeroLlegadosDevice >= jugadoresDevice) FinJuegoDevice(false);
}

void MotorRunner::Single_FinJuego(bool muerto) {
    if (fin_.terminado()) return;
    jugando = false;
    fin_.Single(muerto, numRewarded > 0);
}

void MotorRunner::FinJuegoDevice(bool todosMuertos) {
    if (fin_.terminado()) return;
    jugando = false;
    std::vector<Puntuacion> enOrden;
    for (int j = 0; j < jugadoresDevice; ++j) enOrden.push_back({j, arrayPuntuacion[size_t(j)]});
    // Highest score first; equal scores keep the lower player number first.
    EscribirPosiciones(Globales(), JuegoID(), enOrden,
                       {.voltear = true, .puntuacionOculta = false, .contarPuntuacionTorneo = true});
    std::optional<std::vector<int>> ganadores;
    if (!todosMuertos) {
        ganadores.emplace();
        for (int j = 0; j < jugadoresDevice; ++j)
            if (!arrayMuertos[size_t(j)]) ganadores->push_back(j);
    }
    fin_.DeviceNiveles(ganadores);
}

void MotorRunner::ContinuarJuego() {
    numRewarded++;
    // Player 0 is in play again, so his next death counts (and ends the level without an offer).
    if (!arrayMuertos.empty() && arrayMuertos[0]) {
        arrayMuertos[0] = false;
        numeroMuertosDevice--;
    }
    if (JugadorRunner* jugador = Jugador(0)) jugador->Resucitar();
    if (controlBotones) controlBotones->ActivarBoton(0);
    fin_.Reanudar();
    jugando = true;
}

}  // namespace Comun
