#pragma once
// Everything the interface's layout and drawing list were worked out from, written down word by word,
// so that the next frame can tell exactly (not by a hash) whether anything changed since.
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Types.h"

namespace engine {

class UiInputs {
public:
    void Clear() { words_.clear(); }
    void Add(uint32_t word) { words_.push_back(word); }
    void Add(int value) { words_.push_back(uint32_t(value)); }
    void Add(bool value) { words_.push_back(value ? 1u : 0u); }
    void Add(float value) { words_.push_back(std::bit_cast<uint32_t>(value)); }
    void Add(Vector2 value) {
        Add(value.x);
        Add(value.y);
    }
    void Add(uint64_t value) {
        words_.push_back(uint32_t(value));
        words_.push_back(uint32_t(value >> 32));
    }
    void Add(const void* pointer) { Add(uint64_t(reinterpret_cast<uintptr_t>(pointer))); }

    bool operator==(const UiInputs& other) const {
        return words_.size() == other.words_.size() &&
               (words_.empty() || std::memcmp(words_.data(), other.words_.data(), words_.size() * 4) == 0);
    }

private:
    std::vector<uint32_t> words_;
};

}  // namespace engine
