#include "games/course_races/039_FallChicos/G039_FallChicos.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "framework/controls/ControlJoystick.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/CadenaTramos.h"
#include "games/common/BordesVista.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/JuegoComun.h"
#include "games/common/SingletonEscena.h"
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"
#include "games/course_races/039_FallChicos/NodosPath.h"
#include "games/course_races/039_FallChicos/PiezasTramo.h"
#include "games/course_races/039_FallChicos/PuntoControl.h"
#include "games/course_races/039_FallChicos/TramosG039.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace N039_FallChicos {

using engine::Mathf;

namespace {
constexpr int kCortes[G039_FallChicos::kNiveles] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

}  // namespace

int G039_FallChicos::CorteDeNivel(int nivel) { return kCortes[std::clamp(nivel, 1, kNiveles) - 1]; }

std::map<int, std::vector<int>> G039_FallChicos::TablaNiveles() {
    return {
        {1, {1, 2, 3, 4, 5, 6}},
        {2, {3, 1, 4, 6, 7, 2, 5}},
        {3, {4, 7, 2, 3, 1, 6, 5, 8}},
        {4, {2, 9, 5, 4, 1, 7, 8, 6, 3}},
        {5, {7, 10, 9, 3, 2, 5, 8, 1, 4, 6}},
        {6, {5, 2, 11, 10, 7, 1, 4, 3, 6, 8, 9}},
        {7, {6, 5, 1, 11, 2, 4, 3, 8, 10, 7, 9, 6, 11}},
        {8, {10, 2, 4, 9, 8, 6, 1, 3, 11, 5, 7, 4, 6, 2, 5}},
        {9, {8, 11, 6, 4, 2, 5, 10, 1, 3, 9, 7, 10, 1, 11, 3, 6, 9}},
        {10, {9, 1, 7, 3, 11, 5, 4, 8, 2, 10, 6, 6, 4, 10, 11, 1, 9, 5, 8, 7, 2, 3}},
    };
}

PlayerFallChicos* G039_FallChicos::Jugador(int numPlayer) const {
    if (numPlayer < 0 || numPlayer >= int(arrayJugadores.size())) return nullptr;
    return arrayJugadores[size_t(numPlayer)].Get();
}

engine::Camera* G039_FallChicos::Camara() const { return cameraMain ? cameraMain.Get() : engine::Camera::main(); }

engine::Vector2 G039_FallChicos::DireccionJugador(int numPlayer) const {
    return controlJoystick ? controlJoystick->Direction(numPlayer) : engine::Vector2(0, 0);
}

void G039_FallChicos::Awake() {
    if (!Comun::RegistrarInstancia(instance, this)) return;
    capas_.emplace();
    PiezasTramo::ConfigurarCapas();

    VariablesGlobales& globales = Comun::AwakeJuego(kJuegoID);
    // Bots fill the field of 27 beside the humans (one in Single).
    plazas_ = Comun::ResolverPlazas(globales, kJuegoID,
                                    {.botsSingle = kJugadoresTotales - 1, .plazasDevice = kJugadoresTotales, .rellenarConBots = true});
    jugadoresTotales = kJugadoresTotales;
    jugadoresDevice = plazas_.humanos;
    jugadoresBot = plazas_.bots;
    nivel = plazas_.nivel;

    posicionDeCorte = CorteDeNivel(nivel);
    MostrarCorte();

    arrayJugadores.assign(size_t(jugadoresTotales), nullptr);
    arrayMuertos.assign(size_t(jugadoresTotales), false);
    arrayPuntuacion.assign(size_t(jugadoresTotales), 0.f);
    arrayLlegados.assign(size_t(jugadoresTotales), false);

    CalcularBordesCamara();
    if (controlJoystick) controlJoystick->gameObject().SetActive(true);
    aSource = GetComponent<engine::AudioSource>();
}

void G039_FallChicos::OnDestroy() {
    capas_.reset();
    Comun::SoltarInstancia(instance, this);
}

void G039_FallChicos::MostrarCorte() {
    if (posicionDeCorte <= 1) posicionDeCorte = 1;
    if (!textMensajePosicion) return;
    textMensajePosicion->text = posicionDeCorte <= 1
                                    ? std::string("win: position 1")
                                    : "win: position " + std::to_string(posicionDeCorte) + " or better";
}

void G039_FallChicos::CalcularBordesCamara() {
    const engine::Camera* camara = Camara();
    if (!camara) return;
    const Comun::BordesVista bordes = Comun::BordesVista::De(camara);
    bordeIzquierdoCamara = bordes.izquierdo;
    bordeDerechoCamara = bordes.derecho;
}

