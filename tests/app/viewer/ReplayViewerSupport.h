/*
 * Records a headless run into one scratch folder and builds the options that replay it into
 * another, so a test can compare the files of the two. Record must run before a viewer starts on
 * the options from Watching, because it writes the replay file they name. Process-wide state is
 * reset around each test and again after the recording, so the replay does not inherit it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/ProcessState.h"
#include "tests/engine/services/ScratchDir.h"

namespace app {

// A file that cannot be opened gives an empty string, not an error, so two missing files compare
// as equal unless the caller also checks for content.
inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The options a command line of these words gives.
inline AppOptions Parse(std::vector<std::string> words) {
    // The parser gets a program name at argv[0], as main would. The argv pointers lead into these
    // strings, so the vector must not change once they are taken.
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
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }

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

    std::filesystem::path Recorded() const { return _scratch.path() / "recorded"; }
    std::filesystem::path Watched() const { return _scratch.path() / "watched"; }
    std::filesystem::path ReplayFile() const { return _scratch.path() / "run.replay"; }

private:
    engine::testing::ScratchDir _scratch;
};

}  // namespace app
