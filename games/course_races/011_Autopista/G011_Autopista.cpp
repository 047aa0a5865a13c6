#include "games/course_races/011_Autopista/G011_Autopista.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/JuegoComun.h"
#include "games/common/SingletonEscena.h"
#include "games/course_races/011_Autopista/Banda.h"
#include "games/course_races/011_Autopista/G011_Device.h"
#include "games/course_races/011_Autopista/JugadorAutopista.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace N011_Autopista {

using engine::Mathf;

TipoJugar ModoEnJuego() { return Comun::Globales().tipoJugar; }

engine::Camera* G011_Autopista::Camara() const { return camara ? camara.Get() : engine::Camera::main(); }

void G011_Autopista::Awake() {
    if (!Comun::RegistrarInstancia(instance, this)) return;
    VariablesGlobales& globales = Comun::AwakeJuego(kJuegoID);
    // Single: the global bot count, at most five beside the human; Device: bots in the seats left.
    plazas_ = Comun::ResolverPlazas(globales, kJuegoID,
                                    {.botsSingle = std::clamp(globales.numeroBots, 0, kMaxJugadores - 1),
                                     .plazasDevice = kMaxJugadores});
    MedirBordeDerecho();
    posicionXActual = 0;
    posicionXMaxJugador = 0;
}

void G011_Autopista::OnDestroy() { Comun::SoltarInstancia(instance, this); }

void G011_Autopista::Start() { Comun::StartJuego(this); }

void G011_Autopista::Update() {
    if (ModoEnJuego() != TipoJugar::wifi) posicionXMaxJugador = MaxXJugadores();
}

void G011_Autopista::MedirBordeDerecho() { bordeDerecho = Comun::BordesVista::De(Camara()).derecho; }

engine::GameObject* G011_Autopista::CrearJugador(int numPlayer, bool bot) {
    if (!plantillaJugador || !jugadoresGO) {
        engine::Log::Error("G011_Autopista: no player template or players' parent");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*plantillaJugador);
    go->name = "Player" + std::to_string(numPlayer) + (bot ? "Bot" : "");
    if (JugadorAutopista* jugador = go->GetComponent<JugadorAutopista>()) {
        jugador->bot = bot;
        jugador->numPlayer = numPlayer;
    }
    go->transform().SetParent(&jugadoresGO->transform(), true);
    return go;
}

engine::GameObject* G011_Autopista::CrearBanda(int tipoBanda, float posX) {
    if (!plantillaBanda || !bandasGO) {
        engine::Log::Error("G011_Autopista: no lane template or lanes' parent");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*plantillaBanda, &bandasGO->transform());
    if (Banda* banda = go->GetComponent<Banda>()) banda->tipoBanda = tipoBanda;
    go->transform().SetPosition({posX, 0, 0});
    return go;
}

std::vector<JugadorAutopista*> G011_Autopista::ColocarJugadores() {
    std::vector<JugadorAutopista*> jugadores = engine::Engine::FindObjectsOfType<JugadorAutopista>();
    Utilidades::Shuffle<JugadorAutopista*>::ShuffleArray(jugadores);
    if (jugadores.empty()) return jugadores;
    for (size_t i = 0; i < jugadores.size(); ++i) {
        engine::Transform& t = jugadores[i]->transform();
        t.SetPosition(t.position() + t.up() * (0.7f * float(i)));
    }
    // The column is centred on the y where the template stood.
    const float d = (jugadores.front()->transform().position().y - jugadores.back()->transform().position().y) / 2.f;
    engine::Log::Message("G011_Autopista: column shift " + std::to_string(d));
    for (JugadorAutopista* jugador : jugadores) {
        engine::Transform& t = jugador->transform();
        t.SetPosition(t.position() + engine::Vector3(0, d, 0));
    }
    return jugadores;
}

void G011_Autopista::CrearBandasSalida(float hastaX) {
    for (int x = int(posicionXActual); float(x) < hastaX; ++x) CrearBanda(kCesped, float(x));
    posicionXActual -= 1.f;
    descanso = true;
}

void G011_Autopista::CrearBandas(float xLider, const std::function<void(engine::GameObject&)>& alCrear) {
    while (posicionXActual - xLider > -kAdelantoFrente)
        if (!PasoFrente(alCrear)) return;
}

bool G011_Autopista::PasoFrente(const std::function<void(engine::GameObject&)>& alCrear) {
    auto crear = [&](int tipo) {
        engine::GameObject* go = CrearBanda(tipo, posicionXActual);
        posicionXActual -= 1.f;
        if (go && alCrear) alCrear(*go);
        return go != nullptr;
    };
    if (descanso) {
        // A group of traffic lanes: rail (1 or 2) with chance 2/9, else road (1 to 4).
        const int a = engine::Random::Range(1, 10);
        const int tipo = a < 3 ? kVia : kCarretera;
        const int n = tipo == kVia ? engine::Random::Range(1, 3) : engine::Random::Range(1, 5);
        for (int i = 0; i < n; ++i)
            if (!crear(tipo)) return false;
        descanso = false;
    } else {
        if (!crear(kCesped)) return false;
        descanso = true;
    }
    return true;
}

