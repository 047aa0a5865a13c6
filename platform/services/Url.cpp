/*
 * Checks an address and hands it to the current opener, logging each way this can fail and
 * returning false. The opener is one shared slot that starts empty, and ResetProvider empties it
 * again.
 */
#include "platform/services/Url.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/core/Log.h"

namespace engine {
namespace {
std::shared_ptr<UrlOpener>& Current() {
    static std::shared_ptr<UrlOpener> current;
    return current;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // The length test comes first, because the comparison reads as many characters from the text
    // as the prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}
}  // namespace

bool Url::IsWebAddress(const std::string& address) {
    size_t rest = 0;
    if (StartsWithNoCase(address, "https://")) rest = 8;
    else if (StartsWithNoCase(address, "http://")) rest = 7;
    else return false;
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        const unsigned char byte = (unsigned char)c;
        // Compared as an unsigned byte: with a signed char, bytes above 0x7f would be negative and
        // count as control characters.
        return byte <= 0x20 || byte == 0x7f;
    });
    if (!clean) return false;
    const size_t hostEnd = address.find_first_of("/?#", rest);
    return (hostEnd == std::string::npos ? address.size() : hostEnd) > rest;
}

bool Url::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Url: refused to open '" + address + "': only http and https addresses are opened");
        return false;
    }
    std::shared_ptr<UrlOpener> current = Current();
    if (!current) {
        Log::Message("Url: nothing opens web pages here; not opened: " + address);
        return false;
    }
    try {
        if (current->Open(address)) return true;
        Log::Warning("Url: could not open " + address);
    } catch (const std::exception& e) {
        Log::Error("Url: could not open " + address + ": " + e.what());
    } catch (...) {
        Log::Error("Url: could not open " + address);
    }
    return false;
}

void Url::SetProvider(std::shared_ptr<UrlOpener> provider) { Current() = std::move(provider); }
std::shared_ptr<UrlOpener> Url::provider() { return Current(); }
void Url::ResetProvider() { Current().reset(); }

}  // namespace engine
