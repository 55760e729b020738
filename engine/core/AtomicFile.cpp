#include "engine/core/AtomicFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

std::string Reason(const std::string& step, int error) {
    return step + ": " + std::strerror(error);
}

// Loops over short writes; a write that makes no progress is a full disk.
int WriteAll(FileSystem& fileSystem, int fd, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = fileSystem.Write(fd, text.data() + written, text.size() - written);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (result == 0)
            return ENOSPC;
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

}  // namespace

// Writes the whole text to a file made anew at path; closes it either way,
// and removes it again when the write failed after creating it.
std::optional<std::string> WriteNewFile(FileSystem& fileSystem, const std::string& path,
                                        std::string_view text) {
    const int fd = fileSystem.Open(path.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return Reason("cannot create " + path, errno);
    std::optional<std::string> problem;
    if (const int error = WriteAll(fileSystem, fd, text); error != 0) {
        problem = Reason("writing " + path + " failed", error);
    } else if (fileSystem.Sync(fd) != 0) {
        problem = Reason("fsync of " + path + " failed", errno);
    }
    // A failed close can lose data already written (NFS, quotas): it fails the write with its own reason.
    if (fileSystem.Close(fd) != 0 && !problem)
        problem = Reason("closing " + path + " failed", errno);
    if (problem)
        fileSystem.Unlink(path.c_str());
    return problem;
}

std::optional<std::string> AtomicFile::CreateNew(const std::string& path, std::string_view text,
                                                 FileSystem& fileSystem) {
    return WriteNewFile(fileSystem, path, text);
}

std::optional<std::string> AtomicFile::Replace(const std::string& path, std::string_view text,
                                               FileSystem& fileSystem) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    const std::string temporary = path + kTempSuffix;

    // Whatever has the temporary name goes first: a symlink there must not
    // be written through, nor a FIFO block the write.
    if (fileSystem.Unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return Reason("cannot remove the old " + temporary, errno);
    if (auto problem = WriteNewFile(fileSystem, temporary, text))
        return problem;
    if (fileSystem.Rename(temporary.c_str(), path.c_str()) != 0) {
        auto problem = Reason("cannot rename " + temporary + " over " + path, errno);
        fileSystem.Unlink(temporary.c_str());
        return problem;
    }

    const int folderFd = fileSystem.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folderFd < 0)
        return Reason("cannot open the folder " + folder.string() + " to make the rename durable", errno);
    std::optional<std::string> folderProblem;
    if (fileSystem.Sync(folderFd) != 0)
        folderProblem = Reason("fsync of the folder " + folder.string() + " failed", errno);
    fileSystem.Close(folderFd);
    return folderProblem;
}

}  // namespace engine
