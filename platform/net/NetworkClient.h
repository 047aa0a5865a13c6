#pragma once
// The client side of the networking layer over ENet: connects to a server, makes its copies of the spawned
// objects from their full form through the templates registered as spawnable, applies the changes, and
// sends its commands. A host's local client shares the server's objects instead of copying them.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/net/NetMessages.h"
#include "platform/net/NetworkPeer.h"
#include "platform/net/NetWriter.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace engine {

class NetworkServer;
class NetworkIdentity;

class NetworkClient : public NetworkPeer, public std::enable_shared_from_this<NetworkClient> {
public:
    static std::shared_ptr<NetworkClient> Create(NetConfig config = {});
    ~NetworkClient() override;

    // Starts connecting to HOST:PORT; false when the address does not resolve.
    bool Connect(const std::string& host, uint16_t port);
    void Disconnect();

    bool isLocal() const { return !localServer_.expired(); }
    // Remote: the server accepted the connection. Local: the host's server runs.
    bool isConnected() const;
    // This client ended the connection (Disconnect), rather than the server or the network.
    bool closedHere() const { return closedHere_; }

    // The templates the server may ask this client to clone, by name; copies go under parent when given.
    void RegisterSpawnable(TemplateRef spawnable, GameObject* parent = nullptr);
    // Limits the scene objects to those under this object (several peers may share one process in tests).
    void SetSceneRoot(GameObject* root) {
        sceneRoot_ = root;
        hasSceneRoot_ = root != nullptr;
    }

    NetworkIdentity* Find(uint32_t netId) const;

    // Decodes and applies one message from the server; false (with the reason) when it does not decode,
    // after which the caller drops the connection.
    bool Receive(std::span<const uint8_t> message, std::string& error);
    bool SendCommand(NetworkIdentity& target, int behaviourIndex, const std::string& name,
                     const NetWriter& arguments);

    void Poll() override;
    void Flush() override;

    std::function<void()> onConnected;
    // The connection that was made is gone (the server left or timed out, or this client dropped it:
    // closedHere tells which).
    std::function<void()> onDisconnected;
    // The attempt to connect ended without a connection (nobody listens, or the server refused).
    std::function<void()> onConnectFailed;

private:
    friend class NetworkServer;
    friend class NetworkIdentity;
    struct Spawnable {
        TemplateRef source;
        Ref<GameObject> parent;
    };
    explicit NetworkClient(NetConfig config) : config_(config) {}
    bool ReceiveSpawn(class NetReader& reader);
    bool ReceiveSceneObject(class NetReader& reader);
    bool ReceiveChanges(class NetReader& reader);
    bool ReceiveDestroy(class NetReader& reader);
    bool ReceiveCommand(class NetReader& reader);
    NetworkIdentity* FindSceneObject(uint32_t sceneId) const;
    void Forget(uint32_t netId);
    void DropConnection();

    NetConfig config_;
    ENetHost* host_ = nullptr;
    ENetPeer* server_ = nullptr;
    bool connected_ = false;
    bool closedHere_ = false;
    std::chrono::steady_clock::time_point connectStarted_;
    std::weak_ptr<NetworkServer> localServer_;
    std::map<std::string, Spawnable> spawnables_;
    Ref<GameObject> sceneRoot_;
    bool hasSceneRoot_ = false;
    std::map<uint32_t, Ref<NetworkIdentity>> objects_;
    // Objects whose copy went away here (destroyed by the server or by the scene); later news of them is
    // skipped rather than taken for an unknown object.
    std::set<uint32_t> retired_;
};

}  // namespace engine
