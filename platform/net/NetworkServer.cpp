/*
 * Runs the authoritative side of the networking over ENet: it gives objects their net ids, sends
 * them to the connections and carries out the commands that come back. A connection moves through
 * three stages: opened in Poll, greeted in ReceiveHello, and ready once SendWorld has sent it the
 * existing objects; broadcasts go to ready connections alone. Listening and starting are separate
 * steps in either order, since BeginServer serves those who greeted earlier. In each frame Poll
 * takes in events and commands, and Flush gathers what changed into one message. Callbacks can
 * spawn or destroy objects, so loops that run them walk copied references.
 */
#include "platform/net/NetworkServer.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/EnetLibrary.h"
#include "platform/net/NetReader.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/net/NetworkSystem.h"

namespace engine {

std::shared_ptr<NetworkServer> NetworkServer::Create(NetConfig config) {
    // Bind and BeginServer use weak_from_this, which needs the server to be owned by a shared_ptr.
    std::shared_ptr<NetworkServer> server(new NetworkServer(config));
    NetworkSystem::Register(server);
    return server;
}

NetworkServer::~NetworkServer() {
    if (host_) {
        // Telling the peers now spares them from waiting for their own timeout to notice.
        for (Connection& c : remotes_) enet_peer_disconnect_now(c.peer, 0);
        enet_host_flush(host_);
        enet_host_destroy(host_);
    }
}

bool NetworkServer::Listen(uint16_t port) {
    // An open host keeps its first port; a second call with another port changes nothing.
    if (host_) return true;
    if (!EnsureEnetStarted()) return false;
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    // One channel keeps all reliable messages in a single order; the two zeros leave the bandwidth
    // unlimited.
    host_ = enet_host_create(&address, config_.maxConnections, 1, 0, 0);
    if (!host_) {
        Log::Error("Net: could not open UDP port " + std::to_string(port) + ".");
        return false;
    }
    host_->maximumPacketSize = config_.maxMessageBytes;
    // With port 0 the system picks a free port, so the real number is read back from the socket.
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    Log::Message("Net: server listening on port " + std::to_string(port_) + ".");
    return true;
}

void NetworkServer::StartServer() { BeginServer(false); }

std::shared_ptr<NetworkClient> NetworkServer::StartHost() {
    // On a server that already runs this changes nothing, and the result is null if it was started
    // without a local client.
    BeginServer(true);
    return localClient_;
}

void NetworkServer::BeginServer(bool withLocalClient) {
    if (active_) return;
    active_ = true;
    // While this is set, Spawn neither sends objects nor starts them on the local client, and
    // ReceiveHello holds back the world; the later steps here do that work instead.
    starting_ = true;
    if (withLocalClient) {
        localClient_ = std::shared_ptr<NetworkClient>(new NetworkClient(config_));
        // This link makes isLocal() true, by which NetworkIdentity::OnDestroy knows not to call
        // Forget.
        localClient_->localServer_ = weak_from_this();
    }
    // Scene objects first, so that their ids come before anything they spawn.
    std::vector<NetworkIdentity*> sceneObjects;
    if (hasSceneRoot_) {
        if (GameObject* root = sceneRoot_.Get()) sceneObjects = root->GetComponentsInChildren<NetworkIdentity>(true);
    } else {
        sceneObjects = Engine::FindObjectsOfType<NetworkIdentity>(true);
    }
    // Template objects enter through Spawn, and an object that already has a net id must not be
    // bound twice.
    std::erase_if(sceneObjects, [](NetworkIdentity* id) { return id->sceneId == 0 || id->netId() != 0; });
    // Sorting makes the net ids independent of the search order: scene ids 9, 4 and 7 are numbered
    // in the order 4, 7, 9.
    std::sort(sceneObjects.begin(), sceneObjects.end(),
              [](NetworkIdentity* a, NetworkIdentity* b) { return a->sceneId < b->sceneId; });
    // All scene objects are bound before the first OnStartServer runs, so a callback can already
    // find the others by net id. The references turn null if a callback destroys an object still
    // waiting for its turn.
    std::vector<Ref<NetworkIdentity>> started;
    for (NetworkIdentity* id : sceneObjects) {
        Bind(*id, nextNetId_++, kNoConnection);
        started.emplace_back(id);
    }
    for (auto& ref : started)
        if (NetworkIdentity* id = ref.Get())
            for (NetworkBehaviour* b : id->behaviours()) b->OnStartServer();
    // The local client starts once the server has made its objects: it sees every one of them.
    if (localClient_) {
        // OnStartClient may spawn or destroy objects and so alter objects_, which must not happen
        // during a walk over the container itself.
        std::vector<Ref<NetworkIdentity>> all;
        for (auto& [netId, ref] : objects_) all.push_back(ref);
        for (auto& ref : all)
            if (NetworkIdentity* id = ref.Get())
                for (NetworkBehaviour* b : id->behaviours()) b->OnStartClient();
    }
    starting_ = false;
    // These connections greeted before the server was active, when ReceiveHello had no world to
    // send.
    for (Connection& c : remotes_)
        if (c.greeted) SendWorld(c);
    // Every connection has just been sent the whole state: what changed while starting is in it.
    for (auto& [netId, ref] : objects_)
        if (NetworkIdentity* id = ref.Get())
            for (NetworkBehaviour* b : id->behaviours()) b->ClearChangeMask();
    Log::Message(localClient_ ? "Net: host started." : "Net: server started.");
}

void NetworkServer::Stop() {
    if (!active_) return;
    // ENet raises no disconnect event for this call, so the list is cleared by hand. The host
    // stays open, and Poll goes on accepting connections that a later start will serve.
    for (Connection& c : remotes_) enet_peer_disconnect_now(c.peer, 0);
    remotes_.clear();
    active_ = false;
    localClient_.reset();
    // The objects outlive the stop; without the link their destruction no longer reaches Unspawn.
    for (auto& [netId, ref] : objects_)
        if (NetworkIdentity* id = ref.Get()) id->server_.reset();
    objects_.clear();
}

void NetworkServer::Bind(NetworkIdentity& identity, uint32_t netId, int owner) {
    identity.netId_ = netId;
    identity.owner_ = owner;
    identity.server_ = weak_from_this();
    if (localClient_) {
        identity.client_ = localClient_;
        // For a remote owner this stays false here; that client learns of its ownership from the
        // flag in the Spawn message.
        identity.ownedHere_ = owner == kLocalConnectionId;
    }
    identity.AttachBehaviours();
    // What was set before the object was networked travels in its full form.
    for (NetworkBehaviour* b : identity.behaviours()) b->ClearChangeMask();
    // The table holds a reference and does not own the object, so readers of it check for null.
    objects_[netId] = &identity;
}

bool NetworkServer::Spawn(GameObject* object, int ownerConnectionId) {
    if (!object) return false;
    if (!active_) {
        Log::Error("Net: " + object->name + " not spawned: the server is not running.");
        return false;
    }
    NetworkIdentity* identity = object->GetComponent<NetworkIdentity>();
    if (!identity || identity->templateName.empty()) {
        Log::Error("Net: " + object->name + " not spawned: it was not made from a spawnable template.");
        return false;
    }
    // Spawning again counts as success, but the owner given in the second call is ignored.
    if (identity->netId() != 0) return true;
    // HasConnection wants a greeted connection, so one that is merely open cannot own anything
    // yet.
    if (ownerConnectionId != kNoConnection && !HasConnection(ownerConnectionId)) {
        Log::Warning("Net: " + object->name + " spawned without owner: connection " +
                     std::to_string(ownerConnectionId) + " does not exist.");
        ownerConnectionId = kNoConnection;
    }
    Bind(*identity, nextNetId_++, ownerConnectionId);
    // OnStartServer may destroy the object; the reference shows whether it is still there before
    // it is used again.
    Ref<NetworkIdentity> ref(identity);
    for (NetworkBehaviour* b : identity->behaviours()) b->OnStartServer();
    if (!ref) return false;
    // No peer has the object yet: what its server start set goes out in its full form, not twice.
    for (NetworkBehaviour* b : identity->behaviours()) b->ClearChangeMask();
    // During the start BeginServer sends the objects to the greeted connections itself, so sending
    // here as well would deliver them twice.
    if (!starting_) {
        for (Connection& c : remotes_)
            if (c.ready) SendSpawn(c, *identity);
        if (localClient_)
            for (NetworkBehaviour* b : identity->behaviours()) b->OnStartClient();
    }
    return true;
}

NetworkIdentity* NetworkServer::Find(uint32_t netId) const {
    auto it = objects_.find(netId);
    return it == objects_.end() ? nullptr : it->second.Get();
}

std::vector<int> NetworkServer::connectionIds() const {
    std::vector<int> ids;
    if (localClient_) ids.push_back(kLocalConnectionId);
    for (const Connection& c : remotes_)
        if (c.greeted) ids.push_back(c.id);
    return ids;
}

bool NetworkServer::HasConnection(int connectionId) const {
    if (localClient_ && connectionId == kLocalConnectionId) return true;
    return std::any_of(remotes_.begin(), remotes_.end(),
                       [&](const Connection& c) { return c.id == connectionId && c.greeted; });
}

// Finds connections that have not greeted too, unlike HasConnection, because greeting and dropping
// need them. The pointer is no longer valid once RemoveConnection has run for that id.
NetworkServer::Connection* NetworkServer::FindConnection(int connectionId) {
    for (Connection& c : remotes_)
        if (c.id == connectionId) return &c;
    return nullptr;
}

void NetworkServer::Disconnect(int connectionId) {
    Connection* c = FindConnection(connectionId);
    if (!c) return;
    // No disconnect event follows an immediate disconnect, so the bookkeeping has to be done right
    // here.
    enet_peer_disconnect_now(c->peer, 0);
    RemoveConnection(connectionId);
}

void NetworkServer::RemoveConnection(int connectionId) {
    const Connection* c = FindConnection(connectionId);
    // Read before the erase, after which c no longer points to a connection.
    const bool greeted = c && c->greeted;
    std::erase_if(remotes_, [&](const Connection& r) { return r.id == connectionId; });
    refusals_.erase(connectionId);
    // What the connection owned stays in play, owned by nobody.
    for (auto& [netId, ref] : objects_)
        if (NetworkIdentity* id = ref.Get(); id && id->owner_ == connectionId) id->owner_ = kNoConnection;
    if (!greeted) return;  // it never counted
    Log::Message("Net: connection " + std::to_string(connectionId) + " left.");
    if (onDisconnected) onDisconnected(connectionId);
}

bool NetworkServer::ReceiveHello(Connection& connection, NetReader& reader) {
    std::string protocol;
    if (!reader.ReadString(protocol, kMaxTemplateNameLength)) return false;
    if (protocol != kProtocolName) return reader.Fail("not this game's protocol");
    if (!reader.atEnd()) return reader.Fail("trailing bytes");
    connection.greeted = true;
    Log::Message("Net: connection " + std::to_string(connection.id) + " joined.");
    // The id is copied because onConnected may drop this very connection, after which the
    // reference must not be touched.
    const int id = connection.id;
    // If the server is not running yet or is still starting, the greeted flag is enough:
    // BeginServer sends the world at its end.
    if (active_ && !starting_) SendWorld(connection);
    if (onConnected) onConnected(id);
    return true;
}

bool NetworkServer::NoteRefusal(int connectionId, const std::string& refusal, std::string& error) {
    const int count = ++refusals_[connectionId];
    if (count == 1)
        Log::Warning(refusal + " (further refusals of connection " + std::to_string(connectionId) +
                     " are not logged; " + std::to_string(config_.maxRefusedCommands) + " drop it)");
    // With a limit of 5, refusals one to four return true and the connection stays; the fifth
    // returns false and Poll disconnects it. The count covers the connection's whole life and is
    // not reset by a command that succeeds.
    if (count < config_.maxRefusedCommands) return true;
    error = std::to_string(count) + " refused commands";
    return false;
}

void NetworkServer::DropSilentConnections() {
    const auto now = std::chrono::steady_clock::now();
    const auto wait = std::chrono::milliseconds(config_.greetingTimeoutMs);
    // Disconnect erases from remotes_, so the ids are collected first and dropped afterwards.
    std::vector<int> silent;
    for (const Connection& c : remotes_)
        if (!c.greeted && now - c.openedAt > wait) silent.push_back(c.id);
    for (int id : silent) {
        Log::Message("Net: connection " + std::to_string(id) + " never greeted; dropped.");
        Disconnect(id);
    }
}

void NetworkServer::SendTo(ENetPeer* peer, const NetWriter& message) {
    ENetPacket* packet = enet_packet_create(message.bytes().data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes ownership of the packet only when the send succeeds; after a failure it has to be
    // freed here.
    if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void NetworkServer::Broadcast(const NetWriter& message) {
    for (Connection& c : remotes_)
        if (c.ready) SendTo(c.peer, message);
}

void NetworkServer::SendSpawn(Connection& connection, NetworkIdentity& identity) {
    NetWriter message;
    const Transform& t = identity.transform();
    // A scene object already exists on the client, so its scene id is enough to match it with the
    // net id. A spawned one has to be cloned and therefore needs its template, ownership and
    // placement.
    if (identity.sceneId != 0) {
        message.WriteByte(uint8_t(NetMessage::SceneObject));
        message.WritePackedUInt32(identity.sceneId);
        message.WritePackedUInt32(identity.netId());
    } else {
        message.WriteByte(uint8_t(NetMessage::Spawn));
        message.WritePackedUInt32(identity.netId());
        message.WriteString(identity.templateName);
        // The flag depends on the receiver, so the message is built anew for each connection.
        message.WriteBool(identity.owner_ == connection.id);
        message.WriteVector3(t.position());
        message.WriteQuaternion(t.rotation());
    }
    identity.WriteState(message);
    SendTo(connection.peer, message);
}

void NetworkServer::SendWorld(Connection& connection) {
    // From here on broadcasts reach this connection too. ENet keeps the channel's order, so later
    // changes arrive after the full forms queued below.
    connection.ready = true;
    for (auto& [netId, ref] : objects_)
        if (NetworkIdentity* id = ref.Get(); id && !id->isPendingDestroy()) SendSpawn(connection, *id);
}

void NetworkServer::Unspawn(uint32_t netId) {
    // The id is forgotten even when the server is inactive, but then nobody is told.
    if (objects_.erase(netId) == 0 || !active_) return;
    NetWriter message;
    message.WriteByte(uint8_t(NetMessage::Destroy));
    message.WritePackedUInt32(netId);
    Broadcast(message);
}

bool NetworkServer::Receive(int connectionId, std::span<const uint8_t> bytes, std::string& error) {
    NetReader reader(bytes);
    auto fail = [&](const char* reason) {
        reader.Fail(reason);
        error = reader.error();
        return false;
    };
    uint8_t type = 0;
    if (!reader.ReadByte(type)) return fail("empty message");
    // Ids that are no remote connection (the local client's) have nothing to greet.
    Connection* connection = FindConnection(connectionId);
    const bool greeted = !connection || connection->greeted;
    if (type == uint8_t(NetMessage::Hello)) {
        if (greeted) return fail("a second greeting");
        // The pointer cannot be null here: an id without a remote connection counts as greeted and
        // has already failed above.
        if (!ReceiveHello(*connection, reader)) return fail(reader.error());
        return true;
    }
    if (!greeted) return fail("a message before the greeting");
    if (type != uint8_t(NetMessage::Command)) return fail("unknown message type");
    uint32_t netId = 0;
    uint32_t index = 0;
    std::string name;
    if (!reader.ReadPackedUInt32(netId) || !reader.ReadPackedUInt32(index) ||
        !reader.ReadString(name, kMaxCommandNameLength))
        return fail(reader.error());
    NetworkIdentity* identity = Find(netId);
    if (!identity) return fail("unknown object");
    const auto list = identity->behaviours();
    if (index >= list.size()) return fail("unknown component");
    // All bytes after the name belong to the command, and its own reader keeps their decoding
    // apart from the header's.
    NetReader arguments(reader.ReadRest());
    std::string refusal;
    switch (list[index]->InvokeCommand(name, arguments, connectionId, &refusal)) {
        case CommandResult::Applied: return true;
        // A refused command decoded properly, so it is tolerated up to the limit, while a
        // malformed one ends the connection at once.
        case CommandResult::Refused: return NoteRefusal(connectionId, refusal, error);
        case CommandResult::Malformed: return fail(arguments.error());
    }
    return true;
}

void NetworkServer::ReceiveLocalCommand(NetworkIdentity& target, int behaviourIndex, const std::string& name,
                                        const NetWriter& arguments) {
    const auto list = target.behaviours();
    // This also catches the -1 that IndexOf gives for a component that is not on the object.
    if (behaviourIndex < 0 || size_t(behaviourIndex) >= list.size()) return;
    NetReader reader(arguments.view());
    // The arguments go through the same decoding as remote ones, but a refusal is not counted,
    // since there is no connection to drop.
    if (list[behaviourIndex]->InvokeCommand(name, reader, kLocalConnectionId) == CommandResult::Malformed)
        Log::Error("Net: local command " + name + " did not decode (" + reader.error() + ").");
}

void NetworkServer::Poll() {
    if (!host_) return;
    ENetEvent event;
    // A timeout of zero takes what has already arrived and never waits, so the frame is not held
    // up.
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                const int id = nextConnectionId_++;
                // The peer carries the id rather than a pointer, so an event for a connection
                // already removed finds nothing instead of a dead entry.
                event.peer->data = reinterpret_cast<void*>(intptr_t(id));
                enet_peer_timeout(event.peer, ENET_PEER_TIMEOUT_LIMIT, config_.timeoutMinimumMs,
                                  config_.timeoutMaximumMs);
                enet_peer_ping_interval(event.peer, config_.pingIntervalMs);
                // It counts once it greets (ReceiveHello).
                remotes_.push_back({id, event.peer, false, false, std::chrono::steady_clock::now()});
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                const int id = int(reinterpret_cast<intptr_t>(event.peer->data));
                std::string error;
                // A message from a connection that is already gone is discarded without counting
                // as an error.
                const bool accepted = !FindConnection(id) ||
                                      Receive(id, {event.packet->data, event.packet->dataLength}, error);
                // Receive reads straight from the packet's memory, so it is freed only afterwards.
                enet_packet_destroy(event.packet);
                if (!accepted) {
                    Log::Warning("Net: dropped a message from connection " + std::to_string(id) + " (" + error +
                                 "); disconnecting it.");
                    Disconnect(id);
                }
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                const int id = int(reinterpret_cast<intptr_t>(event.peer->data));
                if (FindConnection(id)) RemoveConnection(id);
                break;
            }
            default:
                break;
        }
    }
    // Runs after the events, so a greeting that was waiting in this frame still counts.
    DropSilentConnections();
}

void NetworkServer::Flush() {
    if (!active_) return;
    // The count stands ahead of the entries in the message but is known only after the walk, so
    // they gather in a buffer of their own. Components 0 and 2 of one object and 1 of another give
    // a count of 3.
    NetWriter entries;
    uint32_t count = 0;
    for (auto& [netId, ref] : objects_) {
        NetworkIdentity* id = ref.Get();
        if (!id) continue;
        const auto list = id->behaviours();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->changeMask() == 0) continue;
            NetWriter form;
            list[i]->Serialize(form, false);
            // Cleared even if nobody is connected: whoever joins later gets the current values in
            // the full form.
            list[i]->ClearChangeMask();
            entries.WritePackedUInt32(netId);
            entries.WritePackedUInt32(uint32_t(i));
            entries.WriteSized(form);
            ++count;
        }
    }
    if (count > 0 && host_) {
        NetWriter message;
        message.WriteByte(uint8_t(NetMessage::Changes));
        message.WritePackedUInt32(count);
        message.WriteBytes(entries.view());
        Broadcast(message);
    }
    // Sends only queue packets, so this runs without changes too, to get spawns and destroys out
    // in the same frame.
    if (host_) enet_host_flush(host_);
}

}  // namespace engine
