#pragma once
// PNG files from pixels read back from a painter (8-bit RGBA rows, top row first).
#include <string>
#include <vector>

namespace engine {

class SdlPngWriter {
public:
    // Writes the picture as 24-bit RGB, dropping alpha; false (logged) on failure.
    static bool SaveRgb(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path);
};

}  // namespace engine
