#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/FileSystem.h"

namespace engine::testing {

// The real file system with one call made to fail the way a disk does.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Call { None, Open, Write, Sync, Close, Rename };

    Call failing = Call::None;
    int error = EIO;
    // Writes take at most this many bytes at a time (0: no limit).
    std::size_t writeLimit = 0;
    // Every write waits this long first (a slow disk).
    std::chrono::milliseconds writeDelay{0};
    std::atomic<int> writes{0};  // files put in place

    int Open(const char* path, int flags, mode_t mode) override {
        return Fail(Call::Open) ? -1 : Posix().Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (writeDelay.count() > 0)
            std::this_thread::sleep_for(writeDelay);
        if (Fail(Call::Write))
            return -1;
        return Posix().Write(fd, data, writeLimit > 0 && size > writeLimit ? writeLimit : size);
    }
    int Sync(int fd) override { return Fail(Call::Sync) ? -1 : Posix().Sync(fd); }
    int Close(int fd) override {
        // The descriptor is released either way, as close(2) does.
        const int result = Posix().Close(fd);
        return Fail(Call::Close) ? -1 : result;
    }
    int Rename(const char* from, const char* to) override {
        if (Fail(Call::Rename))
            return -1;
        ++writes;
        return Posix().Rename(from, to);
    }
    int Unlink(const char* path) override { return Posix().Unlink(path); }

private:
    bool Fail(Call call) {
        if (call != failing)
            return false;
        errno = error;
        return true;
    }
};

}  // namespace engine::testing
