// The networked highway race: the wire forms of its networked components, the server's checks of
// CmdAvanzar, the server start (owners from the connections there are, at most six humans), the lane front
// and view, and a host with two clients on loopback, each client a process of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "games/course_races/011_Autopista/G011_Wifi.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/net/NetworkServer.h"
#include "platform/net/NetworkSession.h"
#include "platform/render/Camera.h"
#include "tests/games/course_races/011_Autopista/AutopistaFixture.h"
#include "tests/platform/net/NetMessageBuilder.h"
#include "tests/support/PumpUntil.h"

namespace N011_Autopista {
namespace {

using engine::NetworkServer;
using engine::Vector3;
using net_test::Bytes;
using net_test::CommandMessage;
using net_test::FloatBytes;
using net_test::VectorBytes;
using net_test::operator+;

class G011_WifiTest : public AutopistaFixture {
protected:
    void TearDown() override {
        engine::NetworkSession::Clear();
        AutopistaFixture::TearDown();
    }

    // Runs frames, giving the sockets a moment, until the condition holds or the time is up.
    bool PumpUntil(const std::function<bool()>& condition, double seconds = 10.0) {
        return testing_support::PumpUntil(condition, seconds);
    }

    // The race on a host with no one else: the Wifi scene, then the server and its local client.
    std::shared_ptr<NetworkServer> Anfitrion(int bots) {
        auto server = NetworkServer::Create();
        Abrir(TipoJugar::wifi, 1, bots);
        server->StartHost();
        StepFrames(1);
        return server;
    }

