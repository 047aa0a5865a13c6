#pragma once
// A share provider for tests: keeps every share and answers as the test says.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/ShareProvider.h"

namespace engine {

class RecordingShare : public ShareProvider {
public:
    struct Shared {
        std::filesystem::path filePath;
        std::string subject;
        std::string text;
        bool operator==(const Shared&) const = default;
    };

    bool Share(const std::filesystem::path& filePath, const std::string& subject, const std::string& text) override {
        shares_.push_back({filePath, subject, text});
        return succeeds_;
    }
    // Whether later shares report success (true unless set).
    void SetSucceeds(bool succeeds) { succeeds_ = succeeds; }
    const std::vector<Shared>& shares() const { return shares_; }
    void Clear() { shares_.clear(); }

private:
    std::vector<Shared> shares_;
    bool succeeds_ = true;
};

}  // namespace engine
