/*
 * Replaces a file on a worker thread through a queue of one slot. Submit fills or updates _next
 * and wakes Run, which takes the job out, writes it unlocked and signals _idle. Without a thread,
 * Submit calls Write itself. _mutex guards the slot, both flags and _problems.
 */
#include "engine/prefs/StoreWriter.h"

#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Threads.h"

namespace engine {

StoreWriter::StoreWriter(std::string filePath, FileSystem& fileSystem)
    : _filePath(std::move(filePath)), _fileSystem(fileSystem) {
    if (kThreadsAvailable)
        _thread = std::thread([this] { Run(); });
}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    if (_thread.joinable())
        _thread.join();
}

std::shared_ptr<const WriteTicket> StoreWriter::Submit(std::string text) {
    auto ticket = std::make_shared<WriteTicket>();
    if (!_thread.joinable()) {
        Write(Job{std::move(text), {ticket}});
        return ticket;
    }
    {
        std::lock_guard lock(_mutex);
        if (_next) {
            // The waiting state is older than this one: it is never written on its own.
            _next->text = std::move(text);
            // Submitting A, B and C during one write leaves the tickets C, B, A, all settled by
            // C's text.
            _next->tickets.insert(_next->tickets.begin(), ticket);
        } else {
            _next = Job{std::move(text), {ticket}};
        }
    }
    _wake.notify_one();
    return ticket;
}

void StoreWriter::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_next && !_writing; });
}

std::vector<std::string> StoreWriter::TakeProblems() {
    std::lock_guard lock(_mutex);
    return std::exchange(_problems, {});
}

void StoreWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _next || _stopping; });
        // Reached only when stopping with an empty slot: a waiting job is written first.
        if (!_next)
            break;
        Job job = std::move(*_next);
        _next.reset();
        // Set under the lock that empties the slot, so WaitIdle cannot slip through in between.
        _writing = true;
        lock.unlock();
        Write(std::move(job));
        lock.lock();
        _writing = false;
        _idle.notify_all();
    }
}

void StoreWriter::Write(Job job) {
    const auto problem = AtomicFile::Replace(_filePath, job.text, _fileSystem);
    // Locked only after the replace, so Submit need not wait for the disk.
    std::lock_guard lock(_mutex);
    if (problem)
        _problems.push_back(*problem);
    for (const auto& ticket : job.tickets)
        ticket->Resolve(!problem);
}

}  // namespace engine
