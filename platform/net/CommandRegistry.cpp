/*
 * Keeps the process-wide table of command handlers, keyed by class and name; adding the same pair
 * again replaces its handler.
 */
#include "platform/net/CommandRegistry.h"

#include <map>
#include <utility>

#include "platform/net/NetworkBehaviour.h"

namespace engine {
namespace {
std::map<std::pair<std::type_index, std::string>, CommandRegistry::Handler>& Handlers() {
    static std::map<std::pair<std::type_index, std::string>, CommandRegistry::Handler> handlers;
    return handlers;
}
}  // namespace

void CommandRegistry::Add(std::type_index type, const std::string& name, Handler handler) {
    Handlers()[{type, name}] = std::move(handler);
}

const CommandRegistry::Handler* CommandRegistry::Find(const NetworkBehaviour& target, const std::string& name) {
    // typeid gives the object's run-time class, so a command registered under a base class is not
    // found for a derived object.
    auto it = Handlers().find({std::type_index(typeid(target)), name});
    return it == Handlers().end() ? nullptr : &it->second;
}

}  // namespace engine
