#include "platform/core/Layers.h"

#include <array>
#include <set>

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
    for (int i = 0; i < 5; ++i) names[size_t(8 + i)] = "miLayer" + std::to_string(i);
    return names;
}
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = DefaultNames();
    return names;
}

std::set<std::string>& Warned() {
    static std::set<std::string> names;
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Names()[size_t(i)] == name) return i;
    if (Warned().insert(name).second) Log::Warning("No layer is named '" + name + "'");
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[size_t(layer)];
}

void Layers::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) Names()[size_t(layer)] = name;
}

int Layers::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void Layers::ResetToDefaults() {
    Names() = DefaultNames();
    Warned().clear();
}

}  // namespace engine
