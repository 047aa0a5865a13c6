#include "platform/core/Object.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots() {
    static std::vector<Slot> table;
    return table;
}

std::vector<uint32_t>& ObjectRegistry::freeSlots() {
    static std::vector<uint32_t> list;
    return list;
}

uint32_t ObjectRegistry::Acquire(Object* object) {
    ++changeCount_;
    auto& table = slots();
    auto& free = freeSlots();
    if (!free.empty()) {
        const uint32_t index = free.back();
        free.pop_back();
        table[index].object = object;
        return index;
    }
    table.push_back({object, 1});
    return uint32_t(table.size() - 1);
}

void ObjectRegistry::Release(uint32_t index) {
    ++changeCount_;
    Slot& slot = slots()[index];
    slot.object = nullptr;
    ++slot.generation;
    freeSlots().push_back(index);
}

size_t ObjectRegistry::LiveCount() { return slots().size() - freeSlots().size(); }

Object::Object() : slot_(ObjectRegistry::Acquire(this)) {}
Object::~Object() { ObjectRegistry::Release(slot_); }

}  // namespace engine
