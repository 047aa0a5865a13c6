#pragma once
// A synchronised field of a networked component. Each field owns one bit of its component's 64-bit change
// mask, taken in declaration order (1, 2, 4...). Setting it to a different value stores the value and sets
// the bit, so the server sends it at its next synchronisation; an equal value changes nothing. A field may
// carry a change hook (old, new) that runs on a host at once when the field is set, and on a client when a
// received value differs from the stored one.
#include <cstdint>
#include <functional>

#include "platform/net/NetReader.h"
#include "platform/net/NetWriter.h"

namespace engine {

class NetworkBehaviour;

// How a field type travels: int as a signed packed integer, float as 4 bytes, bool as one byte, vectors as
// three floats.
template <class T> struct NetCodec;
template <> struct NetCodec<int32_t> {
    static void Write(NetWriter& w, int32_t v) { w.WritePackedInt(v); }
    static bool Read(NetReader& r, int32_t& v) { return r.ReadPackedInt(v); }
};
template <> struct NetCodec<float> {
    static void Write(NetWriter& w, float v) { w.WriteFloat(v); }
    static bool Read(NetReader& r, float& v) { return r.ReadFloat(v); }
};
template <> struct NetCodec<bool> {
    static void Write(NetWriter& w, bool v) { w.WriteBool(v); }
    static bool Read(NetReader& r, bool& v) { return r.ReadBool(v); }
};
template <> struct NetCodec<Vector3> {
    static void Write(NetWriter& w, const Vector3& v) { w.WriteVector3(v); }
    static bool Read(NetReader& r, Vector3& v) { return r.ReadVector3(v); }
};

class SyncFieldBase {
public:
    SyncFieldBase(const SyncFieldBase&) = delete;
    SyncFieldBase& operator=(const SyncFieldBase&) = delete;
    virtual ~SyncFieldBase() = default;

    uint64_t bit() const { return bit_; }
    virtual void Write(NetWriter& writer) const = 0;
    // Reads one value and applies it as a received value; false when it does not decode.
    virtual bool ReadAndApply(NetReader& reader) = 0;

protected:
    explicit SyncFieldBase(NetworkBehaviour* owner);
    void MarkChanged();
    bool ownerIsHost() const;

    NetworkBehaviour* owner_;
    uint64_t bit_ = 0;
};

template <class T>
class SyncVar : public SyncFieldBase {
public:
    using Hook = std::function<void(T oldValue, T newValue)>;

    explicit SyncVar(NetworkBehaviour* owner, T initial = T{}) : SyncFieldBase(owner), value_(initial) {}
    template <class Owner>
    SyncVar(Owner* owner, T initial, void (Owner::*hook)(T, T))
        : SyncFieldBase(owner), value_(initial), hook_([owner, hook](T o, T n) { (owner->*hook)(o, n); }) {}

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }

    void Set(const T& value) {
        if (value_ == value) return;
        const T old = value_;
        value_ = value;
        MarkChanged();
        if (ownerIsHost()) RunHook(old, value_);
    }
    SyncVar& operator=(const T& value) {
        Set(value);
        return *this;
    }

    void Write(NetWriter& writer) const override { NetCodec<T>::Write(writer, value_); }
    bool ReadAndApply(NetReader& reader) override {
        T received{};
        if (!NetCodec<T>::Read(reader, received)) return false;
        if (value_ == received) return true;
        const T old = value_;
        value_ = received;
        MarkChanged();
        RunHook(old, value_);
        return true;
    }

private:
    // The guard keeps a hook that sets its own field from running itself again.
    void RunHook(const T& old, const T& now) {
        if (!hook_ || inHook_) return;
        inHook_ = true;
        hook_(old, now);
        inHook_ = false;
    }

    T value_;
    Hook hook_;
    bool inHook_ = false;
};

}  // namespace engine
