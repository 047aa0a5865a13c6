/*
 * Hands a web address to the desktop through SDL once its scheme has passed a check; a refused
 * address or a failed launch is logged and comes back as false.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/services/Url.h"

namespace engine {

bool SdlUrlOpener::Open(const std::string& address) {
    if (!Url::IsWebAddress(address)) {
        Log::Warning("Url: refused to open '" + address + "': only http and https addresses are opened");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Url: the browser could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
