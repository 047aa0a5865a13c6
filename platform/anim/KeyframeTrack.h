#pragma once
// Values keyed at points of a state's normalised time (0..1): read as steps (pictures) or blended (colours, scales).
#include <algorithm>
#include <vector>

#include "platform/core/Types.h"

namespace engine {

inline float BlendKeys(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 BlendKeys(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color BlendKeys(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <class T>
class KeyframeTrack {
public:
    struct Key {
        float time;
        T value;
    };

    // Keys stay in time order; a key at the same time as another goes after it.
    void AddKey(float normalizedTime, T value) {
        auto at = std::upper_bound(keys_.begin(), keys_.end(), normalizedTime,
                                   [](float t, const Key& key) { return t < key.time; });
        keys_.insert(at, Key{normalizedTime, std::move(value)});
    }
    void Clear() { keys_.clear(); }
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

    // The last key at or before t (the first key when t is before them all). Not for an empty track.
    size_t KeyIndexAt(float t) const {
        auto after = std::upper_bound(keys_.begin(), keys_.end(), t,
                                      [](float time, const Key& key) { return time < key.time; });
        return after == keys_.begin() ? 0 : size_t(after - keys_.begin()) - 1;
    }
    const T& StepAt(float t) const { return keys_[KeyIndexAt(t)].value; }
    // Straight-line blend between the keys around t; held flat before the first and after the last.
    T BlendAt(float t) const {
        const size_t index = KeyIndexAt(t);
        const Key& key = keys_[index];
        if (t <= key.time || index + 1 == keys_.size()) return key.value;
        const Key& next = keys_[index + 1];
        return BlendKeys(key.value, next.value, (t - key.time) / (next.time - key.time));
    }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
