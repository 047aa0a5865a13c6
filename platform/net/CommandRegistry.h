#pragma once
// The commands a networked class accepts, by class and name. A class registers its commands when it is
// first used; the server looks a received command up here and refuses names it does not know.
#include <functional>
#include <string>
#include <typeindex>

#include "platform/net/NetReader.h"

namespace engine {

class NetworkBehaviour;

class CommandRegistry {
public:
    // Reads its arguments and applies the command; false when the arguments do not decode.
    using Handler = std::function<bool(NetworkBehaviour& target, NetReader& arguments, int senderConnectionId)>;

    template <class C>
    static void Register(const std::string& name, bool (C::*method)(NetReader&, int)) {
        Add(std::type_index(typeid(C)), name, [method](NetworkBehaviour& target, NetReader& r, int s) {
            return (static_cast<C&>(target).*method)(r, s);
        });
    }
    // The handler for this command on this behaviour's class, or null.
    static const Handler* Find(const NetworkBehaviour& target, const std::string& name);

private:
    static void Add(std::type_index type, const std::string& name, Handler handler);
};

}  // namespace engine