    // What a peer sees of the race, one sorted line per thing: the counts, every player, every lane.
    static std::set<std::string> Estado() {
        std::set<std::string> lineas;
        char linea[160];
        if (const G011_Wifi* wifi = G011_Wifi::instance.Get()) {
            std::snprintf(linea, sizeof linea, "W %d %d %d", int(wifi->jugadoresTotales), int(wifi->jugadoresBots),
                          int(wifi->jugadoresWifi));
            lineas.insert(linea);
        }
        for (const JugadorAutopista* j : engine::Engine::FindObjectsOfType<JugadorAutopista>(true)) {
            if (j->gameObject().isPendingDestroy()) continue;
            const Vector3 p = j->posicion.Get();
            const Vector3 t = j->transform().position();
            std::snprintf(linea, sizeof linea, "P %d %d %.3f %.3f %.3f at %.3f %.3f", int(j->numPlayer), int(j->bot.Get()),
                          p.x, p.y, p.z, t.x, t.y);
            lineas.insert(linea);
        }
        for (const Banda* b : engine::Engine::FindObjectsOfType<Banda>(true)) {
            if (b->gameObject().isPendingDestroy()) continue;
            std::snprintf(linea, sizeof linea, "L %.1f %d %d %.4f", b->posX.Get(), int(b->tipoBanda), int(b->sentido),
                          b->velocidad.Get());
            lineas.insert(linea);
        }
        return lineas;
    }
    static std::string Texto(const std::set<std::string>& lineas) {
        std::string texto;
        for (const auto& l : lineas) texto += l + "\n";
        return texto;
    }
    static JugadorAutopista* Numero(int n) {
        for (JugadorAutopista* j : engine::Engine::FindObjectsOfType<JugadorAutopista>(true))
            if (j->numPlayer == n && !j->gameObject().isPendingDestroy()) return j;
        return nullptr;
    }
};

TEST_F(G011_WifiTest, TheWireFormsOfTheRacesNetworkedComponents) {
    // A human, player 2, at (-3, 0.35, 0): three floats, the byte 0, the packed 2.
    auto* jugador = Make("Jugador")->AddComponent<JugadorAutopista>();
    jugador->posicion = Vector3(-3, 0.35f, 0);
    jugador->bot = false;
    jugador->numPlayer = 2;
    engine::NetWriter completo;
    EXPECT_TRUE(jugador->Serialize(completo, true));
    EXPECT_EQ(completo.bytes(), Bytes({0x00, 0x00, 0x40, 0xc0, 0x33, 0x33, 0xb3, 0x3e, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}));

    // A lane after only its speed changed: the empty collections mask, the mask 8, one float.
    auto* banda = Make("Banda")->AddComponent<Banda>();
    banda->ClearChangeMask();
    banda->velocidad = 7.25f;
    engine::NetWriter cambio;
    EXPECT_TRUE(banda->Serialize(cambio, false));
    EXPECT_EQ(cambio.bytes(), Bytes({0x00, 0x08}) + FloatBytes(7.25f));

    // A vehicle with no change: the masks alone, nothing written.
    auto* transporte = Make("Transporte")->AddComponent<Transporte>();
    engine::NetWriter nada;
    EXPECT_FALSE(transporte->Serialize(nada, false));
    EXPECT_EQ(nada.bytes(), Bytes({0x00, 0x00}));

    // The mode object's fields in bit order: totals 1, bots 2, humans 4, leader 8.
    auto* wifi = Make("Wifi")->AddComponent<G011_Wifi>();
    wifi->jugadoresWifi = 3;
    wifi->posicionXMaxJugador = -2.f;
    engine::NetWriter modo;
    wifi->Serialize(modo, false);
    EXPECT_EQ(modo.bytes(), Bytes({0x00, 0x0c, 0x06}) + FloatBytes(-2.f));
}

TEST_F(G011_WifiTest, SettingASynchronisedFieldToItsValueSetsNoBit) {
    auto* jugador = Make("Jugador")->AddComponent<JugadorAutopista>();
    auto* banda = Make("Banda")->AddComponent<Banda>();
    auto* transporte = Make("Transporte")->AddComponent<Transporte>();
    auto* wifi = Make("Wifi")->AddComponent<G011_Wifi>();
    jugador->posicion = Vector3(0, 0, 0);
    jugador->bot = false;
    jugador->numPlayer = 0;
    banda->tipoBanda = 0;
    banda->sentido = -1;
    banda->posX = 0.f;
    transporte->indiceCoche = 0;
    wifi->jugadoresTotales = 0;
    wifi->posicionXMaxJugador = 0.f;
    for (engine::NetworkBehaviour* b : std::initializer_list<engine::NetworkBehaviour*>{jugador, banda, transporte, wifi})
        EXPECT_EQ(b->changeMask(), 0u);
    transporte->indiceCoche = -1;
    EXPECT_EQ(transporte->changeMask(), 1u);
}

TEST_F(G011_WifiTest, CmdAvanzarIsRefusedOnAClient) {
    Abrir(TipoJugar::wifi, 1, 0);
    auto* jugador = Make("Jugador")->AddComponent<JugadorAutopista>();
    engine::NetWriter argumentos;
    argumentos.WriteVector3({-1, 0, 0});
    engine::NetReader lector(argumentos.view());
    EXPECT_EQ(jugador->InvokeCommand("CmdAvanzar", lector, 0), engine::CommandResult::Refused);
    EXPECT_TRUE(log.Contains("Command CmdAvanzar called on client."));
    EXPECT_EQ(jugador->posicion.Get(), Vector3(0, 0, 0));
}

// The server takes CmdAvanzar only from the owner, and only as one step toward -x from where the server
// has him: any other move is refused with its reason and changes nothing.
TEST_F(G011_WifiTest, TheServerTakesOnlyOneStepTowardMinusXFromTheOwner) {
    auto server = Anfitrion(1);
    JugadorAutopista* humano = Numero(0);
    ASSERT_TRUE(humano);
    ASSERT_FALSE(humano->bot.Get());
    EXPECT_TRUE(humano->hasAuthority());
    EXPECT_FALSE(Numero(1)->hasAuthority());
    const Vector3 salida = humano->posicion.Get();
    EXPECT_EQ(salida, humano->transform().position());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto enviar = [&](int conexion, Vector3 destino, std::string& rechazo) {
        engine::NetWriter argumentos;
        argumentos.WriteVector3(destino);
        engine::NetReader lector(argumentos.view());
        return humano->InvokeCommand("CmdAvanzar", lector, conexion, &rechazo);
    };
    const struct {
        const char* que;
        int conexion;
        Vector3 destino;
        const char* motivo;
    } rechazos[] = {
        {"from a connection that does not own him", 3, salida - Vector3(1, 0, 0), "connection 3 does not own"},
        {"a position that is not a number", 0, Vector3(nan, 0, 0), "the position is not a finite point."},
        {"an infinite position", 0, Vector3(-inf, 0, 0), "the position is not a finite point."},
        {"a step sideways", 0, salida + Vector3(0, 1, 0), "it is not one step toward -x"},
        {"a step backwards", 0, salida + Vector3(1, 0, 0), "it is not one step toward -x"},
        {"a step in z", 0, salida + Vector3(0, 0, 1), "it is not one step toward -x"},
        {"a step and a bit sideways", 0, salida + Vector3(-1, 0.01f, 0), "it is not one step toward -x"},
        {"two steps", 0, salida - Vector3(2, 0, 0), "it is not one step toward -x"},
        {"no step", 0, salida, "it is not one step toward -x"},
    };
    for (const auto& r : rechazos) {
        std::string rechazo;
        EXPECT_EQ(enviar(r.conexion, r.destino, rechazo), engine::CommandResult::Refused) << r.que;
        EXPECT_NE(rechazo.find(r.motivo), std::string::npos) << r.que << ": " << rechazo;
        EXPECT_EQ(humano->posicion.Get(), salida) << r.que;
    }
    // Short arguments do not decode: the message is refused and its sender would be dropped.
    std::string error;
    EXPECT_FALSE(server->Receive(0, CommandMessage(humano->netId(), 0, "CmdAvanzar", Bytes({0, 0, 0x80, 0xbf})), error));

    // One step with the sender's rounding: he stands exactly one lane on, on the host at once.
    std::string rechazo;
    EXPECT_EQ(enviar(0, salida + Vector3(-1, 0.0004f, -0.0004f), rechazo), engine::CommandResult::Applied) << rechazo;
    EXPECT_EQ(humano->posicion.Get(), salida - Vector3(1, 0, 0));
    EXPECT_EQ(humano->transform().position(), salida - Vector3(1, 0, 0));
    humano->AvanzarWifi();
    EXPECT_EQ(humano->posicion.Get(), salida - Vector3(2, 0, 0));
    EXPECT_EQ(humano->transform().position(), salida - Vector3(2, 0, 0));
}

// No faster than a finger taps: a burst of steps in one moment is taken up to the burst allowance, the rest
// refused; after a pause the steps come back at the tapping rate.
TEST_F(G011_WifiTest, StepsBeyondTheTappingRateAreRefused) {
    auto server = Anfitrion(0);
    JugadorAutopista* humano = Numero(0);
    ASSERT_TRUE(humano);
    StepFrames(60);
    auto paso = [&] {
        engine::NetWriter argumentos;
        argumentos.WriteVector3(humano->posicion.Get() - Vector3(1, 0, 0));
        engine::NetReader lector(argumentos.view());
        std::string rechazo;
        return humano->InvokeCommand("CmdAvanzar", lector, 0, &rechazo);
    };
    const float salida = humano->posicion.Get().x;
    int tomados = 0;
    for (int i = 0; i < 5000; ++i) tomados += paso() == engine::CommandResult::Applied;
    EXPECT_EQ(tomados, int(JugadorAutopista::kRafagaPasos));
    EXPECT_EQ(humano->posicion.Get().x, salida - JugadorAutopista::kRafagaPasos);
    // A fifth of a second later: two more at ten a second.
    StepFrames(12);
    tomados = 0;
    for (int i = 0; i < 10; ++i) tomados += paso() == engine::CommandResult::Applied;
    EXPECT_EQ(tomados, 2);
}

TEST_F(G011_WifiTest, TheServerStartSeatsTheConnectionsThereAreAndMakesTheStartingGrass) {
    // Connections come and go before the start, so their ids are not 0 to n-1.
    const struct {
        int remotos;
        int bots;
        int humanos, botsEnJuego;
    } casos[] = {{0, 2, 1, 2}, {2, 6, 3, 3}, {6, 1, 6, 0}, {7, 3, 6, 0}, {1, -4, 2, 0}};
    for (const auto& c : casos) {
        auto server = NetworkServer::Create();
        ASSERT_TRUE(server->Listen(0));
        std::vector<ENetHost*> hosts;
        ENetHost* callado = nullptr;
        auto conectar = [&] {
            ENetHost* h = enet_host_create(nullptr, 1, 1, 0, 0);
            ENetAddress a{};
            enet_address_set_host(&a, "127.0.0.1");
            a.port = server->port();
            enet_host_connect(h, &a, 1, 0);
            hosts.push_back(h);
        };
        bool calladoDentro = false;
        auto servir = [&] {
            ENetEvent e;
            for (ENetHost* h : hosts)
                while (enet_host_service(h, &e, 0) > 0) {
                    if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
                    if (e.type == ENET_EVENT_TYPE_CONNECT && h == callado) calladoDentro = true;
                    // Each greets as a client does, so that it counts; but one never says a word.
                    if (e.type == ENET_EVENT_TYPE_CONNECT && h != callado) {
                        const auto hola = net_test::HelloMessage();
                        enet_peer_send(e.peer, 0, enet_packet_create(hola.data(), hola.size(), ENET_PACKET_FLAG_RELIABLE));
                    }
                }
        };
        // One that leaves at once, then one that connects and never greets (it gets no seat), then the
        // ones that stay.
        conectar();
        ASSERT_TRUE(PumpUntil([&] { return servir(), server->connectionCount() == 1; }));
        server->Disconnect(server->connectionIds()[0]);
        conectar();
        callado = hosts.back();
        for (int i = 0; i < c.remotos; ++i) conectar();
        ASSERT_TRUE(PumpUntil([&] { return servir(), calladoDentro && int(server->connectionCount()) == c.remotos; }));

        Abrir(TipoJugar::wifi, 1, c.bots);
        server->StartHost();
        StepFrames(1);
        const G011_Wifi& wifi = *G011_Wifi::instance;
        EXPECT_EQ(int(wifi.jugadoresWifi), c.humanos) << c.remotos;
        EXPECT_EQ(int(wifi.jugadoresBots), c.botsEnJuego) << c.remotos;
        EXPECT_EQ(int(wifi.jugadoresTotales), c.humanos + c.botsEnJuego) << c.remotos;
        EXPECT_EQ(int(Juego().jugadoresGO->transform().childCount()), c.humanos + c.botsEnJuego);
        const std::vector<int> conexiones = server->connectionIds();
        for (int i = 0; i < c.humanos + c.botsEnJuego; ++i) {
            JugadorAutopista* j = Numero(i);
            ASSERT_TRUE(j) << i;
            EXPECT_EQ(j->bot.Get(), i >= c.humanos);
            EXPECT_EQ(j->identity()->ownerConnectionId(), i < c.humanos ? conexiones[size_t(i)] : engine::kNoConnection);
            EXPECT_NE(j->netId(), 0u);
            EXPECT_EQ(j->posicion.Get(), j->transform().position());
        }
        EXPECT_FALSE(Numero(c.humanos + c.botsEnJuego));
        // The starting grass from 0 to 11, then the lane front 11 beyond the leader at 0, all spawned.
        const auto bandas = Bandas();
        for (int x = 0; x < 12; ++x)
            EXPECT_NE(std::find(bandas.begin(), bandas.end(), std::pair<int, int>{x, kCesped}), bandas.end()) << x;
        EXPECT_LE(bandas.back().first, -10);
        EXPECT_LE(Juego().posicionXActual, -G011_Autopista::kAdelantoFrente);
        for (const Banda* b : engine::Engine::FindObjectsOfType<Banda>(true)) EXPECT_NE(b->netId(), 0u);
        EXPECT_FALSE(Juego().jugando);
        for (ENetHost* h : hosts) enet_host_destroy(h);
    }
}

TEST_F(G011_WifiTest, TheServerKeepsTheLaneFrontAheadOfTheLeaderAFewDozenLanesAFrame) {
    auto server = Anfitrion(0);
    const float frente = Juego().posicionXActual;
    // The leader jumps far ahead (as a wrong position would): the front follows over several frames.
    Numero(0)->posicion = Vector3(-500, 0, 0);
    const size_t antes = engine::Engine::FindObjectsOfType<Banda>(true).size();
    StepFrames(1);
    const size_t despues = engine::Engine::FindObjectsOfType<Banda>(true).size();
    EXPECT_GT(despues, antes);
    EXPECT_LE(despues - antes, size_t(G011_Wifi::kMaxBandasPorFrame + 3));
    EXPECT_LT(Juego().posicionXActual, frente);
    EXPECT_TRUE(log.Contains("entro"));
    StepFrames(30);
    EXPECT_LE(Juego().posicionXActual, -500.f - G011_Autopista::kAdelantoFrente);
    // The view moves toward the leader and the lanes far behind it go (the view moves after the removal,
    // so the lanes of its last frame's move are still there).
    const float camara = Juego().Camara()->transform().position().x;
    EXPECT_LT(camara, -400.f);
    EXPECT_EQ(G011_Wifi::instance->posicionXMaxJugador.Get(), -500.f);
    for (const auto& [x, tipo] : Bandas()) EXPECT_LE(float(x), camara + G011_Wifi::kMargenBorrado + 5.f);
}

// What a bare client hears of a new lane: its spawn already carries the lane's start values (direction,
// x, speed), and no change follows for it, whether the lane came at the start or later with the front.
TEST_F(G011_WifiTest, ANewLanesFirstMessageCarriesItsStartValues) {
    auto server = NetworkServer::Create();
    ASSERT_TRUE(server->Listen(0));
    ENetHost* h = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress a{};
    enet_address_set_host(&a, "127.0.0.1");
    a.port = server->port();
    enet_host_connect(h, &a, 1, 0);
    // Each message is read as it comes, while the host still has the lane it speaks of.
    std::set<uint32_t> bandas;
    int conSentidoPositivo = 0, carreterasConVelocidad = 0;
    auto leer = [&](std::span<const uint8_t> mensaje) {
        engine::NetReader r(mensaje);
        uint8_t tipo = 0;
        ASSERT_TRUE(r.ReadByte(tipo));
        if (tipo == uint8_t(engine::NetMessage::Spawn)) {
            uint32_t netId = 0, componentes = 0;
            std::string nombre;
            bool propio = false;
            Vector3 donde{};
            engine::Quaternion giro{};
            ASSERT_TRUE(r.ReadPackedUInt32(netId) && r.ReadString(nombre, 128) && r.ReadBool(propio) &&
                        r.ReadVector3(donde) && r.ReadQuaternion(giro) && r.ReadPackedUInt32(componentes));
            const engine::NetworkIdentity* id = server->Find(netId);
            const Banda* banda = id ? id->GetComponent<Banda>() : nullptr;
            if (!banda) return;
            std::span<const uint8_t> forma;
            ASSERT_TRUE(r.ReadSized(forma));
            engine::NetReader campos(forma);
            int32_t tipoBanda = 0, sentido = 0;
            float x = 0, velocidad = 0;
            ASSERT_TRUE(campos.ReadPackedInt(tipoBanda) && campos.ReadPackedInt(sentido) && campos.ReadFloat(x) &&
                        campos.ReadFloat(velocidad));
            EXPECT_EQ(tipoBanda, banda->tipoBanda.Get()) << netId;
            EXPECT_EQ(sentido, banda->sentido.Get()) << netId;
            EXPECT_EQ(x, banda->posX.Get()) << netId;
            EXPECT_EQ(x, banda->transform().position().x) << netId;
            EXPECT_EQ(velocidad, banda->velocidad.Get()) << netId;
            conSentidoPositivo += sentido == 1;
            carreterasConVelocidad += tipoBanda == kCarretera && velocidad > 0;
            bandas.insert(netId);
        } else if (tipo == uint8_t(engine::NetMessage::Changes)) {
            uint32_t cuantos = 0;
            ASSERT_TRUE(r.ReadPackedUInt32(cuantos));
            for (uint32_t i = 0; i < cuantos; ++i) {
                uint32_t netId = 0, componente = 0;
                std::span<const uint8_t> forma;
                ASSERT_TRUE(r.ReadPackedUInt32(netId) && r.ReadPackedUInt32(componente) && r.ReadSized(forma));
                EXPECT_EQ(bandas.count(netId), 0u) << "a change after lane " << netId << "'s spawn";
            }
        }
    };
    auto servir = [&] {
        ENetEvent e;
        while (enet_host_service(h, &e, 0) > 0) {
            if (e.type == ENET_EVENT_TYPE_CONNECT) {
                const auto hola = net_test::HelloMessage();
                enet_peer_send(e.peer, 0, enet_packet_create(hola.data(), hola.size(), ENET_PACKET_FLAG_RELIABLE));
            }
            if (e.type == ENET_EVENT_TYPE_RECEIVE) {
                leer({e.packet->data, e.packet->dataLength});
                enet_packet_destroy(e.packet);
            }
        }
    };
    ASSERT_TRUE(PumpUntil([&] { return servir(), server->connectionCount() == 1; }));
    Abrir(TipoJugar::wifi, 1, 0);
    server->StartHost();
    StepFrames(1);
    const float frente = Juego().posicionXActual;
    Numero(0)->posicion = Vector3(-30, 0, 0);  // the front makes lanes in the next frames
    for (int i = 0; i < 60; ++i) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        servir();
    }
    ASSERT_LT(Juego().posicionXActual, frente - 20);
    PumpUntil([&] { return servir(), false; }, 0.3);
    EXPECT_GT(bandas.size(), 40u);  // the start's and the front's
    EXPECT_GT(conSentidoPositivo, 0);
    EXPECT_GT(carreterasConVelocidad, 0);
    enet_host_destroy(h);
}

// ---- A host and two clients, each client a process of its own (the engine is one per process).

// What a client process is told through its pipe: step, forge, report, quit.
class Proceso {
public:
    Proceso() = default;
    Proceso(Proceso&& otro) noexcept { *this = std::move(otro); }
    Proceso& operator=(Proceso&& otro) noexcept {
        std::swap(pid, otro.pid);
        std::swap(orden, otro.orden);
        std::swap(respuesta, otro.respuesta);
        std::swap(leido, otro.leido);
        return *this;
    }
    // A test that stops early does not leave its client running.
    ~Proceso() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (orden >= 0) close(orden);
        if (respuesta >= 0) close(respuesta);
    }
    int pid = -1;
    int orden = -1;      // parent writes
    int respuesta = -1;  // parent reads
    std::string leido;

