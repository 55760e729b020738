#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/WriteTicket.h"

namespace engine {

// The automation event log: one JSON object a line, for tools and scenario
// tests to read what a run did. Every record is
//   {"t": game seconds, "frame": frame count, "kind": ..., "name": ..., "params": {...}}
// in that key order; params keep the order they were built in. Kinds in use:
// "analytics" (events and user properties exactly as sent to analytics),
// "attribution", "ad", "panel", "scene", "save", "snapshot", "log".
// The stamp comes from the current world's clocks (0 and 0 without a world).
// A record may wait for a file write (a save done on a worker): it and every
// record after it reach the file once that write is durable, in their order,
// so the file never claims a write the disk does not hold, and its bytes do
// not depend on how long the write took. A record whose write failed is left
// out of the file.
// Writing never throws: text that is not valid UTF-8 is written with
// replacement characters, and an unwritable file is reported once and the
// records dropped.
class EventLog {
public:
    using Params = nlohmann::ordered_json;

    enum class OpenMode {
        Truncate,  // a fresh file
        Append,
        // A fresh file; the last kKeptLogs files move up to name.1, name.2,
        // ... (the oldest goes), so earlier runs stay readable.
        KeepPrevious,
    };
    static constexpr int kKeptLogs = 5;
    enum class FlushPolicy {
        EveryRecord,  // a crash loses nothing already recorded
        Buffered,     // flushed when the buffer fills, on Flush and on Close
    };

    // The file name in the data directory.
    static constexpr const char* kFileName = "events.jsonl";

    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Opens dataDir/events.jsonl (creating dataDir). Returns false and logs on failure.
    bool OpenInDirectory(const std::string& dataDir, OpenMode mode = OpenMode::Truncate,
                         FlushPolicy policy = FlushPolicy::EveryRecord);
    bool Open(const std::string& filePath, OpenMode mode = OpenMode::Truncate,
              FlushPolicy policy = FlushPolicy::EveryRecord);
    void Close();
    bool IsOpen() const { return _file.is_open(); }
    const std::string& filePath() const { return _filePath; }

    // Appends one record. params must be an object (anything else is recorded,
    // and handed to observers, as an empty object). Without an open file the
    // record only counts.
    void Append(std::string_view kind, std::string_view name, const Params& params = Params::object());
    // The same, reaching the file only once after is durable (dropped if it fails).
    void Append(std::string_view kind, std::string_view name, const Params& params,
                std::shared_ptr<const WriteTicket> after);
    // Writes the records whose writes have become durable since. Never waits;
    // the application calls it once a frame.
    void WriteReady();
    // Waits for every write that records wait for, then writes them all.
    void Flush();
    // A write to the file failed: later records are dropped.
    bool failed() const { return _failed; }
    // Every line written to the file goes to out as well (a browser's console,
    // where the file is out of reach); null stops it. out must outlive the log.
    void EchoTo(std::ostream* out) { _echo = out; }

    // Called with every record as it is appended (whether or not a file is
    // open), so automation can wait for what the game reports. Returns an id
    // for RemoveObserver. Observers must not append records themselves.
    using Observer = std::function<void(std::string_view kind, std::string_view name, const Params& params)>;
    int AddObserver(Observer observer);
    void RemoveObserver(int id);
    // Records appended since construction, written or not.
    std::size_t recordCount() const { return _recordCount; }

    // Copies every engine log line into this log as kind "log", name "info",
    // "warning" or "error", params {"message": text}. Undone by Close.
    void CaptureEngineLog();

    // The log the whole game writes to, if the application set one.
    static EventLog* Current();
    static void SetCurrent(EventLog* log);
    // Appends to Current(), if there is one.
    static void Record(std::string_view kind, std::string_view name, const Params& params = Params::object());
    static void Record(std::string_view kind, std::string_view name, const Params& params,
                       std::shared_ptr<const WriteTicket> after);

    // The text of one record line (without the newline), as Append writes it.
    static std::string FormatRecord(double time, std::int64_t frame, std::string_view kind,
                                    std::string_view name, const Params& params);

private:
    struct HeldLine {
        std::string line;
        std::shared_ptr<const WriteTicket> after;  // null: waits only for the lines before it
    };

    void StopCapture();
    void WriteLine(const std::string& line);
    // Writes held lines from the front; with wait, blocks on their writes.
    void WriteHeld(bool wait);

    std::ofstream _file;
    std::string _filePath;
    FlushPolicy _policy = FlushPolicy::EveryRecord;
    std::size_t _recordCount = 0;
    std::size_t _unflushedBytes = 0;
    bool _failed = false;
    std::ostream* _echo = nullptr;
    std::optional<int> _logSink;
    bool _inSink = false;
    std::vector<std::pair<int, Observer>> _observers;
    std::deque<HeldLine> _held;
    int _nextObserverId = 1;
};

}  // namespace engine
