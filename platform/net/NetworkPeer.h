#pragma once
// What a server and a client share: their settings, and the two calls the frame loop makes on them.
#include <cstddef>
#include <cstdint>

namespace engine {

struct NetConfig {
    // A peer that acknowledges nothing for this long is dropped (ENet's own timeout, in milliseconds).
    uint32_t timeoutMinimumMs = 5000;
    uint32_t timeoutMaximumMs = 10000;
    uint32_t pingIntervalMs = 500;
    size_t maxConnections = 16;
    // Larger packets are refused by the transport before any decoding.
    size_t maxMessageBytes = 64 * 1024;
    // A client that has no answer from the server by then gives up connecting.
    uint32_t connectTimeoutMs = 5000;
    // A connection that has not greeted the server (Hello) by then is dropped.
    uint32_t greetingTimeoutMs = 5000;
    // A connection whose commands are refused this many times is dropped.
    int maxRefusedCommands = 5;
};

class NetworkPeer {
public:
    virtual ~NetworkPeer() = default;
    // Takes in what arrived (connections, messages, disconnections); called at the start of every frame.
    virtual void Poll() = 0;
    // Sends what the frame changed; called at the end of every frame.
    virtual void Flush() = 0;
};

}  // namespace engine
