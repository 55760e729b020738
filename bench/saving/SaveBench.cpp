// What a save costs the frame that makes it: Database::SaveData of a played
// save into a real prefs.json, with the store writing on its worker (as the
// game does) and, for comparison, writing at once. Each reports the main
// thread's time per save as p50 and p99 (microseconds) over the run.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/Database.h"
#include "game/core/GameHost.h"

namespace {

// A save as a player who has been at it for a while has one.
game::GameData PlayedSave() {
    game::GameData data;
    data.user.money = 123'456;
    data.user.level = 87;
    data.user.killCount = 2'345;
    data.user.name = "SwiftBadger";
    data.user.skinStatus1.assign(19, 1);
    data.user.backPackStatus1.assign(9, 1);
    data.user.playTime = 431.25f;
    data.user.freeFirstTimeRewardMap = {{"GrabPack", true}, {"VictoryScreen", true}};
    return data;
}

void SetPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void RunSaves(benchmark::State& state, bool background) {
    engine::Log::SetStderrEnabled(false);
    const auto folder =
        std::filesystem::temp_directory_path() / ("knock-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        engine::PreferencesStore store((folder / "prefs.json").string());
        // The rest of a played store: the ad revenue and its times.
        for (const char* format : {"interstitial", "video_rewarded", "banner"}) {
            store.SetFloat(std::string("revenueAd") + format, 0.0437);
            store.SetString(std::string("time_login_check_rev") + format, "2026-01-01 10:00:00");
        }
        if (background)
            store.WriteInBackground();
        game::GameHost::AttachPrefs(&store);
        game::GameData data = PlayedSave();
        std::vector<double> micros;
        for (auto _ : state) {
            data.user.money += 1;
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(game::Database::SaveData(data));
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            // A frame apart, as saves come in play (a few in one burst at most).
            if (background && micros.size() % 4 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        store.WaitForWrites();
        game::GameHost::AttachPrefs(nullptr);
        SetPercentiles(state, micros);
    }
    std::filesystem::remove_all(folder);
}

void BM_SaveOnTheWorker(benchmark::State& state) {
    RunSaves(state, true);
}
BENCHMARK(BM_SaveOnTheWorker)->Iterations(400)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveWrittenAtOnce(benchmark::State& state) {
    RunSaves(state, false);
}
BENCHMARK(BM_SaveWrittenAtOnce)->Iterations(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
