#include "games/course_races/032_Comandos/G032_Comandos.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "framework/catalog/MenuFinJuego.h"
#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "games/common/BarraVida.h"
#include "games/common/BordesVista.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/JuegoComun.h"
#include "games/common/SingletonEscena.h"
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
#include "platform/ui/Text.h"

namespace N032_Comandos {

PlayerComandos* G032_Comandos::Jugador(int numPlayer) const {
    if (numPlayer < 0 || numPlayer >= int(arrayJugadores.size())) return nullptr;
    return arrayJugadores[size_t(numPlayer)].Get();
}

engine::Camera* G032_Comandos::Camara() const { return cameraMain ? cameraMain.Get() : engine::Camera::main(); }

std::vector<float> G032_Comandos::Filas(int soldados) {
    static constexpr float kFilas[kMaxJugadores] = {0.f, 1.2f, -1.2f, 2.4f, -2.4f, 3.6f};
    const int n = std::clamp(soldados, 0, kMaxJugadores);
    // An even number of soldiers stands about the middle of the street.
    const float desplazamiento = n % 2 == 0 ? -0.6f : 0.f;
    std::vector<float> filas;
    for (int i = 0; i < n; ++i) filas.push_back(kFilas[i] + desplazamiento);
    return filas;
}

void G032_Comandos::Awake() {
    if (!Comun::RegistrarInstancia(instance, this)) return;
    VariablesGlobales& globales = Comun::AwakeJuego(kJuegoID);
    plazas_ = Comun::ResolverPlazas(globales, kJuegoID, {.botsSingle = kMaxJugadores - 1, .plazasDevice = kMaxJugadores});
    capas_.emplace();
    CapasG032::Configurar();
    jugadoresDevice = plazas_.humanos;
    jugadoresBot = plazas_.bots;
    jugadoresTotales = plazas_.Total();
    engine::Transform* panel = txtSegundero1 ? txtSegundero1->transform().parent() : nullptr;
    if (plazas_.single) {
        tiempoTotal = TiempoNivel(plazas_.nivel);
        MostrarSegundos(int(tiempoTotal));
    }
    if (panel) panel->gameObject().SetActive(plazas_.single);
    arrayJugadores.assign(size_t(jugadoresTotales), nullptr);
    puntuaciones.assign(size_t(jugadoresTotales), 0);
    CalcularBordesCamara();
}

void G032_Comandos::OnDestroy() {
    capas_.reset();
    Comun::SoltarInstancia(instance, this);
}

void G032_Comandos::MostrarSegundos(int segundos) {
    if (txtSegundero1) txtSegundero1->text = std::to_string(std::max(segundos, 0));
}

void G032_Comandos::CalcularBordesCamara() {
    const Comun::BordesVista bordes = Comun::BordesVista::De(Camara());
    bordeIzquierdoCamara = bordes.izquierdo;
    bordeDerechoCamara = bordes.derecho;
}

Comun::CadenaTramos G032_Comandos::Cadena() const {
    Comun::CadenaTramos cadena;
    cadena.sentido = Comun::SentidoCadena::HaciaMenosX;
    cadena.margenSpawn = kMargenSpawn;
    cadena.margenDestruir = kMargenDestruir;
    cadena.listaTramos = listaTramos;
    cadena.tramoMaximo = tramoMaximo;
    cadena.tramosGO = tramosGO;
    cadena.bordeUltimo = bordeIzquierdoUltimo;
    cadena.bordePrimero = bordeIzquierdoPrimero;
    return cadena;
}

void G032_Comandos::GuardarCadena(const Comun::CadenaTramos& cadena) {
    bordeIzquierdoUltimo = cadena.bordeUltimo;
    bordeIzquierdoPrimero = cadena.bordePrimero;
}

void G032_Comandos::SpawnTramo() {
    Comun::CadenaTramos cadena = Cadena();
    cadena.SpawnTramo();
    GuardarCadena(cadena);
}

void G032_Comandos::DestruirTramo() {
    Comun::CadenaTramos cadena = Cadena();
    cadena.DestruirTramo();
    GuardarCadena(cadena);
}

float G032_Comandos::MinPosXPlayerActivos() const {
    if (!jugadoresGO) return engine::Mathf::Infinity;
    return Comun::CadenaTramos::MaxPosXPlayerActivos(*jugadoresGO, Comun::SentidoCadena::HaciaMenosX);
}

void G032_Comandos::Start() {
    VariablesGlobales& globales = Comun::StartJuego(this);
    if (controlBotones) {
        controlBotones->gameObject().SetActive(true);
        controlBotones->ConfigurarControlJoystick(jugadoresDevice, globales.coloresJugadores);
    }
    CrearJugadores();
    ColocarJugadores();
    // The starting section stays where the scene put it; the street grows from its left edge.
    engine::Transform* inicio = tramosGO ? tramosGO->transform().GetChild(0) : nullptr;
    bordeIzquierdoPrimero = bordeIzquierdoUltimo = inicio ? GetMaxBounds(inicio->gameObject()).min().x : bordeIzquierdoCamara;
    const int cantidad = int(listaTramos.size());
    tramoMaximo = Comun::CadenaTramos::TramoMaximo(plazas_.single, plazas_.nivel, cantidad, 3);
    nivelDificultad = plazas_.single ? 2 * plazas_.nivel : 1;
    velocidadCamara = kVelocidadCamara;
    temporizadorNivel = engine::Time::time() + frecuenciaAumentoNivel;
    StartCoroutine(SonidosZombies());
    jugando = true;
}

void G032_Comandos::CrearJugadores() {
    if (!prefabJugador || !jugadoresGO) {
        engine::Log::Error("G032_Comandos: no soldier template or soldiers' parent");
        return;
    }
    for (int i = 0; i < jugadoresTotales; ++i) {
        engine::GameObject* go = engine::Instantiate(*prefabJugador, &jugadoresGO->transform());
        PlayerComandos* jugador = go->GetComponent<PlayerComandos>();
        if (!jugador) {
            engine::Log::Error("G032_Comandos: the soldier template has no PlayerComandos");
            engine::Destroy(go);
            continue;
        }
        jugador->numPlayer = i;
        jugador->bot = plazas_.EsBot(i);
        go->name = "Player" + std::to_string(i) + (jugador->bot ? "Bot" : "");
        jugador->AsignarColor();
        arrayJugadores[size_t(i)] = jugador;
    }
}

void G032_Comandos::ColocarJugadores() {
    const std::vector<float> filas = Filas(jugadoresTotales);
    std::vector<int> orden(filas.size());
    std::iota(orden.begin(), orden.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    for (size_t fila = 0; fila < orden.size(); ++fila)
        if (PlayerComandos* jugador = Jugador(orden[fila])) jugador->transform().SetPosition({0, filas[fila], 0});
}

int G032_Comandos::SegundosRestantes() const { return int(std::ceil(tiempoTotal - temporizador)); }

void G032_Comandos::Update() {
    if (!jugando) return;
    if (plazas_.single) {
        temporizador += engine::Time::deltaTime();
        const int resto = SegundosRestantes();
        MostrarSegundos(resto);
        if (resto <= 0) {
            Single_FinJuego(false);
            return;
        }
    } else if (engine::Time::time() > temporizadorNivel) {
        nivelDificultad += 1;
        temporizadorNivel = engine::Time::time() + frecuenciaAumentoNivel;
    }
    Comun::CadenaTramos cadena = Cadena();
    cadena.Actualizar(bordeIzquierdoCamara, bordeDerechoCamara);
    GuardarCadena(cadena);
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
    CalcularBordesCamara();
}

void G032_Comandos::SubirPuntuacion(int numPlayer, int puntuacion) {
    if (numPlayer < 0 || numPlayer >= int(puntuaciones.size())) return;
    puntuaciones[size_t(numPlayer)] += puntuacion;
}

void G032_Comandos::Morir(int numPlayer) {
    if (!jugando) return;
    PlayerComandos* jugador = Jugador(numPlayer);
    // A soldier already out is not counted again (two reasons can arrive in one step).
    if (!jugador || !jugador->gameObject().activeSelf()) return;
    jugador->gameObject().SetActive(false);
    if (controlBotones) controlBotones->DesactivarBoton(numPlayer);
    if (plazas_.single) {
        if (numPlayer == 0) Single_FinJuego(true);
        return;
    }
    if (!jugador->bot) muertosDispositivo += 1;
    if (muertosDispositivo >= jugadoresDevice - 1) Device_FinJuego();
}

void G032_Comandos::Single_FinJuego(bool muerto) {
    if (!jugando) return;
    jugando = false;
    fin_.Single(muerto, numRewarded > 0);
}

void G032_Comandos::Device_FinJuego() {
    if (!jugando) return;
    jugando = false;
    engine::Log::Message("Fin Juego Device");
    std::vector<Comun::Puntuacion> humanos;
    for (int j = 0; j < jugadoresDevice; ++j)
        if (const PlayerComandos* jugador = Jugador(j)) humanos.push_back({j, jugador->transform().position().x});
    // The least x, the furthest along the street, comes first.
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, humanos,
                              {.ordenar = true, .voltear = false, .puntuacionOculta = true, .contarPuntuacionTorneo = true});
    fin_.Device();
}

void G032_Comandos::ContinuarJuego() {
    numRewarded += 1;
    fin_.Reanudar();
    PlayerComandos* jugador = Jugador(0);
    if (jugador) {
        const engine::Camera* camara = Camara();
        const engine::Vector3 centro = camara ? camara->transform().position() : engine::Vector3(bordeIzquierdoCamara, 0, 0);
        jugador->transform().SetPosition({centro.x, centro.y, 0});
        jugador->Orientar(0);
        const engine::Vector2 aqui = jugador->transform().position2D();
        if (enemigosGO)
            for (engine::Transform* zombie : enemigosGO->transform().children())
                if (engine::Vec2::Distance(zombie->position2D(), aqui) < kRadioLimpieza)
                    engine::Destroy(&zombie->gameObject());
        if (controlBotones) controlBotones->ActivarBoton(0);
        if (jugador->barraVida) jugador->barraVida->CogerVida();
        jugador->gameObject().SetActive(true);
    }
    jugando = true;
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
