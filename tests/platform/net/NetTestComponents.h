#pragma once
// Generic networked components for the layer's tests, with the field types a game uses: a walker with a
// synchronised position (change hook), a flag and a number; a strip with two ints and two floats; a token
// with one int; a board that sits in every peer's scene. The walker accepts one command, "CmdMove".
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/net/CommandRegistry.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/net/NetworkServer.h"
#include "tests/platform/net/NetMessageBuilder.h"

namespace net_test {

using engine::NetReader;
using engine::SyncVar;
using engine::Vector3;

class Walker : public engine::NetworkBehaviour {
public:
    SyncVar<Vector3> position{this, Vector3{0, 0, 0}, &Walker::OnPosition};
    SyncVar<bool> isBot{this};
    SyncVar<int32_t> number{this};
    std::vector<std::pair<Vector3, Vector3>> hookCalls;

    Walker() {
        static const bool registered = [] {
            engine::CommandRegistry::Register<Walker>("CmdMove", &Walker::CmdMove);
            return true;
        }();
        (void)registered;
    }
    void OnPosition(Vector3 oldValue, Vector3 newValue) {
        hookCalls.emplace_back(oldValue, newValue);
        transform().SetPosition(newValue);
    }
    // Sends the command with a new position, as the owner would after a local step.
    void Move(Vector3 to) {
        engine::NetWriter arguments;
        arguments.WriteVector3(to);
        SendCommand("CmdMove", arguments);
    }

private:
    bool CmdMove(NetReader& arguments, int) {
        Vector3 to{};
        if (!arguments.ReadVector3(to) || !arguments.atEnd()) return false;
        position = to;
        return true;
    }
};

class Strip : public engine::NetworkBehaviour {
public:
    SyncVar<int32_t> kind{this};
    SyncVar<int32_t> direction{this};
    SyncVar<float> x{this};
    SyncVar<float> speed{this};
};

class Token : public engine::NetworkBehaviour {
public:
    SyncVar<int32_t> index{this};
};

// Counts the start notifications it gets; the server writes its connection count at its start.
class Board : public engine::NetworkBehaviour {
public:
    SyncVar<int32_t> players{this};
    int serverStarts = 0;
    int clientStarts = 0;
    int playersSeenAtClientStart = -1;
    void OnStartServer() override {
        ++serverStarts;
        players = int32_t(identity()->server()->connectionCount());
    }
    void OnStartClient() override {
        ++clientStarts;
        playersSeenAtClientStart = players;
    }
};

// A spawnable template: a networked identity carrying the component T.
template <class T>
engine::TemplateRef SpawnableOf(const std::string& name) {
    return engine::MakeTemplate(name, [name](engine::GameObject& root) {
        root.AddComponent<engine::NetworkIdentity>()->templateName = name;
        root.AddComponent<T>();
    });
}

}  // namespace net_test
