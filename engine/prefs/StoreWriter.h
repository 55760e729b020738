#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/core/WriteTicket.h"

namespace engine {

// The one thread besides the main thread: it writes the preferences store's
// file (AtomicFile::Replace), so that a save never stalls a frame. Writes go
// in the order they were handed over; a text handed over while another waits
// replaces the waiting one (the newest state wins, and the replaced write's
// ticket settles with it), so a burst of saves costs one write. The worker
// touches nothing but the file and its own queue: it never logs (the main
// thread collects the problems) and never calls into the game. Where the
// platform has no threads (engine::kThreadsAvailable), Submit writes at once.
class StoreWriter {
public:
    explicit StoreWriter(std::string filePath, FileSystem& fileSystem = FileSystem::Posix());
    // Finishes every write handed over, then stops the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues text as the file's next content. Returns its ticket.
    std::shared_ptr<const WriteTicket> Submit(std::string text);
    // Blocks until every write handed over so far has been made durable or has failed.
    void WaitIdle();
    // The problems of failed writes since the last call, oldest first.
    std::vector<std::string> TakeProblems();

private:
    struct Job {
        std::string text;
        // The job's own ticket first, then those of the jobs it replaced.
        std::vector<std::shared_ptr<WriteTicket>> tickets;
    };

    void Run();
    // Writes one job and settles its tickets; called without the lock held.
    void Write(Job job);

    const std::string _filePath;
    FileSystem& _fileSystem;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::optional<Job> _next;
    bool _writing = false;
    bool _stopping = false;
    std::vector<std::string> _problems;
    std::thread _thread;
};

}  // namespace engine
