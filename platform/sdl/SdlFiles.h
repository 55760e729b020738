#pragma once

#include "engine/core/FileText.h"

#include <cstddef>
#include <filesystem>
#include <string>

struct SDL_RWops;

namespace platform {

// The game's shipped files (content, fonts) through SDL's file abstraction,
// which reaches an Android package's assets and a web page's preloaded files
// as well as the file system. Whatever the file system itself shows is
// refused exactly as engine::FileText::Read refuses it, so a desktop run
// reads and reports its files as it always has.
class SdlFiles {
public:
    // An engine::ShippedFiles reader: the whole file when it holds at most
    // maxBytes, else the problem. Never throws.
    static engine::FileText Read(const std::filesystem::path& path, std::size_t maxBytes);

    // The file opened for reading, or nullptr when it is not a regular file
    // of the file system nor one only SDL reaches (an asset). The caller
    // owns the stream (TTF_OpenFontRW can take it over).
    static SDL_RWops* Open(const std::string& path);
};

}  // namespace platform
