/*
 * Sends each log entry to every living LogCapture and, if echo allows, to stderr. Message, Warning
 * and Error all funnel into Write. Captures register themselves on construction and leave the list
 * on destruction. The list and the echo settings are unguarded globals, so calls must not overlap
 * across threads.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
// A local static is built on first use, so a capture or log call during static initialisation
// finds a ready list.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
bool echo = true;
LogLevel minimumEcho = LogLevel::Message;
}  // namespace

void Log::Message(const std::string& text) { Write(LogLevel::Message, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    // Captures get the entry before the echo test, so quiet mode and the minimum level affect
    // stderr alone.
    for (LogCapture* capture : Captures()) capture->entries_.push_back({level, text});
    if (echo && level >= minimumEcho) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
}

void Log::SetEchoToStderr(bool value) { echo = value; }
void Log::SetMinimumEchoLevel(LogLevel level) { minimumEcho = level; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Without this removal Write would append to a destroyed capture.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(const std::string& fragment) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return int(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
