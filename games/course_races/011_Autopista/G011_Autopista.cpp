/*
 * Runs a race toward -x across lanes of traffic, holding the state that the mode objects and the
 * players share. Lanes are made at posicionXActual, which falls by one for each lane, and are
 * removed once they lie far enough to the right. ActualizarJuego stores the least player x; the
 * mode objects use it to extend the lanes and move the view, and the right edge measured from that
 * view decides which lanes go and who has fallen behind. The edge has to be measured before
 * AlEmpezar, because the starting grass runs up to it.
 */
#include "games/course_races/011_Autopista/G011_Autopista.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/JuegoComun.h"
#include "games/course_races/011_Autopista/Banda.h"
#include "games/course_races/011_Autopista/G011_Single.h"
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

const Comun::FichaJuego& G011_Autopista::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // Single: the global bot count, at most five beside the human; Device: bots in the seats left.
        .plazas = {.plazasDevice = kMaxJugadores},
        .reglasPlazas =
            [](const VariablesGlobales& globales) {
                // The clamp keeps one seat for the human: a global count of 9 gives 5 bots, and -1
                // gives none.
                return Comun::ReglasPlazas{.botsSingle = std::clamp(globales.numeroBots, 0, kMaxJugadores - 1),
                                           .plazasDevice = kMaxJugadores};
            },
        // The player paints his own picture.
        .colorearJugador = false,
        // The human who got furthest first; distances shown; equal distances share tournament points.
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
    };
    return ficha;
}

void G011_Autopista::AlDespertar() {
    // The networked race's server makes its players itself; the base makes them in the other modes.
    if (ModoEnJuego() == TipoJugar::wifi) {
        // The template is saved before the base's field is cleared, because CrearJugador later
        // instantiates from the saved one.
        plantillaJugadorRed = prefabJugador;
        prefabJugador = nullptr;
    }
    MedirBordeDerecho();
    posicionXActual = 0;
    posicionXMaxJugador = 0;
}

void G011_Autopista::PrepararJugador(int n, engine::GameObject& go) {
    if (JugadorAutopista* jugador = go.GetComponent<JugadorAutopista>()) {
        jugador->bot = EsBot(n);
        jugador->numPlayer = n;
    }
}

void G011_Autopista::AlEmpezar() {
    if (ModoEnJuego() == TipoJugar::wifi) {
        // The networked race is laid out by its server when it starts.
        jugando = false;
        return;
    }
    ColocarJugadores();
    // The order matters: the starting grass leaves the front at x = -1 with descanso true, so
    // CrearBandas continues straight from it and opens with a traffic group.
    CrearBandasSalida();
    CrearBandas();
}

// When no player is left this becomes +infinity, which stops CrearBandas from making lanes and
// leaves the view where it is.
void G011_Autopista::ActualizarJuego() { posicionXMaxJugador = MaxXJugadores(); }

void G011_Autopista::MedirBordeDerecho() { bordeDerecho = Comun::BordesVista::De(Camara()).derecho; }

