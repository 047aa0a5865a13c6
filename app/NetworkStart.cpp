/*
 * Sets up hosting or joining around the scene load. PrepareNetwork opens the port or begins
 * connecting and installs the callbacks; StartNetwork then starts a host that waits for nobody
 * else. A client's callbacks record why play ended in one shared string, which NetworkEnded
 * reports and StopNetwork clears.
 */
#include "app/NetworkStart.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/net/NetworkSession.h"
#include "shell/screens/AvisosGuardado.h"

namespace app {

bool NetworkRequested(const Options& options) { return options.hostPort || options.joinPort; }

namespace {
// The scenes that play over the network in Wifi mode: without a peer they would show an empty field.
constexpr const char* kNetworkScenes[] = {"G011_Autopista"};

std::string& EndReason() {
    static std::string reason;
    return reason;
}

void EndNetwork(const std::string& reason) {
    // The first reason stands: a later callback neither replaces it nor repeats the warning.
    if (!EndReason().empty()) return;
    EndReason() = reason;
    engine::Log::Warning(reason);
    shell::AvisosGuardado::Avisar(reason);
}

size_t PlayersToWaitFor(const Options& options) {
    return size_t(options.players.value_or(1) < 1 ? 1 : *options.players);
}
}  // namespace

std::string PrepareNetwork(const Options& options) {
    using engine::NetworkSession;
    // Only a scene named with --scene is compared here, and only when neither a host nor a join
    // was asked for.
    if (options.mode == "wifi" && !NetworkRequested(options))
        for (const char* scene : kNetworkScenes)
            if (options.scene == scene) return "a Wifi race needs --host PORT or --join HOST:PORT";
    if (options.hostPort) {
        auto server = engine::NetworkServer::Create();
        if (!server->Listen(uint16_t(*options.hostPort)))
            return "cannot host on UDP port " + std::to_string(*options.hostPort);
        NetworkSession::SetServer(server);
        const size_t players = PlayersToWaitFor(options);
        // A host on its own is left for StartNetwork, which runs once the scene is loaded.
        if (players <= 1) return "";
        engine::Log::Message("Net: waiting for " + std::to_string(players - 1) + " more players.");
        // The server stores this callback, so a strong pointer in it would keep the server alive
        // through itself.
        std::weak_ptr<engine::NetworkServer> weak = server;
        // With 3 players the second connection makes 2 + 1 and starts the host; the isActive test
        // keeps later connections from starting it again.
        server->onConnected = [weak, players](int) {
            auto s = weak.lock();
            // The host's own connection is made at the start, so it counts as one already.
            if (s && !s->isActive() && s->connectionCount() + 1 >= players) s->StartHost();
        };
        return "";
    }
    if (options.joinPort) {
        auto client = engine::NetworkClient::Create();
        NetworkSession::SetClient(client);
        const std::string address = options.joinHost + ":" + std::to_string(*options.joinPort);
        // Both callbacks are in place before Connect, so an early failure is not missed.
        client->onConnectFailed = [address] { EndNetwork("cannot reach " + address); };
        std::weak_ptr<engine::NetworkClient> weak = client;
        client->onDisconnected = [address, weak] {
            auto c = weak.lock();
            EndNetwork(c && c->closedHere() ? "left the host at " + address + ": it sent what this program cannot read"
                                            : "the host at " + address + " has left");
        };
        if (!client->Connect(options.joinHost, uint16_t(*options.joinPort)))
            return "cannot join " + options.joinHost + ":" + std::to_string(*options.joinPort);
    }
    return "";
}

void StartNetwork(const Options& options) {
    auto server = engine::NetworkSession::server();
    if (server && !server->isActive() && PlayersToWaitFor(options) <= 1) server->StartHost();
}

void StopNetwork() {
    engine::NetworkSession::Clear();
    // Cleared last, so that no reason is carried over into another run.
    EndReason().clear();
}

std::string NetworkEnded() { return EndReason(); }

}  // namespace app
