/*
 * Fills the function table by looking up each listed name with "gl" put in front, so the context
 * must be current; entries after a missing one keep their old value.
 */
#include "platform/sdl/GlApi.h"

#include <SDL2/SDL_video.h>

namespace platform {

bool GlApi::Load(std::string& error) {
#define KNOCK_GL_LOAD(type, name)                                     \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                      \
        error = "OpenGL function gl" #name " is missing";             \
        return false;                                                 \
    }
    KNOCK_GL_FUNCTIONS(KNOCK_GL_LOAD)
#undef KNOCK_GL_LOAD
    return true;
}

}  // namespace platform
