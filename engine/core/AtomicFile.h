#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FileSystem.h"

namespace engine {

// Replaces a whole file so that a crash at any moment leaves the old file or
// the new one, never a torn one, and so that nothing planted at the fixed
// temporary name can hijack or hang the write.
class AtomicFile {
public:
    static constexpr const char* kTempSuffix = ".tmp";

    // Writes text to path: removes whatever stands at path + ".tmp" (a
    // leftover, a symlink, a FIFO), creates it anew (exclusive, no-follow,
    // non-blocking, close-on-exec), writes it whole, fsyncs and closes it,
    // renames it over path and fsyncs the folder. Creates the folder when it
    // is missing. Returns nothing on success, else the problem in words (the
    // step and the system's reason); the old file is then left as it was.
    // Safe to call from any thread.
    static std::optional<std::string> Replace(const std::string& path, std::string_view text,
                                              FileSystem& fileSystem = FileSystem::Posix());
    // Writes text to a new file at path and fsyncs it; fails (EEXIST) when
    // anything, a symlink included, already has that name. Returns the
    // problem, or nothing on success.
    static std::optional<std::string> CreateNew(const std::string& path, std::string_view text,
                                                FileSystem& fileSystem = FileSystem::Posix());
};

}  // namespace engine
