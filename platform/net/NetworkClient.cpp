/*
 * Runs the client end of a connection: opens it, turns the server's messages into local objects
 * and sends commands back. Poll drives it, taking ENet events and handing each packet to Receive,
 * which dispatches on the type byte; a message that does not decode ends the connection. objects_
 * maps network ids to identities, and retired_ holds ids already gone, so that late changes and
 * destroys for them are ignored. Closing, losing or timing out a connection all end in
 * DropConnection. A host's local client has no socket and passes commands straight to its server.
 */
#include "platform/net/NetworkClient.h"

#include <enet/enet.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/EnetLibrary.h"
#include "platform/net/NetReader.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/net/NetworkServer.h"
#include "platform/net/NetworkSystem.h"

namespace engine {

std::shared_ptr<NetworkClient> NetworkClient::Create(NetConfig config) {
    // Binding an object uses weak_from_this, which needs the client to be held by a shared_ptr.
    std::shared_ptr<NetworkClient> client(new NetworkClient(config));
    NetworkSystem::Register(client);
    return client;
}

// Tells the server at once, without waiting for an answer. No callback runs, as DropConnection is
// not called.
NetworkClient::~NetworkClient() {
    if (host_) {
        if (server_) enet_peer_disconnect_now(server_, 0);
        enet_host_flush(host_);
        enet_host_destroy(host_);
    }
}

bool NetworkClient::Connect(const std::string& hostName, uint16_t port) {
    // host_ stays set after a drop, so a client that once began connecting does not connect again;
    // the failures below that leave it null can be retried.
    if (isLocal() || host_) return false;
    if (!EnsureEnetStarted()) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        Log::Error("Net: the address " + hostName + " does not resolve.");
        return false;
    }
    address.port = port;
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!host_) {
        Log::Error("Net: could not open a UDP socket.");
        return false;
    }
    host_->maximumPacketSize = config_.maxMessageBytes;
    // Only starts the handshake; connected_ turns true when Poll sees the connect event.
    server_ = enet_host_connect(host_, &address, 1, 0);
    if (!server_) {
        enet_host_destroy(host_);
        host_ = nullptr;
        Log::Error("Net: could not start connecting to " + hostName + ".");
        return false;
    }
    enet_peer_timeout(server_, ENET_PEER_TIMEOUT_LIMIT, config_.timeoutMinimumMs, config_.timeoutMaximumMs);
    enet_peer_ping_interval(server_, config_.pingIntervalMs);
    connectStarted_ = std::chrono::steady_clock::now();
    return true;
}

bool NetworkClient::isConnected() const {
    if (auto server = localServer_.lock()) return server->isActive();
    return connected_;
}

void NetworkClient::Disconnect() {
    if (!host_ || !server_) return;
    closedHere_ = true;
    // This call raises no disconnect event later, so DropConnection is called by hand.
    enet_peer_disconnect_now(server_, 0);
    enet_host_flush(host_);
    DropConnection();
}

void NetworkClient::DropConnection() {
    // Read before they are cleared: they decide between onDisconnected, for a connection that was
    // up, and onConnectFailed, for one that never was. A second call finds both false and stays
    // silent.
    const bool wasConnected = connected_;
    const bool wasTrying = server_ != nullptr;
    connected_ = false;
    server_ = nullptr;
    // The copies of spawned objects go; scene objects stay, no longer networked.
    for (auto& [netId, ref] : objects_) {
        NetworkIdentity* id = ref.Get();
        if (!id) continue;
        id->client_.reset();
        id->netId_ = 0;
        if (id->sceneId == 0) Destroy(&id->gameObject());
    }
    // Emptied before the callbacks, which then find no object of the old connection.
    objects_.clear();
    retired_.clear();
    if (wasConnected) {
        Log::Message("Net: disconnected from the server.");
        if (onDisconnected) onDisconnected();
    } else if (wasTrying && onConnectFailed) {
        onConnectFailed();
    }
}

void NetworkClient::RegisterSpawnable(TemplateRef spawnable, GameObject* parent) {
    if (!spawnable) return;
    spawnables_[spawnable->name] = {spawnable, Ref<GameObject>(parent)};
}

NetworkIdentity* NetworkClient::Find(uint32_t netId) const {
    auto it = objects_.find(netId);
    return it == objects_.end() ? nullptr : it->second.Get();
}

NetworkIdentity* NetworkClient::FindSceneObject(uint32_t sceneId) const {
    std::vector<NetworkIdentity*> candidates;
    if (hasSceneRoot_) {
        // A root that was set but has since been destroyed gives no candidates; the search does
        // not widen to all objects.
        if (GameObject* root = sceneRoot_.Get()) candidates = root->GetComponentsInChildren<NetworkIdentity>(true);
    } else {
        candidates = Engine::FindObjectsOfType<NetworkIdentity>(true);
    }
    // Skips objects already bound, to this or another client or to a server, and those about to be
    // destroyed.
    for (NetworkIdentity* id : candidates)
        if (id->sceneId == sceneId && id->netId() == 0 && id->server_.expired() && !id->isPendingDestroy()) return id;
    return nullptr;
}

