/*
 * Holds strings, integers and floats in a map in memory and moves them to and from one JSON object
 * file. Load fills the map, or starts empty when it cannot use the file; setters and deletes touch
 * only the map. Flush turns the whole map into text and either replaces the file itself or hands
 * the text to the StoreWriter. Both ways leave a WriteTicket in _lastWrite, from which
 * WaitForWrites takes its answer. _held and _leaveFileAlone keep Flush from writing until MoveTo
 * clears them.
 */
#include "engine/prefs/PreferencesStore.h"

#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/FileText.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/prefs/StoreWriter.h"

namespace engine {

namespace {

constexpr int kMaxDepth = 4;

// Formats the moment in UTC, so the names sort by time: 0 seconds gives 19700101-000000.
std::string Timestamp(const DeviceClock& clock) {
    std::time_t instant = static_cast<std::time_t>(clock.UnixSeconds());
    std::tm utc{};
    gmtime_r(&instant, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

}  // namespace

PreferencesStore::PreferencesStore(std::string filePath, const DeviceClock* clock, FileSystem& fileSystem)
    : _filePath(std::move(filePath)), _clock(clock), _fileSystem(fileSystem) {}

PreferencesStore::~PreferencesStore() = default;

bool PreferencesStore::Load() {
    // Load can run again on a live store, so what an earlier load left goes first. _held stays as
    // it is.
    _values.clear();
    _otherValues.clear();
    _quarantined.reset();
    _leaveFileAlone = false;
    if (_filePath.empty())
        return true;
    std::error_code error;
    if (!std::filesystem::exists(_filePath, error))
        return true;

    std::string problem;
    auto file = FileText::Read(_filePath, kMaxFileBytes);
    if (file.problem == FileText::Problem::TooLarge) {
        problem = "it is " + std::to_string(file.size) + " bytes, over the limit";
    } else if (!file) {
        // A folder in the file's place is unreadable, not missing: missing means a first run.
        problem = file.detail.empty() ? "cannot read it" : "cannot read its size: " + file.detail;
    }
    nlohmann::json parsed;
    // The empty problem is tested first: after a failed read there is nothing to parse, and the
    // read's own message must reach the log.
    bool readable =
        problem.empty() && ParseJsonBounded(file.text, kMaxFileBytes, kMaxDepth, parsed, &problem);
    if (readable && !parsed.is_object()) {
        problem = "it is not a JSON object";
        readable = false;
    }
    if (!readable) {
        SystemDeviceClock systemClock;
        const std::string stem = _filePath + ".unreadable-" + Timestamp(_clock ? *_clock : systemClock);
        std::string aside = stem;
        // Without overwriting, the copy is made anew and never through a planted symlink.
        for (int attempt = 2; attempt < 100; ++attempt) {
            error.clear();
            // Only a taken name is worth another try. With stem S the names are S, S-2, S-3 and so
            // on up to S-98; if all are taken, error is still set after the loop and counts as a
            // failed copy.
            if (std::filesystem::copy_file(_filePath, aside, std::filesystem::copy_options::none, error) ||
                error != std::errc::file_exists) {
                break;
            }
            aside = stem + "-" + std::to_string(attempt);
        }
        if (error) {
            // Writing over the only copy would lose it for good: play on in memory.
            _leaveFileAlone = true;
            Log::Error("Preferences: " + _filePath + " is unreadable (" + problem +
                       ") and could not be kept aside (" + error.message() +
                       "); this run keeps its progress in memory only and leaves the file as it is");
        } else {
            Log::Error("Preferences: " + _filePath + " is unreadable (" + problem + "); kept it as " + aside +
                       " and started empty");
            _quarantined = aside;
        }
        return false;
    }
    for (auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // The number's spelling picks the type: 3 loads as an integer, 3.0 as a float.
            _values[key] = value.get<std::int64_t>();
        } else if (value.is_number_float()) {
            _values[key] = value.get<double>();
        } else {
            _otherValues[key] = value.dump();
            Log::Warning("Preferences: ignored key '" + SanitizeUtf8(key) +
                         "' with a value that is not a string or a number");
        }
    }
    return true;
}

std::string PreferencesStore::Serialise() const {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        // dump() throws on invalid UTF-8, so keys and texts are sanitised before they enter the
        // document.
        std::string safeKey = SanitizeUtf8(key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            document[safeKey] = SanitizeUtf8(*text);
        } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            document[safeKey] = *integer;
        } else {
            double number = std::get<double>(value);
            // JSON has no NaN or infinity: the library would write null, which Load would not take
            // back as a float.
            document[safeKey] = std::isfinite(number) ? number : 0.0;
        }
    }
    return document.dump(1) + "\n";
}

