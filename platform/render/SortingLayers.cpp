/*
 * Keeps one shared table of layer names, ordered back to front, and turns a name into its position
 * so renderers can sort by number. The table is filled with the default names on first use. Every
 * edit changes the list and then calls Rebuild, which derives the name-to-rank map that lookups
 * read, so the two must not be changed apart.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct Table {
    std::vector<std::string> names;
    std::unordered_map<std::string, int> ranks;
    std::set<std::string> warned;
    uint64_t version = 1;
};

// Gives 39 names: ranks 0 to 18 for the first group, 19 for "Default", 20 to 38 for the last.
// Negative numbers bring their own minus sign from to_string.
std::vector<std::string> DefaultNames() {
    std::vector<std::string> names;
    auto addGroup = [&names](const std::string& stem) {
        for (int n = -9; n <= 9; ++n) {
            if (n == 0) names.push_back(stem);
            else names.push_back(stem + (n > 0 ? "+" : "") + std::to_string(n));
        }
    };
    addGroup("Fondo");
    names.push_back("Default");
    addGroup("Frente");
    return names;
}

void Rebuild(Table& table) {
    table.ranks.clear();
    for (size_t i = 0; i < table.names.size(); ++i) table.ranks.emplace(table.names[i], int(i));
    // Lets a name that is still unknown after the change warn once more.
    table.warned.clear();
    ++table.version;
}

Table& State() {
    static Table table = [] {
        Table fresh;
        fresh.names = DefaultNames();
        Rebuild(fresh);
        return fresh;
    }();
    return table;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> backToFront) {
    Table& table = State();
    table.names.clear();
    // The first of several equal names keeps its place. The search goes through the list because
    // the rank map is still the old one here.
    for (auto& name : backToFront)
        if (std::find(table.names.begin(), table.names.end(), name) == table.names.end())
            table.names.push_back(std::move(name));
    Rebuild(table);
}

void SortingLayers::Add(const std::string& name, const std::string& inFrontOf) {
    Table& table = State();
    // Returns before Rebuild, so adding a known name leaves the version alone.
    if (table.ranks.count(name)) return;
    auto anchor = std::find(table.names.begin(), table.names.end(), inFrontOf);
    if (anchor == table.names.end()) table.names.push_back(name);
    else table.names.insert(anchor + 1, name);
    Rebuild(table);
}

void SortingLayers::ResetToDefault() {
    Table& table = State();
    table.names = DefaultNames();
    Rebuild(table);
}

int SortingLayers::RankOf(const std::string& name) {
    Table& table = State();
    if (auto found = table.ranks.find(name); found != table.ranks.end()) return found->second;
    if (table.warned.insert(name).second)
        Log::Warning("Unknown sorting layer \"" + name + "\"; drawn on \"Default\"");
    auto fallback = table.ranks.find("Default");
    // In a table defined without "Default", unknown names get rank 0, the back.
    return fallback == table.ranks.end() ? 0 : fallback->second;
}

bool SortingLayers::Has(const std::string& name) { return State().ranks.count(name) > 0; }

const std::vector<std::string>& SortingLayers::names() { return State().names; }

uint64_t SortingLayers::version() { return State().version; }

}  // namespace engine
