/*
 * Appends values to a growing byte buffer in the layout NetReader decodes. Lengths and signed
 * values go through the packed unsigned form, and vectors and quaternions are runs of floats.
 */
#include "platform/net/NetWriter.h"

#include <bit>
#include <cstring>

namespace engine {

void NetWriter::WritePackedUInt64(uint64_t value) {
    // 300 is written as AC 02: the low seven bits with the continuation bit, then 300 >> 7 = 2.
    while (value >= 0x80) {
        bytes_.push_back(uint8_t(value & 0x7f) | 0x80);
        value >>= 7;
    }
    bytes_.push_back(uint8_t(value));
}

void NetWriter::WritePackedInt(int32_t value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    // -2 gives 0xfffffffc ^ 0xffffffff = 3; 2 gives 4 ^ 0 = 4.
    WritePackedUInt32((bits << 1) ^ (value < 0 ? 0xffffffffu : 0u));
}

void NetWriter::WriteFloat(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(uint8_t(bits >> shift));
}

void NetWriter::WriteVector3(const Vector3& value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
}

void NetWriter::WriteQuaternion(const Quaternion& value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
    WriteFloat(value.w);
}

void NetWriter::WriteString(const std::string& value) {
    WritePackedUInt32(uint32_t(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void NetWriter::WriteSized(const NetWriter& part) {
    WritePackedUInt32(uint32_t(part.size()));
    WriteBytes(part.view());
}

}  // namespace engine