bool PreferencesStore::Flush() {
    // True here means that nothing was due: no text is made and _lastWrite keeps its old ticket.
    if (_filePath.empty() || _held)
        return true;
    if (_leaveFileAlone)
        return false;
    if (_writer) {
        // True means queued, not written: the outcome shows later in the ticket, a failure also
        // through ReportWriteProblems.
        _lastWrite = _writer->Submit(Serialise());
        return true;
    }
    // A direct write settles its ticket before Flush returns, so lastWrite() reads alike in both
    // modes.
    auto ticket = std::make_shared<WriteTicket>();
    const auto problem = AtomicFile::Replace(_filePath, Serialise(), _fileSystem);
    ticket->Resolve(!problem);
    _lastWrite = std::move(ticket);
    if (problem) {
        Log::Error("Preferences: " + *problem + "; the old store is kept");
        return false;
    }
    return true;
}

void PreferencesStore::WriteInBackground() {
    if (!_writer && !_filePath.empty())
        _writer = std::make_unique<StoreWriter>(_filePath, _fileSystem);
}

bool PreferencesStore::MoveTo(std::string filePath) {
    const bool background = _writer != nullptr;
    if (_writer) {
        // A StoreWriter keeps its path for life, so the old one is drained and replaced. Its
        // problems are collected before the reset, which would destroy them.
        _writer->WaitIdle();
        ReportWriteProblems();
        _writer.reset();
    }
    _filePath = std::move(filePath);
    // Both flags belong to the old file; left set, they would stop the Flush below.
    _leaveFileAlone = false;
    _held = false;
    if (background)
        WriteInBackground();
    return Flush();
}

// Each text holds the whole store, so the last ticket alone decides; no flush yet counts as
// success.
bool PreferencesStore::WaitForWrites() {
    if (!_writer)
        return !_lastWrite || _lastWrite->state() == WriteTicket::State::Durable;
    _writer->WaitIdle();
    ReportWriteProblems();
    return !_lastWrite || _lastWrite->state() == WriteTicket::State::Durable;
}

void PreferencesStore::ReportWriteProblems() {
    if (!_writer)
        return;
    for (const std::string& problem : _writer->TakeProblems())
        Log::Error("Preferences: " + problem + "; the old store is kept");
}

std::optional<std::string> PreferencesStore::OtherValueText(const std::string& key) const {
    auto found = _otherValues.find(key);
    if (found == _otherValues.end())
        return std::nullopt;
    return found->second;
}

// Looks at _values only: a key whose value in the file was true or an object counts as absent.
bool PreferencesStore::HasKey(const std::string& key) const {
    return _values.count(key) > 0;
}
void PreferencesStore::DeleteKey(const std::string& key) {
    _values.erase(key);
}
void PreferencesStore::DeleteAll() {
    _values.clear();
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return fallback;
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : fallback;
}

// The getters never convert: after SetFloat("a", 3), GetInt("a", 7) returns 7.
std::int64_t PreferencesStore::GetInt(const std::string& key, std::int64_t fallback) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return fallback;
    const auto* integer = std::get_if<std::int64_t>(&it->second);
    return integer ? *integer : fallback;
}

double PreferencesStore::GetFloat(const std::string& key, double fallback) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return fallback;
    const auto* number = std::get_if<double>(&it->second);
    return number ? *number : fallback;
}

void PreferencesStore::SetString(const std::string& key, std::string value) {
    _values[key] = std::move(value);
}
void PreferencesStore::SetInt(const std::string& key, std::int64_t value) {
    _values[key] = value;
}
void PreferencesStore::SetFloat(const std::string& key, double value) {
    _values[key] = value;
}

}  // namespace engine