void NetworkClient::Forget(uint32_t netId) {
    // Only a known id is retired. It cannot be used again until DropConnection clears the set.
    if (objects_.erase(netId) > 0) retired_.insert(netId);
}

bool NetworkClient::Receive(std::span<const uint8_t> bytes, std::string& error) {
    NetReader reader(bytes);
    uint8_t type = 0;
    bool ok = reader.ReadByte(type);
    if (ok) {
        switch (NetMessage(type)) {
            case NetMessage::Spawn: ok = ReceiveSpawn(reader); break;
            case NetMessage::SceneObject: ok = ReceiveSceneObject(reader); break;
            case NetMessage::Changes: ok = ReceiveChanges(reader); break;
            case NetMessage::Destroy: ok = ReceiveDestroy(reader); break;
            case NetMessage::Command: ok = ReceiveCommand(reader); break;
            default: ok = reader.Fail("unknown message type");
        }
    }
    // A handler must use up the whole message; leftover bytes mean the two ends disagree on the
    // layout.
    if (ok && !reader.atEnd()) ok = reader.Fail("trailing bytes");
    if (!ok) error = reader.failed() ? reader.error() : "bad message";
    return ok;
}

bool NetworkClient::ReceiveSpawn(NetReader& reader) {
    uint32_t netId = 0;
    std::string name;
    bool owned = false;
    Vector3 position{};
    Quaternion rotation{};
    if (!reader.ReadPackedUInt32(netId) || !reader.ReadString(name, kMaxTemplateNameLength) ||
        !reader.ReadBool(owned) || !reader.ReadVector3(position) || !reader.ReadQuaternion(rotation))
        return false;
    if (netId == 0 || objects_.count(netId) || retired_.count(netId)) return reader.Fail("object id already used");
    auto spawnable = spawnables_.find(name);
    if (spawnable == spawnables_.end()) return reader.Fail("unknown object");
    // A rotation that is not a unit quaternion would corrupt every transform below it.
    const float length = glm::length(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w));
    // Written as a negated less-than so that a NaN length fails too. A length of 1.0005 passes,
    // 1.01 does not.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z) ||
        !(std::abs(length - 1.f) < 1e-3f))
        return reader.Fail("bad placement");
    GameObject* parent = spawnable->second.parent.Get();
    GameObject* copy = Instantiate(*spawnable->second.source, position, rotation,
                                   parent ? &parent->transform() : nullptr);
    NetworkIdentity* identity = copy ? copy->GetComponent<NetworkIdentity>() : nullptr;
    if (!identity) {
        if (copy) Destroy(copy);
        return reader.Fail("spawnable template without identity");
    }
    // State is read before the object is bound and registered, so a failure has only the copy to
    // remove, and OnStartClient sees the received values.
    if (!identity->ReadState(reader)) {
        Destroy(copy);
        return false;
    }
    identity->netId_ = netId;
    identity->client_ = weak_from_this();
    identity->ownedHere_ = owned;
    identity->AttachBehaviours();
    // Registered before the notifications, so that Find works from inside them.
    objects_[netId] = identity;
    for (NetworkBehaviour* b : identity->behaviours()) b->OnStartClient();
    return true;
}

bool NetworkClient::ReceiveSceneObject(NetReader& reader) {
    uint32_t sceneId = 0;
    uint32_t netId = 0;
    if (!reader.ReadPackedUInt32(sceneId) || !reader.ReadPackedUInt32(netId)) return false;
    if (netId == 0 || objects_.count(netId) || retired_.count(netId)) return reader.Fail("object id already used");
    NetworkIdentity* identity = sceneId == 0 ? nullptr : FindSceneObject(sceneId);
    if (!identity) return reader.Fail("unknown object");
    // On failure the object stays: it belongs to the scene, not to this message.
    if (!identity->ReadState(reader)) return false;
    identity->netId_ = netId;
    identity->client_ = weak_from_this();
    // The SceneObject message carries no owner byte, so the object starts out not owned here.
    identity->ownedHere_ = false;
    identity->AttachBehaviours();
    objects_[netId] = identity;
    for (NetworkBehaviour* b : identity->behaviours()) b->OnStartClient();
    return true;
}

