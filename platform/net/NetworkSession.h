#pragma once
// The network peers this program runs, set by the program when it starts hosting or joining, and read by
// the scenes that play over the network (a host's server, or a joining client).
#include <memory>
#include <utility>

#include "platform/core/ScopedRestore.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"

namespace engine {

class NetworkSession {
public:
    static std::shared_ptr<NetworkServer> server() { return server_; }
    // The joining client; a host's local client is its server's.
    static std::shared_ptr<NetworkClient> client() { return client_; }
    static void SetServer(std::shared_ptr<NetworkServer> server) { server_ = std::move(server); }
    static void SetClient(std::shared_ptr<NetworkClient> client) { client_ = std::move(client); }
    // The same for a scope: the peer before comes back when the guard goes.
    static ScopedRestore UseServer(std::shared_ptr<NetworkServer> server) {
        auto previous = std::exchange(server_, std::move(server));
        return ScopedRestore([previous] { server_ = previous; });
    }
    static ScopedRestore UseClient(std::shared_ptr<NetworkClient> client) {
        auto previous = std::exchange(client_, std::move(client));
        return ScopedRestore([previous] { client_ = previous; });
    }
    static void Clear() {
        server_.reset();
        client_.reset();
    }

private:
    static inline std::shared_ptr<NetworkServer> server_;
    static inline std::shared_ptr<NetworkClient> client_;
};

}  // namespace engine
