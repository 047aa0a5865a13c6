#pragma once
// Reads one network message without ever going past its end. The first read that fails (too short, a packed
// integer too long or out of range, a string over its limit) marks the reader failed with a reason, and
// every read after it fails too, so a decoder can read a whole layout and check once.
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Types.h"

namespace engine {

class NetReader {
public:
    explicit NetReader(std::span<const uint8_t> data) : data_(data) {}

    bool ReadByte(uint8_t& value);
    bool ReadBool(bool& value);
    bool ReadPackedUInt64(uint64_t& value);
    bool ReadPackedUInt32(uint32_t& value);
    bool ReadPackedInt(int32_t& value);
    bool ReadFloat(float& value);
    bool ReadVector3(Vector3& value);
    bool ReadQuaternion(Quaternion& value);
    bool ReadString(std::string& value, size_t maxLength);
    // A part written with NetWriter::WriteSized: a reader over exactly its bytes, this one moved past them.
    bool ReadSized(std::span<const uint8_t>& part);
    // The bytes not read yet, this reader moved to the end.
    std::span<const uint8_t> ReadRest();

    // Marks the reader failed for a reason found by the decoder (an unknown object, a count too large).
    bool Fail(const char* reason);

    bool failed() const { return failed_; }
    const char* error() const { return error_; }
    size_t remaining() const { return data_.size() - position_; }
    bool atEnd() const { return position_ == data_.size(); }

private:
    bool Take(size_t count, const uint8_t*& start);

    std::span<const uint8_t> data_;
    size_t position_ = 0;
    bool failed_ = false;
    const char* error_ = "";
};

}  // namespace engine
