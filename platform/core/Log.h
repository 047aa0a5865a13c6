#pragma once
// The debug log: plain messages, warnings and errors; tests capture them through a sink.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Message(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);
    // Quiet mode keeps messages off stderr (headless runs print only their result).
    static void SetEchoToStderr(bool echo);
    static void SetMinimumEchoLevel(LogLevel level);
};

// Collects every log entry while it lives; tests use it to check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(const std::string& fragment) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
