/*
 * Passes each file call straight to its POSIX function and leaves the result and errno to the
 * caller.
 */
#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace engine {

namespace {

class PosixFileSystem final : public FileSystem {
public:
    int Open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t Write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int Sync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const char* from, const char* to) override { return ::rename(from, to); }
    int Unlink(const char* path) override { return ::unlink(path); }
};

}  // namespace

FileSystem& FileSystem::Posix() {
    // Built on the first call, which C++ makes thread-safe; it has no fields, so callers share no
    // state through it.
    static PosixFileSystem posix;
    return posix;
}

}  // namespace engine
