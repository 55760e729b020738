// The whole game as a player meets it, timed from the outside: the headless
// speed of the built-in player over ten levels, and the time from start to an
// interactive main screen with ads off. Each benchmark runs the knockabout
// program in a scratch data folder and reads its event log.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A fresh data folder for one run, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "knock-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty())
            fs::remove_all(path, ignored);
    }
    std::string path;
};

struct Run {
    bool finished = false;  // ended by itself within the limit
    int exitCode = -1;
    double wallSeconds = 0;
};

// Runs the game with the given arguments, its output discarded; stops it
// after limitSeconds of wall time.
Run RunGame(const std::vector<std::string>& arguments, double limitSeconds) {
    std::vector<std::string> words = {KNOCK_GAME_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.finished = true;
            break;
        }
        if (std::chrono::duration<double>(Clock::now() - start).count() > limitSeconds) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (run.finished && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

// What the event log of a run tells.
struct Log {
    double lastTime = 0;       // game seconds of the last record
    double mainScreenAt = -1;  // game seconds when the main screen first opened
    int levelsEnded = 0;
};

Log ReadLog(const std::string& folder) {
    Log log;
    std::ifstream in(fs::path(folder) / "events.jsonl");
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object())
            continue;
        log.lastTime = record.value("t", log.lastTime);
        if (record.value("kind", "") != "panel" || !record.contains("params"))
            continue;
        const std::string name = record.value("name", "");
        if (record["params"].value("event", "") != "open")
            continue;
        if (name == "MainScreen" && log.mainScreenAt < 0)
            log.mainScreenAt = record.value("t", 0.0);
        if (name == "VictoryScreen" || name == "DefeatScreen")
            ++log.levelsEnded;
    }
    return log;
}

// A wall-time cap on one benchmark run (seconds): KNOCK_BENCH_APP_LIMIT, default 300.
double LimitSeconds() {
    const char* text = std::getenv("KNOCK_BENCH_APP_LIMIT");
    const double limit = text ? std::atof(text) : 0;
    return limit > 0 ? limit : 300;
}

// Game seconds per wall second of the built-in player, headless, until ten
// levels have ended (or the cap).
void BM_AutoplayTenLevels(benchmark::State& state) {
    for (auto _ : state) {
        ScratchFolder data;
        const Run run = RunGame(
            {"--headless", "--autoplay", "--seed", "1", "--data-dir", data.path, "--until", "levels:10"},
            LimitSeconds());
        const Log log = ReadLog(data.path);
        state.SetIterationTime(run.wallSeconds);
        state.counters["game_s_per_wall_s"] = run.wallSeconds > 0 ? log.lastTime / run.wallSeconds : 0;
        state.counters["game_s"] = log.lastTime;
        state.counters["levels"] = log.levelsEnded;
        if (!run.finished)
            state.SetLabel("stopped at the wall-time cap");
        if (run.finished && run.exitCode != 0)
            state.SkipWithError("the game failed");
    }
}
BENCHMARK(BM_AutoplayTenLevels)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// From the start of the program to the main screen open and taking taps, with
// ads off (so no first-open ad is waited for): wall seconds of the whole run
// (content, boot, loading, the script's wait, shut-down) and the game seconds
// the player waits.
void BM_StartToMainScreen(benchmark::State& state) {
    ScratchFolder scripts;
    const std::string script = (fs::path(scripts.path) / "main-screen.json").string();
    std::ofstream(script) << R"([{"waitFor": {"panel": "MainScreen"}, "timeout": 60}])";
    double gameSeconds = 0;
    for (auto _ : state) {
        ScratchFolder data;
        const Run run =
            RunGame({"--headless", "--ads", "off", "--data-dir", data.path, "--script", script}, 120);
        state.SetIterationTime(run.wallSeconds);
        const Log log = ReadLog(data.path);
        if (!run.finished || run.exitCode != 0 || log.mainScreenAt < 0) {
            state.SkipWithError("the main screen did not open");
            break;
        }
        gameSeconds = log.mainScreenAt;
    }
    state.counters["game_s_to_main_screen"] = gameSeconds;
}
BENCHMARK(BM_StartToMainScreen)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
