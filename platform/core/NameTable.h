#pragma once
// Names turned into small numbers: each name gets its id the first time it is seen and keeps it, so that
// comparing two named things is comparing two numbers. Looking a name up allocates nothing.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class NameTable {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // Starts with one name, id 0.
    explicit NameTable(std::string_view first);

    // The id of a name, given to it now if it had none.
    uint32_t Intern(std::string_view name);
    // The id of a name seen before, or kNone.
    uint32_t Find(std::string_view name) const;
    const std::string& Name(uint32_t id) const;
    size_t size() const { return names_.size(); }

private:
    // A deque keeps each name where it is, so the map's views stay valid as names are added.
    std::deque<std::string> names_;
    std::unordered_map<std::string_view, uint32_t> ids_;
};

}  // namespace engine
