#pragma once

#include "engine/core/FileText.h"

#include <cstddef>
#include <filesystem>

namespace engine {

// The files the game ships with (its content), read the way the platform
// reaches them: a phone keeps them inside its package, where only the
// platform's own file abstraction sees them. Saves and other files the game
// writes are not shipped files: they go through FileText::Read.
class ShippedFiles {
public:
    // Reads like FileText::Read: the same cap, the same problems.
    using Reader = FileText (*)(const std::filesystem::path& path, std::size_t maxBytes);

    // The app installs the platform's reader before the content is loaded;
    // nullptr goes back to FileText::Read (what tests and tools use).
    static void Install(Reader reader);

    static FileText Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace engine
