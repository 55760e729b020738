#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/ProcessState.h"

namespace app {

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The options a command line of these words gives.
inline AppOptions Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "knockabout");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    AppOptions options;
    EXPECT_FALSE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options));
    return options;
}

// A recorded run (two won levels of the built-in player) in a scratch folder
// of its own, and the options that watch it.
class ReplayViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        // A parameterised test's name ends in "/N": one folder, not a folder in a folder left behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        _folder = std::filesystem::temp_directory_path() /
                  ("knock-viewer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   name);
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        engine::ProcessState::ResetAll();
        std::filesystem::remove_all(_folder);
    }

    void Record() {
        GameSession session(Parse({"--headless", "--seed", "3", "--data-dir", Recorded().string(),
                                   "--autoplay", "--until", "wins:2", "--record", ReplayFile().string()}));
        ASSERT_FALSE(session.Start());
        while (session.Frame()) {
        }
        ASSERT_EQ(session.Finish(), 0);
        engine::ProcessState::ResetAll();
    }

    AppOptions Watching() {
        return Parse({"--headless", "--replay", ReplayFile().string(), "--data-dir", Watched().string()});
    }

    std::filesystem::path Recorded() const { return _folder / "recorded"; }
    std::filesystem::path Watched() const { return _folder / "watched"; }
    std::filesystem::path ReplayFile() const { return _folder / "run.replay"; }

private:
    std::filesystem::path _folder;
};

}  // namespace app
