#pragma once
// A 64-bit fingerprint of everything a frame asked a painter to draw, call by call, so a painter can tell
// that a frame is the very picture it drew last time and need not be drawn (or shown) again.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace engine {

class FrameSignature {
public:
    void Reset() { hash_ = kStart; }
    uint64_t value() const { return hash_; }

    void Add(uint64_t word) {
        hash_ = (hash_ ^ word) * kMultiplier;
        hash_ ^= hash_ >> 31;
    }
    void Add(const void* bytes, size_t count) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (; count >= 8; p += 8, count -= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            Add(word);
        }
        uint64_t rest = 0;
        std::memcpy(&rest, p, count);
        Add(rest);
    }
    void Add(int value) { Add(uint64_t(uint32_t(value))); }
    void Add(bool value) { Add(uint64_t(value ? 1 : 2)); }
    void Add(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Add(uint64_t(bits));
    }
    void Add(Vector2 value) {
        Add(value.x);
        Add(value.y);
    }
    void Add(const Color& value) {
        Add(value.r);
        Add(value.g);
        Add(value.b);
        Add(value.a);
    }
    void Add(const std::string& text) {
        Add(uint64_t(text.size()));
        Add(text.data(), text.size());
    }
    template <class T> void Add(const std::vector<T>& values) {
        Add(uint64_t(values.size()));
        for (const T& value : values) Add(value);
    }

private:
    static constexpr uint64_t kStart = 14695981039346656037ull;
    static constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash_ = kStart;
};

}  // namespace engine
