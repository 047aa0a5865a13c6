/*
 * Ties a networked object to the server and client it belongs to, through weak pointers, and turns
 * its networked components into bytes and back. WriteState and ReadState pair components by
 * position alone, so behaviours() has to give the same components in the same order on both sides.
 * On destruction the object takes its id off its peers' books.
 */
#include "platform/net/NetworkIdentity.h"

#include "platform/net/NetReader.h"
#include "platform/net/NetWriter.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"

namespace engine {

bool NetworkIdentity::isServer() const {
    auto server = server_.lock();
    return server && server->isActive();
}

bool NetworkIdentity::isClient() const {
    auto client = client_.lock();
    return client && client->isConnected();
}

bool NetworkIdentity::hasAuthority() const { return ownedHere_ && isClient(); }

std::vector<NetworkBehaviour*> NetworkIdentity::behaviours() const { return GetComponents<NetworkBehaviour>(); }

int NetworkIdentity::IndexOf(const NetworkBehaviour* behaviour) const {
    const auto list = behaviours();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == behaviour) return int(i);
    return -1;
}

void NetworkIdentity::AttachBehaviours() {
    for (NetworkBehaviour* behaviour : behaviours()) behaviour->identity_ = this;
}

void NetworkIdentity::WriteState(NetWriter& writer) const {
    const auto list = behaviours();
    writer.WritePackedUInt32(uint32_t(list.size()));
    for (const NetworkBehaviour* behaviour : list) {
        NetWriter part;
        behaviour->Serialize(part, true);
        // The length before each form lets ReadState give every component a reader that ends where
        // its own bytes end.
        writer.WriteSized(part);
    }
}

bool NetworkIdentity::ReadState(NetReader& reader) {
    const auto list = behaviours();
    uint32_t count = 0;
    if (!reader.ReadPackedUInt32(count)) return false;
    // A differing count would pair forms with the wrong components, so nothing is applied.
    if (count != list.size()) return reader.Fail("component count does not match the object");
    for (NetworkBehaviour* behaviour : list) {
        std::span<const uint8_t> part;
        if (!reader.ReadSized(part)) return false;
        NetReader fields(part);
        if (!behaviour->Deserialize(fields, true)) return reader.Fail(fields.error());
        if (!fields.atEnd()) return reader.Fail("trailing bytes after a full form");
    }
    return true;
}

void NetworkIdentity::OnDestroy() {
    if (netId_ == 0) return;
    if (auto server = server_.lock()) server->Unspawn(netId_);
    // A host's local client shares the server's object, so Unspawn has already done the work.
    if (auto client = client_.lock(); client && !client->isLocal()) client->Forget(netId_);
}

}  // namespace engine