void G011_Autopista::BorrarBandas(float limiteX) {
    if (!bandasGO) return;
    for (engine::Transform* banda : bandasGO->transform().children())
        if (banda->position().x > limiteX) engine::Destroy(&banda->gameObject());
}

float G011_Autopista::MaxXJugadores() const {
    float menor = Mathf::Infinity;
    if (!jugadoresGO) return menor;
    for (const engine::Transform* jugador : jugadoresGO->transform().children())
        menor = std::min(menor, jugador->position().x);
    return menor;
}

void G011_Autopista::SeguirLider(float objetivoX, float& velocidad, float smoothTime) {
    engine::Camera* c = Camara();
    if (!c) return;
    engine::Transform& t = c->transform();
    float x = t.position().x;
    // With nobody left there is no leader to follow.
    if (std::isfinite(objetivoX)) x = Mathf::SmoothDamp(x, objetivoX, velocidad, smoothTime);
    t.SetPosition({x, 0, -10});
    MedirBordeDerecho();
}

void G011_Autopista::ReproducirMuerte(int numPlayer) {
    engine::Transform* hijo = numPlayer >= 0 ? transform().GetChild(numPlayer) : nullptr;
    if (!hijo) return;
    if (engine::AudioSource* sonido = hijo->gameObject().GetComponent<engine::AudioSource>()) sonido->Play();
}

void G011_Autopista::Morir(engine::GameObject* jugadorMuerto) {
    JugadorAutopista* jugador = jugadorMuerto ? jugadorMuerto->GetComponent<JugadorAutopista>() : nullptr;
    if (!jugador) return;
    const TipoJugar modo = ModoEnJuego();
    if (modo != TipoJugar::single && modo != TipoJugar::device) {
        // The networked race only sounds a death.
        ReproducirMuerte(jugador->numPlayer);
        return;
    }
    if (!jugando || jugador->muerto) return;
    jugador->muerto = true;
    ReproducirMuerte(jugador->numPlayer);

    if (modo == TipoJugar::single) {
        if (jugador->bot) {
            engine::Destroy(jugadorMuerto);
        } else {
            jugadorMuerto->SetActive(false);
            FinJuegoSingle(true);
        }
        return;
    }
    if (jugador->bot) {
        engine::Destroy(jugadorMuerto);
        return;
    }
    if (G011_Device::instance && G011_Device::instance->controlBotones)
        G011_Device::instance->controlBotones->DesactivarBoton(jugador->numPlayer);
    jugadoresVivosDevice -= 1;
    engine::Log::Message(jugadorMuerto->name);
    // His distance is the absolute x at which he died.
    muertosDevice_.push_back({jugador->numPlayer, std::fabs(jugadorMuerto->transform().position().x)});
    engine::Destroy(jugadorMuerto);
    if (jugadoresVivosDevice <= 0) FinJuegoDevice();
}

void G011_Autopista::FinJuegoSingle(bool muerto) {
    // One end per stop of the race.
    if (!jugando || fin_.terminado()) return;
    engine::Log::Message("FINJUEGOSINGLE");
    jugando = false;
    fin_.Single(muerto, numRewarded > 0);
}

void G011_Autopista::FinJuegoDevice() {
    if (!jugando || fin_.terminado()) return;
    engine::Log::Message("FINJUEGODEVICE");
    jugando = false;
    // The human who got furthest first; distances shown; equal distances share tournament points.
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, muertosDevice_,
                              {.voltear = true, .puntuacionOculta = false, .contarPuntuacionTorneo = true});
    fin_.Device();
}

void G011_Autopista::ContinuarJuego() {
    numRewarded += 1;
    fin_.Reanudar();
    if (transportesGO)
        for (engine::Transform* vehiculo : transportesGO->transform().children()) engine::Destroy(&vehiculo->gameObject());
    engine::Transform* humano = jugadoresGO ? jugadoresGO->transform().GetChild(0) : nullptr;
    if (humano) {
        humano->gameObject().SetActive(true);
        if (JugadorAutopista* jugador = humano->gameObject().GetComponent<JugadorAutopista>()) {
            jugador->muerto = false;
            // The touch that ended while he was out must not swallow his first tap.
            jugador->pulsado = false;
        }
        const engine::Camera* c = Camara();
        const float x = c ? std::floor(c->transform().position().x) : humano->position().x;
        const engine::Vector3 p = humano->position();
        humano->SetPosition({x, p.y, p.z});
        if (JugadorAutopista* jugador = humano->gameObject().GetComponent<JugadorAutopista>()) jugador->CambiarSprite();
    }
    jugando = true;
}

}  // namespace N011_Autopista
