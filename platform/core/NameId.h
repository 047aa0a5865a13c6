#pragma once
// A name held as its id in one table of names (tags, sorting layers): set from text once, then compared
// as a number. It reads as the text wherever a string is wanted; comparing it with a text that was never
// used as such a name is false, and looks the text up without keeping it.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/core/NameTable.h"

namespace engine {

template <class Domain>
class NameId {
public:
    // Domain::kDefault, id 0.
    NameId() = default;
    NameId(const char* name) : id_(Table().Intern(name ? std::string_view(name) : std::string_view())) {}
    NameId(std::string_view name) : id_(Table().Intern(name)) {}
    NameId(const std::string& name) : id_(Table().Intern(name)) {}

    uint32_t id() const { return id_; }
    const std::string& name() const { return Table().Name(id_); }
    operator const std::string&() const { return name(); }
    const char* c_str() const { return name().c_str(); }
    bool empty() const { return name().empty(); }
    size_t size() const { return name().size(); }

    bool Is(std::string_view text) const { return Table().Find(text) == id_; }
    bool operator==(const NameId& other) const { return id_ == other.id_; }
    bool operator==(const char* text) const { return text && Is(text); }
    bool operator==(const std::string& text) const { return Is(text); }
    bool operator==(std::string_view text) const { return Is(text); }

    friend std::ostream& operator<<(std::ostream& out, const NameId& value) { return out << value.name(); }

    static NameTable& Table() {
        static NameTable table(Domain::kDefault);
        return table;
    }

private:
    uint32_t id_ = 0;
};

struct TagNames {
    static constexpr const char* kDefault = "Untagged";
};
// An object's tag.
using Tag = NameId<TagNames>;

struct SortingLayerNames {
    static constexpr const char* kDefault = "Default";
};
// The name of a sorting layer, as a renderer holds it.
using SortingLayerName = NameId<SortingLayerNames>;

}  // namespace engine
