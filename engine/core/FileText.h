#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// A whole outside file (a save, a content file, a script) read into memory,
// with a size cap so a huge or runaway file is refused before it is read.
// Callers word the messages: each says what the file is to the player.
struct FileText {
    enum class Problem {
        None,
        Missing,     // no regular file at the path (nothing, or a folder)
        Unreadable,  // a file is there, but measuring, opening or reading it failed
        TooLarge,    // over the cap; not read
    };

    std::string text;  // the whole file, when problem is None
    Problem problem = Problem::None;
    std::string detail;       // the system's reason when the path could not be measured; empty otherwise
    std::uintmax_t size = 0;  // bytes, once measured (the reason for TooLarge)

    explicit operator bool() const { return problem == Problem::None; }

    // Reads path whole when it holds at most maxBytes. Never throws.
    static FileText Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace engine
