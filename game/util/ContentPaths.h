#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Where the game's shipped content (configuration, names list) lives.
// Order of precedence: a folder set with Use(), the KNOCK_CONTENT_DIR
// environment variable, <executable dir>/../../content, and the content
// folder of the source tree the program was built from.
class ContentPaths {
public:
    // The content folder, or none when no candidate exists.
    static std::optional<std::filesystem::path> Root();
    // Fixes the folder (the app passes its command-line choice); an empty
    // path goes back to the search.
    static void Use(std::filesystem::path root);

    // Path of a content file relative to the root ("config/Levels.json").
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);

    // Reads a whole content file of at most maxBytes. None when the file is
    // missing, unreadable or too large; problem says which.
    static std::optional<std::string> ReadText(std::string_view relative, std::size_t maxBytes,
                                               std::string* problem = nullptr);
};

}  // namespace game
