#include "game/replay/ReplaySaver.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/GameHost.h"
#include "game/replay/RunRecording.h"

namespace game::ReplaySaver {

namespace {

constexpr int kMaxVariants = 100;
constexpr const char* kExtension = ".replay";

std::string TwoDigits(unsigned value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

// The name with "-N" before its extension (N from 2).
std::string Variant(std::string_view name, int number) {
    if (number == 1)
        return std::string(name);
    const std::size_t dot = name.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot);
    return std::string(stem) + "-" + std::to_string(number) + std::string(extension);
}

enum class Written { Done, Taken, Failed };

// Creates the file only if no file has that name ("x": the check and the
// creation are one step, so nothing is ever written over).
Written WriteNew(const std::filesystem::path& file, const std::string& text, std::string& problem) {
    std::FILE* out = std::fopen(file.string().c_str(), "wbx");
    if (!out) {
        if (errno == EEXIST)
            return Written::Taken;
        problem = std::strerror(errno);
        return Written::Failed;
    }
    const bool wrote = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool closed = std::fclose(out) == 0;
    if (wrote && closed)
        return Written::Done;
    problem = "the disk refused the file (full?)";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return Written::Failed;
}

}  // namespace

std::string FileName(std::int64_t unixSeconds, int utcOffsetSeconds, std::string_view what) {
    using namespace std::chrono;
    const std::int64_t local = unixSeconds + utcOffsetSeconds;
    const sys_seconds instant{seconds{local}};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{instant - day};
    std::string name = "replay-" + std::to_string(static_cast<int>(date.year())) + "-" +
                       TwoDigits(static_cast<unsigned>(date.month())) + "-" +
                       TwoDigits(static_cast<unsigned>(date.day())) + "-" +
                       TwoDigits(static_cast<unsigned>(time.hours().count())) +
                       TwoDigits(static_cast<unsigned>(time.minutes().count()));
    if (!what.empty())
        name += "-" + std::string(what);
    return name + kExtension;
}

SavedReplay Save(const ReplayFile& replay, const std::filesystem::path& folder, std::string_view name) {
    SavedReplay result;
    const std::string text = replay.Write();
    for (int number = 1; number <= kMaxVariants; ++number) {
        const std::string candidate = Variant(name, number);
        switch (WriteNew(folder / candidate, text, result.problem)) {
            case Written::Done:
                result.saved = true;
                result.fileName = candidate;
                return result;
            case Written::Taken:
                continue;
            case Written::Failed:
                result.problem = "cannot write " + (folder / candidate).string() + ": " + result.problem;
                return result;
        }
    }
    result.problem = "the data folder already holds " + std::to_string(kMaxVariants) + " replays named " +
                     std::string(name);
    return result;
}

SavedReplay SaveCurrentRun(std::string_view what) {
    const RunRecording* recording = RunRecording::Current();
    if (!recording)
        return {false, "", "this run is not being recorded"};
    const std::filesystem::path store = GameHost::Prefs().filePath();
    if (store.empty())
        return {false, "", "the game keeps no data folder"};
    const engine::DeviceClock& clock = GameHost::DeviceClock();
    const std::int64_t now = clock.UnixSeconds();
    return Save(recording->SoFar(), store.parent_path(), FileName(now, clock.UtcOffsetSeconds(now), what));
}

}  // namespace game::ReplaySaver
