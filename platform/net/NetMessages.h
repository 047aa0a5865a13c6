#pragma once
// The layer's messages. Each is one reliable packet on channel 0: a type byte, then its fields.
//   Spawn        netId, template name, owned-by-you byte, position, rotation, object state
//   SceneObject  scene id, netId, object state
//   Changes      entry count, then per entry: netId, component index, sized change form
//   Destroy      netId
//   Command      netId, component index, command name, arguments (the rest of the packet)
//   Hello        the protocol's name: the first message of every client, before which a connection
//                counts for nothing (it gets no world, no seat, and starts nothing)
// Object state: the count of networked components, then each one's full form, sized.
#include <cstdint>

namespace engine {

enum class NetMessage : uint8_t { Spawn = 1, SceneObject = 2, Changes = 3, Destroy = 4, Command = 10, Hello = 11 };

inline constexpr size_t kMaxTemplateNameLength = 128;
inline constexpr size_t kMaxCommandNameLength = 64;
inline constexpr int kNoConnection = -1;
// What a Hello carries: a peer that sends anything else is not one of ours.
inline constexpr const char* kProtocolName = "partygames-net/1";

}  // namespace engine
