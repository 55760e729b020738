/*
 * Sets up tests of the game's services. SetUp clears process-wide state, hooks in the hand-moved
 * clock and a log sink, and opens the event log in a scratch folder. A test then calls StartRun
 * for a world with services, steps it with RunFrames, and checks the result through Records,
 * RecordNames or the captured log lines. The folder, clock and event log outlive a run, so a
 * second StartRun meets what the first left on disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "engine/core/ProcessState.h"
#include "engine/services/OutsideServices.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "platform/services/LocalServices.h"
#include "tests/engine/services/ScratchDir.h"

namespace game::testing {

// A calendar clock the test moves by hand: 2026-01-01 09:00:00 local, UTC+7.
class ManualDeviceClock final : public engine::DeviceClock {
public:
    std::int64_t UnixSeconds() const override { return now; }
    int UtcOffsetSeconds(std::int64_t) const override { return offset; }

    // The first number is 2026-01-01 00:00 UTC; two hours more make 02:00 UTC, which the
    // seven-hour offset turns into 09:00 local.
    std::int64_t now = 1767225600 + 2 * 3600;
    int offset = 7 * 3600;
};

// A world with the local outside services installed, an event log in a
// fresh folder, a hand-moved calendar clock and every engine log line kept.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        GameHost::AttachDeviceClock(&clock);
        engine::Log::SetStderrEnabled(false);
        _logSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            logLines.emplace_back(line);
            if (level != engine::LogLevel::Info)
                problemLines.emplace_back(line);
        });
        ASSERT_TRUE(eventLog.OpenInDirectory(dataDir.string()));
    }

    void TearDown() override {
        // Services and world go while the sink is still in place, so lines logged as they shut
        // down are kept. The sink captures this and must be removed before the fixture is
        // destroyed.
        services.reset();
        world.reset();
        engine::ProcessState::ResetAll();
        engine::Log::RemoveSink(_logSink);
        engine::Log::SetStderrEnabled(true);
        eventLog.Close();
    }

    // Starts a world (a new run) with the local services.
    void StartRun(platform::LocalServicesOptions options = {}) {
        services.reset();
        world.reset();
        world = std::make_unique<engine::World>();
        // Overrides any folder the caller set, so that all runs of a test share one.
        options.dataDir = dataDir.string();
        services = std::make_unique<platform::LocalServices>(options, eventLog, clock);
        services->Install();
    }

    // Needs StartRun first, as world is null until then. Sixty frames make one second of game time
    // and leave the calendar clock where it was.
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            world->StepFrame(1.0 / 60.0);
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dataDir);
        const auto path = dataDir / name;
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Every record of the event log of the given kind, in order.
    std::vector<nlohmann::json> Records(const std::string& kind) {
        eventLog.Flush();
        std::ifstream file(eventLog.filePath());
        std::vector<nlohmann::json> records;
        for (std::string line; std::getline(file, line);) {
            auto record = nlohmann::json::parse(line);
            // A record without this key gets a null here, which equals no kind, so it is passed
            // over.
            if (record["kind"] == kind)
                records.push_back(std::move(record));
        }
        return records;
    }

    std::vector<std::string> RecordNames(const std::string& kind) {
        std::vector<std::string> names;
        for (const auto& record : Records(kind))
            names.push_back(record["name"]);
        return names;
    }

    bool Logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    ManualDeviceClock clock;
    engine::testing::ScratchDir scratch;
    // Initialized from scratch, so it has to stay declared after it.
    const std::filesystem::path dataDir = scratch.path();
    engine::EventLog eventLog;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<platform::LocalServices> services;
    std::vector<std::string> logLines;
    std::vector<std::string> problemLines;

private:
    int _logSink = 0;
};

}  // namespace game::testing
