#pragma once
// A host and clients in one process over ENet on loopback. Each peer keeps its objects under its own root, so
// the three worlds share one scene without meeting; the frame loop polls and flushes every peer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"
#include "tests/platform/net/NetTestComponents.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"

namespace net_test {

class NetLoopbackFixture : public testing_support::EngineFixture {
protected:
    // Runs frames (and gives the other side of the socket a moment) until the condition holds.
    bool PumpUntil(const std::function<bool()>& condition, double seconds = 5.0) {
        return testing_support::PumpUntil(condition, seconds);
    }
    // A peer's world: a root holding the board every peer's scene carries.
    engine::GameObject* MakeWorld(const std::string& name) {
        engine::GameObject* root = Make(name);
        engine::GameObject* board = Make("Board", &root->transform());
        board->AddComponent<engine::NetworkIdentity>()->sceneId = 1;
        board->AddComponent<Board>();
        return root;
    }
    std::shared_ptr<engine::NetworkClient> MakeClient(engine::GameObject* root) {
        auto client = engine::NetworkClient::Create(config);
        client->SetSceneRoot(root);
        client->RegisterSpawnable(walker, root);
        client->RegisterSpawnable(strip, root);
        return client;
    }
    static Walker* WalkerNumbered(engine::GameObject* root, int number) {
        for (Walker* w : root->GetComponentsInChildren<Walker>(true))
            if (w->number.Get() == number && !w->isPendingDestroy() && !w->gameObject().isPendingDestroy()) return w;
        return nullptr;
    }

    engine::NetConfig config;
    engine::TemplateRef walker = SpawnableOf<Walker>("Walker");
    engine::TemplateRef strip = SpawnableOf<Strip>("Strip");
};

}  // namespace net_test
