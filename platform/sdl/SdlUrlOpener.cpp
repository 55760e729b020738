/*
 * Hands a link to the desktop through SDL only once IsWebAddress accepts it; a refusal at either
 * step is logged and returned as false.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {

bool SdlUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("Not opening a link that is not a web address");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning(std::string("Could not open the page: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
