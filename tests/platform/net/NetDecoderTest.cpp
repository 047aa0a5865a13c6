// Messages that do not decode: each is refused with its reason and changes nothing it should not; over the
// wire its sender is disconnected, and a peer that goes silent is timed out. A seeded fuzz run throws mutated
// messages at both decoders.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "tests/platform/net/NetLoopbackFixture.h"
#include "tests/platform/net/NetMessageBuilder.h"

using namespace engine;
using namespace net_test;

namespace {

// Both helpers build on the fixture's settings and worlds. Each test keeps the returned pointer
// for as long as it needs that end of the connection.
class NetDecoderTest : public NetLoopbackFixture {
protected:
    // A client copy of walker 5 at (-3, 0.35, 0), number 2, made from a valid spawn.
    std::shared_ptr<NetworkClient> ClientWithWalker(GameObject* world) {
        auto client = MakeClient(world);
        std::string error;
        // EXPECT and not ASSERT, because a GoogleTest ASSERT can only return from a function
        // without a result.
        EXPECT_TRUE(client->Receive(SpawnMessage(5, "Walker", State({WalkerForm({-3, 0.35f, 0}, false, 2)})), error))
            << error;
        return client;
    }
    // A server listening on a free port, started on this world.
    std::shared_ptr<NetworkServer> StartedServer(GameObject* world) {
        // The settings are handed over here, so a test that wants other timeouts must change
        // config before this call.
        auto server = NetworkServer::Create(config);
        // Port 0 lets the system choose; the tests read the real number from port().
        EXPECT_TRUE(server->Listen(0));
        server->SetSceneRoot(world);
        server->StartServer();
        return server;
    }
};

// A bare ENet peer that connects, greets as a client does (unless told not to) and then does only what the
// test tells it.
class RawPeer {
public:
    explicit RawPeer(uint16_t port, bool greet = true) : greet_(greet) {
        // No address means a host that only connects outwards: one peer, one channel, no bandwidth
        // limits.
        host_ = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = port;
        // Only begins the handshake. It completes while both ends are being serviced, which is why
        // tests call Service inside PumpUntil.
        peer_ = enet_host_connect(host_, &address, 1, 0);
    }
    // ENet does not tell the other end when a host is destroyed, so the server would notice only
    // by its timeout.
    ~RawPeer() { enet_host_destroy(host_); }
    // Services the socket once; true when the connection was accepted by now.
    bool Service() {
        ENetEvent event;
        // A timeout of 0 never blocks; the loop drains whatever is waiting.
        while (enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                connected_ = true;
                // Sent from within Service, so the server counts this peer some time after Service
                // first returns true. Tests therefore wait for connectionCount as well.
                if (greet_) Send(HelloMessage());
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) disconnected_ = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                ++received_;
                // A received packet belongs to the receiver, who must free it.
                enet_packet_destroy(event.packet);
            }
        }
        // Stays true after a disconnect; ask disconnected() for that.
        return connected_;
    }
    void Send(const std::vector<uint8_t>& bytes) {
        // ENet copies the bytes into the packet. Reliable packets are resent until acknowledged
        // and arrive in order, so a test's message cannot simply get lost.
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        // Sends now instead of at the next Service.
        enet_host_flush(host_);
    }
    bool disconnected() const { return disconnected_; }
    int received() const { return received_; }

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    bool disconnected_ = false;
    bool greet_ = true;
    int received_ = 0;
};

// A message a peer must refuse, and the decoding error it must give.
struct Refusal {
    const char* what;
    std::vector<uint8_t> message;
    std::string error;
};

