#pragma once
// Base of everything the engine owns (objects and components) and the generation-checked handles to them.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

// Slot table behind every handle: a handle matches a slot only while its generation does. The table is an
// inline static so that a handle's lookup compiles to two loads and a compare.
class ObjectRegistry {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Acquire(Object* object);
    static void Release(uint32_t index);
    static Object* Lookup(uint32_t index, uint32_t generation) {
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
    static uint32_t GenerationOf(uint32_t index) { return slots_[index].generation; }
    static size_t LiveCount() { return slots_.size() - freeSlots_.size(); }
    // Counts objects made and freed; modules compare it to see when any component list may have changed.
    static uint64_t changeCount() { return changeCount_; }

private:
    static inline std::vector<Slot> slots_;
    static inline std::vector<uint32_t> freeSlots_;
    static inline uint64_t changeCount_ = 0;
};

namespace detail {
// Logs the handle's type and stops the program: a dead handle was dereferenced (checked builds only).
[[noreturn]] void DeadRefDereferenced(const char* mangledTypeName);
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slotIndex() const { return slot_; }
    uint32_t generation() const { return ObjectRegistry::GenerationOf(slot_); }
    // True once Destroy was called; the object goes away at the end of the frame.
    bool isPendingDestroy() const { return pendingDestroy_; }

protected:
    friend class Scene;
    friend class Engine;
    bool pendingDestroy_ = false;

private:
    uint32_t slot_;
};

// A handle to an engine object: reads as empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            index_ = object->slotIndex();
            generation_ = object->generation();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        return static_cast<T*>(ObjectRegistry::Lookup(index_, generation_));
    }
    // Handle to a derived type; empty when the object is not one.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    // Dereferencing an empty handle is a programming error: checked builds (debug and tests) say which type
    // and stop there instead of reading through null.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

private:
    T* Live() const {
        T* object = Get();
#ifdef PG_CHECKED_REFS
        if (!object) detail::DeadRefDereferenced(typeid(T).name());
#endif
        return object;
    }

    uint32_t index_ = UINT32_MAX;
    uint32_t generation_ = 0;
};

}  // namespace engine
