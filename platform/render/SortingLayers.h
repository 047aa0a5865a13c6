#pragma once
// The named sorting layers, back to front. The default table knows the names the games use:
// "Fondo-9".."Fondo+9" behind "Default", "Frente-9".."Frente+9" in front, each group by its number.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the whole table with these names, back to front.
    static void Define(std::vector<std::string> backToFront);
    // Adds a layer just in front of `inFrontOf` (or at the very front when that is empty or unknown);
    // a name already in the table keeps its place.
    static void Add(const std::string& name, const std::string& inFrontOf = "");
    static void ResetToDefault();

    // Position in the table, 0 at the back; an unknown name ranks as "Default", warned once per name.
    static int RankOf(const std::string& name);
    static bool Has(const std::string& name);
    static const std::vector<std::string>& names();
    // Changes whenever the table does, so renderers can keep their rank between frames.
    static uint64_t version();
};

}  // namespace engine
