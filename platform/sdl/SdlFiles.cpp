#include "platform/sdl/SdlFiles.h"

#include <SDL2/SDL.h>

#include <optional>
#include <system_error>

namespace platform {

namespace {

// Something the file system shows that is no regular file (a folder, a
// device): a package's assets never look like that, so it is refused as
// the file system's reader refuses it.
bool SeenButNoFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace

SDL_RWops* SdlFiles::Open(const std::string& path) {
    if (path.empty() || SeenButNoFile(path))
        return nullptr;
    return SDL_RWFromFile(path.c_str(), "rb");
}

engine::FileText SdlFiles::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    SDL_RWops* file = Open(path.string());
    // Nothing SDL can open: the file system's reader says why (missing, a
    // folder, no permission) in the words it always used.
    if (!file)
        return engine::FileText::Read(path, maxBytes);
    const Sint64 measured = SDL_RWsize(file);
    if (measured < 0) {
        SDL_RWclose(file);
        engine::FileText unmeasured;
        unmeasured.problem = engine::FileText::Problem::Unreadable;
        unmeasured.detail = SDL_GetError();
        return unmeasured;
    }
    // SDL_RWread answers 0 at the end and on a failure alike; a file that
    // ends before its measured size is taken as read so far, as a stream's.
    auto result = engine::FileText::ReadOpened(
        static_cast<std::uintmax_t>(measured), maxBytes,
        [file](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
            return SDL_RWread(file, buffer, 1, capacity);
        });
    SDL_RWclose(file);
    return result;
}

}  // namespace platform
