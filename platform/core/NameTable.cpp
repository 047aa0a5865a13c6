/*
 * Gives each distinct name the next position in names_ as its id, so Name can index directly while
 * ids_ answers the reverse question.
 */
#include "platform/core/NameTable.h"

namespace engine {

NameTable::NameTable(std::string_view first) { Intern(first); }

uint32_t NameTable::Intern(std::string_view name) {
    if (auto found = ids_.find(name); found != ids_.end()) return found->second;
    const uint32_t id = uint32_t(names_.size());
    names_.emplace_back(name);
    // The key must view the stored copy, since the caller's text may not outlive the call.
    ids_.emplace(names_.back(), id);
    return id;
}

uint32_t NameTable::Find(std::string_view name) const {
    auto found = ids_.find(name);
    return found == ids_.end() ? kNone : found->second;
}

const std::string& NameTable::Name(uint32_t id) const {
    static const std::string kUnknown;
    return id < names_.size() ? names_[id] : kUnknown;
}

}  // namespace engine
