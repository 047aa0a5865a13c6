/*
 * Composes the share texts, takes the screen as PNG bytes, writes them to one file in the cache
 * folder and passes that file to the share service. Capture and WriteAndShare are separate steps
 * joined by the byte vector: a failed capture comes back as an empty vector, which WriteAndShare
 * logs and answers with false, so a caller may chain them without a check between.
 */
#include "shell/share/ScreenshotShare.h"

#include <exception>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/DataFolders.h"
#include "platform/services/Settings.h"
#include "platform/services/Share.h"
#include "shell/screens/AvisosGuardado.h"
#include "shell/share/ScreenCapture.h"

namespace {
std::string WebPage() { return engine::Settings::Text(engine::Settings::kAppWebPage); }

bool WriteFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    // A folder that cannot be made is not reported at this point, since opening the file then
    // fails and gives false.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, and a full disk may show up only then, so the stream
    // state is read afterwards.
    out.close();
    return bool(out);
}
}  // namespace

std::string ScreenshotShare::StartScreenText() {
    return "I challenge you to beat my high score in Zuntavo. Get the -Zuntavo- app from the link below. "
           "\nCheers\n\n" +
           WebPage();
}

std::string ScreenshotShare::EndMenuText() {
    return "I challenge you to beat my high score in -Kelvurra-. Get the Zuntavo app from the link below. "
           "\nCheers\n\n" +
           WebPage();
}

std::string ScreenshotShare::EndMenuPanelText(const std::string& textoInfo) {
    return textoInfo + "\nDownload at " + engine::Settings::Text(engine::Settings::kMakerWebPage);
}

std::filesystem::path ScreenshotShare::FilePath() { return engine::DataFolders::cache() / kFileName; }

std::string ScreenshotShare::NoticeText(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code, absolute gives an empty path on failure; the path is then shown as it
    // was passed in.
    const std::filesystem::path shown = std::filesystem::absolute(file, error);
    return "Picture saved to share: " + (error ? file : shown).string();
}

std::vector<unsigned char> ScreenshotShare::Capture() {
    // Holding a shared_ptr keeps the capture alive through the call even if SetCurrent replaces it
    // meanwhile.
    const std::shared_ptr<ScreenCapture> capture = ScreenCapture::current();
    if (!capture) {
        engine::Log::Warning("Screenshot: there is no screen capture here; nothing was captured");
        return {};
    }
    std::vector<unsigned char> png;
    try {
        png = capture->CapturePng();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Screenshot: the capture failed: ") + e.what());
        return {};
    } catch (...) {
        // Reached by a thrown object that does not derive from std::exception, so there is no
        // message to log.
        engine::Log::Error("Screenshot: the capture failed");
        return {};
    }
    if (png.empty()) engine::Log::Warning("Screenshot: the screen could not be captured");
    return png;
}

bool ScreenshotShare::WriteAndShare(const std::vector<unsigned char>& png, const std::string& text) {
    if (png.empty()) {
        engine::Log::Warning("Screenshot: no picture to share");
        return false;
    }
    // The cache folder must be the player's own before a file is written there.
    if (std::string problem = engine::DataFolders::PrepareCache(); !problem.empty()) {
        engine::Log::Warning("Screenshot: the picture could not be written: " + problem);
        return false;
    }
    const std::filesystem::path file = FilePath();
    if (!WriteFile(file, png)) {
        engine::Log::Warning("Screenshot: the picture could not be written to " + file.string());
        return false;
    }
    // Share::Open logs its own failures. There is no share sheet to show on a desktop: the player is
    // told where the picture is instead.
    if (!engine::Share::Open(file, kSubject, text)) return false;
    // Queued only after Open succeeds; when it fails, the picture stays in the cache folder but no
    // notice is queued.
    shell::AvisosGuardado::Avisar(NoticeText(file), shell::AvisosGuardado::kSegundosArchivo);
    return true;
}