void G039_FallChicos::Start() {
    VariablesGlobales& globales = Comun::StartJuego(this);
    // Slow knocks bounce too: runners glance off each other and the obstacles.
    engine::Physics2D::velocityThreshold = 0.f;
    dicNiveles = TablaNiveles();
    if (controlJoystick) controlJoystick->ConfigurarControlJoystick(jugadoresDevice, globales.coloresJugadores);

    // The start section's right edge on the view's right edge.
    cadena.sentido = Comun::SentidoCadena::HaciaMenosX;
    cadena.Empezar(bordeIzquierdoCamara, bordeDerechoCamara);

    velocidad = 5;
    CrearJugadores();
    ColocarJugadores();
    jugando = true;
}

void G039_FallChicos::CrearJugadores() {
    const VariablesGlobales& globales = Comun::Globales();
    if (!prefabJugador || !jugadoresGO) {
        engine::Log::Error("G039_FallChicos: no runner template or runners' parent");
        return;
    }
    for (int k = 0; k < jugadoresTotales; ++k) {
        engine::GameObject* go = engine::Instantiate(*prefabJugador, &jugadoresGO->transform());
        PlayerFallChicos* jugador = go->GetComponent<PlayerFallChicos>();
        if (!jugador) {
            engine::Log::Error("G039_FallChicos: the runner template has no PlayerFallChicos");
            engine::Destroy(go);
            continue;
        }
        jugador->numPlayer = k;
        arrayJugadores[size_t(k)] = jugador;
        if (EsHumano(k)) {
            go->name = "Player" + std::to_string(k);
            jugador->manejadoPorBot = plazas_.EsBot(k);
            if (!globales.jugadoresDeviceActivos[size_t(k)]) {
                // Knocked out in an earlier level of the chain: out of the race from the start.
                go->SetActive(false);
                arrayMuertos[size_t(k)] = true;
                numeroMuertosDevice++;
                numeroMuertosTotales++;
                if (controlJoystick) controlJoystick->DesactivarJoystick(k);
                go->transform().SetPosition({1000, 0, 0});
            }
        } else {
            go->name = "Player" + std::to_string(k) + "Bot";
            jugador->bot = plazas_.EsBot(k);
            go->layer = PiezasTramo::kCapaBots;
        }
        jugador->AsignarColor();
    }
}

