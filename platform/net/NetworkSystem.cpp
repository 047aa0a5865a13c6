/*
 * Polls the registered network peers as a frame begins and flushes them as it ends, holding them
 * only weakly so that registration does not keep a peer alive.
 */
#include "platform/net/NetworkSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

void NetworkSystem::Register(const std::shared_ptr<NetworkPeer>& peer) {
    auto* system = Engine::FindSystem<NetworkSystem>();
    if (!system) {
        auto made = std::make_shared<NetworkSystem>();
        system = made.get();
        Engine::AddSystem(made);
    }
    system->peers_.push_back(peer);
}

std::vector<std::shared_ptr<NetworkPeer>> NetworkSystem::Live() {
    std::erase_if(peers_, [](const std::weak_ptr<NetworkPeer>& p) { return p.expired(); });
    std::vector<std::shared_ptr<NetworkPeer>> live;
    // The caller loops over a separate list of owning pointers, so a peer registered or released
    // during Poll or Flush does not disturb the loop.
    for (auto& p : peers_)
        if (auto locked = p.lock()) live.push_back(std::move(locked));
    return live;
}

void NetworkSystem::BeginFrame() {
    for (auto& peer : Live()) peer->Poll();
}

void NetworkSystem::EndFrame() {
    for (auto& peer : Live()) peer->Flush();
}

}  // namespace engine
