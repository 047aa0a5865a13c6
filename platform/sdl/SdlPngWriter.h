#pragma once
// PNG files from pixels read back from a painter (8-bit RGBA rows, top row first). The picture is made
// in memory and then written with every write and the close checked, so a full disk or a device that
// takes nothing is a failure, never a truncated file reported as written. Encoding favours speed: each
// row is stored as its difference from the pixel to its left and packed at zlib's fastest level, which
// suits the flat colours of a game screen; bands of rows are packed on several threads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SdlPngWriter {
public:
    // Puts row `y` of a picture into `rgba` as width * 4 bytes; called from several threads at once.
    using RowReader = std::function<void(int y, unsigned char* rgba)>;

    // Writes the picture as 24-bit RGB, dropping alpha; false (logged) on failure.
    static bool SaveRgb(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path);
    // Writes the picture as 32-bit RGBA; false (logged) on failure.
    static bool SaveRgba(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path);
    // The PNG bytes of the picture (3 or 4 channels kept of the RGBA rows); empty on failure.
    static std::vector<uint8_t> Encode(const std::vector<unsigned char>& rgba, int width, int height, int channels);
    // The same from a picture read a row at a time, and written to a file; false (logged) on failure.
    static std::vector<uint8_t> Encode(const RowReader& rows, int width, int height, int channels);
    static bool Save(const RowReader& rows, int width, int height, int channels, const std::string& path);
};

}  // namespace engine
