#include "games/section_runners/018_Flappy/G018_Flappy.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "games/common/JuegoComun.h"
#include "games/common/SingletonEscena.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"

namespace N018_Flappy {

namespace {
void PararCuerpo(JugadorFlappy& jugador) {
    if (engine::Rigidbody2D* rb = jugador.rb.Get()) {
        rb->SetGravityScale(0);
        rb->SetVelocity({0, 0});
    }
}
}  // namespace

JugadorFlappy* G018_Flappy::Jugador(int numPlayer) const {
    if (numPlayer < 0 || numPlayer >= int(arrayJugadores.size())) return nullptr;
    return arrayJugadores[size_t(numPlayer)].Get();
}

void G018_Flappy::Awake() {
    if (!Comun::RegistrarInstancia(instance, this)) return;
    VariablesGlobales& globales = Comun::AwakeJuego(kJuegoID);
    // Single: the human and five bots; Device: the humans and the bots asked for, six at most.
    plazas = Comun::ResolverPlazas(globales, kJuegoID, {.botsSingle = kMaxJugadores - 1, .plazasDevice = kMaxJugadores});
    jugadoresDispositivo = plazas.humanos;
    jugadoresBots = plazas.bots;
    jugadoresTotales = plazas.Total();
    engine::Transform* panel = txtSegundero1 ? txtSegundero1->transform().parent() : nullptr;
    if (plazas.single) {
        tiempoTotal = TiempoNivel(plazas.nivel);
        distanciaTuberias = DistanciaNivel(plazas.nivel);
        huecoMinimo = HuecoNivel(plazas.nivel);
        if (txtSegundero1) txtSegundero1->text = std::to_string(int(tiempoTotal));
    } else {
        distanciaTuberias = 3;
        huecoMinimo = 3;
    }
    if (panel) panel->gameObject().SetActive(plazas.single);
}

void G018_Flappy::OnDestroy() { Comun::SoltarInstancia(instance, this); }

void G018_Flappy::Start() {
    VariablesGlobales& globales = Comun::StartJuego(this);
    const Comun::BordesVista bordes = Comun::BordesVista::De();
    bordeIzquierdo = bordes.izquierdo;
    bordeDerecho = bordes.derecho;
    CrearJugadores();
    ColocarJugadores();
    if (controlBotones) controlBotones->ConfigurarControlJoystick(jugadoresDispositivo, globales.coloresJugadores);
    timerDificultad = engine::Time::time() + frecuenciaDificultad;
    jugando = true;
}

void G018_Flappy::CrearJugadores() {
    arrayJugadores.assign(size_t(jugadoresTotales), nullptr);
    if (!plantillaJugador || !jugadoresGO) {
        engine::Log::Error("G018_Flappy: no player template or players' parent");
        return;
    }
    for (int n = 0; n < jugadoresTotales; ++n) {
        engine::GameObject* go = engine::Instantiate(*plantillaJugador, &jugadoresGO->transform());
        JugadorFlappy* jugador = go->GetComponent<JugadorFlappy>();
        if (!jugador) {
            engine::Log::Error("G018_Flappy: the player template has no JugadorFlappy");
            engine::Destroy(go);
            continue;
        }
        jugador->numPlayer = n;
        jugador->bot = plazas.EsBot(n);
        go->name = "Player" + std::to_string(n) + (jugador->bot ? "Bot" : "");
        arrayJugadores[size_t(n)] = jugador;
    }
}

void G018_Flappy::ColocarJugadores() {
    std::vector<int> orden(static_cast<size_t>(jugadoresTotales));
    std::iota(orden.begin(), orden.end(), 0);
    Utilidades::Shuffle<int>::ShuffleArray(orden);
    for (int n = 0; n < jugadoresTotales; ++n)
        if (JugadorFlappy* jugador = Jugador(n))
            jugador->transform().Translate({bordeIzquierdo + 0.8f * float(orden[size_t(n)]) + 1.f, 0, 0},
                                           engine::Space::World);
}

int G018_Flappy::SegundosRestantes() const { return int(std::ceil(tiempoTotal - temporizador)); }

void G018_Flappy::Update() {
    if (!jugando) return;
    const float ahora = engine::Time::time();
    if (!plazas.single) {
        if (ahora > timerDificultad) ActualizarDificultad();
    } else if (!pararContador) {
        temporizador += engine::Time::deltaTime();
        const int restantes = SegundosRestantes();
        if (txtSegundero1) txtSegundero1->text = std::to_string(std::max(restantes, 0));
        if (restantes <= 0) {
            FinJuegoSingle(false);
            if (!jugando) return;
        }
    }
    if (ahora > proximaTuberia) {
        SpawnTuberia();
        proximaTuberia = ahora + distanciaTuberias;
    }
}

void G018_Flappy::ActualizarDificultad() {
    distanciaTuberias = std::max(distanciaTuberias - kPasoDistancia, kDistanciaMinima);
    huecoMinimo = std::max(huecoMinimo - kPasoHueco, kHuecoMinimoLimite);
    engine::Log::Message(std::to_string(huecoMinimo) + " " + std::to_string(distanciaTuberias));
    timerDificultad = engine::Time::time() + frecuenciaDificultad;
}

void G018_Flappy::SpawnTuberia() {
    if (!plantillaTuberia || !tuberiasGO) return;
    engine::GameObject* par = engine::Instantiate(*plantillaTuberia, &tuberiasGO->transform());
    par->transform().Translate({bordeDerecho + 3, 0, 0}, engine::Space::World);
}

void G018_Flappy::Morir(engine::GameObject& go) {
    JugadorFlappy* jugador = go.GetComponent<JugadorFlappy>();
    if (!jugador) return;
    const int n = jugador->numPlayer;
    if (n < 0 || n >= kMaxJugadores) return;
    // A death reported twice in one step (a pipe and the ground) counts once; once the Device game has
    // ended, nothing more counts.
    if (arrayMuertos[size_t(n)] || fin_.terminado()) return;

    if (auto* col = go.GetComponent<engine::Collider2D>()) col->SetEnabled(false);
    PararCuerpo(*jugador);
    if (auto* anim = go.GetComponent<engine::Animator>()) anim->SetTrigger("morir");
    if (auto* audio = go.GetComponent<engine::AudioSource>()) audio->Play();
    arrayMuertos[size_t(n)] = true;
    if (controlBotones) controlBotones->DesactivarBoton(n);

    const bool humano = plazas.EsHumano(n);
    if (plazas.single) {
        if (humano) FinJuegoSingle(true);
        return;
    }
    // Only a human's death can end the game: one human left of several, or the only one gone.
    if (!humano) return;
    muertes_.push_back({n, engine::Time::realtimeSinceStartup()});
    muertosDispositivo++;
    if (muertosDispositivo >= std::max(jugadoresDispositivo - 1, 1)) FinJuegoDevice();
}

void G018_Flappy::FinJuegoDevice() {
    engine::Log::Message(std::to_string(muertosDispositivo));
    const float ahora = engine::Time::realtimeSinceStartup();
    std::vector<Comun::Puntuacion> enOrden = muertes_;
    for (int n = 0; n < jugadoresTotales; ++n) {
        JugadorFlappy* jugador = Jugador(n);
        if (!jugador) continue;
        PararCuerpo(*jugador);
        if (!plazas.EsHumano(n) || arrayMuertos[size_t(n)]) continue;
        if (controlBotones) controlBotones->DesactivarBoton(n);
        // The survivor ranks above the last to die, who fell in this same step.
        enOrden.push_back({n, ahora + 1});
        break;
    }
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, enOrden,
                              {.voltear = true, .puntuacionOculta = true, .contarPuntuacionTorneo = true});
    fin_.Device();
}

void G018_Flappy::FinJuegoSingle(bool muertoAhora) {
    // One end per play: a win and a fall in the same frame, or a fall after a win, end nothing more.
    if (pararContador) return;
    muerto = muertoAhora;
    pararContador = true;
    if (muerto) Invoke(&G018_Flappy::TerminarJuegoSingle, 2.f);
    else TerminarJuegoSingle();
}

void G018_Flappy::TerminarJuegoSingle() {
    jugando = false;
    fin_.Single(muerto, numRewarded > 0);
}

void G018_Flappy::ContinuarJuego() {
    numRewarded++;
    fin_.Reanudar();
    if (JugadorFlappy* jugador = Jugador(0)) {
        if (auto* col = jugador->GetComponent<engine::Collider2D>()) col->SetEnabled(true);
        if (engine::Rigidbody2D* rb = jugador->rb.Get()) rb->SetGravityScale(kGravedadJugador * float(jugador->signo));
        jugador->Parpadear();
        if (auto* anim = jugador->GetComponent<engine::Animator>()) anim->Play("Volar");
    }
    if (controlBotones) controlBotones->ActivarBoton(0);
    arrayMuertos[0] = false;
    pararContador = false;
    jugando = true;
}

}  // namespace N018_Flappy
