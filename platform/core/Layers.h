#pragma once
// The named layer table (32 layers) shared by drawing, physics and queries.
#include <initializer_list>
#include <string>

namespace engine {

class Layers {
public:
    // The layer number of a name, or -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, const std::string& name);
    // A bit mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static void ResetToDefaults();
};

}  // namespace engine
