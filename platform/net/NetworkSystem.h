#pragma once
// Hooks the live network peers into the frame loop: each frame begins by taking in what arrived and ends by
// sending what changed. Peers register themselves when they are made and drop out when they are freed.
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/net/NetworkPeer.h"

namespace engine {

class NetworkSystem : public EngineSystem {
public:
    static void Register(const std::shared_ptr<NetworkPeer>& peer);

    int order() const override { return -100; }
    void BeginFrame() override;
    void EndFrame() override;

private:
    std::vector<std::shared_ptr<NetworkPeer>> Live();
    std::vector<std::weak_ptr<NetworkPeer>> peers_;
};

}  // namespace engine
