#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Clock.h"

namespace engine {

// The key-value preferences store: one JSON object file (prefs.json) from key
// to a string, an integer or a float. Changes live in memory until Flush,
// which replaces the file atomically (fixed temporary name, fsync, rename,
// fsync of the folder), so a crash leaves the old or the new store, never a
// torn one. I/O failures are reported and never crash; the old file stays.
class PreferencesStore {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    // An empty path keeps the store in memory only. The clock names
    // quarantined files; without one the system calendar clock is used.
    explicit PreferencesStore(std::string filePath = "", const DeviceClock* clock = nullptr);

    // Reads the file. A missing file is an empty store. An unreadable one is
    // kept beside the store under a timestamped name, logged, and the store
    // starts empty. Returns false only when that happened.
    bool Load();
    // Writes the whole store atomically. Returns false (and logs) on failure.
    bool Flush();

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
    // Where Load put the last unreadable file, if it did.
    const std::optional<std::string>& quarantinedFile() const { return _quarantined; }

    // Upper bound of a store file that Load accepts.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
    static constexpr const char* kTempSuffix = ".tmp";

private:
    std::string _filePath;
    const DeviceClock* _clock;
    std::map<std::string, Value> _values;
    std::optional<std::string> _quarantined;
};

}  // namespace engine
