/*
 * Writes each event as one line of JSON at the end of a file. CustomEvent looks up the path, has
 * Line build the text with the current UTC time, and opens, writes and closes the file for that
 * single event, so no handle stays open between events. Failures never reach the caller; the first
 * is logged.
 */
#include "platform/services/LocalAnalytics.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/DataFile.h"
#include "platform/prefs/DataFolders.h"

namespace engine {
namespace {
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // Fills our own struct, where plain gmtime would share a static one between threads.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
}  // namespace

std::filesystem::path LocalAnalytics::FilePath() { return DataFolders::data() / "analytics.jsonl"; }

std::string LocalAnalytics::Line(const AnalyticsEvent& event, const std::string& utcTime) {
    // ordered_json keeps the parameters in the order they were added.
    nlohmann::ordered_json line;
    line["event"] = event.name;
    // Starts as an object so that an event without parameters is written with {} and not null.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& parameter : event.parameters) {
        // A name added twice gives one entry: it keeps its first place and takes the last value,
        // so n=1 then n=2 is written as "n":2.
        if (const auto* text = std::get_if<std::string>(&parameter.value))
            parameters[parameter.name] = *text;
        else
            parameters[parameter.name] = std::get<int>(parameter.value);
    }
    line["parameters"] = std::move(parameters);
    line["time"] = utcTime;
    // Bad UTF-8 in a name must not throw: it is written as replacement characters.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalytics::CustomEvent(const AnalyticsEvent& event) {
    const auto file = FilePath();
    std::error_code error;
    // The error is not looked at here: if the folder is still missing, opening the file fails and
    // that problem is reported.
    std::filesystem::create_directories(file.parent_path(), error);
    // The newline joins the text before writing, so line and ending go out in one call.
    const std::string text = Line(event, UtcNow()) + "\n";
    std::string problem;
    const int fd = DataFile::OpenForAppend(file, problem);
    if (fd >= 0) {
        if (!DataFile::WriteAll(fd, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}))
            problem = std::strerror(errno);
        // Closing can report a late write error. An earlier problem is kept, since it is the first
        // cause.
        if (::close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
    }
    // Only the warning is limited to once; later events still try to write.
    if (problem.empty() || warned_) return;
    // Once: every later event would fail the same way.
    warned_ = true;
    Log::Warning("Analytics events could not be written to " + file.string() + " (" + problem + "); not kept this run");
}

}  // namespace engine
