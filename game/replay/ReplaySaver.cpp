/*
 * Saves a run's recording as a new file in the folder of the preferences file. SaveCurrentRun
 * gathers the recording, the folder and a name made from the device's local time and hands them to
 * Save, which tries numbered variants of the name until one is free. Failures come back as text in
 * the result's problem.
 */
#include "game/replay/ReplaySaver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/GameHost.h"
#include "game/replay/RunRecording.h"

namespace game::ReplaySaver {

namespace {

// Includes the plain name: name, name-2 and so on up to name-100.
constexpr int kMaxVariants = 100;
constexpr const char* kExtension = ".replay";

// Keeps the last two digits, with a leading zero: 7 gives "07".
std::string TwoDigits(unsigned value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

// The name with "-N" before its extension (N from 2).
std::string Variant(std::string_view name, int number) {
    if (number == 1)
        return std::string(name);
    // Splits at the last dot: "run.replay" with 2 becomes "run-2.replay". Without a dot the number
    // goes at the end.
    const std::size_t dot = name.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot);
    return std::string(stem) + "-" + std::to_string(number) + std::string(extension);
}

// Taken sends Save on to the next name; Failed ends the attempt.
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
    // A full disk may show only when fclose flushes what fwrite buffered, so both results count.
    // Storing them separately closes the file even after a short write.
    const bool wrote = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool closed = std::fclose(out) == 0;
    if (wrote && closed)
        return Written::Done;
    problem = "the disk refused the file (full?)";
    std::error_code ignored;
    // Takes away the partial file this call created; with the error code, a failed removal does
    // not throw.
    std::filesystem::remove(file, ignored);
    return Written::Failed;
}

}  // namespace

std::string FileName(std::int64_t unixSeconds, int utcOffsetSeconds, std::string_view what) {
    constexpr std::int64_t kDay = 86400;
    const std::int64_t local = unixSeconds + utcOffsetSeconds;
    // Rounds down before 1970 too: local -1 gives day -1 and second 86399, named 2359.
    const std::int64_t dayNumber = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
    const std::int64_t secondOfDay = local - dayNumber * kDay;
    // The civil date of a day count from 1970-01-01 (the proleptic Gregorian
    // calendar, by 400-year eras), as the standard's year_month_day does:
    // written out because not every standard library the game builds with has it.
    const std::int64_t shifted = dayNumber + 719468;
    // Years run from 1 March here, so a leap day falls at the end. For 1970-01-01, shifted 719468
    // gives era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306 and monthIndex 10: day 1, month
    // 1, year 369 + 1600 + 1.
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<unsigned>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const auto month = static_cast<unsigned>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    std::string name = "replay-" + std::to_string(year) + "-" + TwoDigits(month) + "-" + TwoDigits(day) +
                       "-" + TwoDigits(static_cast<unsigned>(secondOfDay / 3600)) +
                       TwoDigits(static_cast<unsigned>(secondOfDay / 60 % 60));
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
                // Goes on with the for loop, not just out of the switch.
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
    // An empty path has an empty parent, and the file would land in the working directory.
    if (store.empty())
        return {false, "", "the game keeps no data folder"};
    const engine::DeviceClock& clock = GameHost::DeviceClock();
    // Read once, so that the offset is the one for the same instant.
    const std::int64_t now = clock.UnixSeconds();
    return Save(recording->SoFar(), store.parent_path(), FileName(now, clock.UtcOffsetSeconds(now), what));
}

}  // namespace game::ReplaySaver
