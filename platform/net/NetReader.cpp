/*
 * Decodes the fields of one message from a byte span, moving a position forward as it goes.
 * Floats, strings and sized parts get their bytes through Take, the bounds check they share, and
 * packed integers are built from ReadByte. A failure is sticky: Fail records it, and Take refuses
 * from then on. A single value that fails leaves the caller's variable untouched, but a vector or
 * quaternion may be partly filled.
 */
#include "platform/net/NetReader.h"

#include <bit>
#include <limits>

namespace engine {

bool NetReader::Fail(const char* reason) {
    // The first reason wins, so a general one added later by a caller does not hide the cause.
    // Only the pointer is kept: pass a string literal.
    if (!failed_) {
        failed_ = true;
        error_ = reason;
    }
    return false;
}

bool NetReader::Take(size_t count, const uint8_t*& start) {
    if (failed_) return false;
    // Compared with what remains, since position_ + count could wrap round for a huge count.
    if (count > remaining()) return Fail("message too short");
    start = data_.data() + position_;
    position_ += count;
    return true;
}

bool NetReader::ReadByte(uint8_t& value) {
    const uint8_t* p = nullptr;
    if (!Take(1, p)) return false;
    value = *p;
    return true;
}

bool NetReader::ReadBool(bool& value) {
    uint8_t byte = 0;
    if (!ReadByte(byte)) return false;
    if (byte > 1) return Fail("bad boolean");
    value = byte == 1;
    return true;
}

bool NetReader::ReadPackedUInt64(uint64_t& value) {
    if (failed_) return false;
    uint64_t result = 0;
    // Ten bytes carry 64 bits; the tenth may hold only the top bit.
    for (int index = 0; index < 10; ++index) {
        uint8_t byte = 0;
        if (!ReadByte(byte)) return false;
        if (index == 9 && byte > 1) return Fail("bad packed integer");
        // Low groups come first: bytes AC 02 give 0x2c + (2 << 7) = 44 + 256 = 300.
        result |= uint64_t(byte & 0x7f) << (7 * index);
        if ((byte & 0x80) == 0) {
            value = result;
            return true;
        }
    }
    return Fail("bad packed integer");
}

bool NetReader::ReadPackedUInt32(uint32_t& value) {
    uint64_t wide = 0;
    if (!ReadPackedUInt64(wide)) return false;
    if (wide > std::numeric_limits<uint32_t>::max()) return Fail("bad packed integer");
    value = uint32_t(wide);
    return true;
}

bool NetReader::ReadPackedInt(int32_t& value) {
    uint32_t zigzag = 0;
    if (!ReadPackedUInt32(zigzag)) return false;
    // Undoes zigzag: 3 becomes 1 ^ 0xffffffff, which is -2, and 4 becomes 2 ^ 0, which is 2.
    value = std::bit_cast<int32_t>((zigzag >> 1) ^ (0u - (zigzag & 1u)));
    return true;
}

bool NetReader::ReadFloat(float& value) {
    const uint8_t* p = nullptr;
    if (!Take(4, p)) return false;
    const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    value = std::bit_cast<float>(bits);
    return true;
}

bool NetReader::ReadVector3(Vector3& value) {
    return ReadFloat(value.x) && ReadFloat(value.y) && ReadFloat(value.z);
}

bool NetReader::ReadQuaternion(Quaternion& value) {
    return ReadFloat(value.x) && ReadFloat(value.y) && ReadFloat(value.z) && ReadFloat(value.w);
}

bool NetReader::ReadString(std::string& value, size_t maxLength) {
    uint32_t length = 0;
    if (!ReadPackedUInt32(length)) return false;
    if (length > maxLength) return Fail("string too long");
    const uint8_t* p = nullptr;
    if (!Take(length, p)) return false;
    value.assign(reinterpret_cast<const char*>(p), length);
    return true;
}

bool NetReader::ReadSized(std::span<const uint8_t>& part) {
    uint32_t length = 0;
    if (!ReadPackedUInt32(length)) return false;
    const uint8_t* p = nullptr;
    if (!Take(length, p)) return false;
    // A view, not a copy: the message's bytes must outlive it.
    part = std::span<const uint8_t>(p, length);
    return true;
}

std::span<const uint8_t> NetReader::ReadRest() {
    if (failed_) return {};
    auto rest = data_.subspan(position_);
    position_ = data_.size();
    return rest;
}

}  // namespace engine