void G039_FallChicos::ColocarJugadores() {
    std::vector<int> orden(static_cast<size_t>(jugadoresTotales));
    std::iota(orden.begin(), orden.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    posXInicial = bordeDerechoCamara - 3.2f;
    for (int k = 0; k < int(orden.size()); ++k) {
        PlayerFallChicos* jugador = Jugador(orden[size_t(k)]);
        // Humans out of the chain stay hidden away from the course.
        if (!jugador || (EsHumano(jugador->numPlayer) && arrayMuertos[size_t(jugador->numPlayer)])) continue;
        engine::Transform& t = jugador->transform();
        t.SetPosition({posXInicial + float(k / 9) * 0.6f, -2.5f + float(k % 9) * 0.6f, 0});
        t.SetRotation(engine::Quat::Euler(0, 0, 180));
    }
}

void G039_FallChicos::SpawnTramo() {
    engine::GameObject* tramosGO = cadena.tramosGO.Get();
    if (posicionMeta == 0.f && tramosGO) {
        const std::vector<int>& lista = dicNiveles[nivel];
        if (indiceTramo < int(lista.size())) {
            const int entrada = std::abs(lista[size_t(indiceTramo)]);
            if (entrada >= 1 && entrada <= int(listaTramos.size()) && listaTramos[size_t(entrada - 1)]) {
                cadena.AnadirTramo(*listaTramos[size_t(entrada - 1)], false);
            } else {
                engine::Log::Warning("G039_FallChicos: no section template " + std::to_string(entrada) + ", skipped");
            }
        } else if (tramoFinalGO) {
            engine::GameObject* meta = cadena.AnadirTramo(*tramoFinalGO, false);
            posicionMeta = GetMaxBounds(*meta).max().x - TramosG039::kDistanciaMeta;
        } else if (indiceTramo == int(lista.size())) {
            engine::Log::Error("G039_FallChicos: no goal section template");
        }
    }
    indiceTramo++;
}

void G039_FallChicos::Update() {
    if (!jugando) return;
    // A person's seat may be handed to the bot at any moment of the race.
    for (int k = 0; k < jugadoresDevice && k < int(arrayJugadores.size()); ++k)
        if (PlayerFallChicos* jugador = arrayJugadores[size_t(k)].Get()) jugador->manejadoPorBot = plazas_.EsBot(k);
    if (cadena.bordeUltimo > bordeIzquierdoCamara - 5.f || cadena.bordeUltimo > maxPosBots - 8.f) SpawnTramo();
}

float G039_FallChicos::MaxPosXPlayerActivos() {
    float humanos = Mathf::Infinity, bots = Mathf::Infinity;
    for (const auto& ref : arrayJugadores) {
        const PlayerFallChicos* jugador = ref.Get();
        if (!jugador || !jugador->gameObject().activeSelf()) continue;
        const float x = jugador->transform().position().x;
        float& menor = EsHumano(jugador->numPlayer) ? humanos : bots;
        menor = std::min(menor, x);
    }
    maxPosBots = bots;
    return humanos;
}

void G039_FallChicos::LateUpdate() {
    if (!jugando) return;
    if (numeroLlegadosDevice == 0) ActualizarCamara();
    if (jugando) MostrarPosiciones();
}

void G039_FallChicos::ActualizarCamara() {
    engine::Camera* camara = Camara();
    posicionCamara -= velocidadCamara * engine::Time::deltaTime();
    const float lider = MaxPosXPlayerActivos();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    const engine::Vector3 p = t.position();
    if (lider < bordeIzquierdoCamara + 2.f)
        t.SetPosition({lider - 2.f + (bordeDerechoCamara - bordeIzquierdoCamara) / 2.f, p.y, p.z});
    else if (p.x > posicionCamara)
        t.SetPosition({posicionCamara, p.y, p.z});
    CalcularBordesCamara();
}

void G039_FallChicos::MostrarPosiciones() {
    std::vector<int> orden;
    for (int k = 0; k < int(arrayJugadores.size()); ++k)
        if (arrayJugadores[size_t(k)]) orden.push_back(k);
    std::vector<float> x(arrayJugadores.size(), 0.f);
    for (int k : orden) x[size_t(k)] = arrayJugadores[size_t(k)]->transform().position().x;
    std::stable_sort(orden.begin(), orden.end(), [&x](int a, int b) { return x[size_t(a)] < x[size_t(b)]; });
    int lugar = 1;
    for (int k : orden) {
        PlayerFallChicos* jugador = arrayJugadores[size_t(k)].Get();
        if (EsHumano(k) && jugador->estadoPlayer != EstadosPlayer::meta) jugador->MostrarLugar(lugar);
        lugar++;
    }
}

std::vector<int> G039_FallChicos::OrdenSinLlegar() const {
    std::vector<int> orden;
    std::vector<float> x(arrayJugadores.size(), 0.f);
    for (int k = 0; k < int(arrayJugadores.size()); ++k) {
        const PlayerFallChicos* jugador = arrayJugadores[size_t(k)].Get();
        if (!jugador || arrayLlegados[size_t(k)]) continue;
        orden.push_back(k);
        x[size_t(k)] = jugador->transform().position().x;
    }
    std::stable_sort(orden.begin(), orden.end(), [&x](int a, int b) { return x[size_t(a)] < x[size_t(b)]; });
    return orden;
}

void G039_FallChicos::ReproducirClip(size_t indice) {
    if (aSource && indice < clipsAudio.size() && clipsAudio[indice]) aSource->PlayOneShot(clipsAudio[indice]);
}

void G039_FallChicos::Morir(int numPlayer) {
    if (numPlayer < 0 || numPlayer >= jugadoresTotales || arrayMuertos[size_t(numPlayer)]) return;
    if (EsHumano(numPlayer)) {
        numeroMuertosDevice++;
        if (controlJoystick) controlJoystick->DesactivarJoystick(numPlayer);
        ReproducirClip(1);
    }
    numeroMuertosTotales++;
    arrayMuertos[size_t(numPlayer)] = true;
    if (PlayerFallChicos* jugador = Jugador(numPlayer)) jugador->gameObject().SetActive(false);
    if (plazas_.single) Single_FinJuego(true);
}

void G039_FallChicos::LlegadaMeta(int numPlayer) {
    if (numPlayer < 0 || numPlayer >= jugadoresTotales || arrayLlegados[size_t(numPlayer)]) return;
    arrayLlegados[size_t(numPlayer)] = true;
    numeroLlegadosTotales++;
    const bool humano = EsHumano(numPlayer);
    if (humano) {
        numeroLlegadosDevice++;
        if (controlJoystick) controlJoystick->DesactivarJoystick(numPlayer);
        arrayPuntuacion[size_t(numPlayer)] = float(numeroLlegadosTotales);
        if (PlayerFallChicos* jugador = Jugador(numPlayer)) jugador->MostrarLugar(numeroLlegadosTotales);
        ReproducirClip(0);
    }
    const bool corteLleno = numeroLlegadosTotales >= posicionDeCorte;
    if (plazas_.single) {
        if (humano) Single_FinJuego(false);
        else if (corteLleno) Single_FinJuego(true);
        return;
    }
    if (humano) {
        if (corteLleno || numeroMuertosDevice + numeroLlegadosDevice >= jugadoresDevice) FinJuegoDevice(false);
    } else if (corteLleno) {
        FinJuegoDevice(numeroLlegadosDevice == 0);
    }
}

void G039_FallChicos::Single_FinJuego(bool muerto) {
    // One end per stop of the race, however many reasons arrive in the same step.
    if (!jugando) return;
    jugando = false;
    fin_.Single(muerto, numRewarded > 0);
}

void G039_FallChicos::FinJuegoDevice(bool todosMuertos) {
    if (!jugando) return;
    jugando = false;
    VariablesGlobales& globales = Comun::Globales();
    // Places from the arrivals first, in arrival order, then every other runner by x behind them: the
    // labels date from the last late update, so a human who has not arrived could read a place
    // within the cut that an arrival in this step has taken.
    const std::vector<int> sinLlegar = OrdenSinLlegar();
    const int humanos = std::clamp(jugadoresDevice, 0, int(globales.jugadoresDeviceActivos.size()));
    for (int k = 0; k < humanos; ++k) {
        PlayerFallChicos* jugador = Jugador(k);
        int puntuacion = kJugadoresTotales;
        if (globales.jugadoresDeviceActivos.at(size_t(k)) && jugador) {
            if (arrayLlegados[size_t(k)]) {
                puntuacion = int(arrayPuntuacion[size_t(k)]);
            } else {
                const auto lugar = std::find(sinLlegar.begin(), sinLlegar.end(), k) - sinLlegar.begin();
                puntuacion = numeroLlegadosTotales + 1 + int(lugar);
                jugador->MostrarLugar(puntuacion);
            }
        }
        arrayPuntuacion[size_t(k)] = float(puntuacion);
        if (puntuacion > posicionDeCorte) arrayMuertos[size_t(k)] = true;
    }
    std::vector<Comun::Puntuacion> puntuaciones;
    for (int k = 0; k < humanos; ++k) puntuaciones.push_back({k, arrayPuntuacion[size_t(k)]});
    Comun::EscribirPosiciones(globales, kJuegoID, puntuaciones);
    std::optional<std::vector<int>> ganadores;
    if (!todosMuertos) {
        ganadores.emplace();
        for (int k = 0; k < humanos; ++k)
            if (!arrayMuertos[size_t(k)]) ganadores->push_back(k);
    }
    fin_.DeviceNiveles(ganadores);
}

void G039_FallChicos::ContinuarJuego() {
    numRewarded++;
    fin_.Reanudar();
    posicionDeCorte += 3;
    if (textMensajePosicion)
        textMensajePosicion->text = "win: position " + std::to_string(posicionDeCorte) + " or better";
    for (int k = 0; k < jugadoresDevice; ++k) {
        PlayerFallChicos* jugador = Jugador(k);
        if (jugador && jugador->muerto) TraerAlCampo(*jugador);
    }
    jugando = true;
}

void G039_FallChicos::TraerAlCampo(PlayerFallChicos& jugador) {
    const int k = jugador.numPlayer;
    jugador.muerto = false;
    arrayMuertos[size_t(k)] = false;
    numeroMuertosDevice--;
    numeroMuertosTotales--;
    // The most advanced checkpoint short of the view's right edge, unless his own is already inside.
    const float limite = bordeDerechoCamara - 2.f;
    if (jugador.puntoControl.x > limite && cadena.tramosGO) {
        const PuntoControl* elegido = nullptr;
        for (const PuntoControl* punto : cadena.tramosGO->GetComponentsInChildren<PuntoControl>()) {
            const float x = punto->transform().position().x;
            if (x > limite || x < bordeIzquierdoCamara + 1.f || !punto->nodoPuntoControl) continue;
            if (!elegido || x > elegido->transform().position().x) elegido = punto;
        }
        if (elegido) jugador.EstablecerPuntoControl(elegido->transform().position2D(), *elegido->nodoPuntoControl);
        else jugador.puntoControl = {limite, 0.f};
    }
    jugador.gameObject().SetActive(true);
    if (jugador.rb) jugador.rb->SetVelocity({0, 0});
    jugador.Resucitar();
    if (controlJoystick) controlJoystick->ActivarJoystick(k);
}

}  // namespace N039_FallChicos
