#pragma once
// Builds one network message: bytes, packed integers, 4-byte floats, vectors and short strings.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace engine {

class NetWriter {
public:
    void WriteByte(uint8_t value) { bytes_.push_back(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    // Unsigned packed integer: seven bits a byte, low bits first, the high bit set on every byte but the last.
    void WritePackedUInt64(uint64_t value);
    void WritePackedUInt32(uint32_t value) { WritePackedUInt64(value); }
    // Signed packed integer: zigzag (0, -1, 1, -2... become 0, 1, 2, 3...) so small negatives stay short.
    void WritePackedInt(int32_t value);
    // IEEE single precision, little-endian.
    void WriteFloat(float value);
    void WriteVector3(const Vector3& value);
    void WriteQuaternion(const Quaternion& value);
    // A packed length, then the bytes.
    void WriteString(const std::string& value);
    void WriteBytes(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    // A packed length, then the bytes of another writer: lets a reader skip or bound a part.
    void WriteSized(const NetWriter& part);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::span<const uint8_t> view() const { return bytes_; }
    size_t size() const { return bytes_.size(); }
    void Clear() { bytes_.clear(); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
