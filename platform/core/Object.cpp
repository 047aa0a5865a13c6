/*
 * Keeps the slot table that lets handles notice dead objects. An Object takes a slot when
 * constructed and gives it back when destroyed, and each step raises the change count. It also
 * reports and aborts on a dead handle.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"

namespace engine {

uint32_t ObjectRegistry::Acquire(Object* object) {
    ++changeCount_;
    if (!freeSlots_.empty()) {
        const uint32_t index = freeSlots_.back();
        freeSlots_.pop_back();
        // The generation stays as Release left it, already different from the one old handles
        // hold.
        slots_[index].object = object;
        return index;
    }
    slots_.push_back({object, 1});
    return uint32_t(slots_.size() - 1);
}

void ObjectRegistry::Release(uint32_t index) {
    ++changeCount_;
    Slot& slot = slots_[index];
    slot.object = nullptr;
    // Invalidates every handle made for this object before the slot can be reused.
    ++slot.generation;
    freeSlots_.push_back(index);
}

Object::Object() : slot_(ObjectRegistry::Acquire(this)) {}
Object::~Object() { ObjectRegistry::Release(slot_); }

namespace detail {
void DeadRefDereferenced(const char* mangledTypeName) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter; if demangling fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangledTypeName, nullptr, nullptr, &status),
                                                    std::free);
    const std::string type = status == 0 && readable ? readable.get() : mangledTypeName;
    const std::string text = "Dereferenced an empty Ref<" + type + ">: its object was destroyed or never set";
    Log::Error(text);
    // The log may be quiet (headless runs): say it on stderr as well before stopping.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
}
}  // namespace detail

}  // namespace engine
