#pragma once
// Marks an object as networked: its id on the network, the template it is made from on the clients (or its
// scene id when every peer's scene holds it from the start), its owner connection and the peers it belongs to.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/net/NetMessages.h"

namespace engine {

class NetworkBehaviour;
class NetworkServer;
class NetworkClient;
class NetWriter;
class NetReader;

class NetworkIdentity : public Component {
public:
    // The name of the spawnable template the clients clone for this object.
    std::string templateName;
    // Nonzero for an object that every peer's scene holds from the start.
    uint32_t sceneId = 0;

    uint32_t netId() const { return netId_; }
    // The connection that owns the object on the server, or kNoConnection.
    int ownerConnectionId() const { return owner_; }
    bool isServer() const;
    bool isClient() const;
    bool isHost() const { return isServer() && isClient(); }
    // This peer's client owns the object.
    bool hasAuthority() const;

    std::shared_ptr<NetworkServer> server() const { return server_.lock(); }
    std::shared_ptr<NetworkClient> client() const { return client_.lock(); }
    std::vector<NetworkBehaviour*> behaviours() const;
    int IndexOf(const NetworkBehaviour* behaviour) const;

    // Object state: every networked component's full form, sized, after their count.
    void WriteState(NetWriter& writer) const;
    bool ReadState(NetReader& reader);

    void OnDestroy() override;

private:
    friend class NetworkServer;
    friend class NetworkClient;
    // Tells the networked components which identity they answer to.
    void AttachBehaviours();
    friend class NetworkClient;
    std::weak_ptr<NetworkServer> server_;
    std::weak_ptr<NetworkClient> client_;
    uint32_t netId_ = 0;
    int owner_ = kNoConnection;
    bool ownedHere_ = false;
};

}  // namespace engine
