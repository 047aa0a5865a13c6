#pragma once
// The server side of the networking layer over ENet: connections, spawning of networked objects with or
// without an owner, sending their state and changes, and receiving the owners' commands. With a local
// client it is a host: server and client at once, the local client on connection 0.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/net/NetMessages.h"
#include "platform/net/NetworkPeer.h"
#include "platform/net/NetWriter.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace engine {

class NetworkClient;
class NetworkIdentity;
class NetReader;

class NetworkServer : public NetworkPeer, public std::enable_shared_from_this<NetworkServer> {
public:
    static constexpr int kLocalConnectionId = 0;

    static std::shared_ptr<NetworkServer> Create(NetConfig config = {});
    ~NetworkServer() override;

    // Opens the UDP port (0 picks a free one); clients may connect before the server starts.
    bool Listen(uint16_t port);
    uint16_t port() const { return port_; }

    // Server start: the scene's networked objects get their ids and OnStartServer runs on each; then every
    // connected client is sent the objects.
    void StartServer();
    // Server start with a local client on connection 0 made first; then the local client starts
    // (OnStartClient on every object).
    std::shared_ptr<NetworkClient> StartHost();
    void Stop();

    bool isActive() const { return active_; }
    bool isHost() const { return localClient_ != nullptr; }
    std::shared_ptr<NetworkClient> localClient() const { return localClient_; }

    // Limits the scene objects to those under this object (several peers may share one process in tests).
    void SetSceneRoot(GameObject* root) {
        sceneRoot_ = root;
        hasSceneRoot_ = root != nullptr;
    }

    // Makes an object networked: it gets an id, OnStartServer runs, and every client makes its copy. The
    // owner, when given, must be one of the connections.
    bool Spawn(GameObject* object, int ownerConnectionId = kNoConnection);
    NetworkIdentity* Find(uint32_t netId) const;

    // The connections that play: the local one first, then the remote ones that greeted, in the order they
    // did. A remote peer counts only once it has sent this protocol's Hello.
    std::vector<int> connectionIds() const;
    size_t connectionCount() const { return connectionIds().size(); }
    bool HasConnection(int connectionId) const;
    void Disconnect(int connectionId);

    // Decodes and applies one message from a connection; false (with the reason) when it does not decode,
    // or when the connection's commands were refused too often, after which the caller drops it. The first
    // refusal of a connection is logged, the later ones are only counted.
    bool Receive(int connectionId, std::span<const uint8_t> message, std::string& error);
    // A command from the local client, handled at once.
    void ReceiveLocalCommand(NetworkIdentity& target, int behaviourIndex, const std::string& name,
                             const NetWriter& arguments);

    void Poll() override;
    void Flush() override;

    // A connection greeted the server (it now counts), or a connection that had greeted left.
    std::function<void(int connectionId)> onConnected;
    std::function<void(int connectionId)> onDisconnected;

private:
    friend class NetworkIdentity;
    struct Connection {
        int id;
        ENetPeer* peer;
        // Sent the world: from here on it hears every spawn and change.
        bool ready = false;
        bool greeted = false;
        std::chrono::steady_clock::time_point openedAt;
    };
    explicit NetworkServer(NetConfig config) : config_(config) {}
    void BeginServer(bool withLocalClient);
    void Bind(NetworkIdentity& identity, uint32_t netId, int owner);
    void SendWorld(Connection& connection);
    void SendSpawn(Connection& connection, NetworkIdentity& identity);
    void Broadcast(const NetWriter& message);
    void SendTo(ENetPeer* peer, const NetWriter& message);
    void Unspawn(uint32_t netId);
    void RemoveConnection(int connectionId);
    Connection* FindConnection(int connectionId);
    bool ReceiveHello(Connection& connection, NetReader& reader);
    // Counts a refused command; false once the connection has had too many.
    bool NoteRefusal(int connectionId, const std::string& refusal, std::string& error);
    void DropSilentConnections();

    NetConfig config_;
    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    bool active_ = false;
    bool starting_ = false;
    std::shared_ptr<NetworkClient> localClient_;
    Ref<GameObject> sceneRoot_;
    bool hasSceneRoot_ = false;
    std::vector<Connection> remotes_;
    int nextConnectionId_ = 1;
    uint32_t nextNetId_ = 1;
    std::map<uint32_t, Ref<NetworkIdentity>> objects_;
    // Refused commands by connection.
    std::map<int, int> refusals_;
};

}  // namespace engine