    void Enviar(char c) { (void)!write(orden, &c, 1); }
    // Takes what the child wrote so far; true once a whole report (ended by a line ".") is in.
    bool Informe(std::string& informe) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(respuesta, buffer, sizeof buffer)) > 0) leido.append(buffer, size_t(n));
        const size_t fin = leido.find(".\n");
        if (fin == std::string::npos) return false;
        informe = leido.substr(0, fin);
        leido.erase(0, fin + 2);
        return true;
    }
};

TEST_F(G011_WifiTest, AHostAndTwoClientsOnLoopback) {
    auto server = NetworkServer::Create();
    ASSERT_TRUE(server->Listen(0));
    const uint16_t puerto = server->port();

    auto lanzar = [&]() {
        int aHijo[2], aPadre[2];
        EXPECT_EQ(pipe(aHijo), 0);
        EXPECT_EQ(pipe(aPadre), 0);
        Proceso p;
        p.pid = fork();
        if (p.pid == 0) {
            // The client: its own world, joined to the host; it answers the parent's orders.
            close(aHijo[1]);
            close(aPadre[0]);
            fcntl(aHijo[0], F_SETFL, O_NONBLOCK);
            server.reset();
            auto client = engine::NetworkClient::Create();
            engine::NetworkSession::SetClient(client);
            client->Connect("127.0.0.1", puerto);
            Abrir(TipoJugar::wifi, 1, 0);
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            int propio = -1;
            while (std::chrono::steady_clock::now() < limite) {
                engine::Engine::Tick(kFrame);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (propio < 0)
                    for (JugadorAutopista* j : engine::Engine::FindObjectsOfType<JugadorAutopista>(true))
                        if (j->hasAuthority()) propio = j->numPlayer;
                char c = 0;
                if (read(aHijo[0], &c, 1) != 1) continue;
                if (c == 'q') break;
                if (c == 's' && Numero(propio)) Numero(propio)->AvanzarWifi();
                if (c == 'f') {
                    // Commands for players this client does not own, each a single step forward.
                    for (int n : {1, 3}) {
                        JugadorAutopista* otro = Numero(n);
                        if (!otro || n == propio) continue;
                        engine::NetWriter argumentos;
                        argumentos.WriteVector3(otro->posicion.Get() + Vector3(1, 0, 0));
                        client->SendCommand(*otro->identity(), 0, "CmdAvanzar", argumentos);
                    }
                }
                if (c == 'r') {
                    const std::string informe = "own " + std::to_string(propio) + "\n" + Texto(Estado()) + ".\n";
                    (void)!write(aPadre[1], informe.data(), informe.size());
                }
            }
            client->Disconnect();
            _exit(0);
        }
        close(aHijo[0]);
        close(aPadre[1]);
        fcntl(aPadre[0], F_SETFL, O_NONBLOCK);
        p.orden = aHijo[1];
        p.respuesta = aPadre[0];
        return p;
    };
    Proceso uno = lanzar();
    Proceso dos = lanzar();
    ASSERT_GT(uno.pid, 0);
    ASSERT_GT(dos.pid, 0);
    auto terminar = [&](Proceso& p) {
        p.Enviar('q');
        int estado = -1;
        waitpid(p.pid, &estado, 0);
        p.pid = -1;
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    };

    ASSERT_TRUE(PumpUntil([&] { return server->connectionCount() == 2; }));
    Abrir(TipoJugar::wifi, 1, 1);
    server->StartHost();
    StepFrames(1);
    ASSERT_EQ(Estado().count("W 4 1 3"), 1u) << Texto(Estado());

    // Each client reports until it sees what the host has.
    auto ve = [&](Proceso& p, int& propio, std::string& ultimo) {
        return PumpUntil([&] {
            std::string informe;
            p.Enviar('r');
            for (int i = 0; i < 20 && !p.Informe(informe); ++i) {
                engine::Engine::Tick(kFrame);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (informe.empty()) return false;
            const size_t salto = informe.find('\n');
            propio = std::stoi(informe.substr(4, salto - 4));
            ultimo = informe.substr(salto + 1);
            return ultimo == Texto(Estado());
        });
    };
    int propioUno = -1, propioDos = -1;
    std::string visto;
    ASSERT_TRUE(ve(uno, propioUno, visto)) << "host:\n" << Texto(Estado()) << "client:\n" << visto;
    ASSERT_TRUE(ve(dos, propioDos, visto)) << "host:\n" << Texto(Estado()) << "client:\n" << visto;
    // The players and lanes are on every peer with the server's values; each client owns one human.
    EXPECT_EQ(std::set<int>({propioUno, propioDos}), std::set<int>({1, 2}));
    Proceso& a = propioUno == 1 ? uno : dos;
    Proceso& b = propioUno == 1 ? dos : uno;
    EXPECT_NE(visto.find("P 3 1"), std::string::npos) << visto;

    // The owner of player 1 steps: the player moves on the host and on both clients.
    const Vector3 salida = Numero(1)->posicion.Get();
    a.Enviar('s');
    ASSERT_TRUE(PumpUntil([&] { return Numero(1)->posicion.Get() == salida - Vector3(1, 0, 0); }));
    EXPECT_EQ(Numero(1)->transform().position(), salida - Vector3(1, 0, 0));
    int propio = -1;
    ASSERT_TRUE(ve(a, propio, visto)) << visto;
    ASSERT_TRUE(ve(b, propio, visto)) << visto;

    // The other client forges steps for player 1 and the bot: refused, nothing moves.
    const Vector3 bot = Numero(3)->posicion.Get();
    b.Enviar('f');
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("Command CmdAvanzar refused: connection"); }));
    StepFrames(5);
    EXPECT_EQ(Numero(1)->posicion.Get(), salida - Vector3(1, 0, 0));
    EXPECT_EQ(Numero(3)->posicion.Get(), bot);
    ASSERT_TRUE(ve(a, propio, visto)) << visto;
    ASSERT_TRUE(ve(b, propio, visto)) << visto;
    EXPECT_EQ(server->connectionCount(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the second refusal goes unlogged";

    // That client leaves: its player stays standing, the host and the other client go on.
    EXPECT_EQ(terminar(b), 0);
    ASSERT_TRUE(PumpUntil([&] { return server->connectionCount() == 2; }));
    ASSERT_TRUE(Numero(2));
    EXPECT_EQ(Numero(2)->identity()->ownerConnectionId(), engine::kNoConnection);
    a.Enviar('s');
    ASSERT_TRUE(PumpUntil([&] { return Numero(1)->posicion.Get() == salida - Vector3(2, 0, 0); }));
    ASSERT_TRUE(ve(a, propio, visto)) << "host:\n" << Texto(Estado()) << "client:\n" << visto;
    EXPECT_EQ(terminar(a), 0);
}

}  // namespace
}  // namespace N011_Autopista
