#pragma once
// A URL opener for tests: keeps every address it was asked to open and answers as the test says.
#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace engine {

class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& address) override {
        opened_.push_back(address);
        return succeeds_;
    }
    void SetSucceeds(bool succeeds) { succeeds_ = succeeds; }
    const std::vector<std::string>& opened() const { return opened_; }
    void Clear() { opened_.clear(); }

private:
    std::vector<std::string> opened_;
    bool succeeds_ = true;
};

}  // namespace engine
