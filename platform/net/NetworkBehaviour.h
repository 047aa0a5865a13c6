#pragma once
// Base of a networked component: its synchronised fields and change mask, the full and change forms of its
// state, the start notifications of the server and the client, the peer tests (server, client, host,
// authority) and commands sent from the owning client to the server.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/net/CommandRegistry.h"
#include "platform/net/NetReader.h"
#include "platform/net/NetWriter.h"
#include "platform/net/SyncVar.h"

namespace engine {

class NetworkIdentity;

class NetworkBehaviour : public Component {
public:
    // True when this object belongs to an active server on this peer.
    bool isServer() const;
    // True when this object is seen by an active client on this peer (the host's local client included).
    bool isClient() const;
    // A server with an active local client.
    bool isHost() const;
    // This peer's client owns the object.
    bool hasAuthority() const;

    NetworkIdentity* identity() const;
    uint32_t netId() const;

    uint64_t changeMask() const { return changeMask_; }
    void ClearChangeMask() { changeMask_ = 0; }
    const std::vector<SyncFieldBase*>& syncFields() const { return fields_; }

    // Full form: every synchronised field in declaration order. Change form: the change mask, then each
    // field whose bit is set, in bit order. Either is preceded by the part for synchronised collections,
    // which is empty in the full form and a zero mask in the change form. Returns whether anything was
    // written (the full form always counts).
    bool Serialize(NetWriter& writer, bool full) const;
    // Reads the same layout and applies each value as received; false when it does not decode.
    bool Deserialize(NetReader& reader, bool full);

    virtual void OnStartServer() {}
    virtual void OnStartClient() {}

    // Sends a command registered for this class to the server; only the owning client may. On the host it
    // is handled at once.
    void SendCommand(const std::string& name, const NetWriter& arguments);
    // Runs a received command: refused unless this peer is the server, the sender owns the object and the
    // command accepts its values; malformed when the name is not registered for this class or the
    // arguments do not decode. A refusal's reason goes to `refusal` when given, else to the log.
    CommandResult InvokeCommand(const std::string& name, NetReader& arguments, int senderConnectionId,
                                std::string* refusal = nullptr);

private:
    friend class SyncFieldBase;
    friend class NetworkIdentity;
    int RegisterField(SyncFieldBase* field);

    // Set when the object is bound to a peer; until then the peer tests all read false.
    Ref<NetworkIdentity> identity_;
    std::vector<SyncFieldBase*> fields_;
    uint64_t changeMask_ = 0;
};

}  // namespace engine
