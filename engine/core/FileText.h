#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

    // Fills buffer with up to capacity bytes of an open file and says how
    // many it put there: 0 at the end, none when reading failed.
    using PieceReader = std::function<std::optional<std::size_t>(char* buffer, std::size_t capacity)>;

    // The rest of Read for a file another reader has opened and measured
    // (measured bytes): refuses it over the cap, else reads it piece by piece
    // up to one byte past the cap, since the file may have grown since.
    static FileText ReadOpened(std::uintmax_t measured, std::size_t maxBytes, const PieceReader& read);
};

}  // namespace engine
