#pragma once
// Sharing a screenshot with a challenge text: the steps the start screen and the end menu run after
// the frame has been drawn. The picture goes to "shared img.png" in the cache folder, replacing the
// last one, and is handed to the share sheet. A step that fails is logged and the caller goes on.
#include <filesystem>
#include <string>
#include <vector>

class ScreenshotShare {
public:
    static constexpr const char* kFileName = "shared img.png";
    static constexpr const char* kSubject = "I challenge you to beat my high score in Zuntavo";

    // The share text of the start screen and of the end menu, each ending with the app's web page.
    static std::string StartScreenText();
    static std::string EndMenuText();
    // The end menu's share panel: the last result text and where to get the app.
    static std::string EndMenuPanelText(const std::string& textoInfo);

    static std::filesystem::path FilePath();
    // The notice that stands in for the share sheet: where the picture was written.
    static std::string NoticeText(const std::filesystem::path& file);

    // The screen as drawn now, as PNG bytes; empty (logged) when it cannot be taken.
    static std::vector<unsigned char> Capture();
    // Writes the picture over the last one and opens the share sheet with it, and queues a short notice
    // of where it was written; false (logged) when the picture is empty, cannot be written, or the share
    // sheet fails.
    static bool WriteAndShare(const std::vector<unsigned char>& png, const std::string& text);
};
