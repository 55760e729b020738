/*
 * Turns argv into AppOptions and picks the folder a run keeps its data in. CLI11 handles syntax,
 * ranges, word lists and options that exclude one another; values with a format of their own
 * arrive as text and go through the small parsers here afterwards. Checks on pairs of options come
 * next, and a replay file is read last, so that its recorded settings replace the defaults. A
 * refused command line prints its reason and gives exit code 2; the options may then be half
 * filled, so they count only when nullopt comes back.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include "app/AppOptions.h"
#include "app/BuildInfo.h"
#include "engine/core/FileText.h"

namespace app {

namespace {

// About 317 years either way. The help and error texts of --clock-offset spell out the same 1e10
// and must change with it.
constexpr double kMaxClockOffsetSeconds = 1e10;

// Reads KIND:AMOUNT, such as "wins:3" or "seconds:2.5", both for --until and for the text stored
// in a replay. A refusal can leave out.kind already set, so out counts only after true.
bool ParseStopCondition(const std::string& text, StopCondition& out) {
    auto colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    std::string kind = text.substr(0, colon);
    std::string amount = text.substr(colon + 1);
    char* end = nullptr;
    double value = std::strtod(amount.c_str(), &end);
    // !(value > 0) refuses NaN along with zero and negatives, and infinity fails the upper limit.
    // *end catches trailing text, as in "3x".
    if (amount.empty() || *end != '\0' || !(value > 0) || value > 1e9)
        return false;
    if (kind == "wins") {
        out.kind = StopCondition::Kind::Wins;
    } else if (kind == "levels") {
        out.kind = StopCondition::Kind::Levels;
    } else if (kind == "seconds") {
        out.kind = StopCondition::Kind::Seconds;
    } else {
        return false;
    }
    // Wins and levels come in whole numbers: "wins:2.5" is refused because 2.5 differs from 2,
    // while "seconds:2.5" passes. The limit of 1e9 above keeps the cast to long long in range.
    if (out.kind != StopCondition::Kind::Seconds &&
        value != static_cast<double>(static_cast<long long>(value))) {
        return false;
    }
    out.amount = value;
    return true;
}

// An option given with nothing after its "=" or as "" would fall back to a
// default (the player's own data folder, say): refused by name instead.
const CLI::Validator kNotEmpty(
    [](std::string& value) {
        // CLI11 takes an empty result as a pass and any other text as the error to show.
        return value.empty() ? std::string("takes a value, not an empty text") : std::string();
    },
    "", "NOTEMPTY");

// Digits only: CLI11 would read "-1" as 2^64 - 1 and clamp numbers past 64 bits.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // For an unsigned type from_chars accepts no sign and no leading space, and it reports
    // overflow. "12x" leaves stop short of end, and "18446744073709551616" sets error instead of
    // wrapping to 0.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Gives a value only when the whole text is one number within the limit: "-3600" is an hour back.
// A fraction parses too, but MakeDeviceClock cuts the offset to whole seconds, so 3600.9 shifts by
// 3600.
std::optional<double> ParseClockOffset(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // NaN passes any range check, and turned into the device clock it stamps
    // saves with times the game cannot read back.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || std::fabs(value) > kMaxClockOffsetSeconds)
        return std::nullopt;
    return value;
}

// Splits at the first colon, so the file name may hold others: "2.5:a:b.png" means 2.5 seconds and
// the file "a:b.png". Writes to out only on success.
bool ParseScreenshot(const std::string& text, ScreenshotRequest& out) {
    auto colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size())
        return false;
    std::string seconds = text.substr(0, colon);
    char* end = nullptr;
    double value = std::strtod(seconds.c_str(), &end);
    // strtod makes 0 of an empty text, and 0 is a valid time here, so ":a.png" is caught only by
    // the empty test. !(value >= 0) turns NaN away as well.
    if (seconds.empty() || *end != '\0' || !(value >= 0) || value > 1e7)
        return false;
    out.seconds = value;
    out.file = text.substr(colon + 1);
    return true;
}

// --replay: the run's options from the file; exit code 2 naming the problem.
std::optional<int> ApplyReplay(AppOptions& options) {
    auto file = engine::FileText::Read(options.replayFile, game::ReplayFile::kMaxBytes);
    if (!file) {
        std::string why = file.problem == engine::FileText::Problem::TooLarge ? "too large" : file.detail;
        std::cerr << "knockabout: cannot read the replay " << options.replayFile
                  << (why.empty() ? "" : ": " + why) << "\n";
        return 2;
    }
    std::string problem;
    auto replay = game::ReplayFile::Parse(file.text, problem);
    if (!replay) {
        std::cerr << "knockabout: " << options.replayFile
                  << " is not a replay this game can play: " << problem << "\n";
        return 2;
    }
    // An empty until means the recorded run had no stop condition; options.until then keeps its
    // default of Never, since --until cannot be given with --replay.
    if (!replay->until.empty() && !ParseStopCondition(replay->until, options.until)) {
        std::cerr << "knockabout: " << options.replayFile << " is not a replay this game can play: until: '"
                  << replay->until << "' is not wins:N, levels:N or seconds:S\n";
        return 2;
    }
    // Each setting copied here has its option excluded beside --replay, so nothing the user typed
    // is overwritten. The recorded script and remote configuration stay inside the replay, where
    // GameSession reads them.
    options.seed = replay->seed;
    options.seedGiven = true;
    options.ads = replay->ads;
    options.consent = replay->consent;
    options.offline = replay->offline;
    options.noAnalytics = replay->noAnalytics;
    options.startLevel = replay->startLevel;
    options.clockOffsetSeconds = replay->clockOffsetSeconds;
    options.autoplay = replay->autoplay;
    options.untilText = replay->until;
    options.debugKeys = replay->debugKeys;
    // Moved last, because the lines above still read from it.
    options.replay = std::move(*replay);
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options) {
    CLI::App cli{
        "Knockabout: knock every bot off the floating platforms.\n"
        "Without options it opens the game in a window. See docs/automation.md for scripted runs.",
        "knockabout"};
    cli.footer(
        "A script is a JSON array of steps, each with an optional \"label\": wait, waitFor (a panel or an\n"
        "analytics event), tap, press (\"Panel/button\"), joystick, key, type, focus, pause, snapshot, "
        "autoplay\n"
        "and quit. Every run writes events.jsonl, one JSON record a line, to the data folder.\n"
        "Exit codes: 0 done, 2 bad command line, content or script, 3 a script step failed, 4 a crash was\n"
        "caught (its message on stderr).");
    // These stay text until the parse is over, so that the helpers above can apply their own
    // rules. For the first three, empty afterwards means not given, as kNotEmpty refuses an empty
    // value.
    std::string until;
    std::string seed;
    std::string clockOffset;
    std::vector<std::string> screenshots;
    cli.add_flag("--headless", options.headless,
                 "Run without a window; each frame advances a virtual clock by 1/60 s");
    cli.add_flag("--realtime", options.realtime, "With --headless: keep wall-clock pace");
    auto* seedOption =
        cli.add_option("--seed", seed,
                       "Seed of every random draw, 0 to 2^64-1 (default 1 headless, fresh in a window)")
            ->check(kNotEmpty);
    cli.add_option("--data-dir", options.dataDir, "Folder of prefs.json, events.jsonl and the notifications")
        ->check(kNotEmpty);
    cli.add_option("--content-dir", options.contentDir, "Folder of the game's content files")
        ->check(kNotEmpty);
    auto* scriptOption =
        cli.add_option("--script", options.scriptFile, "Play the steps of a JSON script file")
            ->check(CLI::ExistingFile);
    auto* autoplayFlag =
        cli.add_flag("--autoplay", options.autoplay, "The built-in player plays from the start");
    auto* untilOption =
        cli.add_option("--until", until, "Stop after wins:N, levels:N or seconds:S")->check(kNotEmpty);
    auto* adsOption = cli.add_option("--ads", options.ads, "Test ad network: fill, nofill, flaky or off")
                          ->check(CLI::IsMember({"fill", "nofill", "flaky", "off"}));
    auto* consentOption =
        cli.add_option("--consent", options.consent, "Consent: required, notrequired or denied")
            ->check(CLI::IsMember({"required", "notrequired", "denied"}));
    auto* offlineFlag =
        cli.add_flag("--offline", options.offline, "Behave as if there were no internet connection");
    auto* remoteOption = cli.add_option("--remote-config", options.remoteConfigFile,
                                        "JSON file of the remote configuration values")
                             ->check(CLI::ExistingFile);
    auto* noAnalyticsFlag = cli.add_flag("--no-analytics", options.noAnalytics,
                                         "Make the analytics service fail its start-up check");
    // The range is checked only on a value that is given, so 0, the normal start, remains when the
    // option is absent.
    auto* startLevelOption =
        cli.add_option("--start-level", options.startLevel, "Build and start this arena level at once")
            ->check(CLI::Range(1, 1000000));
    auto* clockOption =
        cli.add_option("--clock-offset", clockOffset,
                       "Shift the device clock by this many seconds (at most 1e10 either way)")
            ->check(kNotEmpty);
    auto* debugKeysFlag = cli.add_flag(
        "--debug-keys", options.debugKeys,
        "Developer keys: r restarts the level, n goes to the next, b to the next bonus level, k repeats "
        "the kill rank's count (never while typing into a field)");
    auto* inputScriptOption =
        cli.add_option("--input-script", options.inputScriptFile,
                       "In a window: take the platform's input from this text file of frame-numbered "
                       "events instead of the window (tests)")
            ->check(CLI::ExistingFile);
    cli.add_flag("--close-at-end", options.closeAtEnd,
                 "With --replay in a window: close the window when the run ends instead of waiting at its "
                 "end (scripts, tests)");
    auto* recordOption =
        cli.add_option("--record", options.recordFile,
                       "Write a replay of the run to this file when it ends (not with --realtime)")
            ->check(kNotEmpty);
    // excludes() takes the other option's pointer, so each excluded option has to be declared
    // above this one. Options such as --headless, --data-dir and --screenshot-at remain allowed
    // and keep the values typed.
    cli.add_option(
           "--replay", options.replayFile,
           "Play a recorded run again (headless or in a window), with the options it was recorded with")
        ->check(CLI::ExistingFile)
        ->excludes(seedOption)
        ->excludes(scriptOption)
        ->excludes(autoplayFlag)
        ->excludes(untilOption)
        ->excludes(adsOption)
        ->excludes(consentOption)
        ->excludes(offlineFlag)
        ->excludes(remoteOption)
        ->excludes(noAnalyticsFlag)
        ->excludes(startLevelOption)
        ->excludes(clockOption)
        ->excludes(recordOption)
        ->excludes(debugKeysFlag)
        ->excludes(inputScriptOption);
    cli.add_option("--screenshot-at", screenshots,
                   "SECONDS:FILE.png - write the frame drawn at that many seconds after the start");
    cli.add_flag("--list-notifications", options.listNotifications,
                 "Print the pending notifications and exit");
    cli.add_flag("--frame-stats", options.frameStats,
                 "At the end, print frame-time p50, p95, p99 and max and the frames over 16.7 and 33.3 ms, "
                 "and record them in the event log");
    cli.add_flag(
        "--verbose", options.verbose,
        "Also print the ads' and services' progress lines on stderr (they always go to events.jsonl)");
    cli.add_flag_callback(
        "--version",
        [] {
            std::cout << "knockabout " << BuildVersion() << " (commit " << BuildCommit() << ")\n";
            // Success is a ParseError with code 0: it leaves parse() at once, skips the checks
            // below and ends in the handler, which returns 0.
            throw CLI::Success();
        },
        "Print the version and the commit it was built from, then exit");
    cli.add_flag("--print-events", options.printEvents,
                 "Also print every event record on stdout as it is written to events.jsonl");
    cli.add_flag(
        "--gles", options.gles,
        "Draw on an OpenGL ES 3.0 context, as a phone or a browser does (no desktop OpenGL fallback)");
    cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(90, 8192));
    cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(160, 8192));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit() prints the help or the error and returns CLI11's own code. That is 0 for --help
        // and --version; the other codes are folded into 2, the value of kExitBadInput.
        int code = cli.exit(error);
        return code == 0 ? 0 : 2;
    }
    if (!seed.empty()) {
        auto value = ParseSeed(seed);
        if (!value) {
            std::cerr << "knockabout: --seed takes a whole number from 0 to 18446744073709551615, not '"
                      << seed << "'\n";
            return 2;
        }
        options.seed = *value;
        // Without this mark a window run that is not a replay ignores options.seed, and
        // GameSession::Start draws a fresh one.
        options.seedGiven = true;
    }
    if (!clockOffset.empty()) {
        auto value = ParseClockOffset(clockOffset);
        if (!value) {
            std::cerr << "knockabout: --clock-offset takes a number of seconds from -1e10 to 1e10, not '"
                      << clockOffset << "'\n";
            return 2;
        }
        options.clockOffsetSeconds = *value;
    }
    if (!until.empty() && !ParseStopCondition(until, options.until)) {
        std::cerr
            << "knockabout: --until takes wins:N, levels:N or seconds:S with N a positive whole number, not '"
            << until << "'\n";
        return 2;
    }
    for (const std::string& text : screenshots) {
        ScreenshotRequest request;
        if (!ParseScreenshot(text, request)) {
            std::cerr << "knockabout: --screenshot-at takes SECONDS:FILE.png, not '" << text << "'\n";
            return 2;
        }
        options.screenshots.push_back(request);
    }
    // Checks on pairs have to wait until the parse is over, since the options may come in any
    // order.
    if (options.gles && options.headless) {
        std::cerr << "knockabout: --gles needs a window; --headless draws nothing\n";
        return 2;
    }
    if (options.realtime && !options.headless) {
        std::cerr << "knockabout: --realtime only makes sense with --headless\n";
        return 2;
    }
    // Kept as typed, because a recording stores this text and a replay parses it again with
    // ParseStopCondition.
    options.untilText = until;
    // GameSession makes no recording for a realtime run, so at the end there would be nothing to
    // write to the file.
    if (!options.recordFile.empty() && options.realtime) {
        std::cerr << "knockabout: --record cannot record a --realtime run (its frames follow the wall "
                     "clock)\n";
        return 2;
    }
    if (!options.inputScriptFile.empty() && options.headless) {
        std::cerr << "knockabout: --input-script stands in for a window's input; headless runs take "
                     "--script\n";
        return 2;
    }
    // Runs after the checks above, so that a bad combination is reported before the file is read.
    // A replay's own until text then replaces the empty one just stored.
    if (!options.replayFile.empty())
        return ApplyReplay(options);
    return std::nullopt;
}

// The first source that applies wins, from --data-dir down to a folder under the working
// directory. GameSession::Start creates the folder, and without --data-dir it puts a replay in a
// "replay" folder below it.
std::string ResolveDataDir(const AppOptions& options) {
    if (!options.dataDir.empty())
        return options.dataDir;
#if !defined(__linux__) || defined(__ANDROID__)
    // Elsewhere the platform names the app's own folder (a phone's internal
    // storage, a browser page's file system); SDL knows where.
    if (char* folder = SDL_GetPrefPath("", "knockabout")) {
        // SDL allocates the text and leaves freeing it to the caller, so it is copied first. A
        // null result falls through to the environment variables below.
        std::string path = folder;
        SDL_free(folder);
        return path;
    }
#endif
    // A Linux desktop keeps the folder its saves have always been in.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/knockabout";
    // An empty variable counts as unset: with XDG_DATA_HOME empty and HOME=/home/player the result
    // is /home/player/.local/share/knockabout.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/knockabout";
    return "./knockabout-data";
}

}  // namespace app
