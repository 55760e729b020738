/*
 * Turns records into JSON lines and writes them to a file in the order they were appended. Append
 * first tells the observers, then stamps and formats the record, and either writes it or queues it
 * behind a pending write ticket. WriteReady, Flush and Close drain that queue from the front.
 * Captured engine log lines take the same path, while _failed and _inSink keep a write error's own
 * log line from looping back. The static Record functions reach whichever log was set as current.
 */
#include "engine/services/EventLog.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"

#include <filesystem>

namespace engine {
namespace {

constexpr std::size_t kBufferedFlushBytes = 64 * 1024;

// The function-local static is ready even if called during static initialization. The pointer does
// not own the log.
EventLog*& CurrentLog() {
    static EventLog* current = nullptr;
    return current;
}

// Exists for its initializer's side effect: it registers the callback that clears the current log.
[[maybe_unused]] const bool kCurrentResets = ProcessState::Register([] { CurrentLog() = nullptr; });

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// What a record holds for params that are not an object.
const EventLog::Params& EmptyParams() {
    static const EventLog::Params empty = EventLog::Params::object();
    return empty;
}

}  // namespace

// The current pointer is cleared only if it names this log, so destroying an old log leaves a
// newer one in place.
EventLog::~EventLog() {
    Close();
    if (CurrentLog() == this)
        CurrentLog() = nullptr;
}

bool EventLog::OpenInDirectory(const std::string& dataDir, OpenMode mode, FlushPolicy policy) {
    std::error_code error;
    // The error_code form reports failure without throwing. On failure Open is not reached, so a
    // file that was already open stays open.
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        Log::Error("Event log: cannot create the folder " + dataDir + ": " + error.message());
        return false;
    }
    return Open((std::filesystem::path(dataDir) / kFileName).string(), mode, policy);
}

namespace {

// name.4 -> name.5, ..., name -> name.1. A file that cannot be moved is
// reported and left: the new run's log matters more than an old one.
void MoveOlderLogsUp(const std::string& filePath, int kept) {
    namespace fs = std::filesystem;
    auto numbered = [&](int number) { return fs::path(filePath + "." + std::to_string(number)); };
    // Counts down so each target name has been vacated first: with kept 5, name.4 replaces name.5,
    // then name.3 becomes name.4, and last name becomes name.1. Counting up would overwrite the
    // newer logs one after another.
    for (int number = kept - 1; number >= 0; --number) {
        const fs::path from = number == 0 ? fs::path(filePath) : numbered(number);
        std::error_code error;
        if (!fs::exists(from, error))
            continue;
        fs::rename(from, numbered(number + 1), error);
        if (error)
            Log::Warning("Event log: cannot keep " + from.string() + ": " + error.message());
    }
}

}  // namespace

bool EventLog::Open(const std::string& filePath, OpenMode mode, FlushPolicy policy) {
    // Held lines belong to the old file, so they are drained before the path and flags change and
    // before any file is moved. Closing also ends capture, so CaptureEngineLog has to be called
    // after Open.
    Close();
    if (mode == OpenMode::KeepPrevious)
        MoveOlderLogsUp(filePath, kKeptLogs);
    _filePath = filePath;
    _policy = policy;
    _failed = false;
    _file.open(filePath, mode == OpenMode::Append ? std::ios::app : std::ios::trunc);
    if (!_file.is_open()) {
        Log::Error("Event log: cannot open " + filePath);
        return false;
    }
    return true;
}

void EventLog::Close() {
    // Capture stops first, so engine log lines written during the drain are not appended to a
    // closing log.
    StopCapture();
    WriteHeld(true);
    if (_file.is_open()) {
        _file.flush();
        _file.close();
    }
    _unflushedBytes = 0;
}

std::string EventLog::FormatRecord(double time, std::int64_t frame, std::string_view kind,
                                   std::string_view name, const Params& params) {
    Params record = Params::object();
    record["t"] = time;
    record["frame"] = frame;
    record["kind"] = std::string(kind);
    record["name"] = std::string(name);
    record["params"] = params.is_object() ? params : EmptyParams();
    // An indent of -1 keeps the record on one line, with newlines inside strings escaped. The
    // replace handler substitutes invalid UTF-8 where the default would throw.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int EventLog::AddObserver(Observer observer) {
    // Ids count up and are not reused, so removing a stale id cannot hit a later observer.
    int id = _nextObserverId++;
    _observers.emplace_back(id, std::move(observer));
    return id;
}

void EventLog::RemoveObserver(int id) {
    std::erase_if(_observers, [id](const auto& entry) { return entry.first == id; });
}

