/*
 * Turns the argument list into an Options record in one pass from left to right and stops at the
 * first problem, which goes into ParseResult::error as a one-line message. Numbers pass through
 * ReadNumber, and TooLarge only chooses the wording once that has failed. Rules that tie two
 * options together are checked after the loop, so the order of the options does not matter. When
 * an option is repeated, the last value wins.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace app {
namespace {
// Succeeds only when the whole text is one number: for "12x" the parse stops at the x, short of
// the end, and the result is false. The value may already hold 12 by then, so callers must test
// the result before using it. A leading plus sign is refused too, since from_chars takes none.
template <class Number>
bool ReadNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && ptr == end;
}

// Digits only, yet too large for the option's number, as opposed to text that is no whole number.
bool TooLarge(const std::string& text) {
    // The digits alone do not prove an overflow, since "5" passes as well; the answer means
    // something only after ReadNumber has failed on the same text.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The range is tested only after a full parse, so "0" and "70000" read as numbers and are still
// refused.
bool ReadPort(const std::string& text, int& port) { return ReadNumber(text, port) && port >= 1 && port <= 65535; }
}  // namespace

std::string HelpText() {
    return "Usage: partygames [options]\n"
           "  --headless            run without a window\n"
           "  --scene NAME          start in this scene (default: the start screen)\n"
           "  --frames N            run N frames, then exit\n"
           "  --seed S              seed the random generator (default: from entropy)\n"
           "  --mode M              single, device or wifi\n"
           "  --players N           number of human players\n"
           "  --bots N              number of bots\n"
           "  --level N             level to play\n"
           "  --script FILE         feed timed input from FILE (one JSON object a line)\n"
           "  --screenshot FILE     write the last frame as a PNG\n"
           "  --frame-log FILE      in a window, write each frame's time in milliseconds to FILE\n"
           "  --data-dir DIR        keep saved data in DIR\n"
           "  --keep-running        do not end a headless run when a game ends\n"
           "  --host PORT           wifi mode: be the server and a player at once, on this UDP port\n"
           "  --join HOST:PORT      wifi mode: join the host at HOST:PORT\n"
           "  --help                show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result with the options read so far still in it, so a caller has to
    // look at the error before the options.
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option. A next word that begins with "--" counts as a missing value and is left in
        // place: "--scene --headless" fails. A single dash passes, so "--frames -5" gets as far as
        // the range check.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a malformed option later in the line still yields an
            // error.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--keep-running") {
            o.keepRunning = true;
        } else if (arg == "--scene" || arg == "--script" || arg == "--screenshot" || arg == "--data-dir" ||
                   arg == "--mode" || arg == "--frame-log") {
            // An empty argument is refused as well, which leaves an empty string in Options to
            // mean that the option was not given.
            if (!value(text) || text.empty()) return fail(arg + " needs a value");
            if (arg == "--scene") o.scene = text;
            if (arg == "--script") o.script = text;
            if (arg == "--screenshot") o.screenshot = text;
            if (arg == "--frame-log") o.frameLog = text;
            if (arg == "--data-dir") o.dataDir = text;
            if (arg == "--mode") {
                if (text != "single" && text != "device" && text != "wifi")
                    return fail("--mode must be single, device or wifi, not '" + text + "'");
                o.mode = text;
            }
        } else if (arg == "--frames") {
            long frames = 0;
            if (!value(text)) return fail("--frames needs a whole number of frames, 0 or more");
            // Twenty nines overflow the number and get this message; "12x" also fails to read but
            // is not all digits, so it falls through to the general one below.
            if (!ReadNumber(text, frames) && TooLarge(text)) return fail("--frames " + text + " is too large");
            // Refusing negatives keeps -1 free as the default that means no frame limit.
            if (!ReadNumber(text, frames) || frames < 0) return fail("--frames needs a whole number of frames, 0 or more");
            o.frames = frames;
        } else if (arg == "--seed") {
            unsigned long long seed = 0;
            if (!value(text)) return fail("--seed needs a whole number, 0 or more");
            if (!ReadNumber(text, seed) && TooLarge(text)) return fail("--seed " + text + " is too large");
            // The seed is unsigned, and from_chars accepts no minus sign for such a type, so "-1"
            // fails here without a range test.
            if (!ReadNumber(text, seed)) return fail("--seed needs a whole number, 0 or more");
            o.seed = seed;
        } else if (arg == "--players" || arg == "--bots" || arg == "--level") {
            // Players and levels count from 1, bots from 0.
            const int least = arg == "--bots" ? 0 : 1;
            int number = 0;
            const std::string needed = arg + " needs a whole number, " + std::to_string(least) + " or more";
            if (!value(text)) return fail(needed);
            if (!ReadNumber(text, number) && TooLarge(text)) return fail(arg + " " + text + " is too large");
            // With these limits "--players 0" is refused while "--bots 0" is accepted.
            if (!ReadNumber(text, number) || number < least) return fail(needed);
            if (arg == "--players") o.players = number;
            if (arg == "--bots") o.bots = number;
            if (arg == "--level") o.level = number;
        } else if (arg == "--host") {
            int port = 0;
            if (!value(text) || !ReadPort(text, port)) return fail("--host needs a UDP port, 1 to 65535");
            o.hostPort = port;
        } else if (arg == "--join") {
            // The last colon splits the text, so a host may hold colons itself: "::1:7777" gives
            // host "::1" and port 7777. A missing value becomes npos and shares the error below,
            // as does an empty host, where the colon stands at 0.
            const size_t colon = value(text) ? text.rfind(':') : std::string::npos;
            int port = 0;
            if (colon == std::string::npos || colon == 0 || !ReadPort(text.substr(colon + 1), port))
                return fail("--join needs HOST:PORT, the port 1 to 65535");
            o.joinHost = text.substr(0, colon);
            o.joinPort = port;
        } else {
            return fail("unknown option '" + arg + "' (see --help)");
        }
    }
    if (o.hostPort && o.joinPort) return fail("--host and --join cannot be used together");
    // An absent --mode leaves the mode empty and is refused here too; wifi has to be asked for by
    // name.
    if ((o.hostPort || o.joinPort) && o.mode != "wifi") return fail("--host and --join need --mode wifi");
    return result;
}

}  // namespace app
