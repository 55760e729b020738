#include "engine/prefs/PreferencesStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/FileText.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxDepth = 4;

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t result = ::write(fd, text.data() + written, text.size() - written);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

std::string Timestamp(const DeviceClock& clock) {
    std::time_t instant = static_cast<std::time_t>(clock.UnixSeconds());
    std::tm utc{};
    gmtime_r(&instant, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

}  // namespace

PreferencesStore::PreferencesStore(std::string filePath, const DeviceClock* clock)
    : _filePath(std::move(filePath)), _clock(clock) {}

bool PreferencesStore::Load() {
    _values.clear();
    _quarantined.reset();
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
    bool readable =
        problem.empty() && ParseJsonBounded(file.text, kMaxFileBytes, kMaxDepth, parsed, &problem);
    if (readable && !parsed.is_object()) {
        problem = "it is not a JSON object";
        readable = false;
    }
    if (!readable) {
        SystemDeviceClock systemClock;
        std::string aside = _filePath + ".unreadable-" + Timestamp(_clock ? *_clock : systemClock);
        std::filesystem::copy_file(_filePath, aside, std::filesystem::copy_options::overwrite_existing,
                                   error);
        if (error) {
            Log::Error("Preferences: " + _filePath + " is unreadable (" + problem +
                       ") and could not be kept aside (" + error.message() +
                       "); starting empty without overwriting it until the next save");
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
            _values[key] = value.get<std::int64_t>();
        } else if (value.is_number_float()) {
            _values[key] = value.get<double>();
        } else {
            Log::Warning("Preferences: ignored key '" + SanitizeUtf8(key) +
                         "' with a value that is not a string or a number");
        }
    }
    return true;
}

bool PreferencesStore::Flush() {
    if (_filePath.empty())
        return true;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::string safeKey = SanitizeUtf8(key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            document[safeKey] = SanitizeUtf8(*text);
        } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            document[safeKey] = *integer;
        } else {
            double number = std::get<double>(value);
            document[safeKey] = std::isfinite(number) ? number : 0.0;
        }
    }
    const std::string text = document.dump(1) + "\n";

    std::filesystem::path target(_filePath);
    std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string temporary = _filePath + kTempSuffix;

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Preferences: cannot write " + temporary + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Error("Preferences: writing " + temporary + " failed: " + std::strerror(savedErrno) +
                   "; the old store is kept");
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), _filePath.c_str()) != 0) {
        Log::Error("Preferences: cannot replace " + _filePath + ": " + std::strerror(errno) +
                   "; the old store is kept");
        ::unlink(temporary.c_str());
        return false;
    }
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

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
