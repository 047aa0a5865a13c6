/*
 * Free functions that each fill a fresh NetWriter, so no state passes between calls. Data nests
 * from the inside out: a component form such as WalkerForm goes into State, and that result closes
 * a SpawnMessage or SceneObjectMessage. Message functions write their NetMessage kind as the first
 * byte, then the fields in a fixed order. They do not compare the fields with each other or with a
 * real object, so a test can pair an id with a form that does not fit it.
 */
#pragma once
// Builds the layer's messages by hand for the decoder tests, field by field as the wire carries them.
#include <string>
#include <vector>

#include "platform/net/NetMessages.h"
#include "platform/net/NetWriter.h"

namespace net_test {

// Takes ints so that literals need no cast; a value above 255 keeps its low eight bits, so 256
// becomes 0.
inline std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> bytes;
    for (int v : values) bytes.push_back(uint8_t(v));
    return bytes;
}

// The four little-endian bytes of a float.
inline std::vector<uint8_t> FloatBytes(float value) {
    engine::NetWriter w;
    w.WriteFloat(value);
    return w.bytes();
}

// Object state: the component count, then each full form, sized.
inline engine::NetWriter State(const std::vector<engine::NetWriter>& fullForms) {
    engine::NetWriter w;
    w.WritePackedUInt32(uint32_t(fullForms.size()));
    // Each form carries its own size, so the order of the list is the order of the components on
    // the object.
    for (const auto& f : fullForms) w.WriteSized(f);
    return w;
}

// The writes must follow the order in which Walker declares its SyncVars, since a full form has no
// mask to tell the fields apart.
inline engine::NetWriter WalkerForm(engine::Vector3 position, bool bot, int32_t number) {
    engine::NetWriter w;
    w.WriteVector3(position);
    w.WriteBool(bot);
    w.WritePackedInt(number);
    return w;
}

inline std::vector<uint8_t> SpawnMessage(uint32_t netId, const std::string& name, const engine::NetWriter& state,
                                         engine::Vector3 position = {0, 0, 0}) {
    engine::NetWriter w;
    w.WriteByte(uint8_t(engine::NetMessage::Spawn));
    w.WritePackedUInt32(netId);
    w.WriteString(name);
    w.WriteBool(false);
    w.WriteVector3(position);
    w.WriteQuaternion(engine::Quaternion(1, 0, 0, 0));
    // No overall size precedes the state; the count and the form sizes inside it mark where it
    // ends.
    w.WriteBytes(state.view());
    return w.bytes();
}

inline std::vector<uint8_t> SceneObjectMessage(uint32_t sceneId, uint32_t netId, const engine::NetWriter& state) {
    engine::NetWriter w;
    w.WriteByte(uint8_t(engine::NetMessage::SceneObject));
    w.WritePackedUInt32(sceneId);
    w.WritePackedUInt32(netId);
    w.WriteBytes(state.view());
    return w.bytes();
}

// One entry of a changes message: which object and component, and its change form.
struct ChangeEntry {
    uint32_t netId;
    uint32_t component;
    std::vector<uint8_t> form;
};
inline std::vector<uint8_t> ChangesMessage(const std::vector<ChangeEntry>& entries) {
    engine::NetWriter w;
    w.WriteByte(uint8_t(engine::NetMessage::Changes));
    w.WritePackedUInt32(uint32_t(entries.size()));
    for (const auto& e : entries) {
        w.WritePackedUInt32(e.netId);
        w.WritePackedUInt32(e.component);
        // The size is written by hand here, where State leaves it to WriteSized. An empty form
        // gives size 0.
        w.WritePackedUInt32(uint32_t(e.form.size()));
        w.WriteBytes(e.form);
    }
    return w.bytes();
}

inline std::vector<uint8_t> DestroyMessage(uint32_t netId) {
    engine::NetWriter w;
    w.WriteByte(uint8_t(engine::NetMessage::Destroy));
    w.WritePackedUInt32(netId);
    return w.bytes();
}

// The arguments come already encoded and go last. For CmdMove they are one VectorBytes result; the
// command returns false if anything is left after the vector.
inline std::vector<uint8_t> CommandMessage(uint32_t netId, uint32_t component, const std::string& name,
                                           const std::vector<uint8_t>& arguments) {
    engine::NetWriter w;
    w.WriteByte(uint8_t(engine::NetMessage::Command));
    w.WritePackedUInt32(netId);
    w.WritePackedUInt32(component);
    w.WriteString(name);
    w.WriteBytes(arguments);
    return w.bytes();
}

// The first message of a client: the protocol's name.
inline std::vector<uint8_t> HelloMessage(const std::string& protocol = engine::kProtocolName) {
    engine::NetWriter w;
    w.WriteByte(uint8_t(engine::NetMessage::Hello));
    w.WriteString(protocol);
    return w.bytes();
}

inline std::vector<uint8_t> VectorBytes(engine::Vector3 v) {
    engine::NetWriter w;
    w.WriteVector3(v);
    return w.bytes();
}

// The left side is taken by value, so the caller's vector stays unchanged. Argument lookup does
// not search net_test for a std::vector, so code outside the namespace needs a using for this
// operator.
inline std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace net_test
