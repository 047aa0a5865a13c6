#pragma once
// PNG files from pixels read back from a painter (8-bit RGBA rows, top row first). The picture is made
// in memory and then written with every write and the close checked, so a full disk or a device that
// takes nothing is a failure, never a truncated file reported as written.
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class SdlPngWriter {
public:
    // Writes the picture as 24-bit RGB, dropping alpha; false (logged) on failure.
    static bool SaveRgb(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path);
    // Writes a surface as it is; false (logged) on failure.
    static bool Save(SDL_Surface* surface, const std::string& path);
};

}  // namespace engine
