// The network play that --host and --join start, as a person sees it: a host that cannot be reached, or
// that leaves, is named once as a warning and on screen; a peer that never speaks the protocol neither
// starts the host's race nor keeps a seat from the one who joins after it.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "app/NetworkStart.h"
#include "platform/core/Engine.h"
#include "platform/net/NetworkSession.h"
#include "shell/ObjetoGlobal.h"
#include "shell/screens/AvisosGuardado.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"

namespace {
class NetworkStartTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shell::ObjetoGlobal::Asegurar();
        StepFrames(1);
    }
    void TearDown() override {
        app::StopNetwork();
        EngineFixture::TearDown();
    }
    // A UDP port on which nobody listens: one that was free a moment ago.
    static uint16_t FreePort() {
        auto probe = engine::NetworkServer::Create();
        probe->Listen(0);
        return probe->port();
    }
    static app::Options Joining(uint16_t port) {
        app::Options options;
        options.mode = "wifi";
        options.scene = "Vacia";
        options.joinHost = "127.0.0.1";
        options.joinPort = port;
        return options;
    }
    std::string Shown() {
        StepFrames(1);
        const auto* avisos = engine::Engine::FindObjectOfType<shell::AvisosGuardado>();
        return avisos ? avisos->mostrado() : std::string();
    }
    int Warnings(const std::string& fragment) const {
        return int(std::count_if(log.entries().begin(), log.entries().end(), [&](const engine::LogEntry& e) {
            return e.level == engine::LogLevel::Warning && e.text.find(fragment) != std::string::npos;
        }));
    }
};
}  // namespace

TEST_F(NetworkStartTest, JoiningWhereNobodyListensIsSaidOnceAndShown) {
    const uint16_t port = FreePort();
    ASSERT_EQ(app::PrepareNetwork(Joining(port)), "");
    EXPECT_EQ(app::NetworkEnded(), "");
    ASSERT_TRUE(testing_support::PumpUntil([] { return !app::NetworkEnded().empty(); }, 30.0));
    const std::string expected = "cannot reach 127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(app::NetworkEnded(), expected);
    EXPECT_EQ(Warnings(expected), 1);
    EXPECT_FALSE(log.Contains("disconnected from the server")) << "it never was connected";
    EXPECT_NE(Shown().find(expected), std::string::npos);
}

TEST_F(NetworkStartTest, AHostThatLeavesMidSessionIsReportedOnTheClient) {
    auto server = engine::NetworkServer::Create();
    ASSERT_TRUE(server->Listen(0));
    const uint16_t port = server->port();
    ASSERT_EQ(app::PrepareNetwork(Joining(port)), "");
    ASSERT_TRUE(testing_support::PumpUntil([&] { return server->connectionCount() == 1; }, 10.0));
    StepFrames(3);
    EXPECT_EQ(app::NetworkEnded(), "");
    server.reset();  // the host quits
    ASSERT_TRUE(testing_support::PumpUntil([] { return !app::NetworkEnded().empty(); }, 20.0));
    const std::string expected = "the host at 127.0.0.1:" + std::to_string(port) + " has left";
    EXPECT_EQ(app::NetworkEnded(), expected);
    EXPECT_EQ(Warnings(expected), 1);
    EXPECT_NE(Shown().find(expected), std::string::npos);
}

// The host waits for one more player. A peer that connects and never greets does not start it, and is
// dropped; the client that joins after it starts the race and is seated.
TEST_F(NetworkStartTest, ASilentPeerNeitherStartsTheRaceNorKeepsASeat) {
    app::Options options;
    options.mode = "wifi";
    options.scene = "Vacia";
    options.hostPort = 0;
    options.players = 2;
    ASSERT_EQ(app::PrepareNetwork(options), "");
    auto server = engine::NetworkSession::server();
    ASSERT_TRUE(server);

    ENetHost* silent = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = server->port();
    enet_host_connect(silent, &address, 1, 0);
    bool in = false, out = false;
    auto service = [&] {
        ENetEvent e;
        while (enet_host_service(silent, &e, 0) > 0) {
            if (e.type == ENET_EVENT_TYPE_CONNECT) in = true;
            if (e.type == ENET_EVENT_TYPE_DISCONNECT) out = true;
            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
        }
    };
    ASSERT_TRUE(testing_support::PumpUntil([&] { return service(), in; }, 10.0));
    EXPECT_FALSE(server->isActive());
    EXPECT_EQ(server->connectionCount(), 0u);
    ASSERT_TRUE(testing_support::PumpUntil([&] { return service(), out; }, 15.0)) << "the silent peer is dropped";
    EXPECT_FALSE(server->isActive());

    auto client = engine::NetworkClient::Create();
    ASSERT_TRUE(client->Connect("127.0.0.1", server->port()));
    ASSERT_TRUE(testing_support::PumpUntil([&] { return server->isActive(); }, 10.0));
    const std::vector<int> seats = server->connectionIds();
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0], engine::NetworkServer::kLocalConnectionId);
    enet_host_destroy(silent);
}
