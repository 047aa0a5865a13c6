/*
 * Runs the networked race, with the server deciding and the other peers showing the result. The
 * server creates and spawns players and lanes, finds the leader each frame and writes his x to a
 * synchronised variable. Its lane front reads that value, and so does the view of every peer.
 * Lanes are made by the same G011_Autopista::PasoFrente as in the other modes, with a callback
 * that spawns each one.
 */
#include "games/course_races/011_Autopista/G011_Wifi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/common/SingletonEscena.h"
#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "games/course_races/011_Autopista/JugadorAutopista.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/net/NetworkServer.h"
#include "platform/net/NetworkSession.h"
#include "platform/render/Camera.h"

namespace N011_Autopista {

void G011_Wifi::Awake() {
    if (ModoEnJuego() != TipoJugar::wifi) {
        engine::Destroy(&gameObject());
        return;
    }
    if (!Comun::RegistrarInstancia(instance, this)) return;
    // A joining client makes its copies of the players, lanes and vehicles under the scene's parents.
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    // Registered in Awake so that the client knows the templates and their parents before spawned
    // objects reach it.
    if (auto client = engine::NetworkSession::client(); client && juego) {
        client->RegisterSpawnable(juego->plantillaJugadorRed, juego->jugadoresGO.Get());
        client->RegisterSpawnable(juego->plantillaBanda, juego->bandasGO.Get());
        client->RegisterSpawnable(juego->plantillaTransporte, juego->transportesGO.Get());
    }
}

void G011_Wifi::OnDestroy() { Comun::SoltarInstancia(instance, this); }

void G011_Wifi::OnStartServer() {
    engine::Log::Message("OnStartServer");
    G011_Autopista* juego = G011_Autopista::instance.Get();
    auto server = identity() ? identity()->server() : nullptr;
    if (!juego || !server) return;
    // The owners are the connections there are, in the order they came; the race seats six at most.
    const std::vector<int> conexiones = server->connectionIds();
    const int humanos = std::min(int(conexiones.size()), G011_Autopista::kMaxJugadores);
    if (int(conexiones.size()) > humanos)
        engine::Log::Warning("G011_Wifi: " + std::to_string(conexiones.size()) + " connections, " +
                             std::to_string(humanos) + " of them play");
    // Bots only fill the seats the humans leave: with 4 connections and a global count of 5 there
    // are 2 bots, and with 8 connections there are 6 humans and no bots.
    const int bots = std::clamp(Comun::Globales().numeroBots, 0, G011_Autopista::kMaxJugadores - humanos);
    jugadoresWifi = humanos;
    jugadoresBots = bots;
    jugadoresTotales = humanos + bots;
    // The seats of the networked race: one per connection, then the bots.
    const Comun::Plazas plazas{.humanos = humanos, .bots = bots};
    for (int i = 0; i < jugadoresTotales; ++i) {
        const bool esBot = plazas.EsBot(i);
        // Human seats come first, so seat i is also the index into conexiones. A bot has no owner
        // and is moved by the server.
        if (engine::GameObject* go = juego->CrearJugador(i, esBot))
            server->Spawn(go, plazas.EsHumano(i) ? conexiones[size_t(i)] : engine::kNoConnection);
    }
    // A fixed end is used instead of the measured edge, so the strip does not depend on the width
    // of the server's screen.
    juego->CrearBandasSalida(kFinSalida);
    if (juego->bandasGO)
        for (engine::Transform* banda : juego->bandasGO->transform().children()) server->Spawn(&banda->gameObject());
    // Must follow the loop above: these lanes are spawned as they are made, and the loop would
    // spawn them a second time. The leader's x is still its initial 0 here.
    CrearBandas();
}

void G011_Wifi::OnStartClient() {
    engine::Log::Message("OnStartClient");
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego) return;
    // Only the host goes on; were each client to shuffle for itself, the peers would disagree
    // about the rows.
    if (!isServer()) return;
    // The host lays the players out; their positions reach every client.
    for (JugadorAutopista* jugador : juego->ColocarJugadores()) jugador->posicion = jugador->transform().position();
}

void G011_Wifi::CrearBandas() {
    G011_Autopista* juego = G011_Autopista::instance.Get();
    auto server = identity() ? identity()->server() : nullptr;
    if (!juego || !server) return;
    int creadas = 0;
    auto spawn = [&](engine::GameObject& banda) {
        server->Spawn(&banda);
        ++creadas;
    };
    // The cap is checked between passes, not inside a group: with 39 lanes made, a group of four
    // still brings the frame to 43. What is missing is made by the next Update, since the front
    // keeps its place.
    while (juego->posicionXActual - posicionXMaxJugador > -G011_Autopista::kAdelantoFrente &&
           creadas < kMaxBandasPorFrame) {
        engine::Log::Message("entro");
        if (!juego->PasoFrente(spawn)) return;
    }
}

void G011_Wifi::Update() {
    if (!isServer()) return;
    G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego) return;
    // Found before CrearBandas, which measures the front against it. With no players it is
    // +infinity and no lane is made.
    posicionXMaxJugador = juego->MaxXJugadores();
    CrearBandas();
    if (const engine::Camera* camara = juego->Camara())
        juego->BorrarBandas(camara->transform().position().x + kMargenBorrado);
}

void G011_Wifi::LateUpdate() {
    // Runs on every peer with the leader's x as last received; the smoothing velocity is local, so
    // each view glides on its own between updates.
    if (G011_Autopista* juego = G011_Autopista::instance.Get())
        juego->SeguirLider(posicionXMaxJugador, velocidadCamara, smoothTime);
}

}  // namespace N011_Autopista
