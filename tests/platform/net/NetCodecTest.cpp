// Packed integers, floats and strings on the wire, and a reader that refuses what does not decode instead of
// reading past the end of a message.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/net/NetReader.h"
#include "platform/net/NetWriter.h"
#include "tests/platform/net/NetTestComponents.h"

using namespace engine;
using net_test::Bytes;

// Each byte carries seven bits, and its top bit says that more follow. 300 is 2 * 128 + 44: first
// 44 with the top bit set (0xac), then 2. Nine bytes hold 63 bits, so a 64-bit value may need a
// tenth with a single bit in it.
TEST(NetCodecTest, UnsignedPackedIntegersUseSevenBitsAByteLowFirst) {
    const struct {
        uint64_t value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0, Bytes({0x00})},
        {1, Bytes({0x01})},
        {8, Bytes({0x08})},
        {127, Bytes({0x7f})},
        {128, Bytes({0x80, 0x01})},
        {300, Bytes({0xac, 0x02})},
        {uint64_t(1) << 63, Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
        {std::numeric_limits<uint64_t>::max(), Bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01})},
    };
    for (const auto& c : cases) {
        NetWriter w;
        w.WritePackedUInt64(c.value);
        EXPECT_EQ(w.bytes(), c.bytes) << c.value;
        NetReader r(c.bytes);
        uint64_t back = 0;
        EXPECT_TRUE(r.ReadPackedUInt64(back));
        EXPECT_EQ(back, c.value);
        // Nothing may be left over, so the reader consumed as many bytes as the writer made.
        EXPECT_TRUE(r.atEnd());
    }
}

// Signs are folded into the lowest bit: n from 0 up becomes 2n, a negative n becomes -2n - 1. So
// -1 is 1, 1 is 2 and -2 is 3, and 64 becomes 128, the first to need two bytes. The extremes of
// int32_t fill all 32 bits or all but the lowest, in five bytes.
TEST(NetCodecTest, SignedPackedIntegersKeepSmallNegativesShort) {
    const struct {
        int32_t value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0, Bytes({0x00})},
        {-1, Bytes({0x01})},
        {1, Bytes({0x02})},
        {2, Bytes({0x04})},
        {-2, Bytes({0x03})},
        {64, Bytes({0x80, 0x01})},
        {std::numeric_limits<int32_t>::max(), Bytes({0xfe, 0xff, 0xff, 0xff, 0x0f})},
        {std::numeric_limits<int32_t>::min(), Bytes({0xff, 0xff, 0xff, 0xff, 0x0f})},
    };
    for (const auto& c : cases) {
        NetWriter w;
        w.WritePackedInt(c.value);
        EXPECT_EQ(w.bytes(), c.bytes) << c.value;
        NetReader r(c.bytes);
        // Starts at a value no case uses, so a read that leaves it untouched fails, even for 0.
        int32_t back = 7;
        EXPECT_TRUE(r.ReadPackedInt(back));
        EXPECT_EQ(back, c.value);
    }
}

TEST(NetCodecTest, FloatsAreLittleEndianSinglePrecision) {
    NetWriter w;
    w.WriteFloat(-3.f);
    w.WriteFloat(0.35f);
    w.WriteVector3({1, 0, -0.5f});
    // -3 is 0xc0400000 and goes out lowest byte first as 00 00 40 c0. A vector is its x, y and z
    // in that order, with no length or padding.
    EXPECT_EQ(w.bytes(), Bytes({0x00, 0x00, 0x40, 0xc0, 0x33, 0x33, 0xb3, 0x3e,  //
                                0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xbf}));
    NetReader r(w.bytes());
    float a = 0, b = 0;
    Vector3 v{};
    EXPECT_TRUE(r.ReadFloat(a) && r.ReadFloat(b) && r.ReadVector3(v));
    // Exact equality is right here: the bits travel unchanged.
    EXPECT_EQ(a, -3.f);
    EXPECT_EQ(b, 0.35f);
    EXPECT_EQ(v, Vector3(1, 0, -0.5f));
}

TEST(NetCodecTest, AReadThatDoesNotDecodeFailsAndEveryLaterReadFailsToo) {
    // Names the read that a row is tried with, since the same bytes may be valid for one width and
    // not for another.
    enum class Read { U64, U32, Int, Float, Bool, String };
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        Read read;
        std::string error;
    } cases[] = {
        {"empty", {}, Read::U64, "message too short"},
        {"unterminated packed integer", Bytes({0x80, 0x80}), Read::U64, "message too short"},
        {"eleven bytes", Bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}), Read::U64,
         "bad packed integer"},
        {"tenth byte over one bit", Bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x02}), Read::U64,
         "bad packed integer"},
        {"32-bit overflow", Bytes({0xff, 0xff, 0xff, 0xff, 0x10}), Read::U32, "bad packed integer"},
        {"signed overflow", Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), Read::Int, "bad packed integer"},
        {"three bytes of a float", Bytes({0x00, 0x00, 0x40}), Read::Float, "message too short"},
        {"boolean 2", Bytes({0x02}), Read::Bool, "bad boolean"},
        {"string over its limit", Bytes({0x05, 'a', 'b', 'c', 'd', 'e'}), Read::String, "string too long"},
        {"string past the end", Bytes({0x03, 'a'}), Read::String, "message too short"},
        {"string length overflow", Bytes({0xff, 0xff, 0xff, 0xff, 0x0f}), Read::String, "string too long"},
    };
    // On the 32-bit limit: four bytes give 28 bits, so the fifth may add only four more, and 0x10
    // there would be bit 32. On the 64-bit one, the tenth byte may only be 0 or 1.
    for (const auto& c : cases) {
        NetReader r(c.bytes);
        uint64_t u64 = 0;
        uint32_t u32 = 0;
        int32_t i32 = 0;
        float f = 0;
        bool b = false;
        std::string s;
        bool ok = true;
        switch (c.read) {
            case Read::U64: ok = r.ReadPackedUInt64(u64); break;
            case Read::U32: ok = r.ReadPackedUInt32(u32); break;
            case Read::Int: ok = r.ReadPackedInt(i32); break;
            case Read::Float: ok = r.ReadFloat(f); break;
            case Read::Bool: ok = r.ReadBool(b); break;
            // The limit of 4 is checked before the bytes left: a huge length gives "string too
            // long", while 3 with a single byte behind it is within the limit but too short.
            case Read::String: ok = r.ReadString(s, 4); break;
        }
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(r.failed()) << c.what;
        EXPECT_EQ(std::string(r.error()), c.error) << c.what;
        // Bytes may still be unread, such as the letters of the string over its limit, yet none
        // are handed out.
        uint8_t byte = 0;
        EXPECT_FALSE(r.ReadByte(byte)) << c.what << ": a failed reader reads nothing more";
    }
}
