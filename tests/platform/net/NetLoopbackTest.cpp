// A host and two clients on loopback: the server spawns objects with and without owners, every peer sees the
// server's values, only the owner's command moves its object, and a client that leaves does not stop the rest.
#include <gtest/gtest.h>

#include "tests/platform/net/NetLoopbackFixture.h"

using namespace engine;
using namespace net_test;

namespace {
using NetLoopbackTest = NetLoopbackFixture;
}  // namespace

TEST_F(NetLoopbackTest, HostAndTwoClientsShareSpawnedObjectsAndOnlyOwnersCommandThem) {
    GameObject* hostWorld = MakeWorld("Host");
    GameObject* worldA = MakeWorld("ClientA");
    GameObject* worldB = MakeWorld("ClientB");
    auto server = NetworkServer::Create(config);
    ASSERT_TRUE(server->Listen(0));
    server->SetSceneRoot(hostWorld);
    auto clientA = MakeClient(worldA);
    auto clientB = MakeClient(worldB);
    // One after the other, so that A is connection 1 and B connection 2.
    ASSERT_TRUE(clientA->Connect("127.0.0.1", server->port()));
    ASSERT_TRUE(PumpUntil([&] { return clientA->isConnected() && server->connectionCount() == 1; }));
    ASSERT_TRUE(clientB->Connect("127.0.0.1", server->port()));
    ASSERT_TRUE(PumpUntil([&] { return clientB->isConnected() && server->connectionCount() == 2; }));

    // The server starts with both clients in: one walker per connection, owned by it, one bot and a strip.
    auto* hostBoard = hostWorld->GetComponentInChildren<Board>();
    auto local = server->StartHost();
    ASSERT_TRUE(local);
    const std::vector<int> connections = server->connectionIds();
    ASSERT_EQ(connections.size(), 3u);
    EXPECT_EQ(connections, (std::vector<int>{NetworkServer::kLocalConnectionId, 1, 2}));
    EXPECT_TRUE(hostBoard->isServer());
    EXPECT_TRUE(hostBoard->isHost());
    for (int i = 0; i <= 3; ++i) {
        GameObject* w = Instantiate(*walker, Vector3(float(i), 0, 0), Quaternion(1, 0, 0, 0), &hostWorld->transform());
        auto* component = w->GetComponent<Walker>();
        component->number = i;
        component->isBot = i == 3;
        ASSERT_TRUE(server->Spawn(w, i < 3 ? connections[i] : kNoConnection));
        component->position = Vector3(float(i), 0.35f * float(i), 0);
    }
    GameObject* s = Instantiate(*strip, Vector3(-4, 0, 0), Quaternion(1, 0, 0, 0), &hostWorld->transform());
    s->GetComponent<Strip>()->kind = 1;
    ASSERT_TRUE(server->Spawn(s));
    s->GetComponent<Strip>()->speed = 5.5f;

    auto everyoneHas = [&](int number, Vector3 position) {
        for (GameObject* world : {worldA, worldB}) {
            Walker* w = WalkerNumbered(world, number);
            if (!w || w->position.Get() != position || w->transform().position() != position) return false;
        }
        return true;
    };
    ASSERT_TRUE(PumpUntil([&] {
        Strip* a = worldA->GetComponentInChildren<Strip>();
        Strip* b = worldB->GetComponentInChildren<Strip>();
        return everyoneHas(3, Vector3(3, 1.05f, 0)) && a && b && a->speed.Get() == 5.5f && b->speed.Get() == 5.5f;
    }));
    for (GameObject* world : {worldA, worldB}) {
        EXPECT_EQ(world->GetComponentsInChildren<Walker>().size(), 4u);
        Strip* copy = world->GetComponentInChildren<Strip>();
        EXPECT_EQ(copy->kind.Get(), 1);
        EXPECT_EQ(copy->transform().position(), Vector3(-4, 0, 0));
        EXPECT_FALSE(copy->isServer());
        EXPECT_TRUE(copy->isClient());
        for (int i = 0; i <= 3; ++i) EXPECT_EQ(WalkerNumbered(world, i)->isBot.Get(), i == 3);
        // The board in every scene heard the client start after the server had written its value.
        auto* board = world->GetComponentInChildren<Board>();
        EXPECT_EQ(board->clientStarts, 1);
        EXPECT_EQ(board->serverStarts, 0);
        EXPECT_EQ(board->playersSeenAtClientStart, 3);
    }
    EXPECT_EQ(hostBoard->serverStarts, 1);
    EXPECT_EQ(hostBoard->clientStarts, 1);
    EXPECT_EQ(hostBoard->playersSeenAtClientStart, 3);

    // Authority: each client owns exactly its own walker; the host owns walker 0; nobody owns the bot.
    EXPECT_TRUE(WalkerNumbered(hostWorld, 0)->hasAuthority());
    EXPECT_FALSE(WalkerNumbered(hostWorld, 1)->hasAuthority());
    EXPECT_TRUE(WalkerNumbered(worldA, 1)->hasAuthority());
    EXPECT_FALSE(WalkerNumbered(worldA, 2)->hasAuthority());
    EXPECT_TRUE(WalkerNumbered(worldB, 2)->hasAuthority());
    for (GameObject* world : {hostWorld, worldA, worldB}) EXPECT_FALSE(WalkerNumbered(world, 3)->hasAuthority());

    // The owner's command moves its walker on every peer; on the host the hook moves it at once.
    WalkerNumbered(worldA, 1)->Move(Vector3(-1, 0.35f, 0));
    ASSERT_TRUE(PumpUntil([&] { return everyoneHas(1, Vector3(-1, 0.35f, 0)); }));
    EXPECT_EQ(WalkerNumbered(hostWorld, 1)->transform().position(), Vector3(-1, 0.35f, 0));
    // The host's own walker moves through the local client.
    WalkerNumbered(hostWorld, 0)->Move(Vector3(-2, 0, 0));
    EXPECT_EQ(WalkerNumbered(hostWorld, 0)->transform().position(), Vector3(-2, 0, 0));
    ASSERT_TRUE(PumpUntil([&] { return everyoneHas(0, Vector3(-2, 0, 0)); }));

    // Client B forges a command for A's walker and for the bot: refused, nothing moves, B stays connected.
    WalkerNumbered(worldB, 1)->Move(Vector3(-9, 0, 0));
    EXPECT_TRUE(log.Contains("Command CmdMove not sent: this client does not own"));
    for (int target : {1, 3}) {
        NetWriter arguments;
        arguments.WriteVector3(Vector3(-9, 0, 0));
        NetworkIdentity* copy = WalkerNumbered(worldB, target)->identity();
        ASSERT_TRUE(clientB->SendCommand(*copy, 0, "CmdMove", arguments));
    }
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("Command CmdMove refused: connection 2 does not own"); }));
    StepFrames(10);
    EXPECT_EQ(WalkerNumbered(hostWorld, 1)->position.Get(), Vector3(-1, 0.35f, 0));
    EXPECT_EQ(WalkerNumbered(hostWorld, 3)->position.Get(), Vector3(3, 1.05f, 0));
    EXPECT_TRUE(everyoneHas(1, Vector3(-1, 0.35f, 0)));
    EXPECT_TRUE(clientB->isConnected());
    EXPECT_EQ(server->connectionCount(), 3u);

    // A command that reaches a client's copy is refused there, by name.
    {
        Walker* copy = WalkerNumbered(worldA, 1);
        NetWriter arguments;
        arguments.WriteVector3(Vector3(-5, 0, 0));
        NetReader reader(arguments.view());
        EXPECT_EQ(copy->InvokeCommand("CmdMove", reader, 1), CommandResult::Refused);
        EXPECT_TRUE(log.Contains("Command CmdMove called on client."));
        EXPECT_EQ(copy->position.Get(), Vector3(-1, 0.35f, 0));
    }

    // Destroying an object on the server removes the clients' copies.
    Destroy(s);
    ASSERT_TRUE(PumpUntil([&] {
        return !worldA->GetComponentInChildren<Strip>() && !worldB->GetComponentInChildren<Strip>();
    }));

    // B leaves: its walker stays on the server, owned by nobody; the host and A go on.
    clientB->Disconnect();
    EXPECT_FALSE(clientB->isConnected());
    ASSERT_TRUE(PumpUntil([&] { return server->connectionCount() == 2; }));
    StepFrames(2);
    EXPECT_EQ(worldB->GetComponentsInChildren<Walker>().size(), 0u);
    Walker* leftBehind = WalkerNumbered(hostWorld, 2);
    ASSERT_TRUE(leftBehind);
    EXPECT_EQ(leftBehind->identity()->ownerConnectionId(), kNoConnection);
    WalkerNumbered(worldA, 1)->Move(Vector3(-2, 0.35f, 0));
    ASSERT_TRUE(PumpUntil([&] { return WalkerNumbered(worldA, 1)->position.Get() == Vector3(-2, 0.35f, 0); }));
    EXPECT_EQ(WalkerNumbered(hostWorld, 1)->position.Get(), Vector3(-2, 0.35f, 0));
    EXPECT_TRUE(clientA->isConnected());
}

