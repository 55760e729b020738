#include "app/GameSession.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <random>

#include "app/BuildInfo.h"
#include "app/FrameLengths.h"
#include "app/FrameStats.h"
#include "app/GameApp.h"
#include "app/HeapUpkeep.h"
#include "app/Platform.h"
#include "app/StartUpMilestones.h"
#include "engine/core/Clock.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ShippedFiles.h"
#include "engine/core/Threads.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/services/EventLog.h"
#include "game/audio/SoundBank.h"
#include "game/automation/AutoPlayer.h"
#include "game/automation/AutomationHooks.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayInputBackend.h"
#include "game/replay/RunRecording.h"
#include "game/automation/ScriptRunner.h"
#include "game/challenge/ChallengeCourse.h"
#include "game/boot/GameBoot.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UILoading.h"
#include "game/ui/UiPalette.h"
#include "game/util/ContentPaths.h"
#include "engine/ui/UiSystem.h"
#include "platform/headless/ScriptedInputBackend.h"
#include "platform/services/LocalNotificationCenter.h"
#include "platform/services/LocalServices.h"
#include "platform/services/TestAdOptions.h"
#include "platform/services/TestAdServices.h"
#include "platform/sdl/SdlFiles.h"

namespace app {

namespace {

constexpr const char* kHeadlessHint = "Run with --headless to play without a window (see --help).\n";

// Headless runs keep one calendar so that the same seed gives the same run:
// 2026-01-01 00:00 UTC, shifted by --clock-offset.
constexpr std::int64_t kHeadlessEpoch = 1767225600;

}  // namespace

// The calendar a run starts on, before --clock-offset: the fixed headless
// one, a replay's recorded one, or the machine's for a window.
struct Calendar {
    std::int64_t start = kHeadlessEpoch;
    int utcOffsetSeconds = 0;
    bool fixed = true;  // the headless one, which a recording need not name
};

namespace {

Calendar StartingCalendar(const AppOptions& options) {
    if (options.replay) {
        const game::ReplayFile& replay = *options.replay;
        return {replay.calendarStart.value_or(kHeadlessEpoch), replay.utcOffsetSeconds,
                !replay.calendarStart.has_value()};
    }
    if (options.headless)
        return {};
    const engine::SystemDeviceClock machine;
    const std::int64_t now = machine.UnixSeconds();
    constexpr int kMaxUtcOffset = 18 * 3600;
    return {now, std::clamp(machine.UtcOffsetSeconds(now), -kMaxUtcOffset, kMaxUtcOffset), false};
}

// Every run follows its world's clock from its starting calendar, so that
// the same frames meet the same dates; a window's clock keeps the wall
// clock's pace (FrameLengths) and a stall moves its calendar on, so its
// dates stay the machine's to within a second a stall.
std::unique_ptr<engine::FollowingDeviceClock> MakeDeviceClock(const AppOptions& options,
                                                              const Calendar& calendar,
                                                              const engine::Clock& clock) {
    auto offset = static_cast<std::int64_t>(options.clockOffsetSeconds);
    return std::make_unique<engine::FollowingDeviceClock>(clock, calendar.start + offset,
                                                          calendar.utcOffsetSeconds);
}

// The run decides as a window does: its ads wait for their close button and
// its typed text comes from the platform.
bool WindowRules(const AppOptions& options) {
    return options.replay ? options.replay->window : !options.headless;
}

// A build carried elsewhere (a web page's files, an installed copy) has its
// content beside the program; a build tree finds it in the sources. The
// environment's KNOCK_CONTENT_DIR still wins.
std::optional<std::string> ShippedContentDir() {
    if (const char* fromEnvironment = std::getenv("KNOCK_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
        return std::nullopt;
    char* base = SDL_GetBasePath();
#ifdef __ANDROID__
    // No folder holds the program on a phone: the content is the package's
    // assets, which SDL's file abstraction names relative to the package.
    if (!base)
        return std::string("content");
#endif
    if (!base)
        return std::nullopt;
    const std::filesystem::path folder = std::filesystem::path(base) / "content";
    SDL_free(base);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return std::nullopt;
    return folder.string();
}

// Checks the script's steps before anything starts, so a bad one costs nothing.
bool ParseSteps(const std::string& text, const std::string& origin, std::vector<game::ScriptStep>& steps) {
    std::string problem;
    auto parsed = game::ParseScript(text, problem);
    if (!parsed) {
        std::cerr << "knockabout: " << origin << ": " << problem << "\n";
        return false;
    }
    steps = std::move(*parsed);
    return true;
}

bool LoadScript(const std::string& file, std::vector<game::ScriptStep>& steps, std::string& text) {
    auto script = engine::FileText::Read(file, game::kMaxScriptBytes);
    if (!script) {
        std::string why = script.problem == engine::FileText::Problem::TooLarge ? "too large" : script.detail;
        std::cerr << "knockabout: cannot read the script " << file << (why.empty() ? "" : ": " + why) << "\n";
        return false;
    }
    text = std::move(script.text);
    return ParseSteps(text, file, steps);
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// A file's whole text for a recording; none when it is missing or unreadable.
std::optional<std::string> TextOf(const std::string& file) {
    auto read = engine::FileText::Read(file, game::ReplayFile::kMaxBytes);
    if (!read)
        return std::nullopt;
    return std::move(read.text);
}

// The replay's saved data and remote configuration put in place in its
// data folder; false (with the reason on stderr) when they cannot be.
bool PrepareReplayFolder(const game::ReplayFile& replay, const std::string& dataDir,
                         std::string& remoteFile) {
    for (const char* name : game::ReplayFile::kDataFiles) {
        const std::filesystem::path file = std::filesystem::path(dataDir) / name;
        std::error_code error;
        std::filesystem::remove(file, error);
        const auto recorded = replay.dataFiles.find(name);
        if (recorded != replay.dataFiles.end() && !WriteText(file, recorded->second)) {
            std::cerr << "knockabout: cannot write the replay's " << name << " to " << file.string() << "\n";
            return false;
        }
    }
    if (!replay.remoteConfig.empty()) {
        remoteFile = (std::filesystem::path(dataDir) / "replay-remote-config.json").string();
        if (!WriteText(remoteFile, replay.remoteConfig)) {
            std::cerr << "knockabout: cannot write the replay's remote configuration to " << remoteFile
                      << "\n";
            return false;
        }
    }
    return true;
}

// Counts the levels that ended, for --until.
class LevelCounter {
public:
    void Connect() {
        if (_connected)
            return;
        game::GameManager* manager = game::GameManager::Existing();
        if (!manager)
            return;
        manager->onLevelEnded.Add(this, 0, [this](bool won) {
            ++_ended;
            if (won)
                ++_won;
        });
        _connected = true;
    }
    bool Reached(const StopCondition& until) const {
        switch (until.kind) {
            case StopCondition::Kind::Wins:
                return _won >= until.amount;
            case StopCondition::Kind::Levels:
                return _ended >= until.amount;
            default:
                return false;
        }
    }

private:
    bool _connected = false;
    int _won = 0;
    int _ended = 0;
};

// Whether the loading screen is up, so that the next frame draws it.
bool LoadingScreenUp() {
    const game::GUIManager* manager = game::GUIManager::Existing();
    const game::UILoading* loading = manager ? manager->loadingUi.Get() : nullptr;
    return loading && loading->root && loading->root->activeInHierarchy();
}

// --frame-stats: the figures on stdout for people and in the event log for tools.
void ReportFrameStats(const FrameStats::Summary& summary, engine::EventLog& eventLog) {
    std::cout << "knockabout: " << FrameStats::Describe(summary) << "\n";
    auto microseconds = [](double ms) { return std::round(ms * 1000.0) / 1000.0; };
    engine::EventLog::Params params = engine::EventLog::Params::object();
    params["frames"] = summary.frames;
    params["p50_ms"] = microseconds(summary.p50Ms);
    params["p95_ms"] = microseconds(summary.p95Ms);
    params["p99_ms"] = microseconds(summary.p99Ms);
    params["max_ms"] = microseconds(summary.maxMs);
    params["over_16_7_ms"] = summary.over16Ms;
    params["over_33_3_ms"] = summary.over33Ms;
    eventLog.Append("frame_stats", "", params);
}

}  // namespace

// Everything one run holds, in the order it is made; it goes in the reverse order.
struct GameSession::Parts {
    std::vector<game::ScriptStep> steps;
    std::unique_ptr<game::RunRecording> recording;  // null for a --realtime run
    FrameLengths frameLengths = FrameLengths::Fixed();
    std::unique_ptr<engine::InputBackend> inputSource;  // a replay's or --input-script's, for the platform
    std::string dataDir;
    bool logRequired = false;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::FollowingDeviceClock> deviceClock;
    std::unique_ptr<engine::EventLog> eventLog;
    std::unique_ptr<engine::PreferencesStore> prefs;
    std::unique_ptr<platform::LocalServices> services;
    std::unique_ptr<platform::TestAdServices> adServices;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<game::AutoPlayer> autoPlayer;
    std::unique_ptr<game::ScriptRunner> script;
    LevelCounter levels;
    HeapUpkeep heap;
    // --start-level: once the arena's main screen has opened (the start-up is
    // over), build and start the level straight away.
    bool arenaReady = false;
    bool levelStarted = true;
    int mainScreenWatch = -1;
    FrameStats frameStats;
    StartUpMilestones startUp;
    bool loadingScreenUp = false;  // at the end of the last frame

    ~Parts() {
        // What goes before the log may still write to it; nothing after it may.
        script.reset();
        autoPlayer.reset();
        platform.reset();
        if (game::RunRecording::Current() == recording.get())
            game::RunRecording::SetCurrent(nullptr);
        adServices.reset();
        services.reset();
        prefs.reset();
        if (eventLog && engine::EventLog::Current() == eventLog.get())
            engine::EventLog::SetCurrent(nullptr);
        eventLog.reset();
    }
};

GameSession::GameSession(const AppOptions& options) : GameSession(options, nullptr) {}

GameSession::GameSession(const AppOptions& options, PlatformMaker makePlatform)
    : _options(options), _makePlatform(std::move(makePlatform)), _parts(std::make_unique<Parts>()) {}

GameSession::~GameSession() = default;

std::optional<int> GameSession::Start() {
    const AppOptions& options = _options;
    Parts& parts = *_parts;
    std::string scriptText;
    if (!options.scriptFile.empty() && !LoadScript(options.scriptFile, parts.steps, scriptText))
        return kExitBadInput;
    if (options.replay && !options.replay->script.empty() &&
        !ParseSteps(options.replay->script, options.replayFile, parts.steps)) {
        return kExitBadInput;
    }
    const bool scripted = !options.scriptFile.empty() || (options.replay && !options.replay->script.empty());
    parts.startUp.SetTimed(!options.headless, options.verbose);

    // The sounds are synthesised beside the content load, the window and the boot;
    // nobody hears a headless run's music, so it is not composed.
    if (options.headless)
        game::SoundBank::LeaveMusicSilent();
    game::SoundBank::BuildInBackground();
    parts.dataDir = ResolveDataDir(options);
    // A replay never plays over the player's own save.
    if (options.replay && options.dataDir.empty())
        parts.dataDir = (std::filesystem::path(parts.dataDir) / "replay").string();
    const std::string& dataDir = parts.dataDir;
    std::error_code folderError;
    std::filesystem::create_directories(dataDir, folderError);
    if (folderError) {
        std::cerr << "knockabout: cannot use the data folder " << dataDir << ": " << folderError.message()
                  << "\n";
        return kExitBadInput;
    }

    // The SDKs' and stand-ins' progress lines are for the event log; a
    // player's terminal sees only warnings and errors unless asked.
    engine::Log::SetMinimumStderrLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    game::DebugKeys::SetEnabled(options.debugKeys);
    if (options.headless && !options.autoplay && !scripted &&
        options.until.kind == StopCondition::Kind::Never && !options.listNotifications) {
        std::cerr
            << "knockabout: headless without --autoplay, --script or --until, the game idles on its main "
               "screen until stopped (Ctrl+C)\n";
    }

    parts.world = std::make_unique<engine::World>(
        VirtualClockRun(options) ? std::unique_ptr<engine::Clock>(std::make_unique<engine::VirtualClock>())
                                 : std::make_unique<engine::SystemClock>());
    engine::World& world = *parts.world;
#ifdef KNOCK_RELEASE_BUILD
    // The studio's debug logger stays silent in builds made for players.
    world.application().isReleaseBuild = true;
#endif
    // Headless runs replay by seed; a player's window run without --seed
    // should not meet the same draws at every start.
    const bool freshSeed = !options.seedGiven && !options.headless && !options.replay;
    const std::uint64_t seed = freshSeed ? std::random_device{}() : options.seed;
    engine::Random::Shared().Seed(seed);
    const Calendar calendar = StartingCalendar(options);
    parts.deviceClock = MakeDeviceClock(options, calendar, world.clock());

    if (options.listNotifications) {
        return platform::PrintPendingNotifications(dataDir, *parts.deviceClock, std::cout) ? kExitDone
                                                                                           : kExitBadInput;
    }

    engine::ShippedFiles::Install(&platform::SdlFiles::Read);
    if (!options.contentDir.empty()) {
        game::ContentPaths::Use(options.contentDir);
    } else if (auto shipped = ShippedContentDir()) {
        game::ContentPaths::Use(*shipped);
    }
    if (auto error = game::ShippedContent::LoadFromContentPaths()) {
        std::cerr << "knockabout: " << error->Message() << "\n";
        return kExitBadInput;
    }
    // Checking that the challenge course can be played through is most of
    // the boot's work: it runs on a worker while the window opens.
    std::future<game::ChallengeCourse::ReadResult> course = std::async(
        engine::kThreadsAvailable ? std::launch::async : std::launch::deferred, game::ChallengeCourse::Load);

    parts.eventLog = std::make_unique<engine::EventLog>();
    engine::EventLog& eventLog = *parts.eventLog;
    // Tools read this run's log: a run that cannot write it must not pass
    // for one that did (and leave an older run's log behind as its own).
    // A player's window runs keep their last few logs for a bug report.
    parts.logRequired = options.headless || options.autoplay || scripted;
    // A run played again after its kill cam writes the current log again from its start.
    const bool truncateLog = parts.logRequired || options.goLiveAfterReplay;
    if (!eventLog.OpenInDirectory(dataDir, truncateLog ? engine::EventLog::OpenMode::Truncate
                                                       : engine::EventLog::OpenMode::KeepPrevious) &&
        parts.logRequired) {
        std::cerr << "knockabout: cannot write the event log in " << dataDir << "\n";
        return kExitBadInput;
    }
    if (options.printEvents)
        eventLog.EchoTo(&std::cout);
    engine::EventLog::SetCurrent(&eventLog);
    eventLog.CaptureEngineLog();

    std::string remoteConfigFile = options.remoteConfigFile;
    // The player's own run played again keeps what it started from aside:
    // the save in the data folder is newer and must stay as it is.
    const std::string startDir =
        options.goLiveAfterReplay ? (std::filesystem::path(dataDir) / kKillCamFolder).string() : dataDir;
    if (options.goLiveAfterReplay)
        std::filesystem::create_directories(startDir, folderError);
    if (options.replay && !PrepareReplayFolder(*options.replay, startDir, remoteConfigFile))
        return kExitBadInput;
    // What the run starts from, before the store reads the save.
    game::ReplayFile start = Beginning(scriptText, seed, calendar);
    parts.prefs = std::make_unique<engine::PreferencesStore>(
        (std::filesystem::path(startDir) / "prefs.json").string(), parts.deviceClock.get());
    engine::PreferencesStore& prefs = *parts.prefs;
    prefs.Load();
    if (options.goLiveAfterReplay) {
        prefs.HoldWrites();
        start.dataFiles = options.replay->dataFiles;
        _goLiveAt = options.replay->FrameCount();
    }
    // Saves are written on the store's worker, so that none stalls a frame.
    prefs.WriteInBackground();
    game::GameHost::AttachPrefs(&prefs);
    game::GameHost::AttachDeviceClock(parts.deviceClock.get());
    game::GameHost::SetReachability([offline = options.offline] { return !offline; });

    platform::LocalServicesOptions serviceOptions;
    serviceOptions.dataDir = startDir;
    if (!remoteConfigFile.empty())
        serviceOptions.remoteConfigFile = remoteConfigFile;
    serviceOptions.analyticsEnabled = !options.noAnalytics;
    parts.services = std::make_unique<platform::LocalServices>(serviceOptions, eventLog, *parts.deviceClock);
    parts.services->Install();

    std::string adProblem;
    auto adOptions = platform::TestAdOptions::FromCommandLine(options.ads, options.consent,
                                                              !WindowRules(options), &adProblem);
    if (!adOptions) {
        std::cerr << "knockabout: " << adProblem << "\n";
        return kExitBadInput;
    }
    parts.adServices = std::make_unique<platform::TestAdServices>(*adOptions);
    parts.adServices->Install();

    std::string platformError;
    if (_makePlatform) {
        parts.platform = _makePlatform(world, platformError);
    } else {
        parts.platform = options.headless ? MakeHeadlessPlatform(world)
                                          : MakeWindowPlatform(world, options, platformError);
    }
    if (!parts.platform) {
        std::cerr << "knockabout: " << platformError << "\n" << kHeadlessHint;
        return kExitBadInput;
    }
    parts.startUp.Reached(StartUpMilestones::kFirstFrame);
    for (const ScreenshotRequest& shot : options.screenshots)
        parts.platform->ScheduleScreenshot(shot.seconds, shot.file);
    if (!TakeInput())
        return kExitBadInput;
    const game::GameHost::ScreenSize display = game::GameHost::Display();
    start.display = game::ReplayFile::Display{display.width, display.height, display.fullScreen};
    if (!options.realtime) {
        parts.recording = std::make_unique<game::RunRecording>(std::move(start));
        game::RunRecording::SetCurrent(parts.recording.get());
    }

    if (auto error = game::BootGame(world, course.get())) {
        std::cerr << "knockabout: " << *error << "\n";
        return kExitBadInput;
    }
    game::RecordSceneLoads(world);
    world.scenes().LoadScene(0);

    parts.autoPlayer =
        std::make_unique<game::AutoPlayer>(world, world.System<engine::InputSystem>(), eventLog);
    parts.autoPlayer->SetEnabled(options.autoplay);
    if (scripted) {
        parts.script = std::make_unique<game::ScriptRunner>(
            world, world.System<engine::InputSystem>(), eventLog, std::move(parts.steps),
            game::MakeAutomationHooks(world, *parts.autoPlayer));
    }
    parts.levelStarted = options.startLevel <= 0;
    parts.mainScreenWatch =
        eventLog.AddObserver([&parts](std::string_view kind, std::string_view name, const auto& params) {
            if (kind == "panel" && name == "MainScreen" && params.value("event", "") == "open") {
                parts.arenaReady = true;
                parts.startUp.Reached(StartUpMilestones::kMainScreen);
            }
        });
    return std::nullopt;
}

bool GameSession::Frame() {
    using Clock = std::chrono::steady_clock;
    const AppOptions& options = _options;
    Parts& parts = *_parts;
    engine::World& world = *parts.world;
    engine::EventLog& eventLog = *parts.eventLog;
    if (world.application().quitRequested || parts.platform->QuitRequested())
        return false;
    if (_framesPlayed == _goLiveAt)
        GoLive();
    const auto workStart = Clock::now();
    const std::optional<FrameLengths::Frame> next = parts.frameLengths.Next();
    if (!next)
        return false;  // the replay's frames are over
    if (next->calendarJump > 0)
        parts.deviceClock->Shift(next->calendarJump);
    engine::InputSystem& input = world.System<engine::InputSystem>();
    if (parts.recording) {
        parts.recording->BeginFrame(next->sixtieths, next->calendarJump);
        input.SetObserver(
            [&recording = *parts.recording](const engine::InputEvent& event) { recording.Add(event); });
    }
    // Only the platform's input is recorded: the script and the built-in
    // player are in the recording already and play again by themselves.
    parts.platform->BeginFrame();
    input.SetObserver(nullptr);
    if (parts.script)
        parts.script->BeforeFrame();
    parts.autoPlayer->BeforeFrame();
    if (VirtualClockRun(options)) {
        world.StepFrame(next->sixtieths / 60.0);
    } else {
        world.Frame();
    }
    ++_framesPlayed;
    if (parts.startUp.timed() && !parts.startUp.HasReached(StartUpMilestones::kLoadingScreen)) {
        if (parts.loadingScreenUp)
            parts.startUp.Reached(StartUpMilestones::kLoadingScreen);
        parts.loadingScreenUp = LoadingScreenUp();
    }
    parts.levels.Connect();
    if (!options.headless)
        parts.heap.Connect(world);
    parts.prefs->ReportWriteProblems();
    eventLog.WriteReady();
    if (parts.logRequired && eventLog.failed()) {
        std::cerr << "knockabout: writing the event log " << eventLog.filePath() << " failed\n";
        _exitCode = kExitBadInput;
        return false;
    }
    if (!parts.levelStarted && parts.arenaReady) {
        parts.levelStarted = true;
        if (!game::LevelFlow::StartLevelDirectly(options.startLevel)) {
            std::cerr << "knockabout: level " << options.startLevel << " cannot be started here\n";
            _exitCode = kExitBadInput;
            return false;
        }
    }
    parts.heap.AfterFrame();
    if (options.frameStats)
        parts.frameStats.Add(std::chrono::duration<double, std::milli>(Clock::now() - workStart).count());
    if (parts.script) {
        parts.script->AfterFrame();
        if (parts.script->state() == game::ScriptRunner::State::Failed) {
            std::cerr << "knockabout: " << parts.script->failure() << "\n";
            _exitCode = kExitScriptFailed;
            return false;
        }
        if (parts.script->state() == game::ScriptRunner::State::Done &&
            options.until.kind == StopCondition::Kind::Never) {
            return false;
        }
    }
    if (options.until.kind == StopCondition::Kind::Seconds && world.time().time >= options.until.amount)
        return false;
    if (parts.levels.Reached(options.until))
        return false;
    return !world.application().quitRequested && !parts.platform->QuitRequested();
}

int GameSession::Finish() {
    Parts& parts = *_parts;
    engine::EventLog& eventLog = *parts.eventLog;
    eventLog.RemoveObserver(parts.mainScreenWatch);
    if (_options.frameStats)
        ReportFrameStats(parts.frameStats.Summarise(), eventLog);
    parts.world->Shutdown();
    parts.prefs->Flush();
    // Quitting waits for the last save, and the log then tells of it.
    parts.prefs->WaitForWrites();
    eventLog.Flush();
    if (parts.logRequired && eventLog.failed() && _exitCode == kExitDone) {
        std::cerr << "knockabout: writing the event log " << eventLog.filePath() << " failed\n";
        _exitCode = kExitBadInput;
    }
    engine::EventLog::SetCurrent(nullptr);
    if (!_options.recordFile.empty() && !WriteText(_options.recordFile, parts.recording->SoFar().Write())) {
        std::cerr << "knockabout: cannot write the replay " << _options.recordFile << "\n";
        if (_exitCode == kExitDone)
            _exitCode = kExitBadInput;
    }
    return _exitCode;
}

bool GameSession::VirtualClockRun(const AppOptions& options) {
    return !options.realtime;
}

game::ReplayFile GameSession::Beginning(const std::string& scriptText, std::uint64_t seed,
                                        const Calendar& calendar) const {
    const AppOptions& options = _options;
    game::ReplayFile recording;
    recording.build = std::string(BuildVersion()) + " " + BuildCommit();
    recording.seed = seed;
    recording.ads = options.ads;
    recording.consent = options.consent;
    recording.offline = options.offline;
    recording.noAnalytics = options.noAnalytics;
    recording.startLevel = options.startLevel;
    recording.clockOffsetSeconds = options.clockOffsetSeconds;
    recording.autoplay = options.autoplay;
    recording.until = options.untilText;
    recording.debugKeys = options.debugKeys;
    recording.window = WindowRules(options);
    if (options.replay) {
        recording.script = options.replay->script;
        recording.remoteConfig = options.replay->remoteConfig;
    } else {
        recording.script = scriptText;
        if (!options.remoteConfigFile.empty())
            recording.remoteConfig = TextOf(options.remoteConfigFile).value_or("");
    }
    if (!calendar.fixed) {
        recording.calendarStart = calendar.start;
        recording.utcOffsetSeconds = calendar.utcOffsetSeconds;
    }
    for (const char* name : game::ReplayFile::kDataFiles) {
        if (auto text = TextOf((std::filesystem::path(_parts->dataDir) / name).string()))
            recording.dataFiles[name] = std::move(*text);
    }
    return recording;
}

bool GameSession::TakeInput() {
    const AppOptions& options = _options;
    Parts& parts = *_parts;
    if (options.replay) {
        const game::ReplayFile& replay = *options.replay;
        // What the recorded run's platform set up, whichever platform plays it.
        parts.world->System<engine::ui::UiSystem>().textFromKeyNames = !replay.window;
        if (replay.display) {
            game::GameHost::SetDisplay(
                {replay.display->width, replay.display->height, replay.display->fullScreen});
        }
        if (!replay.frames.empty())
            parts.frameLengths = FrameLengths::Recorded(replay.frames, replay.calendarJumps);
        // Only the recorded input reaches the game, never the viewer's.
        parts.inputSource = std::make_unique<game::ReplayInputBackend>(replay.input);
    } else if (!options.inputScriptFile.empty()) {
        auto text = engine::FileText::Read(options.inputScriptFile, game::ReplayFile::kMaxBytes);
        std::string problem = text ? "" : text.detail;
        std::optional<platform::ScriptedInputBackend> script;
        if (text)
            script = platform::ScriptedInputBackend::Parse(text.text, problem);
        if (!script) {
            std::cerr << "knockabout: " << options.inputScriptFile << ": " << problem << "\n";
            return false;
        }
        parts.inputSource = std::make_unique<platform::ScriptedInputBackend>(std::move(*script));
    }
    if (!options.headless && !options.replay)
        parts.frameLengths = FrameLengths::WallClock();
    if (parts.inputSource)
        parts.platform->TakeInputFrom(parts.inputSource.get());
    return true;
}

void GameSession::GoLive() {
    Parts& parts = *_parts;
    _goLiveAt = -1;
    parts.frameLengths = _options.headless ? FrameLengths::Fixed() : FrameLengths::WallClock();
    parts.platform->TakeInputFrom(nullptr);
    parts.inputSource.reset();
    parts.prefs->MoveTo((std::filesystem::path(parts.dataDir) / "prefs.json").string());
    parts.services->notifications().MoveTo(parts.dataDir);
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(parts.dataDir) / kKillCamFolder, error);
}

bool GameSession::Paced() const {
    return !_options.headless || _options.realtime;
}

int GameSession::TargetFrameRate() const {
    return std::max(1, _parts->world->application().targetFrameRate);
}

engine::World& GameSession::world() {
    return *_parts->world;
}

engine::EventLog& GameSession::eventLog() {
    return *_parts->eventLog;
}

}  // namespace app
