#pragma once

#include <sys/types.h>

#include <cstddef>

namespace engine {

// The handful of POSIX calls that replace a file durably, behind one
// interface so tests can make any of them fail the way a real disk does
// (a full disk, a short write, a failing fsync, close or rename). Each call
// behaves like its POSIX namesake: -1 and errno on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;

    // The real file system. Safe to use from any thread.
    static FileSystem& Posix();
};

}  // namespace engine