TEST_F(NetLoopbackTest, AClientThatJoinsAfterTheStartGetsEveryObjectWithItsCurrentValues) {
    GameObject* hostWorld = MakeWorld("Host");
    GameObject* late = MakeWorld("Late");
    auto server = NetworkServer::Create(config);
    ASSERT_TRUE(server->Listen(0));
    server->SetSceneRoot(hostWorld);
    server->StartServer();
    EXPECT_FALSE(server->isHost());
    EXPECT_EQ(hostWorld->GetComponentInChildren<Board>()->players.Get(), 0);
    hostWorld->GetComponentInChildren<Board>()->players = 7;
    GameObject* w = Instantiate(*walker, &hostWorld->transform());
    ASSERT_TRUE(server->Spawn(w));
    w->GetComponent<Walker>()->position = Vector3(-6, 1, 0);
    w->GetComponent<Walker>()->number = 9;
    StepFrames(3);

    auto client = MakeClient(late);
    ASSERT_TRUE(client->Connect("localhost", server->port()));
    ASSERT_TRUE(PumpUntil([&] { return WalkerNumbered(late, 9) != nullptr; }));
    EXPECT_EQ(WalkerNumbered(late, 9)->transform().position(), Vector3(-6, 1, 0));
    auto* board = late->GetComponentInChildren<Board>();
    EXPECT_EQ(board->players.Get(), 7);
    EXPECT_EQ(board->playersSeenAtClientStart, 7);
}
