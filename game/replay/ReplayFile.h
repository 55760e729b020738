#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace game {

// A recorded run: everything that decides what a run does, so that running
// it again gives the same event log byte for byte (same binary). It holds
// the seed, the options that reach the game, the data folder's files as the
// run found them, the script and built-in player that played it, and, for
// a run that took a platform's input (a window), the frames' lengths, that
// input frame by frame and the calendar it started on. A file without frames
// steps 1/60 s frames until the run ends by itself, as headless runs do.
struct ReplayFile {
    static constexpr int kFormat = 1;
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    // A frame lasts a whole number of sixtieths of a second, at most this
    // many (the world takes no more than a third of a second a frame).
    static constexpr int kMaxFrameSixtieths = 20;
    static constexpr std::int64_t kMaxFrames = std::int64_t{1} << 31;

    // count frames in a row, each lasting sixtieths / 60 s.
    struct FrameRun {
        std::int64_t count = 0;
        int sixtieths = 1;
        bool operator==(const FrameRun&) const = default;
    };
    // An event the platform delivered before the world's frame of that index (0: the first).
    struct Input {
        std::int64_t frame = 0;
        engine::InputEvent event;
        bool operator==(const Input&) const = default;
    };
    // The calendar moved on by seconds before frame (a stall the game stood still over).
    struct CalendarJump {
        std::int64_t frame = 0;
        std::int64_t seconds = 0;
        bool operator==(const CalendarJump&) const = default;
    };
    struct Display {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool operator==(const Display&) const = default;
    };

    // The only files a replay carries: it never writes anywhere else.
    static constexpr const char* kDataFiles[] = {"prefs.json", "notifications.json"};

    std::string build;  // the version and commit that recorded it ("0.1.0 abc123")
    std::uint64_t seed = 1;
    std::string ads = "fill";
    std::string consent = "notrequired";
    bool offline = false;
    bool noAnalytics = false;
    int startLevel = 0;
    double clockOffsetSeconds = 0;
    bool autoplay = false;
    std::string until;         // "" or as on the command line ("seconds:300")
    std::string remoteConfig;  // the remote configuration file's text; "" for none
    // The data folder's files the game reads at start (kDataFiles), as the
    // run found them; a file missing here was missing then (a first start).
    std::map<std::string, std::string> dataFiles;
    std::string script;  // the script's text; "" for none
    bool debugKeys = false;
    // The run had a window: its ads waited for their close button, its typed
    // text came from the platform, and the members below say what it met.
    bool window = false;
    std::optional<Display> display;  // the screen the window reported at the start
    // The device's calendar at the start (Unix seconds, before clockOffset)
    // and its time zone; none: the fixed headless calendar.
    std::optional<std::int64_t> calendarStart;
    int utcOffsetSeconds = 0;
    std::vector<FrameRun> frames;             // empty: 1/60 s frames until the run ends by itself
    std::vector<Input> input;                 // in order of frame, then of delivery
    std::vector<CalendarJump> calendarJumps;  // in frame order

    // The frames the runs add up to.
    std::int64_t FrameCount() const;

    std::string Write() const;
    // The replay in text, or none with the problem named in error ("seed:
    // must be a whole number from 0 to 2^64-1").
    static std::optional<ReplayFile> Parse(std::string_view text, std::string& error);
};

}  // namespace game
