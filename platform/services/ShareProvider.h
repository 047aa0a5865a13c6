#pragma once
// Where a shared file goes: the desktop's file manager, a test recorder, or a phone's share sheet later.
#include <filesystem>
#include <string>

namespace engine {

class ShareProvider {
public:
    virtual ~ShareProvider() = default;
    // Offers the file with a subject and a text; false when it could not be offered.
    virtual bool Share(const std::filesystem::path& filePath, const std::string& subject, const std::string& text) = 0;
};

}  // namespace engine