// Takes the decoder as a callable, so client and server share the loop. The error string is new
// for each row, and its text must match exactly, so a message refused for another reason than the
// intended one fails too.
template <size_t N, class Receive>
void ExpectEveryRefused(const Refusal (&cases)[N], Receive receive) {
    for (const Refusal& c : cases) {
        std::string error;
        EXPECT_FALSE(receive(c.message, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

}  // namespace

TEST_F(NetDecoderTest, AClientRefusesEveryMessageThatDoesNotDecode) {
    GameObject* world = MakeWorld("Client");
    // Walker 5 exists, so rows that name it get past the object lookup and fail at a later step.
    auto client = ClientWithWalker(world);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Most rows are sound up to one fault. Mask 0x04 names a field the walker has and 0x08 one it
    // lacks. The size past the end announces 9 bytes where 2 follow. The oversized count has to be
    // refused by comparing it with the bytes left, not by trying to read that many entries.
    const Refusal cases[] = {
        {"empty", {}, "message too short"},
        {"unknown type", Bytes({0x63}), "unknown message type"},
        {"spawn of an unknown template", SpawnMessage(6, "Cannon", State({})), "unknown object"},
        {"spawn reusing an id", SpawnMessage(5, "Walker", State({WalkerForm({}, false, 1)})), "object id already used"},
        {"spawn with id 0", SpawnMessage(0, "Walker", State({WalkerForm({}, false, 1)})), "object id already used"},
        {"spawn with a short state",
         [] {
             auto m = SpawnMessage(6, "Walker", State({WalkerForm({}, false, 1)}));
             // Cuts into the state at the end, while the announced component count stays as it
             // was.
             m.resize(m.size() - 3);
             return m;
         }(),
         "message too short"},
        {"spawn with two components for one", SpawnMessage(6, "Walker", State({WalkerForm({}, 0, 1), WalkerForm({}, 0, 1)})),
         "component count does not match the object"},
        {"spawn at a position that is not a number", SpawnMessage(6, "Walker", State({WalkerForm({}, 0, 1)}), {nan, 0, 0}),
         "bad placement"},
        {"spawn with a bad boolean",
         [] {
             auto m = SpawnMessage(6, "Walker", State({WalkerForm({}, false, 1)}));
             // The walker's number takes the last byte, which puts the flag second from the end.
             // Only 0 and 1 are booleans.
             m[m.size() - 2] = 0x02;  // the walker's flag byte
             return m;
         }(),
         "bad boolean"},
        {"oversized entry count", Bytes({0x03, 0xff, 0xff, 0xff, 0xff, 0x0f, 0x05, 0x00, 0x01, 0x00}),
         "entry count larger than the message"},
        {"changes for an unknown object", ChangesMessage({{77, 0, Bytes({0x00, 0x04, 0x06})}}), "unknown object"},
        {"changes for an unknown component", ChangesMessage({{5, 3, Bytes({0x00, 0x04, 0x06})}}), "unknown component"},
        {"changes with a bad packed mask",
         ChangesMessage({{5, 0, Bytes({0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})}}),
         "bad packed integer"},
        {"changes of a field it does not have", ChangesMessage({{5, 0, Bytes({0x00, 0x08, 0x06})}}),
         "unknown synchronised field"},
        {"a change form longer than its fields", ChangesMessage({{5, 0, Bytes({0x00, 0x04, 0x04, 0x00})}}),
         "trailing bytes after a change form"},
        {"a size past the end", Bytes({0x03, 0x01, 0x05, 0x00, 0x09, 0x00, 0x04}), "message too short"},
        {"destroy of an unknown object", DestroyMessage(78), "unknown object"},
        {"an unknown scene object", SceneObjectMessage(9, 40, State({})), "unknown object"},
        {"trailing bytes", ChangesMessage({{5, 0, Bytes({0x00, 0x04, 0x04})}}) + Bytes({0x00}), "trailing bytes"},
        {"an unknown command", CommandMessage(5, 0, "CmdFly", {}), "unknown command"},
    };
    // All rows go to the same client one after another, so the checks below catch any row that
    // left something behind.
    ExpectEveryRefused(cases, [&](const std::vector<uint8_t>& message, std::string& error) {
        return client->Receive(message, error);
    });
    StepFrames(1);
    // Nothing but the walker came of it, unchanged.
    ASSERT_EQ(world->GetComponentsInChildren<Walker>().size(), 1u);
    // Looked up by its number, so a refused change that had reached that field would make this
    // fail.
    Walker* copy = WalkerNumbered(world, 2);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->position.Get(), Vector3(-3, 0.35f, 0));

    // A well-formed command that reaches a client is refused there and is not a decoding fault.
    std::string error;
    EXPECT_TRUE(client->Receive(CommandMessage(5, 0, "CmdMove", VectorBytes({1, 1, 1})), error)) << error;
    EXPECT_TRUE(log.Contains("Command CmdMove called on client."));
    EXPECT_EQ(copy->position.Get(), Vector3(-3, 0.35f, 0));
}

TEST_F(NetDecoderTest, AServerRefusesEveryCommandThatDoesNotDecodeAndIgnoresOnesFromANonOwner) {
    GameObject* world = MakeWorld("Host");
    auto server = NetworkServer::Create(config);
    server->SetSceneRoot(world);
    server->StartHost();
    GameObject* w = Instantiate(*walker, &world->transform());
    // Owned by the local connection, the one the rows are sent as, so ownership cannot be what
    // refuses them.
    ASSERT_TRUE(server->Spawn(w, NetworkServer::kLocalConnectionId));
    // The id is read after the spawn and built into the rows, so they reach a real object.
    const uint32_t id = w->GetComponent<NetworkIdentity>()->netId();
    // The command takes one vector of twelve bytes: three are too short, thirteen too long, and
    // each has its own error. In the bad id the fifth byte carries bit 32.
    const Refusal cases[] = {
        {"empty", {}, "message too short"},
        {"a spawn from a client", SpawnMessage(9, "Walker", State({})), "unknown message type"},
        {"a command for an unknown object", CommandMessage(999, 0, "CmdMove", VectorBytes({})), "unknown object"},
        {"a command for an unknown component", CommandMessage(id, 1, "CmdMove", VectorBytes({})), "unknown component"},
        {"an unknown command", CommandMessage(id, 0, "CmdTeleport", VectorBytes({})), "unknown command"},
        {"a bad packed id", Bytes({0x0a, 0xff, 0xff, 0xff, 0xff, 0x10, 0x00}), "bad packed integer"},
        {"a name over its limit", CommandMessage(id, 0, std::string(65, 'x'), {}), "string too long"},
        {"no name", Bytes({0x0a, 0x01, 0x00}), "message too short"},
        {"short arguments", CommandMessage(id, 0, "CmdMove", Bytes({0x00, 0x00, 0x80})), "message too short"},
        {"arguments too long", CommandMessage(id, 0, "CmdMove", VectorBytes({1, 1, 1}) + Bytes({0x07})),
         "bad command arguments"},
    };
    ExpectEveryRefused(cases, [&](const std::vector<uint8_t>& message, std::string& error) {
        return server->Receive(NetworkServer::kLocalConnectionId, message, error);
    });
    // Neither the short nor the overlong arguments moved the walker.
    EXPECT_EQ(w->GetComponent<Walker>()->position.Get(), Vector3(0, 0, 0));

    // Well formed but from a connection that does not own the walker: refused, logged, not a decoding fault.
    std::string error;
    EXPECT_TRUE(server->Receive(4, CommandMessage(id, 0, "CmdMove", VectorBytes({-1, 0, 0})), error));
    EXPECT_TRUE(log.Contains("Command CmdMove refused: connection 4 does not own"));
    EXPECT_EQ(w->GetComponent<Walker>()->position.Get(), Vector3(0, 0, 0));
    // From the owner it applies.
    EXPECT_TRUE(server->Receive(0, CommandMessage(id, 0, "CmdMove", VectorBytes({-1, 0, 0})), error)) << error;
    EXPECT_EQ(w->GetComponent<Walker>()->position.Get(), Vector3(-1, 0, 0));
}

TEST_F(NetDecoderTest, AMessageThatDoesNotDecodeDisconnectsItsSenderAndTheServerGoesOn) {
    GameObject* world = MakeWorld("Host");
    auto server = StartedServer(world);
    std::vector<int> left;
    server->onDisconnected = [&](int id) { left.push_back(id); };
    RawPeer junk(server->port());
    RawPeer good(server->port());
    // Waits for the server's count, not just for the connections, because a peer is counted only
    // after its greeting.
    ASSERT_TRUE(PumpUntil([&] { return junk.Service() && good.Service() && server->connectionCount() == 2; }));
    const std::vector<int> before = server->connectionIds();

    // Type 0x03 is a change message, which a client decodes. To a server it is an unknown type, so
    // the count behind it is not reached.
    junk.Send(Bytes({0x03, 0xff, 0xff, 0xff, 0xff, 0x0f}));
    ASSERT_TRUE(PumpUntil([&] {
        junk.Service();
        good.Service();
        return server->connectionCount() == 1;
    }));
    EXPECT_EQ(left.size(), 1u);
    EXPECT_TRUE(log.Contains("dropped a message from connection"));
    EXPECT_TRUE(log.Contains("(unknown message type); disconnecting it."));
    // The peer hears of the drop later than the server's count falls, hence a wait of its own. The
    // comma services the peer first and then asks it.
    EXPECT_TRUE(PumpUntil([&] { return junk.Service(), junk.disconnected(); }, 2.0));
    EXPECT_FALSE(good.disconnected());
}

TEST_F(NetDecoderTest, APeerThatGoesSilentIsTimedOutAndWhatItOwnedStays) {
    // Short limits keep the test quick. The pings matter: ENet finds a dead peer by reliable
    // packets that go unacknowledged, and an idle connection sends no others.
    config.timeoutMinimumMs = 200;
    config.timeoutMaximumMs = 400;
    config.pingIntervalMs = 50;
    GameObject* world = MakeWorld("Host");
    auto server = StartedServer(world);
    GameObject* owned = nullptr;
    // Gives the new connection a walker of its own, so there is something owned when the peer
    // falls silent.
    server->onConnected = [&](int id) {
        owned = Instantiate(*walker, &world->transform());
        server->Spawn(owned, id);
    };
    {
        RawPeer silent(server->port());
        ASSERT_TRUE(PumpUntil([&] { return silent.Service() && server->connectionCount() == 1; }));
        ASSERT_TRUE(owned);
        EXPECT_NE(owned->GetComponent<NetworkIdentity>()->ownerConnectionId(), kNoConnection);
        // From here the peer answers nothing.
        ASSERT_TRUE(PumpUntil([&] { return server->connectionCount() == 0; }, 5.0));
    }
    StepFrames(1);
    ASSERT_TRUE(owned->GetComponent<NetworkIdentity>());
    // The object outlives its owner's connection and only loses the owner.
    EXPECT_EQ(owned->GetComponent<NetworkIdentity>()->ownerConnectionId(), kNoConnection);
    EXPECT_TRUE(server->isActive());
}

TEST_F(NetDecoderTest, FuzzedMessagesNeverBreakEitherDecoder) {
    GameObject* clientWorld = MakeWorld("Client");
    GameObject* hostWorld = MakeWorld("Host");
    auto client = ClientWithWalker(clientWorld);
    auto server = NetworkServer::Create(config);
    server->SetSceneRoot(hostWorld);
    server->StartHost();
    GameObject* w = Instantiate(*walker, &hostWorld->transform());
    ASSERT_TRUE(server->Spawn(w, NetworkServer::kLocalConnectionId));
    const uint32_t hostId = w->GetComponent<NetworkIdentity>()->netId();

    NetWriter stripForm;
    // Writes -1, then 0.
    for (int i = 0; i < 2; ++i) stripForm.WritePackedInt(i - 1);
    stripForm.WriteFloat(-4);
    stripForm.WriteFloat(6.5f);
    // Valid messages of several kinds, so that mutations begin close to something decodable and
    // get past the first checks. The rounds share one client: once id 20 is taken, another spawn
    // of it is refused, and a destroy of 5 turns later changes to it into unknown objects.
    const std::vector<std::vector<uint8_t>> corpus = {
        SpawnMessage(20, "Walker", State({WalkerForm({-3, 0.35f, 0}, true, 4)}), {1, 2, 0}),
        SpawnMessage(21, "Strip", State({stripForm})),
        SceneObjectMessage(1, 30, State({[] {
                                   NetWriter f;
                                   f.WritePackedInt(3);
                                   return f;
                               }()})),
        ChangesMessage({{5, 0, Bytes({0x00, 0x05}) + VectorBytes({-4, 0, 0}) + Bytes({0x06})},
                        {5, 0, Bytes({0x00, 0x02, 0x01})}}),
        DestroyMessage(5),
        CommandMessage(5, 0, "CmdMove", VectorBytes({-1, 0, 0})),
    };
    // Kept apart because the commands need the host walker's id, known only after its spawn.
    const std::vector<std::vector<uint8_t>> serverCorpus = {
        CommandMessage(hostId, 0, "CmdMove", VectorBytes({-1, 0.35f, 0})),
        CommandMessage(hostId, 0, "CmdMove", VectorBytes({2, 0, 0})),
    };
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 random(20261227);
    // Takes a copy, so the corpus stays valid however often it is drawn from.
    auto mutate = [&](std::vector<uint8_t> m) {
        switch (random() % 6) {
            case 0:  // flip a few bits
                // The emptiness check also guards the remainder: a modulus of 0 is undefined. The
                // same bit may be hit twice and so be restored.
                for (int n = 1 + int(random() % 4); n > 0 && !m.empty(); --n) m[random() % m.size()] ^= uint8_t(1u << (random() % 8));
                break;
            case 1:  // cut it short
                // The remainder is below the size, so the result is always shorter, possibly
                // empty.
                m.resize(m.empty() ? 0 : random() % m.size());
                break;
            case 2:  // insert bytes
                // One past the last index is allowed as a position, so bytes may also be appended.
                for (int n = 1 + int(random() % 6); n > 0; --n)
                    m.insert(m.begin() + std::ptrdiff_t(m.empty() ? 0 : random() % (m.size() + 1)), uint8_t(random()));
                break;
            case 3:  // overwrite a byte with an extreme value
                // Both values have the top bit set, so in a packed integer they run on into the
                // next byte.
                if (!m.empty()) m[random() % m.size()] = (random() % 2) ? 0xff : 0x80;
                break;
            case 4: {  // pure noise
                // From 0 to 47 bytes, all overwritten, so nothing of the original survives.
                m.resize(random() % 48);
                for (auto& b : m) b = uint8_t(random());
                break;
            }
            default:  // two messages glued
                // Drawn from the client's corpus even when the message is meant for the server.
                const auto& other = corpus[random() % corpus.size()];
                m.insert(m.end(), other.begin(), other.end());
        }
        return m;
    };
    int accepted = 0;
    int refused = 0;
    // Whichever comes first ends the loop, 4000 rounds or ten seconds, so a slow build does not
    // hang here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; i < 4000 && std::chrono::steady_clock::now() < deadline; ++i) {
        std::string error;
        // Either answer is fine, since a mutation can leave a message valid. What is tested is
        // that both decoders survive it.
        if (client->Receive(mutate(corpus[random() % corpus.size()]), error)) ++accepted;
        else ++refused;
        if (server->Receive(NetworkServer::kLocalConnectionId, mutate(serverCorpus[random() % serverCorpus.size()]), error))
            ++accepted;
        else ++refused;
        // Lets frames run between messages, so that objects the client spawned or destroyed also
        // go through the loop.
        if (i % 100 == 0) StepFrames(1);
    }
    StepFrames(1);
    // Both counts must rise, or the run would have exercised only one of the two paths.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(server->isActive());
}

// A connection counts only once it greets in this game's protocol: until then it gets no world, starts
// nothing, and one that stays silent is dropped; one that greets otherwise or speaks first is dropped.
TEST_F(NetDecoderTest, APeerCountsOnlyOnceItGreetsInThisGamesProtocol) {
    // Must be shorter than the wait for the silent peer below, and be set before the server is
    // made.
    config.greetingTimeoutMs = 300;
    GameObject* world = MakeWorld("Host");
    auto server = StartedServer(world);
    // Gives the world some content, so receiving nothing later means that it was withheld.
    ASSERT_TRUE(server->Spawn(Instantiate(*walker, &world->transform())));
    std::vector<int> counted;
    server->onConnected = [&](int id) { counted.push_back(id); };
    // With false these peers connect at the ENet level but never greet by themselves.
    RawPeer silent(server->port(), false);
    RawPeer stranger(server->port(), false);
    RawPeer hasty(server->port(), false);
    ASSERT_TRUE(PumpUntil([&] { return silent.Service() && stranger.Service() && hasty.Service(); }));
    stranger.Send(HelloMessage("another-game/1"));
    hasty.Send(CommandMessage(1, 0, "CmdMove", VectorBytes({-1, 0, 0})));
    // The silent peer is serviced too, so its connection stays alive and its later drop can only
    // come from the missing greeting.
    ASSERT_TRUE(PumpUntil([&] {
        silent.Service();
        stranger.Service();
        hasty.Service();
        return stranger.disconnected() && hasty.disconnected();
    }));
    EXPECT_TRUE(log.Contains("(not this game's protocol); disconnecting it."));
    EXPECT_TRUE(log.Contains("(a message before the greeting); disconnecting it."));
    // Three peers have connected, yet none has counted or reached onConnected.
    EXPECT_EQ(server->connectionCount(), 0u);
    EXPECT_TRUE(counted.empty());

    RawPeer greeter(server->port());
    ASSERT_TRUE(PumpUntil([&] { return greeter.Service(), silent.Service(), greeter.received() > 0; }));
    EXPECT_EQ(server->connectionCount(), 1u);
    // The callback ran once, for the very connection the server lists.
    EXPECT_EQ(counted, server->connectionIds());
    ASSERT_TRUE(PumpUntil([&] { return silent.Service(), greeter.Service(), silent.disconnected(); }, 3.0));
    EXPECT_EQ(silent.received(), 0) << "the world goes only to those who greeted";
    // A second greeting is not the protocol either.
    greeter.Send(HelloMessage());
    ASSERT_TRUE(PumpUntil([&] { return greeter.Service(), greeter.disconnected(); }));
    EXPECT_TRUE(log.Contains("(a second greeting)"));
}

// Well-formed commands for an object the sender does not own: the first refusal is logged, the later ones
// only counted, and after a few the sender is dropped; the others play on.
TEST_F(NetDecoderTest, RepeatedRefusedCommandsDropTheirSender) {
    GameObject* world = MakeWorld("Host");
    auto server = StartedServer(world);
    GameObject* w = Instantiate(*walker, &world->transform());
    // Spawned without an owner, so no peer may command it.
    ASSERT_TRUE(server->Spawn(w));
    const uint32_t id = w->GetComponent<NetworkIdentity>()->netId();
    RawPeer forger(server->port());
    RawPeer bystander(server->port());
    ASSERT_TRUE(PumpUntil([&] { return forger.Service(), bystander.Service(), server->connectionCount() == 2; }));
    // Forgets what connecting has logged, since the warnings are counted below.
    log.Clear();
    // Each command asks for another position, so any one that slipped through would show in the
    // walker's place.
    for (int i = 0; i < 5000; ++i) forger.Send(CommandMessage(id, 0, "CmdMove", VectorBytes({float(-i), 0, 0})));
    ASSERT_TRUE(PumpUntil([&] { return forger.Service(), bystander.Service(), forger.disconnected(); }));
    // A few more frames, in which commands left over after the drop would be logged if they were
    // still handled.
    StepFrames(5);
    int refusals = 0;
    // Adds 1 for each entry that contains the text, as a bool counts as 0 or 1.
    for (const LogEntry& e : log.entries()) refusals += e.text.find("refused: connection") != std::string::npos;
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(log.Contains("(" + std::to_string(config.maxRefusedCommands) + " refused commands); disconnecting it."));
    // The first refusal and the disconnection; the refusals in between add no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(w->GetComponent<Walker>()->position.Get(), Vector3(0, 0, 0));
    EXPECT_EQ(server->connectionCount(), 1u);
    EXPECT_FALSE(bystander.disconnected());
}
