#pragma once
// The commands a networked class accepts, by class and name. A class registers its commands when it is
// first used; the server looks a received command up here and refuses names it does not know.
#include <functional>
#include <string>
#include <typeindex>

#include "platform/net/NetReader.h"

namespace engine {

class NetworkBehaviour;

// What became of a received command: applied; refused (well formed, but not allowed: the sender is told
// nothing and counted); malformed (does not decode: the sender is dropped).
enum class CommandResult { Applied, Refused, Malformed };

class CommandRegistry {
public:
    // Reads its arguments and applies the command, or refuses it with the reason in `refusal`.
    using Handler = std::function<CommandResult(NetworkBehaviour& target, NetReader& arguments, int senderConnectionId,
                                                std::string& refusal)>;

    // A command that is applied whenever its arguments decode (false: malformed).
    template <class C>
    static void Register(const std::string& name, bool (C::*method)(NetReader&, int)) {
        Add(std::type_index(typeid(C)), name, [method](NetworkBehaviour& target, NetReader& r, int s, std::string&) {
            return (static_cast<C&>(target).*method)(r, s) ? CommandResult::Applied : CommandResult::Malformed;
        });
    }
    // A command that checks its values and may refuse them.
    template <class C>
    static void Register(const std::string& name, CommandResult (C::*method)(NetReader&, int, std::string&)) {
        Add(std::type_index(typeid(C)), name, [method](NetworkBehaviour& target, NetReader& r, int s, std::string& why) {
            return (static_cast<C&>(target).*method)(r, s, why);
        });
    }
    // The handler for this command on this behaviour's class, or null.
    static const Handler* Find(const NetworkBehaviour& target, const std::string& name);

private:
    static void Add(std::type_index type, const std::string& name, Handler handler);
};

}  // namespace engine