void EventLog::Append(std::string_view kind, std::string_view name, const Params& given) {
    Append(kind, name, given, nullptr);
}

void EventLog::Append(std::string_view kind, std::string_view name, const Params& given,
                      std::shared_ptr<const WriteTicket> after) {
    ++_recordCount;
    // Observers get what the file gets, so they can read keys without checking the type.
    const Params& params = given.is_object() ? given : EmptyParams();
    const auto observers = _observers;  // an observer may remove itself
    // Iterating the copy means an observer added during this pass first hears the next record, and
    // one removed by another observer is still called this time.
    for (const auto& [id, observer] : observers)
        observer(kind, name, params);
    if (!_file.is_open() || _failed)
        return;
    double time = 0;
    std::int64_t frame = 0;
    // The stamp is taken now, so a held record keeps the time it was appended, not the time it
    // reached the file.
    if (World* world = World::CurrentOrNull()) {
        time = world->time().time;
        frame = world->time().frameCount;
    }
    std::string line = FormatRecord(time, frame, kind, name, params);
    // A record with no ticket also queues while others are held. If A waits for a save and B
    // follows without a ticket, B is held too and stays behind A.
    if (!_held.empty() || (after && after->pending())) {
        _held.push_back({std::move(line), std::move(after)});
        // The front write may have finished since the last drain, so whatever is ready goes out
        // now, without waiting.
        WriteHeld(false);
        return;
    }
    // Observers have already received this record; only the file leaves it out.
    if (after && after->state() == WriteTicket::State::Failed)
        return;
    WriteLine(line);
}

void EventLog::WriteLine(const std::string& line) {
    if (_failed)
        return;
    _file << line << '\n';
    if (_echo)
        *_echo << line << '\n' << std::flush;
    _unflushedBytes += line.size() + 1;
    if (_policy == FlushPolicy::EveryRecord || _unflushedBytes >= kBufferedFlushBytes) {
        _file.flush();
        _unflushedBytes = 0;
    }
    // Tested after the flush, so with EveryRecord an error shows on the record that caused it.
    // With Buffered it may surface only at a later flush.
    if (!_file) {
        _failed = true;
        _held.clear();
        // Reported after the flag is set: the capture sink must not write again.
        Log::Error("Event log: writing " + _filePath + " failed; later records are dropped");
    }
}

// Without wait, the first pending line stops the drain, even if later lines are ready, because
// passing it would break the order.
void EventLog::WriteHeld(bool wait) {
    while (!_held.empty()) {
        HeldLine& front = _held.front();
        if (front.after && front.after->pending()) {
            if (!wait)
                return;
            front.after->Wait();
        }
        // The line is moved out and popped before writing, since a failure in WriteLine clears the
        // queue and would destroy an element still in use.
        HeldLine line = std::move(front);
        _held.pop_front();
        if (!line.after || line.after->state() == WriteTicket::State::Durable)
            WriteLine(line.line);
    }
}

void EventLog::WriteReady() {
    WriteHeld(false);
}

void EventLog::Flush() {
    WriteHeld(true);
    if (!_file.is_open())
        return;
    _file.flush();
    _unflushedBytes = 0;
}

void EventLog::CaptureEngineLog() {
    // A second call changes nothing, so no message is recorded twice. The sink captures this, and
    // Close removes it before the log is gone.
    if (_logSink)
        return;
    _logSink = Log::AddSink([this](LogLevel level, std::string_view message) {
        // A log line written while recording (a write failure) must not recurse.
        if (_inSink)
            return;
        _inSink = true;
        Params params = Params::object();
        params["message"] = std::string(message);
        Append("log", LevelName(level), params);
        _inSink = false;
    });
}

void EventLog::StopCapture() {
    if (!_logSink)
        return;
    Log::RemoveSink(*_logSink);
    // Emptying the id lets CaptureEngineLog register again after a reopen.
    _logSink.reset();
}

EventLog* EventLog::Current() {
    return CurrentLog();
}

void EventLog::SetCurrent(EventLog* log) {
    CurrentLog() = log;
}

void EventLog::Record(std::string_view kind, std::string_view name, const Params& params) {
    // Without a current log the record is dropped and not counted anywhere.
    if (EventLog* log = CurrentLog())
        log->Append(kind, name, params);
}

void EventLog::Record(std::string_view kind, std::string_view name, const Params& params,
                      std::shared_ptr<const WriteTicket> after) {
    if (EventLog* log = CurrentLog())
        log->Append(kind, name, params, std::move(after));
}

}  // namespace engine