engine::GameObject* G011_Autopista::CrearJugador(int numPlayer, bool bot) {
    if (!plantillaJugadorRed || !jugadoresGO) {
        engine::Log::Error("G011_Autopista: no player template or players' parent");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*plantillaJugadorRed);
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

// Stacks the players in a column, 0.7 apart along their own up direction, in shuffled order so
// that the row does not follow from the seat number. It relies on the players standing at the same
// spot beforehand.
std::vector<JugadorAutopista*> G011_Autopista::ColocarJugadores() {
    std::vector<JugadorAutopista*> jugadores = engine::Engine::FindObjectsOfType<JugadorAutopista>();
    Utilidades::Shuffle<JugadorAutopista*>::ShuffleArray(jugadores);
    // front() and back() below need at least one element.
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
    // hastaX itself is excluded: from 0 to 7.5 this makes eight lanes, at x = 0 to 7. They grow to
    // the right, away from the race, so the front does not move during the loop.
    for (int x = int(posicionXActual); float(x) < hastaX; ++x) CrearBanda(kCesped, float(x));
    // The first free place to the left of the grass just laid.
    posicionXActual -= 1.f;
    descanso = true;
}

void G011_Autopista::CrearBandas(float xLider, const std::function<void(engine::GameObject&)>& alCrear) {
    // With the leader at 0 the loop ends once the front is at -11 or beyond. A group is never cut
    // short, so the front may overshoot: from -10, four road lanes take it to -14.
    while (posicionXActual - xLider > -kAdelantoFrente)
        if (!PasoFrente(alCrear)) return;
}

bool G011_Autopista::PasoFrente(const std::function<void(engine::GameObject&)>& alCrear) {
    // Makes one lane at the front and moves the front on. The callback runs last, when the lane
    // already has its type and position, so it can be spawned as it stands.
    auto crear = [&](int tipo) {
        engine::GameObject* go = CrearBanda(tipo, posicionXActual);
        posicionXActual -= 1.f;
        if (go && alCrear) alCrear(*go);
        return go != nullptr;
    };
    if (descanso) {
        // A group of traffic lanes: rail (1 or 2) with chance 2/9, else road (1 to 4).
        const int a = engine::Random::Range(1, 10);
        // The upper bound of the range is excluded, so a runs from 1 to 9: 1 and 2 give rail, 3 to
        // 9 give road.
        const int tipo = a < 3 ? kVia : kCarretera;
        const int n = tipo == kVia ? engine::Random::Range(1, 3) : engine::Random::Range(1, 5);
        for (int i = 0; i < n; ++i)
            if (!crear(tipo)) return false;
        // Flipping the flag after each whole group keeps exactly one grass lane between two groups
        // of traffic.
        descanso = false;
    } else {
        if (!crear(kCesped)) return false;
        descanso = true;
    }
    return true;
}

// The race runs toward -x, so a greater x means further behind the players.
void G011_Autopista::BorrarBandas(float limiteX) {
    if (!bandasGO) return;
    for (engine::Transform* banda : bandasGO->transform().children())
        if (banda->position().x > limiteX) engine::Destroy(&banda->gameObject());
}

float G011_Autopista::MaxXJugadores() const {
    float menor = Mathf::Infinity;
    if (!jugadoresGO) return menor;
    // Progress is toward -x, so the furthest player has the smallest x: players at -2, -5 and 0
    // give -5.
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
    // The edge moves with the camera, so it is measured after the move; otherwise deaths and lane
    // removal would be judged against the previous view.
    MedirBordeDerecho();
}

void G011_Autopista::ReproducirMuerte(int numPlayer) {
    // The sounds are children of this object in seat order. They are not on the player, who is
    // destroyed or switched off right after his death and could not go on playing one.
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
    // Set before anything else happens, so that a second touch by a vehicle cannot count the same
    // death again.
    jugador->muerto = true;
    const int n = jugador->numPlayer;
    ReproducirMuerte(n);
    // A bot's death counts for nothing; a person's (a handed seat's too) is counted.
    if (!EsHumano(n)) {
        engine::Destroy(jugadorMuerto);
        return;
    }
    if (modo == TipoJugar::single) {
        // Switched off rather than destroyed, because AlContinuar brings this same player back.
        jugadorMuerto->SetActive(false);
        Eliminar(n);
        return;
    }
    engine::Log::Message(jugadorMuerto->name);
    // His distance is the absolute x at which he died.
    FijarPuntos(n, std::fabs(jugadorMuerto->transform().position().x));
    engine::Destroy(jugadorMuerto);
    Eliminar(n);
}

// True means the level is lost; the win is reported by G011_Single through FinSingle(false). Other
// seats give no result.
std::optional<bool> G011_Autopista::ResultadoSingle(int eliminado) const {
    // Single: the person's death loses; his steps win.
    if (eliminado == 0) return true;
    return std::nullopt;
}

void G011_Autopista::EscribirPosicionesFin() {
    // The humans as they died, with the distance each reached.
    std::vector<Comun::Puntuacion> muertos;
    // eliminados_ supplies the order and the seats; the distances are the ones Morir stored.
    for (const Comun::Puntuacion& p : eliminados_) muertos.push_back({p.jugador, Puntos(p.jugador)});
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, muertos,
                              {.voltear = true, .puntuacionOculta = false, .contarPuntuacionTorneo = true});
}

// Reached through JugadorAutopista::Paso. Steps made with Avanzar alone do not arrive here.
void G011_Autopista::PasoDado(int numPlayer) {
    if (numPlayer != 0 || !EsSingle()) return;
    if (G011_Single* single = G011_Single::instance.Get()) {
        single->single_metrosActuales += 1;
        single->ActualizarMetros();
    }
}

// Puts the human back into a Single race after his death. The vehicles are cleared first so that
// he does not return in front of one.
void G011_Autopista::AlContinuar() {
    if (transportesGO)
        for (engine::Transform* vehiculo : transportesGO->transform().children()) engine::Destroy(&vehiculo->gameObject());
    JugadorAutopista* jugador = JugadorComo<JugadorAutopista>(0);
    if (!jugador) return;
    engine::Transform& humano = jugador->transform();
    jugador->gameObject().SetActive(true);
    // Without this Morir would ignore his next death.
    jugador->muerto = false;
    // The touch that ended while he was out must not swallow his first tap.
    jugador->pulsado = false;
    const engine::Camera* c = Camara();
    // Rounded down to a whole x because lanes and steps lie on whole numbers: a camera at -12.4
    // puts him at -13, inside the view.
    const float x = c ? std::floor(c->transform().position().x) : humano.position().x;
    const engine::Vector3 p = humano.position();
    humano.SetPosition({x, p.y, p.z});
    // Comes after the move, since the picture depends on x.
    jugador->CambiarSprite();
}

}  // namespace N011_Autopista
