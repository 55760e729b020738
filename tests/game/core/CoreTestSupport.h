/*
 * Gives the core tests surroundings they control: a hand-set clock, captured log lines, a
 * throwaway data folder and a recorder for calls the core makes through GameLinks. CoreTest ties
 * the first three together: it clears the process-wide state, attaches the clock, seeds the shared
 * random source and then builds the world, and at the end it drops the world before clearing that
 * state again. LinkRecorder stands apart, and a test that wants it calls Install itself. Stepping
 * frames does not move the clock, so a test that needs calendar time to pass sets it by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/util/ContentPaths.h"

namespace game::testing {

// A calendar clock the test moves by hand, in a +07:00 zone.
class TestDeviceClock final : public engine::DeviceClock {
public:
    std::int64_t now = 1797734467;  // 2026-12-20T02:41:07Z
    int offset = 7 * 3600;
    std::int64_t UnixSeconds() const override { return now; }
    int UtcOffsetSeconds(std::int64_t) const override { return offset; }
};

// Every engine log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this, so the capture must stay where it was built until the destructor
        // removes the sink by the id kept here. The line arrives as a string_view, which owns no
        // text, and is therefore copied.
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(level, std::string(line));
        });
        engine::Log::SetStderrEnabled(false);
    }
    ~LogCapture() {
        engine::Log::RemoveSink(_sink);
        engine::Log::SetStderrEnabled(true);
    }
    // Counts lines equal to text as a whole, whereas Contains settles for a part of the line; both
    // need the level to match.
    int Count(engine::LogLevel level, std::string_view text) const {
        int count = 0;
        for (const auto& [lineLevel, line] : lines)
            count += (lineLevel == level && line == text) ? 1 : 0;
        return count;
    }
    bool Contains(engine::LogLevel level, std::string_view part) const {
        for (const auto& [lineLevel, line] : lines) {
            if (lineLevel == level && line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    int _sink = 0;
};

// What the core asked of the layers above it.
struct LinkRecorder {
    struct Event {
        std::string name;
        std::vector<EventParameter> parameters;
    };
    std::vector<Event> events;
    std::vector<LEVEL_TYPE> mainScreens;
    int ratePopups = 0;
    std::vector<std::string> music;
    LEVEL_TYPE arenaType = LEVEL_TYPE::DEFAULT;

    void Install() {
        // The handlers set below hold this and use the recorder's fields, so the recorder must
        // stay alive and in place while they can still be called.
        GameLinks& links = GameLinks::Current();
        links.logEvent = [this](const std::string& name, const std::vector<EventParameter>& parameters) {
            events.push_back({name, parameters});
        };
        links.showMainScreen = [this](LEVEL_TYPE type) { mainScreens.push_back(type); };
        links.showRatePopup = [this] { ++ratePopups; };
        // to_string prints six decimals and three characters are kept, so track x with delay 0.5
        // and fade 1.0 is recorded as x/0.5/1.0. Digits are cut, not rounded: 0.25 becomes 0.2.
        links.playMusic = [this](const std::string& track, float delay, float fade) {
            music.push_back(track + "/" + std::to_string(delay).substr(0, 3) + "/" +
                            std::to_string(fade).substr(0, 3));
        };
        // These two share arenaType, so a type the core sets is the one it reads back.
        links.currentLevelType = [this] { return arenaType; };
        links.setCurrentLevelType = [this](LEVEL_TYPE type) { arenaType = type; };
    }

    // The value of the named parameter of the last event called name.
    std::string LastParameter(const std::string& name, const std::string& parameter) const {
        // Searches from the newest event backwards. An event of that name without the parameter is
        // passed over, and an older one may still answer.
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->name != name)
                continue;
            for (const auto& [key, value] : event->parameters) {
                if (key == parameter)
                    return value;
            }
        }
        return "<none>";
    }
};

// A folder under the system's temporary directory, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::string& label) {
        path = std::filesystem::temp_directory_path() /
               ("knock-" + label + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // An address can come back in a later test or run, so leftovers under the same name are
        // cleared before the folder is made.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code error;
        // The error_code form does not throw on a file system error, which would end the program
        // from a destructor.
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

// A fresh world and process state for every test; the shipped content
// installed.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        engine::ProcessState::ResetAll();
        GameHost::AttachDeviceClock(&deviceClock);
        engine::Random::Shared().Seed(12345);
        if (!ShippedContent::IsInstalled()) {
            auto error = ShippedContent::LoadFromContentPaths();
            EXPECT_FALSE(error) << error->Message();
        }
        world = std::make_unique<engine::World>();
        world->application().persistentDataPath = dataFolder.path.string();
        // The scene callbacks are empty, so tests get the four indexes and names without any scene
        // objects being built.
        for (auto [index, name] :
             {std::pair{0, "Splash"}, {1, "Gameplay"}, {2, "ColorRace"}, {3, "Challenge"}}) {
            world->scenes().Register(index, name, [](engine::World&) {});
        }
    }

    ~CoreTest() override {
        // The world goes first, so that whatever its objects do on the way out still finds the
        // process state and the attached clock.
        world.reset();
        engine::ProcessState::ResetAll();
    }

    // A game manager on its own object: its wake-up runs now.
    GameManager* CreateGameManager() {
        return world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    }

    void RunFrames(int count, double dt = 1.0 / 60.0) {
        for (int frame = 0; frame < count; ++frame)
            world->StepFrame(dt);
    }

    void RunSeconds(double seconds, double dt = 1.0 / 60.0) {
        // Adding 0.5 rounds to the nearest frame. The cast alone would turn 5.9999 frames into 5
        // instead of 6.
        RunFrames(static_cast<int>(seconds / dt + 0.5), dt);
    }

    std::string StoredSave() const { return GameHost::Prefs().GetString("GameData", "<absent>"); }

    TestDeviceClock deviceClock;
    LogCapture logs;
    TempFolder dataFolder{"data"};
    std::unique_ptr<engine::World> world;
};

}  // namespace game::testing
