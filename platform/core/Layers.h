#pragma once
// The named layer table (32 layers) shared by drawing, physics and queries.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    // The default table's layers by number, for games to name instead of spelling their names.
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int miLayer0 = 8;
    static constexpr int miLayer1 = 9;
    static constexpr int miLayer2 = 10;
    static constexpr int miLayer3 = 11;
    static constexpr int miLayer4 = 12;
    // A bit mask of layer numbers.
    static constexpr int MaskOf(std::initializer_list<int> layers) {
        int mask = 0;
        for (int layer : layers)
            if (layer >= 0 && layer < 32) mask |= 1 << layer;
        return mask;
    }

    // The layer number of a name, or -1 when no layer has it (warned once per name: a misspelt layer
    // would otherwise filter silently). Looking a name up allocates nothing.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, const std::string& name);
    // A bit mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void ResetToDefaults();
};

}  // namespace engine
