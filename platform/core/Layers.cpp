/*
 * Maps 32 layer numbers to names and back, and combines named layers into bit masks. All functions
 * share one table, created on first use, whose reverse index must be rebuilt after every change to
 * the names.
 */
#include "platform/core/Layers.h"

#include <array>
#include <set>
#include <unordered_map>

#include "platform/core/Log.h"

namespace engine {
namespace {
std::array<std::string, 32> DefaultNames() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    // Fills layers 8 to 12 with miLayer0 to miLayer4; slots not set here stay empty, meaning
    // unnamed.
    for (int i = 0; i < 5; ++i) names[size_t(8 + i)] = "miLayer" + std::to_string(i);
    return names;
}

struct Table {
    std::array<std::string, 32> names = DefaultNames();
    // Layer numbers by name, views into `names`; the lowest number wins a name given twice.
    std::unordered_map<std::string_view, int> numbers;
    std::set<std::string, std::less<>> warned;

    Table() { Index(); }
    void Index() {
        numbers.clear();
        // Counting down lets a lower number overwrite a higher one: a name on both 9 and 4 ends up
        // as 4.
        for (int i = 31; i >= 0; --i)
            if (!names[size_t(i)].empty()) numbers[names[size_t(i)]] = i;
    }
};

Table& State() {
    static Table table;
    return table;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    Table& table = State();
    if (auto found = table.numbers.find(name); found != table.numbers.end()) return found->second;
    // Each unknown name is logged once, then returns -1 silently until the defaults are restored.
    if (table.warned.find(name) == table.warned.end()) {
        table.warned.emplace(name);
        Log::Warning("No layer is named '" + std::string(name) + "'");
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return State().names[size_t(layer)];
}

void Layers::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) return;
    Table& table = State();
    table.names[size_t(layer)] = name;
    // The assignment may have changed or freed text that the index keys point into, so rebuild
    // before any lookup.
    table.Index();
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add no bit. With the default names, "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void Layers::ResetToDefaults() {
    Table& table = State();
    table.names = DefaultNames();
    table.Index();
    table.warned.clear();
}

}  // namespace engine
