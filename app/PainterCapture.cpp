/*
 * Captures the screen by having the painter save a PNG into the cache folder, reading its bytes
 * back and deleting the file. An empty result means failure, with a warning logged.
 */
#include "app/PainterCapture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/prefs/DataFolders.h"
#include "platform/sdl/SdlPainter.h"

namespace app {

std::vector<unsigned char> PainterCapture::CapturePng() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (std::string problem = engine::DataFolders::PrepareCache(); !problem.empty()) {
        engine::Log::Warning("The screen could not be captured: " + problem);
        return {};
    }
    // Has to run before the save, which takes whatever the painter holds.
    if (paintFirst_) paintFirst_();
    const fs::path folder = engine::DataFolders::cache();
    const fs::path file = folder / "capture.tmp.png";
    // The shared picture is plain 24-bit RGB: the screen has no transparency worth keeping.
    if (!painter_.SavePng(file.string(), false)) {
        engine::Log::Warning("The screen could not be captured");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // With an error code remove does not throw, so a failed delete does not lose the picture.
    fs::remove(file, error);
    return bytes;
}

}  // namespace app