bool NetworkClient::ReceiveChanges(NetReader& reader) {
    uint32_t count = 0;
    if (!reader.ReadPackedUInt32(count)) return false;
    // Every entry takes at least three bytes: a count beyond that is a lie.
    if (count > reader.remaining() / 3) return reader.Fail("entry count larger than the message");
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t netId = 0;
        uint32_t index = 0;
        std::span<const uint8_t> form;
        if (!reader.ReadPackedUInt32(netId) || !reader.ReadPackedUInt32(index) || !reader.ReadSized(form))
            return false;
        // Skipped only after its form was read, which leaves the reader at the next entry.
        if (retired_.count(netId)) continue;
        NetworkIdentity* identity = Find(netId);
        if (!identity) return reader.Fail("unknown object");
        const auto list = identity->behaviours();
        if (index >= list.size()) return reader.Fail("unknown component");
        // The form gets its own reader, so a bad entry cannot read into the next.
        NetReader fields(form);
        // The reason moves to the outer reader, the one Receive reports from.
        if (!list[index]->Deserialize(fields, false)) return reader.Fail(fields.error());
        if (!fields.atEnd()) return reader.Fail("trailing bytes after a change form");
    }
    return true;
}

bool NetworkClient::ReceiveDestroy(NetReader& reader) {
    uint32_t netId = 0;
    if (!reader.ReadPackedUInt32(netId)) return false;
    if (retired_.count(netId)) return true;
    NetworkIdentity* identity = Find(netId);
    if (!identity) return reader.Fail("unknown object");
    Forget(netId);
    Destroy(&identity->gameObject());
    return true;
}

bool NetworkClient::ReceiveCommand(NetReader& reader) {
    uint32_t netId = 0;
    uint32_t index = 0;
    std::string name;
    if (!reader.ReadPackedUInt32(netId) || !reader.ReadPackedUInt32(index) ||
        !reader.ReadString(name, kMaxCommandNameLength))
        return false;
    NetworkIdentity* identity = Find(netId);
    if (!identity) return reader.Fail("unknown object");
    const auto list = identity->behaviours();
    if (index >= list.size()) return reader.Fail("unknown component");
    // A client never runs a command; the component logs the refusal.
    NetReader arguments(reader.ReadRest());
    // Refused is the normal result and keeps the connection; an unregistered name is malformed and
    // ends it.
    if (list[index]->InvokeCommand(name, arguments, kNoConnection) == CommandResult::Malformed)
        return reader.Fail(arguments.error());
    return true;
}

bool NetworkClient::SendCommand(NetworkIdentity& target, int behaviourIndex, const std::string& name,
                                const NetWriter& arguments) {
    if (auto server = localServer_.lock()) {
        server->ReceiveLocalCommand(target, behaviourIndex, name, arguments);
        return true;
    }
    // An index of -1 would become 4294967295 in the unsigned cast below.
    if (!connected_ || !server_ || behaviourIndex < 0) return false;
    NetWriter message;
    message.WriteByte(uint8_t(NetMessage::Command));
    message.WritePackedUInt32(target.netId());
    message.WritePackedUInt32(uint32_t(behaviourIndex));
    message.WriteString(name);
    message.WriteBytes(arguments.view());
    ENetPacket* packet = enet_packet_create(message.bytes().data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(server_, 0, packet) != 0) {
        // ENet takes the packet over only when the send succeeds.
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void NetworkClient::Poll() {
    if (!host_) return;
    ENetEvent event;
    // Both pointers are tested each round because a callback or a bad message may disconnect
    // inside the loop. The timeout of 0 keeps the call from waiting.
    while (host_ && server_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                connected_ = true;
                // The server counts this client only once it has said which protocol it speaks.
                NetWriter hello;
                hello.WriteByte(uint8_t(NetMessage::Hello));
                hello.WriteString(kProtocolName);
                ENetPacket* packet = enet_packet_create(hello.bytes().data(), hello.size(), ENET_PACKET_FLAG_RELIABLE);
                if (enet_peer_send(server_, 0, packet) != 0) enet_packet_destroy(packet);
                Log::Message("Net: connected to the server.");
                // Called after Hello is queued, so commands sent from the callback arrive behind
                // it on the same reliable channel.
                if (onConnected) onConnected();
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                std::string error;
                const bool accepted = Receive({event.packet->data, event.packet->dataLength}, error);
                // Receive reads straight from the packet's memory, so it is destroyed only
                // afterwards.
                enet_packet_destroy(event.packet);
                if (!accepted) {
                    Log::Warning("Net: dropped a message from the server (" + error + "); disconnecting.");
                    Disconnect();
                }
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT:
                // Also reached when an attempt fails before connecting; connected_ tells the two
                // apart.
                DropConnection();
                break;
            default:
                break;
        }
    }
    // ENet alone would keep trying for a quarter of a minute.
    if (server_ && !connected_ &&
        std::chrono::steady_clock::now() - connectStarted_ > std::chrono::milliseconds(config_.connectTimeoutMs)) {
        // The reset tells the server nothing and raises no event, so DropConnection must follow to
        // report the failure.
        enet_peer_reset(server_);
        DropConnection();
    }
}

void NetworkClient::Flush() {
    // Sends what is queued now instead of at the next Poll.
    if (host_) enet_host_flush(host_);
}

}  // namespace engine
