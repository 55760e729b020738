#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Clock.h"
#include "engine/core/FileSystem.h"
#include "engine/core/WriteTicket.h"

namespace engine {

class StoreWriter;

// The key-value preferences store: one JSON object file (prefs.json) from key
// to a string, an integer or a float. Changes live in memory until Flush,
// which replaces the file atomically (AtomicFile::Replace), so a crash leaves
// the old or the new store, never a torn one. I/O failures are reported and
// never crash; the old file stays.
//
// A flush writes at once, or, after WriteInBackground, on the store's own
// worker (StoreWriter): the main thread only serialises the store, the
// worker writes the newest state in order, and lastWrite() tells when a
// flush is durable. Everything else is main-thread only.
class PreferencesStore {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    // An empty path keeps the store in memory only. The clock names
    // quarantined files; without one the system calendar clock is used.
    // fileSystem (kept, not owned) is where the file is written; tests pass
    // one that fails.
    explicit PreferencesStore(std::string filePath = "", const DeviceClock* clock = nullptr,
                              FileSystem& fileSystem = FileSystem::Posix());
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Reads the file. A missing file is an empty store. An unreadable one is
    // kept beside the store under a timestamped name, logged, and the store
    // starts empty; when it cannot even be copied aside, the store runs in
    // memory and never writes over it. Returns false only when the file was
    // unreadable.
    bool Load();
    // Writes the whole store atomically: now, or queued on the worker after
    // WriteInBackground. False (logged) when the write failed or, in the
    // background, when nothing can be written (the file is left alone).
    bool Flush();
    // From now on Flush hands its text to a worker thread. Waits for nothing.
    void WriteInBackground();
    // A run played again up to a moment before it goes on as the player's:
    // until MoveTo, flushes keep the changes in memory only.
    void HoldWrites() { _held = true; }
    // The store belongs to filePath from now on and is written there at once
    // (what the file there holds may be older than the store). Ends HoldWrites.
    bool MoveTo(std::string filePath);
    // Blocks until every flush so far is durable or failed, then logs what
    // failed. True when all were written.
    bool WaitForWrites();
    // Logs the problems of background writes that failed since the last
    // call. Main thread, once a frame.
    void ReportWriteProblems();
    // The ticket of the last flush: durable once its text (or a newer one) is
    // on disk. Null before the first flush.
    const std::shared_ptr<const WriteTicket>& lastWrite() const { return _lastWrite; }

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    double GetFloat(const std::string& key, double fallback = 0) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, double value);

    const std::string& filePath() const { return _filePath; }
    const std::map<std::string, Value>& values() const { return _values; }
    // The JSON text of a value the file held under key that is no string or
    // number (an object, an array, a boolean, null). Such values are not
    // part of the store and are not written back; their owner may keep them.
    std::optional<std::string> OtherValueText(const std::string& key) const;
    // Where Load put the last unreadable file, if it did.
    const std::optional<std::string>& quarantinedFile() const { return _quarantined; }
    // Load met a file it could neither read nor copy aside: it is never written.
    bool leavesFileAlone() const { return _leaveFileAlone; }

    // Upper bound of a store file that Load accepts.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

private:
    std::string Serialise() const;

    std::string _filePath;
    const DeviceClock* _clock;
    FileSystem& _fileSystem;
    std::map<std::string, Value> _values;
    std::map<std::string, std::string> _otherValues;
    std::optional<std::string> _quarantined;
    bool _leaveFileAlone = false;
    bool _held = false;
    std::unique_ptr<StoreWriter> _writer;
    std::shared_ptr<const WriteTicket> _lastWrite;
};

}  // namespace engine
